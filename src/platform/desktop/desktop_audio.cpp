/*
 * Plays clips by timing them against the application's clock, with or without a sound card. A
 * player derives its position from the moment it started; if there is a card, it also puts a Voice
 * into the mixer that all players share. Pausing the output stops time(), which holds every
 * player's position at once. Players share ownership of the output, so a DesktopAudio must itself
 * be held by a shared_ptr.
 */
#include "platform/desktop/desktop_audio.h"

#include <cmath>

namespace platform {
namespace {

/// Slow enough to hear each syllable, and still natural.
constexpr double SlowTempo = 0.7;
/// How long a player waits for a card that lags behind the clock. A card that has died must not hang its caller.
constexpr double CardLagLimit = 1.0;

QString groupSuffix(MixerGroup group)
{
    switch (group) {
    case MixerGroup::Speed10:
        return " (Speed10)";
    case MixerGroup::Speed5:
        return " (Speed5)";
    case MixerGroup::MyspeakVoice:
        return " (MyspeakVoice)";
    case MixerGroup::None:
        break;
    }
    return {};
}

} // namespace

class DesktopAudio::Player final : public AudioPlayer {
public:
    explicit Player(std::shared_ptr<DesktopAudio> output) : m_output(std::move(output)) {}
    ~Player() override { stop(); }

    bool setClip(const QString& path) override
    {
        clearClip();
        // Opened only to check the file and learn its length. startOver() opens it again for the
        // sound.
        const auto file = SoundFile::open(path);
        if (!file)
            return false;
        m_path = path;
        m_clipSeconds = file->seconds();
        return true;
    }

    void clearClip() override
    {
        stop();
        m_path.clear();
    }

    void setVolume(float volume) override
    {
        m_volume = std::clamp(volume, 0.0F, 1.0F);
        updateVoice();
    }

    void setLoop(bool loop) override
    {
        // A clip that has run out still has the state Playing. Without this stop, switching the
        // loop on would make it count as playing again.
        if (!isPlaying() && m_state == State::Playing)
            stop();
        if (m_loop && m_state != State::Stopped) // Only the round under way still counts.
            m_startedAt += std::floor(elapsed() / m_length) * m_length;
        m_loop = loop;
        updateVoice();
    }

    void setMuted(bool muted) override
    {
        m_muted = muted;
        updateVoice();
    }

    void setGroup(MixerGroup group) override { m_group = group; }

    void play() override
    {
        if (m_path.isEmpty())
            return;
        // Shifts the start by the length of the pause: started at 10, paused at 13 and resumed at
        // 20 gives 17, so elapsed() is 3 again. In any other state, even while playing, the clip
        // starts over.
        if (m_state == State::Paused)
            m_startedAt += m_output->time() - m_pausedAt;
        else
            startOver();
        m_state = State::Playing;
        m_output->notePlayed(m_path, m_group);
        if (m_voice) {
            m_output->m_mixer.add(*m_voice);
            m_output->card()->wake();
        }
    }

    void pause() override
    {
        // A clip that has run out is not paused, so the next play() starts it over instead of
        // resuming at its end.
        if (!isPlaying())
            return;
        m_state = State::Paused;
        m_pausedAt = m_output->time();
        leaveMixer();
    }

    void stop() override
    {
        m_state = State::Stopped;
        // The mixer was given the voice by reference, so the voice leaves it before being
        // destroyed.
        leaveMixer();
        m_voice.reset();
    }

    bool isPlaying() const override
    {
        // A clip of 3 seconds ends at 3 when its voice has finished or there is none, and
        // otherwise by 4 at the latest.
        const double lag = m_voice && !m_voice->finished() ? CardLagLimit : 0.0;
        return m_state == State::Playing && (m_loop || elapsed() < m_length + lag);
    }

private:
    enum class State { Stopped, Playing, Paused };

    double elapsed() const { return (m_state == State::Paused ? m_pausedAt : m_output->time()) - m_startedAt; }

    void startOver()
    {
        stop();
        const double tempo = m_group == MixerGroup::Speed5 ? SlowTempo : 1.0;
        // Without a card, or if the file no longer opens, there is no voice and the clip runs
        // silently by the clock.
        if (auto file = m_output->card() ? SoundFile::open(m_path) : nullptr)
            m_voice = std::make_unique<Voice>(std::move(file), tempo);
        updateVoice();
        // At a tempo of 0.7 a clip of 7 seconds lasts 10.
        m_length = m_clipSeconds / tempo;
        m_startedAt = m_output->time();
    }

    void updateVoice()
    {
        if (!m_voice)
            return;
        // Muting only sets the gain to zero, so the voice keeps its place in the clip.
        m_voice->setGain(m_muted ? 0.0F : m_volume);
        m_voice->setLoop(m_loop);
    }

    void leaveMixer()
    {
        if (m_voice)
            m_output->m_mixer.remove(*m_voice);
    }

    std::shared_ptr<DesktopAudio> m_output;
    QString m_path;
    double m_clipSeconds = 0;
    float m_volume = 1.0F;
    bool m_loop = false;
    bool m_muted = false;
    MixerGroup m_group = MixerGroup::None;

    State m_state = State::Stopped;
    double m_length = 0;
    double m_startedAt = 0;
    double m_pausedAt = 0;
    /// Only with a sound card: nothing is decoded without one.
    std::unique_ptr<Voice> m_voice;
};

DesktopAudio::DesktopAudio(Uptime uptime, std::shared_ptr<Journal> journal, QString cacheFolder,
                           SoundCardOpener openCard)
    : m_uptime(std::move(uptime)), m_journal(std::move(journal)), m_cacheFolder(std::move(cacheFolder)),
      m_openCard(std::move(openCard))
{
}

std::unique_ptr<AudioPlayer> DesktopAudio::createPlayer()
{
    return std::make_unique<Player>(shared_from_this());
}

void DesktopAudio::setPaused(bool paused)
{
    // A repeated pause must not move m_pausedAt, or time() would jump ahead.
    if (paused == isPaused())
        return;
    m_mixer.setPaused(paused);
    if (paused) {
        m_pausedAt = m_uptime();
        return;
    }
    // Paused at 5 and resumed at 8, this adds 3, so time() goes on from 5.
    m_pausedFor += m_uptime() - m_pausedAt;
    if (m_card)
        m_card->wake();
}

double DesktopAudio::time() const
{
    return (isPaused() ? m_pausedAt : m_uptime()) - m_pausedFor;
}

SoundCard* DesktopAudio::card()
{
    // The exchange empties the opener, so the card is tried once. If that fails, later calls
    // return null without another attempt.
    if (const auto open = std::exchange(m_openCard, {}))
        m_card = open(m_mixer);
    return m_card.get();
}

void DesktopAudio::notePlayed(const QString& path, MixerGroup group)
{
    QString name = path;
    // ":/Sound/main_sound.mp3" is noted as "Sound/main_sound". A file in the cache folder loses
    // only the folder, and other paths stay whole.
    if (path.startsWith(":/"))
        name = path.mid(2).section('.', 0, 0);
    else if (path.startsWith(m_cacheFolder + '/'))
        name = path.mid(m_cacheFolder.size() + 1);
    m_journal->record("sound", name + groupSuffix(group));
}

} // namespace platform
