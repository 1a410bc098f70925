/*
 * Plays the phrases of the ticked slides as one list, fetched in a single request and kept for the
 * next play. onPlay compares the ticked slides with the held ones and either starts the run at
 * once or asks the server, whose answer starts it. ContinueNumber carries the position from a
 * stopped run to the next.
 */
#include "listening/voice/sequence_player.h"

#include "core/server.h"
#include "listening/voice/main_slide_select_control.h"

namespace velmora {
namespace {

constexpr double pauseAfterPhrase = 2.0;

} // namespace

main_slide_select_control& SequencePlayer::selection()
{
    return sceneNode("SceneControl").get<main_slide_select_control>();
}

void SequencePlayer::onCreate()
{
    PlayerBar::onCreate();
    selection().onChanged = [this] {
        // Stopped first, since disabling the bar does not end a run.
        stop();
        SetVoiceButtonEnable(!selection().RequestMultySlideSeq().isEmpty());
    };
}

void SequencePlayer::onPlay()
{
    selection().Toggle_Enable(false);
    if (const QString slides = selection().RequestMultySlideSeq(); slides != RequestMultySlideSeq) {
        // Other slides make the old position meaningless. With the same slides the position stays,
        // and the run resumes there.
        RequestMultySlideSeq = slides;
        rewind();
    }
    if (OldRequestMultySlideSeq == RequestMultySlideSeq)
        startRun(VoiceData_Play());
    else
        GetMultySlideVoiceDataServer();
}

void SequencePlayer::onStop()
{
    selection().Toggle_Enable(true);
    MainSound::MainSound_Play();
}

bool SequencePlayer::canMove() const
{
    return selection().CurrentSlideIndex() >= 0;
}

void SequencePlayer::move(int direction)
{
    if (!selection().tickOnly(selection().CurrentSlideIndex() + direction))
        return;
    // With no slides marked as held, onPlay has to fetch again.
    OldRequestMultySlideSeq.clear();
    play();
}

void SequencePlayer::GetMultySlideVoiceDataServer()
{
    const auto arrived = [this, slides = RequestMultySlideSeq](const Answer& answer) {
        // Stop and play may have sent a second request while this one was out.
        if (slides != RequestMultySlideSeq || isRunning())
            return;
        if (!answer.ok()) {
            if (IsVoicePlay()) {
                stop();
                showFailure();
            }
            return;
        }
        Voice_MultyChoiceData_Dictionay_Cache = answer.rows();
        OldRequestMultySlideSeq = slides;
        // If the player was stopped meanwhile, the phrases are only kept, and the next play needs
        // no request.
        if (IsVoicePlay())
            startRun(VoiceData_Play());
    };
    request(*this, "/multyslide7/get/voice", Body().user().text("slide_detail_multy", RequestMultySlideSeq).signedIn(),
            arrived);
}

Task SequencePlayer::VoiceData_Play()
{
    MainSound::MainSound_Pause();
    const Rows phrases = Voice_MultyChoiceData_Dictionay_Cache;
    const size_t first = ContinueNumber;
    // Of three phrases, a stop during the second leaves 1, so the next run starts there. Repeat
    // goes back to that same start. The size check keeps an empty list from looping without ever
    // waiting.
    do {
        for (size_t row = first; row < phrases.size(); ++row) {
            // A stop during the last phrase counts as having heard them all.
            ContinueNumber = row + 1 < phrases.size() ? row : 0;
            co_await speak(phrases[row], pauseAfterPhrase);
        }
    } while (IsRepeatPlay() && first < phrases.size());
    rewind();
    stop();
}

} // namespace velmora
