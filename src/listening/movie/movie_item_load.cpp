/*
 * Fetches one video lesson and shows it in a panel that is reused from lesson to lesson.
 * GetData_Detail notes what was asked for, then either shows the lesson it already holds or
 * requests it; both ways end in GetMovieDetailDataRetreive, which fills the panel and lets it
 * appear. RequestSlideDetailSeq is the latest wish and LoadedSlideDetailSeq tells which lesson
 * m_lesson holds, so the two differ while a request is under way or after it failed.
 */
#include "listening/movie/movie_item_load.h"

#include "core/edition.h"
#include "core/pictures.h"
#include "core/server.h"
#include "core/text.h"
#include "listening/level_list_screen.h"
#include "widgets/banner.h"

namespace velmora {

void movie_item_load::onStart()
{
    constexpr qreal lineSpacing = 1.3;
    node("SlideText").get<Label>().setLineSpacing(lineSpacing);
    if (adsHidden()) {
        // Both changes are relative to the present layout, so they may be made only once: a second
        // pass would add another 120.
        node("ScrollView").setHeight(node("ScrollView").height() + bannerRoom);
        node("btnChannnel").moveBy(0, -bannerRoom);
    }
}

void movie_item_load::GetData_Detail(const QString& level_seq, const QString& slide_detail_seq)
{
    RequestLevelSeq = level_seq;
    RequestSlideDetailSeq = slide_detail_seq;
    if (slide_detail_seq == LoadedSlideDetailSeq)
        return GetMovieDetailDataRetreive();

    // The learner tapped for it, so a failure is told; an answer for a lesson tapped before is passed over.
    const auto answered = [this, slide_detail_seq](const Answer& answer) {
        if (slide_detail_seq != RequestSlideDetailSeq || !succeededOrTold(answer))
            return;
        // Set only after a success, so a failed lesson is requested again at the next tap. An
        // answer without rows counts as loaded too and leaves m_lesson empty.
        LoadedSlideDetailSeq = slide_detail_seq;
        m_lesson = answer.rows().empty() ? Row() : answer.rows().back();
        GetMovieDetailDataRetreive();
    };
    request(*this, "/slide3/get/info", Body().user().text("slide_detail_seq", slide_detail_seq).signedIn(), answered);
}

void movie_item_load::GetMovieDetailDataRetreive()
{
    Node& picture = node("SlideImage");
    const QString pictureName = m_lesson.text("slide_image2");
    picture.setShown(!pictureName.isEmpty());
    // The previous lesson's download targets this same node, so it has to stop before the new one
    // starts, and also when the new lesson has no picture.
    m_pictureLoad.stop();
    if (picture.isShown()) {
        m_pictureLoad =
            start(CommonUtility::PhotoImageDownload(pictureName, int(picture.width()), int(picture.height()), picture));
    }
    node("SlideTitle").setText(m_lesson.text("slide_title"));
    node("SlideText").setText(resolveEscapes(m_lesson.text("slide_desc1")));

    const QString video = m_lesson.text("slide_youtube");
    node("btnYoutube").setShown(!video.isEmpty());
    onTap(node("btnYoutube"), [video] { openUrl(video); });
    onTap(node("btnChannnel"), [channel = AppConst::GetYouTubeChannel(RequestLevelSeq)] { openUrl(channel); });

    node("ScrollView").get<ScrollView>().scrollToTop();
    MoveActionMgmt::StartMoveToAppear(node());
}

void movie_item_load::onClick_btnBack(Node& button)
{
    showBanner();
    pressThen(button, [this] { hidePanel(node()); });
}

} // namespace velmora
