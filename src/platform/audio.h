#pragma once

#include <QString>

#include <memory>

namespace platform {

enum class MixerGroup {
    None,         ///< music and effects
    Speed10,      ///< the teacher at normal speed
    Speed5,       ///< the teacher slowed down, at the same pitch
    MyspeakVoice, ///< the learner's own recordings
};

/// Plays one clip at a time. Destroying the player silences it.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Stops, then takes a WAV or MP3 file, or a resource such as ":/Sound/main_sound.mp3". False, and no clip, when
    /// it is missing or is not sound.
    virtual bool setClip(const QString& path) = 0;
    /// Stops and drops the clip.
    virtual void clearClip() = 0;

    /// From 0 to 1.
    virtual void setVolume(float volume) = 0;
    virtual void setLoop(bool loop) = 0;
    /// A muted player goes on with the same timing.
    virtual void setMuted(bool muted) = 0;
    /// Applies the next time the clip starts from its beginning.
    virtual void setGroup(MixerGroup group) = 0;

    /// Goes on after pause(); otherwise starts from the beginning. Does nothing without a clip.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    /// False once paused, stopped or at the end. Pausing the whole output does not change it.
    virtual bool isPlaying() const = 0;
};

/// The application's sound output. Without a sound card everything keeps its timing, silently.
class Audio {
public:
    virtual ~Audio() = default;

    /// Opens the device now, which the first sound would otherwise have to wait for.
    virtual void prepare() = 0;
    [[nodiscard]] virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;

    /// Holds every player where it is.
    virtual void setPaused(bool paused) = 0;
    virtual bool isPaused() const = 0;
    /// The master volume, from 0 to 1.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    virtual int outputRate() const = 0;
};

} // namespace platform
