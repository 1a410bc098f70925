#include "slides/voice/voice_practice_page.h"

#include "course/player/slide_load_control.h"
#include "slides/lists/sentence_rows.h"

namespace velmora {
namespace {

const QString helpWindow = "WindowVoiceHelp";
constexpr qreal highPictureY = -200, pictureYAfterPass = -150;

/// A short sentence keeps the places that the page template gives.
SentenceLayout layoutFor(qsizetype length, bool withReading, const SentenceLayout& templatePlaces)
{
    constexpr int longestWord = 5, longestLine = 10;
    constexpr qreal syllableWidth = 90;
    if (length <= longestWord)
        return {{380, 160}, templatePlaces.readingY, templatePlaces.hangulY, templatePlaces.meaningY, true};
    const qreal hangulY = withReading ? 0 : 70;
    if (length <= longestLine)
        return {{static_cast<qreal>(length) * syllableWidth, 160}, 130, hangulY, withReading ? -130.0 : -80.0};
    return {{800, 260}, 170, hangulY, withReading ? -170.0 : -120.0};
}

} // namespace

slide_template2_play::slide_template2_play()
    : VoicePage({.number = voicePracticeKind,
                 .limitSeconds = Recorder::longestSeconds,
                 .timeOutLeftAligned = false,
                 .readyAtStop = true,
                 .completionPath = "/slide2/complete/success",
                 .tutorialSlide = "83",
                 .helpPanels = 5,
                 .pictureY = highPictureY,
                 .pictureYBelowText = -310})
{
}

void slide_template2_play::fill(const Row& record)
{
    m_replay.stop();
    VoicePage::fill(record);
    layOutSentence();
    offerTeacher(node("btnVoice1Slow"), "Slow");

    user_myword_seq = record.text("user_myword_seq").toInt();
    showWordToggle(user_myword_seq > 0 ? savedLook() : WordLook::NotSaved);

    onTap(node("btnHelp"), [this] { OnClick_Help(); });
    if (isTutorial())
        showPanel(helpWindow);
}

void slide_template2_play::OnClick_Help()
{
    showPanel(helpWindow);
    Help2_View();
}

void slide_template2_play::layOutSentence()
{
    const bool withReading = !readingsHidden();
    if (!withReading)
        node("slide_pronounce1").setText({});

    Node& hangul = node("slide_hangul1");
    if (!m_templatePlaces) // before a longer sentence has moved them
        m_templatePlaces = SentenceLayout{.readingY = node("slide_pronounce1").posY(),
                                          .hangulY = hangul.posY(),
                                          .meaningY = node("slide_kana").posY()};
    const SentenceLayout layout = layoutFor(hangul.text().size(), withReading, *m_templatePlaces);
    hangul.setPosY(layout.hangulY);
    hangul.get<Label>().setSize(layout.hangulBox);
    node("slide_pronounce1").setPosY(layout.readingY);
    node("slide_kana").setPosY(layout.meaningY);
    node("ArrowImage").setShown(layout.arrow);
}

void slide_template2_play::passed()
{
    if (Node& picture = node("SlideImage1"); picture.posY() >= highPictureY)
        picture.setPosY(pictureYAfterPass);
    Help4_View();
    m_replay = start(PlayTeacherVoiceandMyRecords());
}

Task slide_template2_play::PlayTeacherVoiceandMyRecords()
{
    constexpr double beforeTeacher = 1, betweenVoices = 0.2;
    co_await seconds(beforeTeacher);
    onClick_btnVoice1(node("btnVoice1"));
    while (IsRecordSpeaking())
        co_await nextFrame();
    SetBlockStart();
    co_await seconds(betweenVoices);
    onClick_btnMyVoiceSpeak();
    SetBlockEnd(); // the learner may move on while hearing their own voice
}

void slide_template2_play::announce(const QString& slide, int result)
{
    if (slide_load_control* player = stepPlayer())
        player->SlideTYpe2TotalRefresh(slide, QString::number(result));
}

void slide_template2_play::onClick_btnClose(Node& button)
{
    SetBlockEnd();
    VoicePage::onClick_btnClose(button);
}

} // namespace velmora
