// One attempt on a voice page: ready, recording, judged, and ready again.
#include "slides/voice/voice_page.h"

#include <QFile>

namespace velmora {
namespace {

const QString tooQuiet = "E017", tooLong = "E018";
const QString waitingView = "SlideVoicetestingView", messagePopup = "WindowConfirmPopUp";

/// The microphone stays open this long after the stop, for the end of the last word.
constexpr double trailingSeconds = 0.2;
constexpr QSizeF outerFrameMargin(25, 15), innerFrameMargin(15, 5);

void showRecording(Node& button, bool recording)
{
    button.setPicture(recording ? "Sound/rectangle_34" : "Sound/rectangle_33");
    button.child("MicImage").setShown(!recording);
    button.child("StatusText").setText({});
}

} // namespace

// The button's release handler carries the state: here a tap starts a recording, during one it
// stops it, and in between an empty handler ignores taps.
void VoicePage::SetRecordingReady()
{
    Node& button = node("btnRecordStart");
    showRecording(button, false);
    button.onRelease([this](Node& tapped) { RecordStartMyVoice(tapped); });
}

void VoicePage::RecordStartMyVoice(Node& button)
{
    if (IsRecordSpeaking())
        return;
    AudioObject->stop(); // the rest of a long recording would be recorded again
    // The page is blocked before the button is raised; in the other order the blocker would cover
    // the button.
    SetBlockStart();
    playPress(button);
    button.toFront(); // above the blocker, for the tap that stops
    button.onRelease({});
    // The previous recording is deleted at the start, so a failed attempt leaves no file behind.
    QFile::remove(MySoundFilePath());
    m_attempt = start(Microphone_Start());
}

Task VoicePage::Microphone_Start()
{
    co_await seconds(pressDelay);
    // The start of the microphone is not awaited, so the count and the stop button work while
    // permission is still being asked. A stop at that stage finds no capture and fails the
    // attempt.
    m_microphoneStart = start(m_recorder.StartMicRoutine());
    SetRecordingStart();
}

void VoicePage::SetRecordingStart()
{
    Node& button = node("btnRecordStart");
    showRecording(button, true);
    button.onRelease([this](Node& tapped) { SaveWavFile(tapped); });
    // The count takes over m_attempt from Microphone_Start, which has nothing left to do.
    m_attempt = start(RecordingCount_Start());
}

Task VoicePage::RecordingCount_Start()
{
    for (int Recording_Count = 0;; ++Recording_Count) {
        node("StatusText").setText(tr("044") + QString(": 00:%1").arg(Recording_Count, 2, 10, QChar('0')));
        // The limit is shown before the loop ends: with 5 the text runs from 00:00 to 00:05, with
        // five waits of a second.
        if (Recording_Count == m_kind.limitSeconds)
            break;
        co_await seconds(1);
    }
    timeOut();
}

void VoicePage::timeOut()
{
    Node& button = node("btnRecordStart");
    // Read before failAttempt, which makes the button ready again and so clears its text.
    const QString lastSecond = button.child("StatusText").text();
    failAttempt(tooLong, m_kind.timeOutLeftAligned);
    // The button keeps its last second for as long as the learner reads why the recording ended.
    showRecording(button, true);
    button.child("StatusText").setText(lastSecond);
    // Undoes the handler that failAttempt has just restored, so no new attempt can start until the
    // message is closed.
    button.onRelease({});
    m_attempt = start(readyAfterMessage());
}

Task VoicePage::readyAfterMessage()
{
    while (isPanelOpen(messagePopup))
        co_await nextFrame();
    SetRecordingReady();
}

void VoicePage::SaveWavFile(Node& button)
{
    button.onRelease({});
    playPress(button);
    // The count must stop first, or it could report a timeout during the trailing wait. Stopping
    // the microphone's start keeps a pending retry from opening it afterwards.
    m_attempt.stop();
    m_microphoneStart.stop();
    if (m_recorder.isCapturing())
        m_attempt = start(Microphone_End());
    else
        failAttempt(tooQuiet);
}

Task VoicePage::Microphone_End()
{
    showPanel(waitingView);
    // Only the look changes here; the handler stays empty until the result is known.
    if (m_kind.readyAtStop)
        showRecording(node("btnRecordStart"), false);
    co_await seconds(trailingSeconds);
    UserVoiceCheckCallBack(m_recorder.finish());
}

void VoicePage::UserVoiceCheckCallBack(const platform::Clip& clip)
{
    // A clip that is too quiet is never written, and one that cannot be written ends the attempt
    // with the same message.
    if (isLoudEnough(clip) && platform::saveWav(clip, MySoundFilePath()))
        VocieTestResult();
    else
        failAttempt(tooQuiet);
}

// The common end of passed and failed attempts. The check comes before the stop because the
// verdict is reached inside Microphone_End, whose waiting view is still open.
void VoicePage::endAttempt()
{
    if (m_attempt.isRunning())
        hidePanel(waitingView);
    m_attempt.stop();
    m_microphoneStart.stop();
    m_recorder.discard();
    SetRecordingReady();
}

void VoicePage::failAttempt(const QString& messageId, bool leftAligned)
{
    endAttempt();
    refreshHearButton();
    SetBlockEnd();
    showInfo({.title = tr("042"), .message = tr(messageId), .leftAligned = leftAligned});
}

void VoicePage::VocieTestResult()
{
    // Cleaning up first also makes the button ready for another try once the block is lifted.
    endAttempt();
    SetBlockStart(); // now over the record button too
    IsVoiceSuccess = true;
    SetCompleteSlide();
    node("CompleteImage").setShown(true);
    m_completionSound.playQuizSound("Sound/voice_complete");
    refreshHearButton();

    const QSizeF sentence = node("slide_hangul1").get<Label>().size();
    // Both frames follow the sentence's size: 200 by 40 gives an outer frame of 225 by 55 and an
    // inner one of 215 by 45, which leaves a blue rim.
    node("slide_hangul1_Image1").setSize(sentence + outerFrameMargin);
    node("slide_hangul1_Image1").setColor(Qt::blue);
    node("slide_hangul1_Image2").setSize(sentence + innerFrameMargin);
    // Comes last, so that each kind of page can build on the finished result.
    passed();
}

} // namespace velmora
