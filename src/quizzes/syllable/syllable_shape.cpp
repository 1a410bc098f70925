/*
 * Works out where the pieces of a syllable stand, with y growing upwards. Before a pick the
 * connect position decides; afterwards the layout follows the letters of the composed syllable.
 * Both functions return nothing for an unknown connect position, and the caller then moves
 * nothing.
 */
#include "quizzes/syllable/syllable_shape.h"

#include "core/hangul.h"

#include <QStringList>

#include <array>

namespace velmora {
namespace {

using Place = std::optional<QPointF>;

/// The places of initial, vowel and final.
std::array<Place, 3> letterPlaces(const QString& syllable)
{
    const CommonUtility::JamoNumbers letters = CommonUtility::GetChracterNumber(syllable);
    const bool vowelUnder = CommonUtility::IsCenterCharacter(letters.vowel);
    // A final of 0 means that there is none; its place stays empty, so a piece assigned to it is
    // not moved.
    if (letters.final == 0 && vowelUnder)
        return {QPointF(0, 50), QPointF(0, -80), {}};
    if (letters.final == 0)
        return {QPointF(-80, 0), QPointF(80, 0), {}};
    if (vowelUnder)
        return {QPointF(0, 130), QPointF(0, 0), QPointF(0, -130)};
    return {QPointF(-80, 50), QPointF(80, 50), QPointF(0, -130)};
}

/// Which of initial, vowel and final is missing, from 0; -1 for an unknown connect position.
int missingLetter(const SyllablePuzzle& puzzle)
{
    if (puzzle.connect_pos == "1" || puzzle.connect_pos == "3")
        return 0;
    // Below a lone initial the vowel is missing; below two given letters it is the final.
    if (puzzle.connect_pos == "2")
        return puzzle.char2.isEmpty() ? 1 : 2;
    return puzzle.connect_pos == "4" ? 1 : -1;
}

} // namespace

std::optional<SyllableShape> shapeBeforePick(const SyllablePuzzle& puzzle)
{
    const bool twoGiven = !puzzle.char2.isEmpty();
    const Place final = twoGiven ? Place(QPointF(0, -150)) : Place();
    // With two given letters neither gets a place here, so the frame hides both and shows the slot
    // alone.
    if (puzzle.connect_pos == "1")
        return SyllableShape{.char1 = twoGiven ? Place() : Place(QPointF(0, -190)), .slot = QPointF(0, 50)};
    if (puzzle.connect_pos == "3")
        return SyllableShape{QPointF(100, 0), final, QPointF(-100, 0)};
    if (puzzle.connect_pos == "4")
        return SyllableShape{QPointF(-100, 0), final, QPointF(100, 0)};
    if (puzzle.connect_pos != "2")
        return {};

    constexpr QPointF below(0, -130);
    if (!twoGiven)
        return SyllableShape{.char1 = QPointF(0, 90), .slot = below};
    // The second letter is the vowel here: it goes under the initial if it is a middle character,
    // otherwise beside it. The slot for the final is below in both cases.
    if (CommonUtility::IsMiddleCharacter(puzzle.char2))
        return SyllableShape{QPointF(0, 110), QPointF(0, 20), below};
    return SyllableShape{QPointF(-70, 50), QPointF(80, 50), below};
}

std::optional<ComposedSyllable> compose(const SyllablePuzzle& puzzle, const QString& pick)
{
    const int missing = missingLetter(puzzle);
    if (missing < 0)
        return {};
    QStringList letters{puzzle.char1, puzzle.char2};
    // Inserting the pick at the missing index puts the three in the order initial, vowel, final.
    // Given ㄱ and ㄴ with position "4", a pick of ㅏ yields ㄱ, ㅏ, ㄴ.
    letters.insert(missing, pick);
    const QString syllable = CommonUtility::HangulConcate(letters[0], letters[1], letters[2]);
    if (syllable.isEmpty())
        return {};
    const auto places = letterPlaces(syllable);
    // The given letters take the two places that the pick leaves, in order. If the initial is
    // missing, `char1` takes place 1 and `char2` place 2; if the final is missing, they take 0 and
    // 1.
    return ComposedSyllable{syllable, {places[missing == 0 ? 1 : 0], places[missing == 2 ? 1 : 2], places[missing]}};
}

} // namespace velmora
