#pragma once

#include "quizzes/quiz_page.h"

namespace velmora {

class quiz_template3_character_control;

/// Completing one or two syllables from a pad of letters. The answer is the pad positions of the picks. A wrong one
/// takes the pad away until the picks are reset.
class quiz_template3_play : public QuizPage {
public:
    void SetQuizRestudyInit() override;
    /// Moves on at once, whatever is under way.
    void onClick_btnNext() { askForNextPage(); }

private:
    double retryDelay() const override { return 0; }
    bool countsFirstAnswer() const override { return false; }
    void fill(const SlideRecord& record) override;
    void onJudged(const Attempt& attempt) override;

    Attempt Confirm_Check() const;
    void setInputOnScreen(bool onScreen);
    quiz_template3_character_control& block() const;

    int slide_answer = 0;
    int slide_answer_add = 0;
};

} // namespace velmora
