#pragma once

#include "core/sound.h"
#include "widgets/controller.h"

namespace velmora {

/// How the letter pages write a pronunciation: "[ na ]".
QString inBrackets(const QString& pronunciation);

/// The block "SlidePronounceBlock" of a letter page: joins a pad letter with the slide's own and says the syllable.
class LetterResult : public Component {
public:
    void SetCharacterControlResult(const Row& letter);

protected:
    /// The syllable that `padLetter` makes on this kind of page; "" when it makes none.
    virtual QString compose(const QString& padLetter) const = 0;
    virtual void arrangeFor(const Row& /*letter*/) {}

    QString slideLetter() const { return node("slide_hangul1").text(); }

private:
    Task CallTextSpeechService(QString voice_name);
    void onClick_btnVoice1(const QString& voice_name);

    AudioSource AudioObject;
    Step m_pictureLoad, m_saying;
};

/// The pad letter is the vowel.
class slide_template6_character_control : public LetterResult {
    QString compose(const QString& padLetter) const override;
};

/// The same, and the block shows whether that vowel stands beside the consonant or below it.
class slide_template4_character_control : public slide_template6_character_control {
    void arrangeFor(const Row& letter) override;
    void SetHorizontalPosition();
    void SetVerticallPosition();
};

/// The pad letter is the final consonant.
class slide_template5_character_control : public LetterResult {
    QString compose(const QString& padLetter) const override;
};

/// The pad letter is the initial consonant.
class slide_template8_character_control : public LetterResult {
    QString compose(const QString& padLetter) const override;
};

} // namespace velmora
