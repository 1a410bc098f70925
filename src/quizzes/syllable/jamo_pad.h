#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// One letter of a pad.
using QuizCharacterRecord = Row;

/// The letter keys "Character1" and on of a syllable quiz, on "UserTouchBlock".
class quiz_template3_character : public Controller {
public:
    /// Asks the server for the quiz's letters and builds the keys. After a failure there are none, and `onFailure`
    /// runs.
    void GetCharacterData_List(const QString& quiz_detail_seq);

    /// Whether a key press picks its letter.
    std::function<bool()> isLive = [] { return true; };

    /// A key was pressed; its position counts from 1.
    std::function<void(int CharacterNumber, const QString& character_text)> onPick;
    /// A beat later, as the pad takes presses again.
    std::function<void()> onPickSettled;
    std::function<void()> onFailure;

private:
    void GetCharacterDataRetreive(const Rows& letters);
    void showLetterPicture(Node& key, const QString& name);
    Task Character_Seclect_Act(int CharacterNumber, QString character_text);

    bool IsClickSelecting = false;
};

} // namespace velmora
