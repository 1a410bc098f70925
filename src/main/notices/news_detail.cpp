/*
 * Loads a news item, keeps the last one loaded and shows it in the detail panel. GetData_Detail
 * either uses the kept item or asks the server, and both ways end in GetDataRetreive, which fills
 * the panel and then shows it. RequestNewsSeq names the item wanted now and LoadedNewsSeq the one
 * kept; the two differ while another item is on its way or after its load has failed.
 */
#include "main/notices/news_detail.h"

#include "core/dates.h"
#include "core/pictures.h"
#include "core/server.h"
#include "core/stored_values.h"
#include "core/text.h"

namespace velmora {

void openNews(const QString& news_seq, news_detail::Opening opening)
{
    sceneNode("NewsDetailView").get<news_detail>().GetData_Detail(news_seq, opening);
}

void showNewsHeading(Node& holder, const NewsRecord& news)
{
    holder.child("NewsTitle").setText(news.text("news_title"));
    holder.child("NewsDate").setText(formatMinutes(parseDateTime(news.text("create_date"))));
}

void news_detail::onCreate()
{
    EXPOSE(onClick_btnBack);
    expose("onClick_btnOK", &news_detail::onClick_btnBack); // every way out is the same to the main screen
    EXPOSE(onClick_btnClose);
    EXPOSE(onClick_btnNoMore);
}

void news_detail::onStart()
{
    // [!-~] covers the printable ASCII characters without the space, so a link ends at a blank or
    // at the first Japanese character, even with no blank between.
    static const QString RegexURL = R"(https?://[!-~]+\.[!-~]+)";
    node("NewsContents").get<Label>().setLinks(RegexURL, Qt::blue, openUrl);
}

void news_detail::GetData_Detail(const QString& news_seq, Opening opening)
{
    RequestNewsSeq = news_seq;
    // Kept for GetDataRetreive, as the same item can be opened by itself once and by a tap later.
    AutoOpenYN = opening;
    if (LoadedNewsSeq == news_seq && !m_loadedNews.isEmpty()) {
        GetDataRetreive();
        return;
    }
    m_loading = true;
    // A failure is passed over without a word, as for a load in the background.
    request(*this, "/news/get/info", Body().user().text("news_seq", news_seq).signedIn(),
            [this, news_seq](const Answer& answer) {
                // Drops the answer for an item no longer wanted. When 7 and then 9 are asked for
                // and 7 answers first, RequestNewsSeq is already 9: the panel stays as it is, and
                // m_loading stays set for 9.
                if (news_seq != RequestNewsSeq)
                    return;
                m_loading = false;
                if (!answer.ok() || answer.rows().empty())
                    return;
                // Number and row change together and only on success, so a failed load leaves the
                // kept item usable.
                LoadedNewsSeq = news_seq;
                m_loadedNews = answer.rows().back();
                GetDataRetreive();
            });
}

void news_detail::GetDataRetreive()
{
    showNewsHeading(node(), m_loadedNews);
    showPicture(m_loadedNews.text("news_image"));
    node("NewsContents").setText(resolveEscapes(m_loadedNews.text("news_contents")));
    node("Footer").setShown(AutoOpenYN == OpenedByItself);
    node().get<ScrollView>().scrollToTop();
    placePanel(node());
}

void news_detail::showPicture(const QString& name)
{
    constexpr int width = 800, height = 500;
    // Stopped before anything else, also for an item without a picture, or the download of the
    // item before could still end up in this image.
    m_pictureDownload.stop();
    Node& image = node("NewsImage");
    image.setShown(!name.isEmpty());
    if (name.isEmpty())
        return;
    // The picture is sized by its height, which would let a wide one stick out of the card.
    const auto keepInsideCard = [&image, widest = node("NewsContents").width()] {
        // Both sides shrink by the same factor: with 800 as the widest, a picture of 1000 by 500
        // becomes 800 by 400.
        if (image.width() > widest)
            image.setSize(image.size() * widest / image.width());
    };
    m_pictureDownload =
        start(CommonUtility::PhotoImageDownload(name, width, height, image, true, true, keepInsideCard));
}

void news_detail::onClick_btnBack(Node& button)
{
    pressThen(button, [this] { hidePanel(node()); });
}

void news_detail::onClick_btnClose(Node& button)
{
    onClick_btnBack(button);
    // Hides the list as well, so this leads to the main screen, while onClick_btnBack leaves an
    // open list in place.
    after(pressDelay, [] { hidePanel("NewsListView"); });
}

void news_detail::onClick_btnNoMore(Node& box)
{
    if (box.get<Toggle>().isChecked())
        CommonUtility::SetNewsNoMore(RequestNewsSeq);
}

} // namespace velmora
