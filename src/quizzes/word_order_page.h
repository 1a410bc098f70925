#pragma once

#include "quizzes/quiz_page.h"

namespace velmora {

/// The word chips "Character1" to "Character10" of a word-order quiz, on "UserTouchBlock". Each can be used once.
class quiz_template6_character_control : public Controller {
public:
    /// Deals the words in a random order, as many to a row as fit. An empty word has no chip.
    void RandomSetting(const QStringList& words);
    /// Makes every chip usable, where it lies.
    void SetCharacterBuoonControl();
    /// After a beat: the chips are usable again and `onReset` runs.
    Task Reset_Act();
    void OnClick_Reset(Node& button);

    /// Whether a chip may be used.
    std::function<bool()> isLive = [] { return true; };
    std::function<void(const QString& word)> onWord;
    std::function<void()> onReset;

private:
    void onClick_btnCharacter(Node& chip);
};

/// Putting words in order. Spaces do not count in the answer.
class quiz_template6_play : public QuizPage {
public:
    void showMissedAnswer() override;
    void SetQuizRestudyInit() override;

private:
    void fill(const SlideRecord& record) override;
    void onJudged(const Attempt& attempt) override;

    void appendWord(const QString& word);
    void onClick_btnView(Node& button);
    void Answer_View_Start();
    void setLastAnswer(const QString& sentence);
    /// A page that comes back after a miss offers its answer too, and what it offers it shows.
    bool mayRevealAnswer() const { return isReview() || IsTodayQuiz || m_returnedMissed; }
    quiz_template6_character_control& chips() const;

    QString answer_text;
    bool m_returnedMissed = false;
};

} // namespace velmora
