/*
 * Builds the keys of a letter page's pad and passes a touched letter to the result block. The
 * letters come through loadPadLetters, and each one with a picture becomes a key with its sound in
 * brackets and, if it has a description, a star that opens it. A touch marks the key, clears the
 * mark on the others and hands the letter's record to the block that joins it with the slide's
 * own.
 */
#include "slides/letters/letter_pad.h"

#include "core/pictures.h"
#include "core/text.h"
#include "slides/letters/letter_result.h"
#include "slides/letters/pad_letters.h"

namespace velmora {
namespace {

/// Hangul has 21 vowels, its largest set of letters, and the pad has room for no more.
constexpr size_t mostKeys = 21;
constexpr qreal chosenOutline = 5;

} // namespace

void LetterPad::GetCharacterData_List(const QString& slide_detail_seq)
{
    const Body body = Body().user().text("slide_detail_seq", slide_detail_seq).signedIn();
    // The learner has opened the page to use the letters, so a failure is told; the page still leads on.
    loadPadLetters(
        *this, "/slide/get/character", body, slide_detail_seq,
        [this](const Rows& letters) { GetCharacterDataRetreive(letters); }, [] { showFailure(); });
}

void LetterPad::GetCharacterDataRetreive(const Rows& letters)
{
    // Letters without a picture get no key but still count. If the second of three has none,
    // keyCount is 3 and the keys are Character1 and Character3, at places 0 and 2, which leaves a
    // gap.
    const size_t count = std::min(letters.size(), mostKeys);
    node().setProperty("keyCount", static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        if (!letters[i].text("character_image").isEmpty())
            addKey(letters[i], static_cast<int>(i) + 1);
    }
}

void LetterPad::addKey(const Row& letter, int number)
{
    Node& key = instantiate("LetterKey", node());
    key.setName("Character" + QString::number(number));
    key.setProperty("place", number - 1);
    key.setText(inBrackets(letter.text("character_pronounce")));

    Node& icon = key.child("ButtonIcon");
    const QSize size = icon.get<Picture>().size().toSize();
    start(CommonUtility::PhotoImageDownload(letter.text("character_image"), size.width(), size.height(), icon));
    // The record is copied, so the key does not depend on the cached rows. The key is held by
    // reference, which works because the icon is its child.
    icon.onPress([this, letter, &key](Node&) { onClick_btnCharacter(letter, key); });

    const QString help = resolveEscapes(letter.text("character_desc"));
    Node& star = key.child("StarIcon");
    star.setShown(!help.isEmpty());
    star.onPress([help](Node&) { onClick_btnDesc(help); });
}

void LetterPad::onClick_btnCharacter(const Row& letter, Node& key)
{
    playPress(key);
    // Each child of the pad is treated as a key and must have a Box, so other nodes do not belong
    // directly under it.
    for (Node* other : node().childNodes()) {
        const bool chosen = other == &key;
        other->setColor(chosen ? Theme::amberTint : Theme::white);
        other->get<Box>().setBorder(chosen ? chosenOutline : 0, Theme::orange);
    }
    // The block is found by name as a sibling of the pad.
    node().parentNode()->child("SlidePronounceBlock").get<LetterResult>().SetCharacterControlResult(letter);
}

void LetterPad::onClick_btnDesc(const QString& character_desc)
{
    showInfo({.title = tr("WindowCharacterPopUp_WindowTitleText"), .message = character_desc, .picture = false},
             "WindowCharacterPopUp");
}

void slide_template4_character::onClick_btnCharacter(const Row& letter, Node& key)
{
    // Closes the gate and reads its old state in one step, so a touch that comes in during the
    // call below is dropped. The gate opens again when that call returns, without waiting for the
    // picture or sound it started.
    if (!std::exchange(IsVoiceComplete, false))
        return;
    LetterPad::onClick_btnCharacter(letter, key);
    VoiceComplete();
}

} // namespace velmora
