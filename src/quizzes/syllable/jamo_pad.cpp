/*
 * Lays out a grid of letter keys from the server's rows and turns each accepted press into one
 * pick. A press must pass `isLive` and find `IsClickSelecting` clear; it then starts a task that
 * calls `onPick`, waits a beat and calls `onPickSettled`. Until that task clears the flag, further
 * presses are dropped. Pictures load on their own, with the text label standing in for them.
 */
#include "quizzes/syllable/jamo_pad.h"

#include "core/pictures.h"
#include "slides/letters/pad_letters.h"

#include <QDir>

namespace velmora {
namespace {

constexpr int usualColumns = 3, mostLines = 4;
constexpr qreal lineHeight = 195, keyGap = 24;

int dividedRoundingUp(int count, int by)
{
    return (count + by - 1) / by;
}

} // namespace

void quiz_template3_character::GetCharacterData_List(const QString& quiz_detail_seq)
{
    const Body body = Body().user().text("quiz_detail_seq", quiz_detail_seq).signedIn();
    // The letters are what the learner answers with, so a failure is told; the page then lets the learner pass it.
    loadPadLetters(
        *this, "/quiz3/get/character", body, "Q" + quiz_detail_seq,
        [this](const Rows& letters) { GetCharacterDataRetreive(letters); },
        [this] {
            if (onFailure)
                onFailure();
        });
}

void quiz_template3_character::GetCharacterDataRetreive(const Rows& letters)
{
    const int count = int(letters.size());
    // Up to 12 letters keep three columns; beyond that, columns are added so that four lines are
    // enough. With 14 letters, 14 / 4 rounds up to 4 columns.
    const int columns = std::max(usualColumns, dividedRoundingUp(count, mostLines));
    const qreal pitch = node().width() / columns;
    node().setHeight(lineHeight * std::clamp(dividedRoundingUp(count, usualColumns), 1, mostLines));

    for (int i = 0; i < count; ++i) {
        const QuizCharacterRecord& record = letters[i];
        const QString letter = record.text("character_text"), picture = record.text("character_image");
        // A short last line is centred by its own count: of 5 letters, the last 2 stand at -0.5
        // and +0.5 pitch.
        const int line = i / columns, keysInLine = std::min(columns, count - line * columns);
        Node& key = instantiate("JamoKey", node());
        key.setName(QString("Character%1").arg(i + 1));
        key.setText(letter);
        key.setSize({pitch - keyGap, lineHeight - keyGap});
        key.setPos((i % columns - (keysInLine - 1) / 2.0) * pitch, node().height() / 2 - (line + 0.5) * lineHeight);
        if (picture.isEmpty())
            continue;
        showLetterPicture(key, picture);
        key.onPress([this, number = i + 1, letter](Node& pressed) {
            // `isLive` is asked before the flag is set. The other way round, a refused press would
            // leave the flag set with no task to clear it.
            if (!isLive() || std::exchange(IsClickSelecting, true))
                return;
            playPress(pressed);
            start(Character_Seclect_Act(number, letter));
        });
    }
}

/// The picture shows the letter itself, so it takes the label's place, but only once it has come.
void quiz_template3_character::showLetterPicture(Node& key, const QString& name)
{
    auto& icon = key.child("ButtonIcon").get<Picture>();
    const auto replaceLabel = [&key, &icon] {
        // An absolute path is the sign that the picture has arrived. Otherwise the label stays, so
        // the key remains readable.
        const bool arrived = QDir::isAbsolutePath(icon.picture());
        icon.setShown(arrived);
        key.get<Label>().setShown(!arrived);
    };
    start(CommonUtility::PhotoImageDownload(name, int(icon.width()), int(icon.height()), icon, false, false,
                                            replaceLabel));
}

// The letter is taken by value because the task outlives the handler's call.
Task quiz_template3_character::Character_Seclect_Act(int CharacterNumber, QString character_text)
{
    co_await seconds(pressDelay);
    onPick(CharacterNumber, character_text);
    co_await seconds(pressDelay);
    IsClickSelecting = false;
    onPickSettled();
}

} // namespace velmora
