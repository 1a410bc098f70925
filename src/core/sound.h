#pragma once

#include "engine/component.h"
#include "platform/audio.h"

#include <QString>

#include <memory>

namespace velmora {

/// An audio player, to be kept as a member: `m_audio.playSound("Sound/success")`, `m_audio->stop()`.
/// Copies are the same player, which falls silent with the last of them.
class AudioSource {
public:
    AudioSource();

    platform::AudioPlayer* operator->() const { return m_player.get(); }

    /// Plays a built-in clip, named without its extension.
    void playSound(const QString& name, float volume = 1.0F) const;
    /// The same, unless the learner has switched quiz and result sounds off.
    void playQuizSound(const QString& name, float volume = 1.0F) const;

    /// Plays a file as a voice: the teacher's, a page's clip or the learner's own recording. One voice speaks at a
    /// time, so this silences the one that spoke before it on another player. False when the file is not sound.
    bool playVoice(const QString& path, platform::MixerGroup group) const;
    /// Silences whichever voice speaks. `CommonUtility::stopVoices` also keeps those on their way from starting.
    static void stopVoice();

private:
    std::shared_ptr<platform::AudioPlayer> m_player;
};

/// The background music, on the node "MainSound". The first one survives every change of scene, so the track plays
/// on without a break; a later copy removes itself.
class MainSound : public engine::Component {
public:
    /// Starts the music or goes on with it, unless it is switched off in the settings or plays already.
    /// Both do nothing before a scene has brought the node.
    static void MainSound_Play();
    static void MainSound_Pause();

private:
    void onStart() override;
    void onDestroy() override;
    /// The survivor's player, or null.
    static platform::AudioPlayer* player();

    std::unique_ptr<platform::AudioPlayer> soundClip;
};

/// Brings the sound output back at full volume one frame from now, after an ad or another app has held it.
engine::Task ResumeAudioNextFrame();
/// The same, but only when the output is paused by then.
engine::Task resumeAudioIfPaused();

} // namespace velmora
