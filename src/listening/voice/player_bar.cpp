/*
 * Turns taps on the bar into a few flags, redraws the bar from them in showState, and leaves the
 * choice of phrases to a subclass. play raises its flag and calls onPlay, from where the subclass
 * hands a task to startRun; that task awaits speak for its phrases in turn. stop ends both the run
 * and the phrase in progress, then calls onStop. A run that reaches its end calls stop too, so
 * both endings take one path.
 */
#include "listening/voice/player_bar.h"

#include "core/voice.h"

namespace velmora {
namespace {

constexpr QColor inertBar(133, 133, 133);
constexpr QColor inertIcon(181, 181, 181);
constexpr double pollSeconds = 0.2;

} // namespace

void PlayerBar::onCreate()
{
    EXPOSE(OnClick_btnPlay);
    EXPOSE(OnClick_btnRepeat);
    EXPOSE(OnClick_btnBack);
    EXPOSE(OnClick_btnFoward);
    EXPOSE(OnClick_btnSpeack);
    EXPOSE(OnCheck_VoiceSpeed_Change);
    showState();
}

void PlayerBar::SetVoiceButtonEnable(bool enabled)
{
    m_enabled = enabled;
    showState();
}

void PlayerBar::play()
{
    m_playing = true;
    showState();
    onPlay();
}

void PlayerBar::stop()
{
    if (!m_playing)
        return;
    // Cleared before onStop, because a subclass reads IsVoicePlay there to draw its rows.
    m_playing = m_repeating = false;
    m_run.stop();
    m_phrase.stop(); // or a phrase that is still being fetched would sound after the stop
    mAudioObject->clearClip();
    showState();
    onStop();
}

void PlayerBar::startRun(Task run)
{
    m_run.stop();
    m_run = start(std::move(run));
}

Task PlayerBar::speak(Row phrase, double pause)
{
    // The speed is read as a phrase starts, so a change is heard from the next one on. A row
    // without a file gets only the pause.
    if (const QString file = phrase.text("voice_name"); !file.isEmpty())
        m_phrase = start(CommonUtility::AudioSourceDownload(file, mAudioObject, {}, {}, SpeakSpeed()));
    while (!IsVoicePlayCompleted())
        co_await seconds(pollSeconds);
    co_await seconds(pause);
}

void PlayerBar::OnClick_btnPlay(Node& button)
{
    playPress(button);
    if (m_playing)
        stop();
    else
        play();
}

void PlayerBar::OnClick_btnRepeat(Node& button)
{
    playPress(button);
    m_repeating = !m_repeating;
    showState();
    // Switching repeat on also starts a stopped player; switching it off leaves the run going.
    if (m_repeating && !m_playing)
        play();
}

void PlayerBar::OnClick_btnBack(Node& button)
{
    playPress(button);
    move(-1);
}

void PlayerBar::OnClick_btnFoward(Node& button)
{
    playPress(button);
    move(1);
}

void PlayerBar::OnClick_btnSpeack(Node& button)
{
    playPress(button);
    m_muted = !m_muted;
    mAudioObject->setMuted(m_muted);
    showState();
}

void PlayerBar::OnCheck_VoiceSpeed_Change(Node& toggle)
{
    // Slow checked or normal unchecked gives true, slow unchecked or normal checked gives false.
    // Either toggle thus reports the same choice, and both bars take it over.
    const bool slow = (toggle.name() == "SpeedSlow") == toggle.get<Toggle>().isChecked();
    for (const char* bar : {"MainVoiceMenu", "SubVoiceMenu"})
        sceneNode(bar).get<PlayerBar>().VoiceSpeed_Change_Sync(slow);
}

void PlayerBar::VoiceSpeed_Change_Sync(bool slow)
{
    node("SpeedSlow").get<Toggle>().setChecked(slow);
    node("SpeedNormal").get<Toggle>().setChecked(!slow);
}

QString PlayerBar::SpeakSpeed() const
{
    return node("SpeedSlow").get<Toggle>().isChecked() ? "Slow" : "Normal";
}

void PlayerBar::showState()
{
    const auto show = [this](const char* name, bool live, const char* picture = "") {
        Node& button = node(name);
        button.setInteractable(live);
        button.child("Icon").setColor(live ? Theme::white : inertIcon);
        button.setPicture(picture);
    };
    const bool movable = m_enabled && !m_playing && canMove();

    node().setColor(m_enabled ? Theme::blue : inertBar);
    show("btnRepeat", m_enabled, m_repeating ? "Menu/fill1_5_on@3x" : "Menu/fill1_5_off@3x");
    show("btnBack", movable);
    show("btnPlay", m_enabled, m_playing ? "Menu/fill1_4_off@3x" : "Menu/fill1_4_on@3x");
    show("btnFoward", movable);
    show("btnSpeack", m_enabled, m_muted ? "Menu/fill1_1_off@3x" : "Menu/fill1_1_on@3x");
    node("SpeedNormal").setShown(m_enabled);
    node("SpeedSlow").setShown(m_enabled);
}

} // namespace velmora
