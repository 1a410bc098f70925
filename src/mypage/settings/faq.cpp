/*
 * Fills the question list page by page and opens one question as an article. A tap on a row hands
 * its faq_seq to the detail panel, which shows the article it has kept or asks the server, and
 * fills its nodes in GetDataRetreive().
 */
#include "mypage/settings/faq.h"

#include "core/pictures.h"
#include "core/text.h"

namespace velmora {
namespace {

constexpr int paging_row = 10;
constexpr int pictureWidth = 900, pictureHeight = 500;

void fillRow(Node& row, const Row& question)
{
    // The handlers outlive this call, so they hold a copy of the number and not the reference to
    // the row's data.
    const auto onClick_btnDetail = [faq_seq = question.text("faq_seq")](Node&) {
        sceneNode("FaqDetailView").get<faq_detail>().GetData_Detail(faq_seq);
    };
    row.child("FaqTitle").setText(question.text("faq_title"));
    row.onRelease(onClick_btnDetail);
    row.child("btnDetail").onRelease(onClick_btnDetail);
}

} // namespace

void faq_view_control::onCreate()
{
    SubPanel::onCreate();
    EXPOSE(OnClick_More);
    m_list.emplace(PagedList::Setup{node("Rows"), "FaqRow", paging_row, "faq_seq", fillRow});
}

void faq_view_control::GetDataServer(int page)
{
    request(*this, "/faq/get/list", Body().user().text("paging", QString::number(page)).signedIn(),
            [this, page](const Answer& answer) {
                if (succeededOrTold(answer))
                    m_list->addPage(page, answer.rows());
            });
}

void faq_detail::GetData_Detail(const QString& FaqSeq)
{
    showArticle(FaqSeq, "/faq/get/info", Body().user().text("faq_seq", FaqSeq).signedIn());
}

void faq_detail::GetDataRetreive(const Row& article)
{
    node("FaqTitle").setText(article.text("faq_title"));
    node("FaqContents").setText(resolveEscapes(article.text("faq_contents")));

    const QString picture = article.text("faq_image");
    Node& image = node("FaqImage");
    // Articles with and without a picture share this node, so it has to be shown again as well as
    // hidden.
    image.setShown(!picture.isEmpty());
    m_pictureLoad.stop(); // or the picture of the question before could still arrive
    if (!picture.isEmpty())
        m_pictureLoad = start(CommonUtility::PhotoImageDownload(picture, pictureWidth, pictureHeight, image));
}

} // namespace velmora
