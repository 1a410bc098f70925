#pragma once

#include "mypage/settings/sub_panel.h"

namespace velmora {

/// The information pages, "AppEtcView". The first also links to where the maker is found on the web.
class app_etc_data_load : public ArticlePanel {
public:
    void GetData_List(int etc_seq);

private:
    void onStart() override;
    void GetDataRetreive(const Row& article) override;
    void layOutLinks(bool shown);
};

} // namespace velmora
