/*
 * Shows the slides of a level, from which the learner ticks some for the sequence player or opens
 * one phrase list. A choice of level leads to cached rows or to a request, and both go through
 * GetSlideType7DataRetreive. That method keeps Slide_Data_local_Cache, the visible rows and the
 * selection in the same order, so one row number serves all three. The chooser is told which level
 * is on view only after its rows are in place.
 */
#include "listening/voice/main_voice_list_control.h"

#include "core/caches.h"
#include "core/edition.h"
#include "core/stored_values.h"
#include "course/level_list.h"
#include "listening/voice/main_slide_select_control.h"
#include "listening/voice/sequence_player.h"
#include "listening/voice/sub_voice_load_control.h"
#include "widgets/banner.h"

namespace velmora {

using Server_Data_Collection::SlideVoice_Server_Data_Cache;

SequencePlayer& main_voice_list_control::player() const
{
    return node("MainVoiceMenu").get<SequencePlayer>();
}

main_slide_select_control& main_voice_list_control::selection() const
{
    return node().get<main_slide_select_control>();
}

void main_voice_list_control::onStart()
{
    // The mark is stored as soon as the help is placed, not when it is closed, so the help appears
    // once even if the learner leaves at once.
    if (CommonUtility::GetVoiceHelpPopup() != "Y") {
        placePanel("WindowVoicePopUp");
        CommonUtility::SetVoiceHelpPopup();
    }
    if (adsHidden())
        player().node().moveBy(0, -bannerRoom);
    LevelListScreen::onStart();
    logEvent("enter_voice");
}

void main_voice_list_control::onBackWithNothingOpen()
{
    if (!player().IsVoicePlay())
        LevelListScreen::onBackWithNothingOpen();
}

void main_voice_list_control::onClosedByBackKey(Node& panel)
{
    if (panel.name() == "VoiceListView")
        showBanner();
}

void main_voice_list_control::GetLevelDataRetreive(const Rows& levels)
{
    Rows options = openLevels(levels, AppConst::isJapanese() ? QList{dailyLevel} : QList<int>());
    options.push_back(Row{{"level_name", tr("056")}}); // level 0: all of them
    offerLevels(options);
    // The first list is requested even if it is cached. The chooser has to be filled before this,
    // since the request reads the chosen level.
    GetSlideType7_Data_Server();
}

void main_voice_list_control::OnChanged_LevelDropdown()
{
    // Ticks belong to the old level's rows and are dropped before the new level is looked up, so
    // they are gone even if its request then fails.
    selection().clearTicks();
    const int level = chosenLevel();
    if (SlideVoice_Server_Data_Cache.IsNeedDataFromServer(QString::number(level)))
        return GetSlideType7_Data_Server();
    GetSlideType7DataRetreive(SlideVoice_Server_Data_Cache.GetDataFromCache(QString::number(level)));
    levels().showing(level);
}

void main_voice_list_control::GetSlideType7_Data_Server()
{
    player().rewind();
    showLoading();
    const int level = chosenLevel();
    const auto arrived = [this, level](const Answer& answer) {
        if (!answer.ok()) {
            // The old rows are still on view after a failure, so the chooser goes back to the
            // level they belong to.
            levels().backToShown();
            return showFailure();
        }
        SlideVoice_Server_Data_Cache.SetDataCache(QString::number(level), answer.rows());
        GetSlideType7DataRetreive(answer.rows());
        levels().showing(level);
    };
    request(*this, "/voice/get/list", Body().number("level_seq", level).user().signedIn(), arrived);
}

void main_voice_list_control::GetSlideType7DataRetreive(const Rows& slides)
{
    // Kept as a copy because rows are opened by number long after the answer is gone.
    Slide_Data_local_Cache = slides;
    // showRows replaces the old rows, and the selection holds pointers to their boxes, so it has
    // to let go of them first.
    selection().clearRows();
    showRows("VoiceSlideRow", slides, [&](Node& row, int index) {
        const Row& slide = slides[index];
        row.child("level_name").setText(slide.text("level_name"));
        row.child("stage_no").setText(tr("049") + ' ' + slide.text("stage_sort"));
        row.child("stage_name").setText(slide.text("stage_name"));
        row.child("slide_desc").setText(slide.text("slide_desc1"));
        row.child("btnVoice").onRelease([this, index, &row](Node&) { OnClick_btnEnterSlide(index, row); });
        // The selection numbers rows by the order of these calls, which must therefore follow the
        // order of the records.
        selection().addRow(row.get<Toggle>(), slide.text("slide_detail_seq"));
    });
}

bool main_voice_list_control::OnClick_btnEnterSlide(int row, Node& pressed)
{
    if (player().IsVoicePlay())
        return false;
    // Set before the panel opens, as hasNextSlide counts from here. The row number is not checked,
    // so callers must pass one that exists.
    currrent_slide_order = row;
    hidePanel("VoiceListView");
    // The slide is copied into the action, which therefore does not depend on the list staying the
    // same until it runs.
    pressThen(pressed, [slide = Slide_Data_local_Cache[row]] {
        Node& panel = sceneNode("VoiceListView");
        panel.child("VoiceListViewTitle").setText(slide.text("slide_title"));
        panel.get<sub_voice_load_control>().GetVoiceData_List(slide.text("slide_detail_seq"));
    });
    return true;
}

bool main_voice_list_control::hasNextSlide() const
{
    // With three slides, slide 1 has a successor (2 < 3) and slide 2 has none (3 < 3 is false). An
    // empty list gives false as well.
    return currrent_slide_order + 1 < std::ssize(Slide_Data_local_Cache);
}

void main_voice_list_control::openNextSlide(Node& button)
{
    // The loading view is shown only if the slide really opens; when the player refuses it, no
    // request follows that could end the wait.
    if (hasNextSlide() && OnClick_btnEnterSlide(currrent_slide_order + 1, button))
        showLoading();
}

} // namespace velmora
