#pragma once

#include "course/records.h"
#include "quizzes/syllable/syllable_shape.h"
#include "widgets/controller.h"

#include <array>

namespace velmora {

/// One syllable: its reading, its given letters, the slot for the missing one and the syllable that they make.
/// It sits on "question_first_character" and on "question_second_character".
class quiz_template3_character_setting : public Controller {
public:
    void setUp(const SyllablePuzzle& puzzle, const QString& pronunciation);
    /// Puts the letter into the slot and, if it fits there, joins it with the given ones.
    void SetCharacterPosition(const QString& character_text);
    /// Empties the slot. The letters stay where they are.
    void clear();
    /// The slot that the next pick fills is white and carries the marker.
    void setAwaitingPick(bool awaiting);

private:
    void arrange(const SyllableShape& shape);
    /// The frame's own node "question_first_" or "question_second_" + `suffix`.
    Node& own(const char* suffix) const;
    /// The node called `name` followed by the frame's number.
    Node& numbered(const char* name) const;
    bool isFirst() const { return node().name() == "question_first_character"; }

    SyllablePuzzle m_puzzle;
};

/// The picks of a syllable quiz, one for each of its one or two frames, on "QuizPronounceBlock".
class quiz_template3_character_control : public Controller {
public:
    void setUp(const SlideRecord& record);
    /// With one syllable a pick replaces the last. With two it fills the first empty slot, if there is one.
    void pick(int CharacterNumber, const QString& character_text);
    /// After a beat: the slots are empty and `onReset` runs.
    Task Reset_Act();
    void OnClick_Reset(Node& button);

    int syllableCount() const { return quiz_character_len; }
    /// The pad positions of the picks, from 1; 0 for an empty slot.
    const std::array<int, 2>& picks() const { return m_picks; }

    std::function<void()> onReset;

private:
    void SetFirstCharacterPosition(const SlideRecord& record);
    void SetSecondCharacterPosition(const SlideRecord& record);
    /// `slot` counts from 0.
    void SetCharacterControlResult(int slot, int CharacterNumber, const QString& character_text);
    void SetInputSetting();
    int firstEmptySlot() const;
    quiz_template3_character_setting& frame(int index) const;

    int quiz_character_len = 1;
    std::array<int, 2> m_picks{};
};

} // namespace velmora
