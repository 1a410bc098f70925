#pragma once

#include "platform/audio.h"
#include "platform/desktop/sound_card.h"
#include "platform/desktop/uptime.h"
#include "platform/journal.h"

#include <memory>

namespace platform {

/// Players keep time on the application's clock; the sound card, where there is one, follows them.
/// Must be owned by a shared_ptr, which its players hold on to.
class DesktopAudio final : public Audio, public std::enable_shared_from_this<DesktopAudio> {
public:
    /// `openCard` is called once, when the first sound starts; leave it empty to stay silent.
    DesktopAudio(Uptime uptime, std::shared_ptr<Journal> journal, QString cacheFolder, SoundCardOpener openCard = {});

    void prepare() override { card(); }
    std::unique_ptr<AudioPlayer> createPlayer() override;
    void setPaused(bool paused) override;
    bool isPaused() const override { return m_mixer.isPaused(); }
    void setVolume(float volume) override { m_mixer.setVolume(volume); }
    float volume() const override { return m_mixer.volume(); }
    int outputRate() const override { return MixRate; }

private:
    class Player;

    /// Seconds for which the output has been running.
    double time() const;
    SoundCard* card();
    void notePlayed(const QString& path, MixerGroup group);

    Uptime m_uptime;
    std::shared_ptr<Journal> m_journal;
    QString m_cacheFolder;
    double m_pausedAt = 0;
    double m_pausedFor = 0;
    Mixer m_mixer;
    SoundCardOpener m_openCard;
    std::unique_ptr<SoundCard> m_card;
};

} // namespace platform
