/*
 * Shows a pad letter beside the slide's own, with the syllable they make, and plays its sound.
 * SetCharacterControlResult arranges the block, loads the letter's picture, composes the syllable
 * through the subclass and starts the voice. The picture load and the speech are kept as steps, so
 * that a new letter can stop those of the last one.
 */
#include "slides/letters/letter_result.h"

#include "core/hangul.h"
#include "core/voice.h"

namespace velmora {
namespace {

constexpr qreal soundButtonDrop = 180;

// A node's name with its two positions, for a vowel that stands beside the consonant and for one
// below it.
struct Place {
    const char* name;
    QPointF beside;
    QPointF below;
};

constexpr Place vowelLayout[] = {
    {"slide_pronounce1", {-300, 100}, {-180, 180}}, {"slide_hangul1", {-300, 0}, {-180, 90}},
    {"PlusImage", {-160, 0}, {-180, 50}},           {"TargetUserChracter", {-90, 0}, {-180, -160}},
    {"DirectionImage", {-90, 0}, {-180, -160}},     {"EqualImage", {70, 0}, {30, 0}},
    {"ResultCharacter", {280, 0}, {250, 0}},        {"result_pronounce", {280, 170}, {250, 180}},
};

} // namespace

QString inBrackets(const QString& pronunciation)
{
    return "[ " + pronunciation + " ]";
}

void LetterResult::SetCharacterControlResult(const Row& letter)
{
    // Comes first because the sound button is placed from the result's position. Beside, the
    // result is at (280, 0) and the button at (280, -180); below, they are at (250, 0) and (250,
    // -180).
    arrangeFor(letter);

    Node& target = node("TargetUserChracter");
    target.setText(inBrackets(letter.text("character_pronounce")));
    const QSize size = target.get<Picture>().size().toSize();
    // Stopped so that a slow picture of the last letter cannot land on top of this one.
    m_pictureLoad.stop();
    m_pictureLoad =
        start(CommonUtility::PhotoImageDownload(letter.text("character_image"), size.width(), size.height(), target));

    Node& result = node("ResultCharacter");
    result.setText(compose(letter.text("character_text")));
    node("result_pronounce").setText(inBrackets(letter.text("result_pronounce")));

    const QString voice_name = letter.text("character_voice_name");
    Node& button = node("btnCharacterVoice");
    button.setShown(true);
    button.setPos(result.posX(), result.posY() - soundButtonDrop);
    button.onRelease([this, voice_name](Node& tapped) {
        playPress(tapped);
        onClick_btnVoice1(voice_name);
    });
    onClick_btnVoice1(voice_name);
}

void LetterResult::onClick_btnVoice1(const QString& voice_name)
{
    // The last letter's file may still be on its way, and must not be heard after this one.
    m_saying.stop();
    // An empty name starts nothing, but the last sound has been stopped all the same.
    if (!voice_name.isEmpty())
        m_saying = start(CallTextSpeechService(voice_name));
}

// Takes the name by value, because the coroutine still needs it after its first wait, when the
// caller's string may be gone.
Task LetterResult::CallTextSpeechService(QString voice_name)
{
    co_await nextFrame(); // by then the stopped sound has given the button back
    auto sound = CommonUtility::AudioSourceDownload(voice_name, AudioObject, node("btnCharacterVoice"));
    co_await sound;
}

void slide_template4_character_control::arrangeFor(const Row& letter)
{
    // Any value other than "1", an empty one included, puts the vowel below.
    if (letter.text("connect_position") == "1")
        SetHorizontalPosition();
    else
        SetVerticallPosition();
}

void slide_template4_character_control::SetHorizontalPosition()
{
    for (const Place& place : vowelLayout)
        node(place.name).setPos(place.beside);
}

void slide_template4_character_control::SetVerticallPosition()
{
    for (const Place& place : vowelLayout)
        node(place.name).setPos(place.below);
}

QString slide_template5_character_control::compose(const QString& padLetter) const
{
    // The order is initial, vowel, final: ㄱ and ㅏ from the slide with ㄴ from the pad make 간.
    return CommonUtility::HangulConcate(slideLetter(), node("slide_hangul2").text(), padLetter);
}

QString slide_template6_character_control::compose(const QString& padLetter) const
{
    // The slide's consonant comes first: ㄴ with ㅏ from the pad makes 나.
    return CommonUtility::HangulConcate(slideLetter(), padLetter);
}

QString slide_template8_character_control::compose(const QString& padLetter) const
{
    // Here the pad letter leads: ㄴ from the pad before the slide's ㅏ makes 나.
    return CommonUtility::HangulConcate(padLetter, slideLetter());
}

} // namespace velmora
