#include "main/notices/news_view_control.h"

#include "core/dates.h"
#include "core/server.h"
#include "main/notices/news_detail.h"

namespace velmora {

void news_view_control::onCreate()
{
    EXPOSE(OnClick_More);
    EXPOSE(onClick_btnBack);
}

void news_view_control::onStart()
{
    fitNewsPanel(node());
}

void news_view_control::OnClick_More(Node& button)
{
    playPress(button);
    GetDataServer(RequestPaging + 1);
}

void news_view_control::onClick_btnBack(Node& button)
{
    pressThen(button, [this] { hidePanel(node()); });
}

void news_view_control::GetDataServer(int page)
{
    requestInBackground(*this, "/news/get/list", Body().user().text("paging", QString::number(page)).signedIn(),
                        [this, page, thisRequest = ++m_latestRequest](const Answer& answer) {
                            if (thisRequest != m_latestRequest)
                                return;
                            RequestPaging = page;
                            GetDataRetreive(answer.rows());
                        });
}

void news_view_control::GetDataRetreive(const Rows& page)
{
    constexpr size_t paging_row = 6;
    if (RequestPaging == 0) {
        node("Rows").destroyChildren();
        node().get<ScrollView>().scrollToTop();
        page.empty() ? placePanel(node("NodataFound")) : hidePanel(node("NodataFound"));
    }
    for (const Row& news : page) {
        Node& row = instantiate("NewsRow", node("Rows"));
        row.child("NewIcon").setShown(CommonUtility::IsNew(news.text("create_date")));
        showNewsHeading(row, news);
        const auto onClick_btnDetail = [number = news.text("news_seq")](Node&) {
            openNews(number, news_detail::OpenedByTap);
        };
        row.onRelease(onClick_btnDetail);
        row.child("btnDetail").onRelease(onClick_btnDetail);
    }
    node("btnMore").setShown(page.size() >= paging_row);
}

} // namespace velmora
