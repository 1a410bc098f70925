#pragma once

#include "core/edition.h"
#include "mypage/settings/sub_panel.h"

namespace velmora {

/// The information pages, "AppEtcView". The first also links to where the maker is found on the web.
class app_etc_data_load : public ArticlePanel {
public:
    void GetData_List(int etc_seq);

private:
    void onCreate() override;
    void GetDataRetreive(const Row& article) override;
    void layOutLinks(bool shown);

    void OnClick_Page1(Node& button) { visit(button, AppConst::GetPage1()); }
    void OnClick_Page2(Node& button) { visit(button, AppConst::GetPage2()); }
    void OnClick_Page3(Node& button) { visit(button, AppConst::GetPage3()); }
    void OnClick_Page4(Node& button) { visit(button, AppConst::GetPage4()); }
    void OnClick_Page5(Node& button) { visit(button, AppConst::GetPage5()); }
    void OnClick_Page6(Node& button) { visit(button, AppConst::GetPage6()); }
    void OnClick_Page7(Node& button) { visit(button, AppConst::GetPage7()); }
};

} // namespace velmora
