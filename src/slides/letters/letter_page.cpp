/*
 * Fills a letter page with the slide's letter, its pronunciation and voice button, then has the
 * pad load its letters. The subclasses call their base's fill() first and add to it: a description
 * and picture, then a second letter.
 */
#include "slides/letters/letter_page.h"

#include "core/voice.h"
#include "slides/letters/letter_pad.h"
#include "slides/letters/letter_result.h"

namespace velmora {

void LetterPage::fill(const Row& record)
{
    node("slide_pronounce1").setText(inBrackets(record.text("pronounce1")));
    // The result block reads this text back as the slide's letter, so it holds the letter without
    // brackets.
    node("slide_hangul1").setText(record.text("slide_text1"));

    const QString voice_name = record.text("voice_name1");
    node("btnVoice1").setShown(!voice_name.isEmpty());
    node("btnVoice1").onRelease([this, voice_name](Node& button) {
        playPress(button);
        start(CommonUtility::AudioSourceDownload(voice_name, AudioObject, button));
    });

    node("UserTouchBlock").get<LetterPad>().GetCharacterData_List(record.text("slide_detail_seq"));
}

void DescribedLetterPage::fill(const Row& record)
{
    LetterPage::fill(record);
    showDescription("SlideDesc1", record.text("slide_desc1"));
    showPicture("SlideImage1", record.text("slide_image1"));
}

void slide_template5_play::fill(const Row& record)
{
    DescribedLetterPage::fill(record);
    node("slide_pronounce2").setText(record.text("pronounce2"));
    // Read back by the result block as the middle part of the syllable.
    node("slide_hangul2").setText(record.text("slide_text2"));
}

} // namespace velmora
