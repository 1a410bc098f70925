#include "core/voice.h"

#include "core/cache_folder.h"
#include "core/prelude.h"
#include "core/rotate_effect.h"

namespace velmora::CommonUtility {

using platform::MixerGroup;

namespace {

constexpr double pollSeconds = 0.1;
constexpr int ownVoicePolls = 50;

/// Keeps an audio button switched off and spinning for as long as it lives, so that a step that is stopped halfway
/// gives the button back too.
class BusyButton {
public:
    explicit BusyButton(NodeRef button) : m_button(std::move(button)) { setBusy(true); }
    ~BusyButton() { setBusy(false); }
    Q_DISABLE_COPY_MOVE(BusyButton)

private:
    void setBusy(bool busy)
    {
        if (!m_button)
            return;
        m_button->setInteractable(!busy);
        for (Picture* icon : m_button->all<Picture>()) {
            if (icon->name() == m_button->name())
                continue;
            icon->setOverride(busy ? "Character/voiceplaying" : "");
            if (busy)
                icon->ensure<RotateEffect>().StartRotate();
            else if (auto* spinner = icon->tryGet<RotateEffect>())
                spinner->StopRotate();
        }
    }

    NodeRef m_button;
};

bool play(const AudioSource& audio, const QString& path, MixerGroup group)
{
    if (!audio->setClip(path))
        return false;
    audio->setVolume(1.0F);
    audio->setGroup(group);
    audio->play();
    return true;
}

} // namespace

Task AudioSourceDownload(QString name, AudioSource AudioObject, NodeRef AudioButton, onComplete callback,
                         QString SpeakSpeed)
{
    {
        const BusyButton busy(AudioButton);
        auto fetch = ensureCached(name);
        co_await fetch;
        if (!play(AudioObject, cachePath(name), SpeakSpeed == "Slow" ? MixerGroup::Speed5 : MixerGroup::Speed10))
            discardUnreadable(name);
        do
            co_await seconds(pollSeconds);
        while (!IsVoicePlayingCheck(AudioObject));
    }
    if (callback)
        callback();
}

Task MyVoiceDownloadSpeack(QString SoundPath, AudioSource AudioObject, NodeRef AudioButton, onComplete callback)
{
    if (const QString path = cachePath(SoundPath); keepIfIntact(path)) {
        const BusyButton busy(AudioButton);
        play(AudioObject, path, MixerGroup::MyspeakVoice);
        for (int poll = 0; poll < ownVoicePolls && !IsVoicePlayingCheck(AudioObject); ++poll)
            co_await seconds(pollSeconds);
    }
    if (callback)
        callback();
}

bool IsVoicePlayingCheck(const AudioSource& AudioObject)
{
    return !AudioObject->isPlaying();
}

} // namespace velmora::CommonUtility
