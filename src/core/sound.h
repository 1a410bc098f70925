#pragma once

#include "engine/task.h"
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

private:
    std::shared_ptr<platform::AudioPlayer> m_player;
};

/// The background music. It belongs to no scene, so it plays on through scene changes.
namespace MainSound {

/// Starts the music or goes on with it, unless it is switched off in the settings or plays already.
void MainSound_Play();
void MainSound_Pause();

} // namespace MainSound

/// Brings the sound output back at full volume one frame from now, after an ad or another app has held it.
engine::Task ResumeAudioNextFrame();
/// The same, but only when the output is paused by then.
engine::Task resumeAudioIfPaused();

} // namespace velmora
