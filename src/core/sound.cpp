/*
 * Plays effects, voices and the background music through the platform's audio players. An
 * AudioSource and its copies share one player, while a single weak pointer remembers which player
 * spoke last, so that a new voice or stopVoice can silence it. The music belongs to a node that
 * outlives scene changes and is found by name, with DONT_DESTROY telling later copies that one
 * exists already.
 */
#include "core/sound.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "engine/engine.h"
#include "platform/services.h"

#include <QFile>

namespace velmora {

namespace {

constexpr float musicVolume = 0.5F;

QString clipPath(const QString& name)
{
    const QString wav = ":/" + name + ".wav";
    // For "Sound/success", ":/Sound/success.wav" is taken if it exists, else
    // ":/Sound/success.mp3", whose existence is not tested.
    return QFile::exists(wav) ? wav : ":/" + name + ".mp3";
}

/// The player of the voice that spoke last.
std::weak_ptr<platform::AudioPlayer> speaking;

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

bool AudioSource::playVoice(const QString& path, platform::MixerGroup group) const
{
    if (const auto before = speaking.lock(); before && before != m_player)
        before->stop();
    // Recorded even when the clip then fails to load; the earlier voice has been stopped by that
    // time.
    speaking = m_player;
    if (!m_player->setClip(path))
        return false;
    m_player->setVolume(1.0F);
    m_player->setGroup(group);
    m_player->play();
    return true;
}

void AudioSource::stopVoice()
{
    if (const auto voice = speaking.lock())
        voice->stop();
}

void AudioSource::playQuizSound(const QString& name, float volume) const
{
    if (CommonUtility::GetQUIZOff() != "Y")
        playSound(name, volume);
}

void MainSound::onStart()
{
    if (AppConst::DONT_DESTROY.contains(node().name())) {
        node().destroy();
        return;
    }
    AppConst::DONT_DESTROY << node().name();
    engine::Engine::instance().keepAcrossScenes(node());

    soundClip = platform::services().audio->createPlayer();
    soundClip->setClip(clipPath("Sound/main_sound"));
    soundClip->setLoop(true);
    soundClip->setVolume(musicVolume);
    MainSound_Play();
}

void MainSound::onDestroy()
{
    // A later copy never made a player, so it leaves the survivor's name in the list; removing it
    // would let the next copy start a second track.
    if (soundClip)
        AppConst::DONT_DESTROY.removeOne(node().name());
}

platform::AudioPlayer* MainSound::player()
{
    engine::Node* holder = engine::findSceneNode("MainSound");
    return holder ? holder->get<MainSound>().soundClip.get() : nullptr;
}

void MainSound::MainSound_Play()
{
    if (auto* music = player(); music && !music->isPlaying() && CommonUtility::GetBGMOff() != "Y")
        music->play();
}

void MainSound::MainSound_Pause()
{
    if (auto* music = player())
        music->pause();
}

engine::Task ResumeAudioNextFrame()
{
    co_await engine::nextFrame();
    resumeOutput();
}

engine::Task resumeAudioIfPaused()
{
    co_await engine::nextFrame();
    // Tested after the wait, so an output that has resumed within that frame is left as it is.
    if (platform::services().audio->isPaused())
        resumeOutput();
}

} // namespace velmora
