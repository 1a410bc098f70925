/*
 * Loads the news page by page and turns each record into a row that opens its detail. Opening the
 * list asks for page 0 and the button for more asks for the next one; both answers go through
 * GetDataRetreive. onCreate must have run before a load, because it creates m_list.
 */
#include "main/notices/news_view_control.h"

#include "core/dates.h"
#include "core/server.h"
#include "main/notices/news_detail.h"

namespace velmora {
namespace {

constexpr int paging_row = 6;

void fillRow(Node& row, const NewsRecord& news)
{
    row.child("NewIcon").setShown(CommonUtility::IsNew(news.text("create_date")));
    showNewsHeading(row, news);
    // The number is copied into the handler, which runs long after the record was passed in. The
    // row and its button share the handler, so either opens the item.
    const auto onClick_btnDetail = [number = news.text("news_seq")](Node&) {
        openNews(number, news_detail::OpenedByTap);
    };
    row.onRelease(onClick_btnDetail);
    row.child("btnDetail").onRelease(onClick_btnDetail);
}

} // namespace

void news_view_control::onCreate()
{
    EXPOSE(OnClick_More);
    EXPOSE(onClick_btnBack);
    m_list.emplace(PagedList::Setup{node("Rows"), "NewsRow", paging_row, "news_seq", fillRow});
}

void news_view_control::OnClick_More(Node& button)
{
    playPress(button);
    GetDataServer(m_list->nextPage());
}

void news_view_control::onClick_btnBack(Node& button)
{
    pressThen(button, [this] { hidePanel(node()); });
}

void news_view_control::GetDataServer(int RequestPaging)
{
    // The page number travels with the request, so an answer is filed under its own page whatever
    // was asked for since.
    requestInBackground(*this, "/news/get/list",
                        Body().user().text("paging", QString::number(RequestPaging)).signedIn(),
                        [this, RequestPaging](const Answer& answer) { GetDataRetreive(RequestPaging, answer.rows()); });
}

void news_view_control::GetDataRetreive(int page, const Rows& news)
{
    m_list->addPage(page, news);
    // Later pages leave the reader's place in the list alone.
    if (page == 0)
        node().get<ScrollView>().scrollToTop();
    // Judged after addPage by the rows the list holds, not by this answer alone.
    m_list->rows().empty() ? placePanel(node("NodataFound")) : hidePanel(node("NodataFound"));
}

} // namespace velmora
