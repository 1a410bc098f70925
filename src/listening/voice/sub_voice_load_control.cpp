/*
 * Fills the panel with one slide's phrases and hands them to the player below. GetVoiceData_List
 * takes them from the cache or the server, and both ways end in GetVoiceDataRetreive, which builds
 * the rows, gives them to the player and brings the panel in. RequestSlideDetailSeq remembers the
 * slide opened last, so that a late answer for another one is not drawn.
 */
#include "listening/voice/sub_voice_load_control.h"

#include "core/caches.h"
#include "listening/voice/main_voice_list_control.h"
#include "listening/voice/sub_play_menu_control.h"
#include "slides/lists/sentence_rows.h"
#include "widgets/banner.h"

namespace velmora {

using Server_Data_Collection::VoiceData_Server_Data_Cache;

namespace {

/// What the phrase list gains without a banner: less than the screen's `bannerRoom`.
constexpr qreal phraseListBannerRoom = 100;

main_voice_list_control& listeningScreen()
{
    return sceneNode("SceneControl").get<main_voice_list_control>();
}

} // namespace

sub_play_menu_control& sub_voice_load_control::player() const
{
    return node("SubVoiceMenu").get<sub_play_menu_control>();
}

void sub_voice_load_control::onCreate()
{
    EXPOSE(Click_Next_Slide);
    EXPOSE(onClick_btnBack);
}

void sub_voice_load_control::onStart()
{
    if (!adsHidden())
        return;
    // The list grows by the same amount as the bar moves. The height is added to the current one,
    // so this must run once.
    Node& list = node("ScrollView");
    list.setHeight(list.height() + phraseListBannerRoom);
    player().node().moveBy(0, -phraseListBannerRoom);
}

void sub_voice_load_control::GetVoiceData_List(const QString& slide_detail_seq)
{
    player().stop();
    // Set before the request, which copies it to recognise its own answer.
    RequestSlideDetailSeq = slide_detail_seq;
    if (VoiceData_Server_Data_Cache.IsNeedDataFromServer(slide_detail_seq))
        GetVoiceDataServer();
    else
        GetVoiceDataRetreive(VoiceData_Server_Data_Cache.GetDataFromCache(slide_detail_seq));
}

void sub_voice_load_control::closeItself()
{
    hidePanel(node());
    player().stop();
}

void sub_voice_load_control::GetVoiceDataServer()
{
    const auto arrived = [this, slide = RequestSlideDetailSeq](const Answer& answer) {
        // Stored before the check below: if slide B is opened while A is loading, A's phrases are
        // still kept for later but not shown. An empty answer is not stored.
        if (answer.ok() && !answer.rows().empty())
            VoiceData_Server_Data_Cache.SetDataCache(slide, answer.rows());
        if (slide != RequestSlideDetailSeq)
            return; // another slide has been opened since
        if (!answer.ok())
            return showFailure();
        GetVoiceDataRetreive(answer.rows());
    };
    request(*this, "/slide7/get/voice", Body().user().text("slide_detail_seq", RequestSlideDetailSeq).signedIn(),
            arrived);
}

void sub_voice_load_control::GetVoiceDataRetreive(const Rows& phrases)
{
    auto& list = node("ScrollView").get<ScrollView>();
    list.content().destroyChildren();
    for (int index = 0; const Row& phrase : phrases) {
        Node& row = instantiate("VoiceItem", list.content());
        row.setName("VoiceItem" + QString::number(index++));
        showSentence(row, {phrase.text("voice_hangul"), phrase.text("voice_kana"), phrase.text("voice_japanese")},
                     centredMeaningLine);
    }
    list.scrollToTop();
    // The rows must exist by now, in phrase order, because the player attaches its taps to them by
    // index.
    player().setPhrases(phrases, list);

    node("btnNextSlide").setShown(listeningScreen().hasNextSlide());
    MoveActionMgmt::StartMoveToAppear(node());
    hideLoading();
}

void sub_voice_load_control::Click_Next_Slide(Node& button)
{
    listeningScreen().openNextSlide(button);
}

void sub_voice_load_control::onClick_btnBack(Node& button)
{
    showBanner();
    pressThen(button, [this] { btnBack_Action(); });
}

void sub_voice_load_control::btnBack_Action()
{
    // This asks about the phrase, not the run: back works in the silence between two phrases, and
    // the stop below then ends the run.
    if (!player().IsVoicePlayCompleted())
        return;
    // Before the rows go, since stopping redraws their marks.
    player().stop();
    node("ScrollView").get<ScrollView>().content().destroyChildren();
    hidePanel(node());
}

} // namespace velmora
