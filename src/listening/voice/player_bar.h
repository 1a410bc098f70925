#pragma once

#include "core/sound.h"
#include "widgets/controller.h"

namespace velmora {

/// A player of phrases and its bar (PlayerBar.qml): play, repeat, previous, next, sound and speed. What a run plays,
/// and what previous and next move through, is the subclass's. Every button acts at once.
class PlayerBar : public Controller {
public:
    /// From play until stop or the end of the run, pauses included.
    bool IsVoicePlay() const { return m_playing; }
    bool IsVoicePlayCompleted() const { return !m_phrase.isRunning(); }

    /// A bar with nothing to play is grey and takes no taps.
    void SetVoiceButtonEnable(bool enabled);
    /// Cuts the phrase, ends the run and switches repeat off. Does nothing when stopped.
    void stop();

protected:
    void onCreate() override;

    void play();
    /// The player has at most one run: this ends the one before.
    void startRun(Task run);
    /// A run is under way. Play may still be waiting for something to run.
    bool isRunning() const { return m_run.isRunning(); }
    /// Sounds one phrase at the speed of the moment, then keeps silent for `pause` seconds.
    Task speak(Row phrase, double pause);
    bool IsRepeatPlay() const { return m_repeating; }

    virtual void onPlay() = 0;
    virtual void onStop() = 0;
    /// Previous (-1) or next (1); only while stopped and `canMove`.
    virtual void move(int direction) = 0;
    virtual bool canMove() const { return true; }

private:
    void OnClick_btnPlay(Node& button);
    void OnClick_btnRepeat(Node& button);
    void OnClick_btnBack(Node& button);
    void OnClick_btnFoward(Node& button);
    void OnClick_btnSpeack(Node& button);
    void OnCheck_VoiceSpeed_Change(Node& toggle);
    void VoiceSpeed_Change_Sync(bool slow);
    QString SpeakSpeed() const;
    void showState();

    AudioSource mAudioObject;
    Step m_run, m_phrase;
    bool m_enabled = false, m_playing = false, m_repeating = false, m_muted = false;
};

} // namespace velmora
