/*
 * Runs the two answer pop-ups, one for right and one for wrong answers, each an instance with its
 * own count and timer. An answer goes to the matching instance, which counts it, picks a band of
 * words, pictures and sound, hides the mascots in view and opens. From then on the frame update
 * counts the time down, closes the pop-up and restores the mascots.
 */
#include "course/results/quiz_result_control.h"

#include "core/app_const.h"

namespace velmora {
namespace {

/// The three bands of one kind of answer, each with its three texts: the Korean, the headline and the line below.
struct Bands {
    const char* resource; ///< what its pictures and sounds are called, before the band's number
    std::array<std::array<const char*, 3>, 3> texts;
    int secondFrom, thirdFrom;

    // Gives 1 to 3. With the right-answer bands, counts of 3, 4 and 7 give 1, 2 and 3.
    int of(int count) const { return 1 + int(count >= secondFrom) + int(count >= thirdFrom); }
};

constexpr Bands rightBands{.resource = "success",
                           .texts = {{{"M016", "M017", "M018"}, {"M019", "M020", "M021"}, {"M022", "M023", "M024"}}},
                           .secondFrom = 4,
                           .thirdFrom = 7};
constexpr Bands wrongBands{.resource = "fail",
                           .texts = {{{"M025", "M026", "M027"}, {"M028", "M029", "M030"}, {"M031", "M032", "M033"}}},
                           .secondFrom = 3,
                           .thirdFrom = 5};

quiz_result_control& popupFor(bool right)
{
    return sceneNode(right ? "QuizSuccessView" : "QuizFailView").get<quiz_result_control>();
}

} // namespace

void quiz_result_control::showAnswer(bool right, bool firstAnswer)
{
    quiz_result_control& popup = popupFor(right);
    popup.DisplayTime = AppConst::WIN_POPUP_TIME;
    popup.IsDisplay = true;
    popup.SetResultMessage(right, firstAnswer);
    // Must come before the panel is shown: the search covers the whole scene and takes whatever is
    // visible at that moment, which could include the pop-up's own mascot.
    popup.hideOtherMascots();
    showPanel(popup.node());
}

void quiz_result_control::resetCounts()
{
    for (const bool right : {true, false}) {
        quiz_result_control& popup = popupFor(right);
        popup.SuccessCount = popup.FailCount = 0;
    }
}

void quiz_result_control::onCreate()
{
    for (const char* handler :
         {"OnClick_QuizSuccessClick", "OnClick_QuizFailClick", "OnClick_VoiceSuccessClick", "OnClick_VoiceFailClick"})
        expose(handler, &quiz_result_control::dismiss);
}

void quiz_result_control::SetResultMessage(bool pSuccess, bool pISFirstAnswer)
{
    int& count = pSuccess ? SuccessCount : FailCount;
    // A repeated answer leaves the count alone, so the pop-up keeps the band that the first
    // answers have reached.
    if (pISFirstAnswer)
        ++count;

    const Bands& bands = pSuccess ? rightBands : wrongBands;
    const int band = bands.of(count);
    // The line number is raised before use, so the three texts go to "Text1", "Text2" and "Text3".
    for (int line = 0; const char* textId : bands.texts[band - 1]) {
        for (Node* label : node().findAll(QString("Text%1").arg(++line)))
            label->setText(tr(textId));
    }
    for (Node* picture : node().findAll("Image2"))
        picture->setPicture(QString("quiz/%1%2").arg(bands.resource).arg(band));
    for (Node* picture : node().findAll("Image3"))
        picture->setPicture(QString("quiz/%1_icon%2").arg(bands.resource).arg(band));
    m_audio.playQuizSound(QString("Sound/%1%2").arg(bands.resource).arg(band));
}

void quiz_result_control::SetFailResut(const QString& text)
{
    if (Node* label = node().find("VoiceCheckResult"))
        label->setText(text);
}

void quiz_result_control::hideOtherMascots()
{
    for (Node* mascot : engine::Engine::instance().scene()->findAll("Mascot")) {
        if (mascot->isShown() && mascot->isVisible()) {
            mascot->setShown(false);
            // Only mascots hidden here are remembered; one that was already off stays off
            // afterwards.
            m_hiddenMascots.emplace_back(*mascot);
        }
    }
}

void quiz_result_control::bringBackMascots()
{
    // The list is emptied as it is taken, so a mascot is brought back once. Empty references are
    // skipped.
    for (const NodeRef& mascot : std::exchange(m_hiddenMascots, {})) {
        if (mascot)
            mascot->setShown(true);
    }
}

void quiz_result_control::onUpdate(double frameTime)
{
    // Stands before the IsDisplay test because dismiss clears that flag; behind it, the mascots
    // would stay hidden once the pop-up had closed.
    if (!m_hiddenMascots.empty() && !isPanelOpen(node()))
        bringBackMascots();
    if (!IsDisplay)
        return;
    node().toFront();
    DisplayTime -= frameTime;
    if (DisplayTime < 0) {
        dismiss();
        node().toBack();
    }
}

void quiz_result_control::dismiss()
{
    IsDisplay = false;
    hidePanel(node());
}

} // namespace velmora
