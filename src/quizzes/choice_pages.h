#pragma once

#include "quizzes/quiz_page.h"

#include <array>

namespace velmora {

/// A quiz that is answered with one of the boxes "SelectBox1" to "SelectBox4". A tap is the answer, except in a
/// ranking step, where it only picks and "btnConfirm" answers.
class ChoicePage : public QuizPage {
public:
    void SetQuizRestudyInit() override;

protected:
    static constexpr int boxCount = 4;

    struct Choice {
        int number; ///< from 1
        QString picture;
        QString text;
    };
    using Choices = std::array<Choice, boxCount>;
    /// For each box, the share of the tall-screen offset by which it rises.
    using Rises = std::array<double, boxCount>;

    static constexpr Rises gridRises{0.5, 0.5, -0.5, -0.5};
    static constexpr Rises listRises{0.5, 1.0 / 6, -1.0 / 6, -0.5};

    virtual void fillBoxes(Choices choices) = 0;

    /// The node called `name` followed by the box's number.
    Node& numbered(const char* name, int number) const;
    /// Each hides its node when there is nothing to show.
    void showText(int number, const QString& text);
    void showPicture(int number, const QString& name);
    void raiseBoxes(const Rises& rises);

private:
    void fill(const SlideRecord& record) override;
    void onClick_SelectBox(int answer);
    /// 0 leaves all boxes white.
    void markPick(int picked);

    QString slide_answer;
    int m_picked = 0; ///< the box that `markPick` marked
};

/// Pictures with texts.
class quiz_template1_play : public ChoicePage {
    void fillBoxes(Choices choices) override;
    void placeBox(const Choice& choice);
};

/// Pictures, texts or both, by ear.
class quiz_template2_play : public ChoicePage {
    void fillBoxes(Choices choices) override;
};

/// Texts.
class quiz_template4_play : public ChoicePage {
    void fillBoxes(Choices choices) override;
};

/// Texts, by ear.
class quiz_template5_play : public ChoicePage {
    void fillBoxes(Choices choices) override;
};

} // namespace velmora
