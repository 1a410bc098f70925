/*
 * Plays a list of phrases whose rows on screen match them by index, with SeletedItemIndex as the
 * shared position: taps and the arrows set it while stopped, and the run moves it along.
 * Background music pauses for a run and returns later after a stop than after a natural end.
 */
#include "listening/voice/sub_play_menu_control.h"

#include "core/rotate_effect.h"

namespace velmora {
namespace {

constexpr double pauseAfterPhrase = 2.8;

} // namespace

void sub_play_menu_control::setPhrases(Rows phrases, ScrollView& list)
{
    Voice_Data_Dictionay_Cache = std::move(phrases);
    // Set before stop, whose onStop walks the rows of this list.
    m_list = &list;
    stop();
    for (int index = 0; Node * row : list.content().childNodes()) {
        row->child("btnSelectVoiceItem").onRelease([this, picked = index++](Node&) {
            if (!IsVoicePlay())
                SetCurrentVoiceItem(picked);
        });
    }
    SetVoiceButtonEnable(!Voice_Data_Dictionay_Cache.empty());
    SetCurrentVoiceItem(0);
}

void sub_play_menu_control::onPlay()
{
    startRun(VoiceData_Play());
}

void sub_play_menu_control::onStop()
{
    SetCurrentVoiceItemPlayButtonControl();
    // The music waits out the pause, so that it does not flare up between a stop and a quick play.
    m_musicReturn = after(pauseAfterPhrase, [] {
        if (!sceneNode("MainVoiceMenu").get<PlayerBar>().IsVoicePlay())
            MainSound::MainSound_Play();
    });
}

void sub_play_menu_control::move(int direction)
{
    SetCurrentVoiceItem(SeletedItemIndex + direction);
}

Task sub_play_menu_control::VoiceData_Play()
{
    m_musicReturn.stop();
    MainSound::MainSound_Pause();
    // Repeat is asked after each phrase, so it can change during a run. From row 1 of three, the
    // run plays 1 and 2; with repeat on, it stays at 1.
    for (int row = SeletedItemIndex; row < std::ssize(Voice_Data_Dictionay_Cache); row += IsRepeatPlay() ? 0 : 1) {
        SetCurrentVoiceItem(row);
        co_await speak(Voice_Data_Dictionay_Cache[row], pauseAfterPhrase);
    }
    stop();
    // The last phrase has already had its pause, so the delayed return that stop has just set up
    // is dropped and the music starts now.
    m_musicReturn.stop();
    MainSound::MainSound_Play();
}

void sub_play_menu_control::SetCurrentVoiceItem(int picked)
{
    // Previous on row 0 asks for -1 and next on the last row asks for the row count; both leave
    // the pick alone.
    const std::vector<Node*> rows = m_list->content().childNodes();
    if (picked < 0 || picked >= std::ssize(rows))
        return;
    SeletedItemIndex = picked;
    SetCurrentVoiceItemPlayButtonControl();
    m_list->reveal(*rows[picked]);
}

void sub_play_menu_control::SetCurrentVoiceItemPlayButtonControl()
{
    for (int index = 0; Node * row : m_list->content().childNodes()) {
        const bool picked = index++ == SeletedItemIndex;
        row->child("PlayBackImage").setShown(picked);

        Node& mark = row->child("btnPlay");
        mark.setShown(picked && IsVoicePlay());
        // The effect is added when a mark first spins; rows that never played have none to stop.
        if (mark.isShown())
            mark.ensure<RotateEffect>().StartRotate();
        else if (auto* spinner = mark.tryGet<RotateEffect>())
            spinner->StopRotate();
    }
}

} // namespace velmora
