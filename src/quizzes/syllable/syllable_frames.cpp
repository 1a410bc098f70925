/*
 * Holds the picks of a quiz with one or two syllables and draws them. The control reads the
 * record, gives each frame its puzzle and chooses the slot for a pick; the frame shows the letter
 * and asks `compose` for the joined syllable and its layout. `m_picks` is the one record of which
 * slots are filled, so the marker is worked out from it again after set-up, after a pick and after
 * a reset.
 */
#include "quizzes/syllable/syllable_frames.h"

#include "core/hangul.h"

namespace velmora {
namespace {

constexpr QColor dimmedSlot(128, 128, 128);
constexpr QPointF readingOverStack(0, 210);
constexpr qreal pairOffset = 220, loneExtraWidth = 100;

SyllablePuzzle puzzleOf(const SlideRecord& record, const QString& which)
{
    // With "first", the fields are "slide_first_char1", "slide_first_char2" and
    // "slide_first_connect_pos".
    const QString key = "slide_" + which;
    return {record.text(key + "_char1"), record.text(key + "_char2"), record.text(key + "_connect_pos")};
}

} // namespace

void quiz_template3_character_setting::setUp(const SyllablePuzzle& puzzle, const QString& pronunciation)
{
    m_puzzle = puzzle;
    own("pronounce").setText(pronunciation);
    if (CommonUtility::IsMiddleCharacter(puzzle.char2))
        own("pronounce").setPos(readingOverStack);
    own("char1").setText(puzzle.char1);
    own("char2").setText(puzzle.char2);
    // For an unknown connect position there is no shape, and the pieces keep the place and
    // visibility they have.
    if (const auto shape = shapeBeforePick(puzzle)) {
        own("char1").setShown(shape->char1.has_value());
        own("char2").setShown(shape->char2.has_value());
        arrange(*shape);
    }
}

void quiz_template3_character_setting::SetCharacterPosition(const QString& character_text)
{
    numbered("TargetUserChracter").setText(character_text);
    // The slot shows the letter in any case; the joined text and the layout change only when the
    // letters make a syllable.
    if (const auto composed = compose(m_puzzle, character_text)) {
        own("concate").setText(composed->text);
        arrange(composed->shape);
    }
}

void quiz_template3_character_setting::clear()
{
    numbered("TargetUserChracter").setText({});
    own("concate").setText({});
}

void quiz_template3_character_setting::setAwaitingPick(bool awaiting)
{
    Node& slot = numbered("TargetUserChracter");
    slot.setColor(awaiting ? Theme::white : dimmedSlot);
    // The marker copies the slot's position at this moment, so the slot must be arranged before
    // this call. Off duty, it is parked rather than hidden.
    numbered("DirectionImage").setPos(awaiting ? slot.pos() : QPointF(Theme::parked, 0));
}

void quiz_template3_character_setting::arrange(const SyllableShape& shape)
{
    const auto move = [](Node& piece, std::optional<QPointF> place) { piece.setPos(place.value_or(piece.pos())); };
    move(own("char1"), shape.char1);
    move(own("char2"), shape.char2);
    move(numbered("TargetUserChracter"), shape.slot);
}

Node& quiz_template3_character_setting::own(const char* suffix) const
{
    return node(QString(isFirst() ? "question_first_" : "question_second_") + suffix);
}

Node& quiz_template3_character_setting::numbered(const char* name) const
{
    return node(QString(name) + (isFirst() ? '1' : '2'));
}

void quiz_template3_character_control::setUp(const SlideRecord& record)
{
    const SyllablePuzzle second = puzzleOf(record, "second");
    // One given letter is enough for a second syllable to count. This has to come first, because
    // both position methods below read the count.
    quiz_character_len = second.char1.isEmpty() && second.char2.isEmpty() ? 1 : 2;
    SetFirstCharacterPosition(record);
    SetSecondCharacterPosition(record);
    SetInputSetting();
}

void quiz_template3_character_control::SetFirstCharacterPosition(const SlideRecord& record)
{
    frame(0).setUp(puzzleOf(record, "first"), record.text("pronounce1"));
    Node& first = frame(0).node();
    if (quiz_character_len == 2)
        first.setPos(-pairOffset, 0);
    else
        first.setWidth(first.width() + loneExtraWidth);
}

void quiz_template3_character_control::SetSecondCharacterPosition(const SlideRecord& record)
{
    frame(1).setUp(puzzleOf(record, "second"), record.text("pronounce2"));
    frame(1).node().setPos(pairOffset, 0);
    frame(1).node().setShown(quiz_character_len == 2);
}

void quiz_template3_character_control::pick(int CharacterNumber, const QString& character_text)
{
    // A lone syllable must not ask for the first empty slot: after one pick that would be 1, and
    // the pick could not be replaced. With two syllables, picks {5, 0} give slot 1, while {5, 7}
    // give 2, which the next check turns away.
    const int slot = quiz_character_len == 1 ? 0 : firstEmptySlot();
    if (slot < quiz_character_len)
        SetCharacterControlResult(slot, CharacterNumber, character_text);
}

void quiz_template3_character_control::SetCharacterControlResult(int slot, int CharacterNumber,
                                                                 const QString& character_text)
{
    m_picks[slot] = CharacterNumber;
    // The frame moves its slot first, so that the marker is then set from the new layout.
    frame(slot).SetCharacterPosition(character_text);
    SetInputSetting();
}

void quiz_template3_character_control::OnClick_Reset(Node& button)
{
    playPress(button);
    start(Reset_Act());
}

Task quiz_template3_character_control::Reset_Act()
{
    co_await seconds(pressDelay);
    // The picks are emptied before the marker is set, which puts it back on the first frame.
    // `onReset` runs last and finds the block already empty.
    m_picks = {};
    frame(0).clear();
    frame(1).clear();
    SetInputSetting();
    onReset();
}

void quiz_template3_character_control::SetInputSetting()
{
    for (const int index : {0, 1})
        frame(index).setAwaitingPick(index == firstEmptySlot());
}

int quiz_template3_character_control::firstEmptySlot() const
{
    // Pad positions count from 1, so 0 can stand for an empty slot. With none empty the result is
    // 2, the size of the array.
    return int(std::ranges::find(m_picks, 0) - m_picks.begin());
}

quiz_template3_character_setting& quiz_template3_character_control::frame(int index) const
{
    return node(index == 0 ? "question_first_character" : "question_second_character")
        .get<quiz_template3_character_setting>();
}

} // namespace velmora
