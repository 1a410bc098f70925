#pragma once

#include "widgets/controller.h"
#include "widgets/paged_list.h"

#include <optional>

namespace velmora {

/// The list of the operator's news, "NewsListView", six at a time.
class news_view_control : public Controller {
public:
    /// Starts again from the first page.
    void GetData_List() { GetDataServer(0); }

private:
    void onCreate() override;
    void OnClick_More(Node& button);
    void onClick_btnBack(Node& button);

    void GetDataServer(int RequestPaging);
    void GetDataRetreive(int page, const Rows& news);

    std::optional<PagedList> m_list;
};

} // namespace velmora
