#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// The list of the operator's news, "NewsListView", six at a time.
class news_view_control : public Controller {
public:
    /// Starts again from the first page.
    void GetData_List() { GetDataServer(0); }

private:
    void onCreate() override;
    void onStart() override;
    void OnClick_More(Node& button);
    void onClick_btnBack(Node& button);

    void GetDataServer(int page);
    void GetDataRetreive(const Rows& page);

    /// The last page that has arrived, counted from 0.
    int RequestPaging = 0;
    /// Only the answer to the latest request counts, so no page is added twice.
    int m_latestRequest = 0;
};

} // namespace velmora
