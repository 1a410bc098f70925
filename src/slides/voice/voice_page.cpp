// Filling a voice page, its sounds, its touch block and its help panels.
#include "slides/voice/voice_page.h"

#include "core/voice.h"
#include "course/player/slide_load_control.h"

#include <QFile>

namespace velmora {
namespace {

/// A shorter description needs no room of its own.
constexpr int shortestDescription = 6;

} // namespace

void VoicePage::fill(const Row& record)
{
    AudioObject->stop();
    m_sound.stop();
    endAttempt();
    SetBlockEnd();
    HelpAll_Hidden();

    slide_detail_seq = record.text("slide_detail_seq");
    voice_name1 = record.text("voice_name1");
    const int result = record.number("IsVoiceSuccessSlide");
    IsVoiceSuccessOriginal = result == passedResult;
    m_savedOutcome = !record.flag("IsCompleteSlide") ? Outcome::None
                     : result == skippedResult       ? Outcome::Skipped
                                                     : Outcome::Passed;
    showOutcome(m_savedOutcome);
    m_toldNotSaved = false;

    node("slide_pronounce1").setText(record.text("pronounce1"));
    node("slide_hangul1").setText(record.text("slide_text1"));
    node("slide_kana").setText(record.text("slide_text3"));
    node("slide_hangul1_Image1").setSize({0, 0});
    node("slide_hangul1_Image2").setSize({0, 0});

    const QString description = record.text("slide_desc1");
    showDescription("SlideDesc1", description);
    node("SlideImage1").setPosY(description.size() < shortestDescription ? m_kind.pictureY : m_kind.pictureYBelowText);
    showPicture("SlideImage1", record.text("slide_image1"));

    offerTeacher(node("btnVoice1"), "Normal");
    refreshHearButton();
    onTap(node("voice_skip_button"), [this] { SetVoiceSkipSlide(); });

    for (Node* number : node().findAll("NumberText"))
        number->setShown(isTutorial());
    Help1_View();
}

void VoicePage::offerTeacher(Node& button, const QString& speed)
{
    button.setShown(!voice_name1.isEmpty());
    button.onRelease([this, speed](Node& tapped) { onClick_btnVoice1(tapped, speed); });
}

void VoicePage::onClick_btnVoice1(Node& button, const QString& speed)
{
    if (IsRecordSpeaking() || voice_name1.isEmpty())
        return;
    SetBlockStart();
    playPress(button);
    m_sound = start(CommonUtility::AudioSourceDownload(
        voice_name1, AudioObject, button, [this] { Audio_Listen_Complete(); }, speed));
    teacherStarted();
}

void VoicePage::onClick_btnMyVoiceSpeak()
{
    if (IsRecordSpeaking() || !QFile::exists(MySoundFilePath()))
        return;
    SetBlockStart();
    playPress(node("btnHear"));
    m_sound = start(CommonUtility::MyVoiceDownloadSpeack(MySoundFilePath(), AudioObject, node("btnHear"),
                                                         [this] { MyVoice_Listen_Complete(); }));
    ownVoiceStarted();
}

void VoicePage::MyVoice_Listen_Complete()
{
    ownVoiceEnded();
    refreshHearButton(); // a recording too short to play has been deleted
    SetBlockEnd();
}

void VoicePage::refreshHearButton()
{
    const bool recorded = QFile::exists(MySoundFilePath());
    node("HearIcon").setColor(recorded ? Qt::white : Qt::black);
    node("btnHear").onRelease(recorded ? engine::Handler([this](Node&) { onClick_btnMyVoiceSpeak(); }) : nullptr);
}

void VoicePage::SetBlockStart()
{
    node("TouchBlockWindow").get<touch_block_window_control>().SetBlockStart();
    setBlocked(true);
}

void VoicePage::SetBlockEnd()
{
    // A sound may end after the learner has moved on, when the player's flags are another page's business.
    if (!m_blocked)
        return;
    node("TouchBlockWindow").get<touch_block_window_control>().SetBlockEnd();
    setBlocked(false);
}

void VoicePage::setBlocked(bool blocked)
{
    m_blocked = blocked;
    if (slide_load_control* player = stepPlayer())
        player->IsSwipeEnable = player->IsSlideActiveMode = !blocked;
}

void VoicePage::showHelp(int panel)
{
    if (!isTutorial())
        return;
    for (int number = 1; number <= m_kind.helpPanels; ++number) {
        Node& help = node(QString("SlideTenplate%1View_Help%2").arg(m_kind.number).arg(number));
        help.setPos(number == panel ? QPointF(1, 1) : QPointF(Theme::parked, 0));
    }
}

} // namespace velmora
