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

/// Counts the voices asked for, and those silenced together: a voice that is still on its way when another is asked
/// for, or when the page is left, never starts.
int voicesAsked = 0;

} // namespace

Task AudioSourceDownload(QString name, AudioSource AudioObject, NodeRef AudioButton, onComplete callback,
                         QString SpeakSpeed)
{
    {
        const BusyButton busy(AudioButton);
        const int asked = ++voicesAsked;
        auto fetch = ensureCached(name);
        co_await fetch;
        const MixerGroup group = SpeakSpeed == "Slow" ? MixerGroup::Speed5 : MixerGroup::Speed10;
        if (asked == voicesAsked && !AudioObject.playVoice(cachePath(name), group))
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
        ++voicesAsked;
        AudioObject.playVoice(path, MixerGroup::MyspeakVoice);
        for (int poll = 0; poll < ownVoicePolls && !IsVoicePlayingCheck(AudioObject); ++poll)
            co_await seconds(pollSeconds);
    }
    if (callback)
        callback();
}

void stopVoices()
{
    ++voicesAsked;
    AudioSource::stopVoice();
}

bool IsVoicePlayingCheck(const AudioSource& AudioObject)
{
    return !AudioObject->isPlaying();
}

} // namespace velmora::CommonUtility
