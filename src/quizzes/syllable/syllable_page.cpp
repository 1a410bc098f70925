/*
 * Connects the letter pad, the syllable block and the confirm button. A pick goes from the pad to
 * the block, and confirm is armed once the pick has settled; the answer is read from the block
 * only when it is judged. A wrong answer that allows another try parks the input, and a reset of
 * the block brings it back.
 */
#include "quizzes/syllable/syllable_page.h"

#include "quizzes/syllable/jamo_pad.h"
#include "quizzes/syllable/syllable_frames.h"

namespace velmora {

void quiz_template3_play::fill(const SlideRecord& record)
{
    slide_answer = record.number("slide_answer");
    slide_answer_add = record.number("slide_answer_add");

    block().setUp(record);
    block().onReset = [this] {
        setInputOnScreen(true);
        disarmConfirm();
    };
    for (const char* name : {"btnClear", "btnTryAgain"}) {
        node(name).onRelease([this](Node& button) {
            if (takesNewAnswer())
                block().OnClick_Reset(button);
        });
    }

    auto& pad = node("UserTouchBlock").get<quiz_template3_character>();
    pad.isLive = [this] { return takesNewAnswer(); };
    pad.onPick = [this](int number, const QString& letter) { block().pick(number, letter); };
    // Confirm is armed after any settled pick, even if the second of two syllables is still empty.
    pad.onPickSettled = [this] { armConfirm([this] { return Confirm_Check(); }); };
    pad.onFailure = [this] { offerWayOn(); };
    pad.GetCharacterData_List(quiz_detail_seq);
    fitToScreen(node(), {{.names = {"btnTryAgain"}, .up = -1}});
}

QuizPage::Attempt quiz_template3_play::Confirm_Check() const
{
    const auto [first, second] = block().picks();
    // An empty second slot is wrong even if `slide_answer_add` is 0. With two syllables, picks {3,
    // 0} are wrong and reported as "3#0"; with one, the second pick is not looked at.
    const bool secondRight = block().syllableCount() == 1 || (second != 0 && second == slide_answer_add);
    return {first == slide_answer && secondRight, QString("%1#%2").arg(first).arg(second)};
}

void quiz_template3_play::onJudged(const Attempt& attempt)
{
    // In a ranking step that is not complete there is no second try, so the input stays in place.
    if (!attempt.right && !isFirstTimeRanking())
        setInputOnScreen(false);
}

void quiz_template3_play::SetQuizRestudyInit()
{
    // The reset ends in `onReset`, which also brings the input back and disarms confirm.
    start(block().Reset_Act());
}

void quiz_template3_play::setInputOnScreen(bool onScreen)
{
    for (const char* name : {"UserTouchBlock", "btnConfirm"})
        node(name).setPosX(onScreen ? 0 : Theme::parked);
    node("TryAgain").setShown(!onScreen);
}

quiz_template3_character_control& quiz_template3_play::block() const
{
    return node("QuizPronounceBlock").get<quiz_template3_character_control>();
}

} // namespace velmora
