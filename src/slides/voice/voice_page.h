#pragma once

#include "core/server.h"
#include "core/sound.h"
#include "slides/lesson_page.h"
#include "slides/voice/recording.h"

namespace velmora {

/// What sets the two kinds of voice page apart.
struct VoiceKind {
    int number;
    int limitSeconds;
    bool timeOutLeftAligned;
    /// The record button looks ready from the stop on, not only after the check.
    bool readyAtStop;
    const char* completionPath;
    const char* tutorialSlide;
    int helpPanels;
    /// The picture's y, without and with a description above it.
    qreal pictureY, pictureYBelowText;
};

/// A page on which the learner hears a sentence and records it. It may be filled again with another slide.
///
/// Its sounds are in voice_page.cpp, the recording in voice_attempt.cpp and the two reports in voice_reports.cpp.
class VoicePage : public LessonPage {
protected:
    explicit VoicePage(const VoiceKind& kind) : m_kind(kind) {}

    void fill(const Row& record) override;

    // What a kind adds to each moment.
    virtual void teacherStarted() = 0;
    virtual void ownVoiceStarted() {}
    virtual void ownVoiceEnded() {}
    /// The page is still blocked.
    virtual void passed() = 0;
    /// The server knows of the pass, now or from before. In the word list the page may show another slide by then.
    virtual void passAccepted(const QString& /*slide*/) {}
    virtual void skipAsked() {}
    virtual void skipAccepted() {}

    void offerTeacher(Node& button, const QString& speed);
    /// Both are ignored while one of the page's sounds plays.
    void onClick_btnVoice1(Node& button, const QString& speed = "Normal");
    void onClick_btnMyVoiceSpeak();
    bool IsRecordSpeaking() const { return m_sound.isRunning(); }

    /// Between the two the page takes no touches, and the step player neither swipes nor closes.
    void SetBlockStart();
    void SetBlockEnd();

    bool isTutorial() const { return slide_detail_seq == m_kind.tutorialSlide; }
    /// On the tutorial slide, each shows its help panel alone; on any other they do nothing.
    void Help1_View() { showHelp(1); }
    void Help2_View() { showHelp(2); }
    void Help3_View() { showHelp(3); }
    void Help4_View() { showHelp(4); }
    void Help5_View() { showHelp(5); }
    void HelpAll_Hidden() { showHelp(0); }

    QString slide_detail_seq;
    /// False once the learner has taken a pass back by skipping.
    bool IsVoiceSuccess = true;

private:
    QString MySoundFilePath() const { return recordingPath(m_kind.number, slide_detail_seq); }
    void refreshHearButton();
    void setBlocked(bool blocked);
    void showHelp(int panel);
    void Audio_Listen_Complete() { SetBlockEnd(); }
    void MyVoice_Listen_Complete();

    void SetRecordingReady();
    void RecordStartMyVoice(Node& button);
    Task Microphone_Start();
    void SetRecordingStart();
    Task RecordingCount_Start();
    void timeOut();
    Task readyAfterMessage();
    void SaveWavFile(Node& button);
    Task Microphone_End();
    void UserVoiceCheckCallBack(const platform::Clip& clip);
    void endAttempt();
    void failAttempt(const QString& messageId, bool leftAligned = true);
    void VocieTestResult();

    enum class Outcome { None, Passed, Skipped };
    /// The tick, the skip mark or the skip button.
    void showOutcome(Outcome outcome);
    Body reportBody() const;
    void SetCompleteSlide();
    void SetVoiceSkipSlide();
    /// The tick goes as it came, and the learner hears once a page that the pass must be recorded again.
    void passNotSaved();
    /// In the word list the page may show another slide by the time an answer comes, so each is told its own.
    void CompleteSlideCallBack(const Answer& answer, const QString& slide, const PagePlace& place);
    void VoiceSkipSlideCallBack(const Answer& answer, const QString& slide, const PagePlace& place);

    const VoiceKind m_kind;
    QString voice_name1;
    AudioSource AudioObject, m_completionSound;
    Recorder m_recorder;
    Step m_sound, m_attempt, m_microphoneStart;
    bool m_blocked = false;
    /// The server knew of a pass when it sent the record.
    bool IsVoiceSuccessOriginal = false;
    bool m_skipPending = false;
    /// What the server holds of the slide, as far as the page knows.
    Outcome m_savedOutcome = Outcome::None;
    bool m_toldNotSaved = false;
};

} // namespace velmora
