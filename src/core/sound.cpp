#include "core/sound.h"

#include "core/stored_values.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QFile>

namespace velmora {

namespace {

constexpr float musicVolume = 0.5F;

/// The music's player, and the output that has to outlive it.
struct Music {
    std::shared_ptr<platform::Audio> output;
    std::unique_ptr<platform::AudioPlayer> soundClip;
};

std::unique_ptr<Music> music;

QString clipPath(const QString& name)
{
    const QString wav = ":/" + name + ".wav";
    return QFile::exists(wav) ? wav : ":/" + name + ".mp3";
}

platform::AudioPlayer& musicPlayer()
{
    const auto& output = platform::services().audio;
    if (!music)
        qAddPostRoutine([] { music.reset(); });
    if (!music || music->output != output) {
        music = std::make_unique<Music>(Music{output, output->createPlayer()});
        music->soundClip->setClip(clipPath("Sound/main_sound"));
        music->soundClip->setLoop(true);
        music->soundClip->setVolume(musicVolume);
    }
    return *music->soundClip;
}

void resumeOutput()
{
    platform::services().audio->setPaused(false);
    platform::services().audio->setVolume(1.0F);
}

} // namespace

AudioSource::AudioSource() : m_player(platform::services().audio->createPlayer()) {}

void AudioSource::playSound(const QString& name, float volume) const
{
    m_player->setClip(clipPath(name));
    m_player->setGroup(platform::MixerGroup::None);
    m_player->setVolume(volume);
    m_player->play();
}

void AudioSource::playQuizSound(const QString& name, float volume) const
{
    if (CommonUtility::GetQUIZOff() != "Y")
        playSound(name, volume);
}

void MainSound::MainSound_Play()
{
    if (CommonUtility::GetBGMOff() != "Y" && !musicPlayer().isPlaying())
        musicPlayer().play();
}

void MainSound::MainSound_Pause()
{
    if (music)
        music->soundClip->pause();
}

engine::Task ResumeAudioNextFrame()
{
    co_await engine::nextFrame();
    resumeOutput();
}

engine::Task resumeAudioIfPaused()
{
    co_await engine::nextFrame();
    if (platform::services().audio->isPaused())
        resumeOutput();
}

} // namespace velmora
