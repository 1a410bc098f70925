#pragma once

#include "core/sound.h"
#include "slides/lesson_page.h"

namespace velmora {

/// A page on which a letter of the pad joins the slide's letter. The template's result block decides how.
class LetterPage : public LessonPage {
protected:
    void fill(const Row& record) override;

private:
    AudioSource AudioObject;
};

/// The same with a description and a picture.
class DescribedLetterPage : public LetterPage {
protected:
    void fill(const Row& record) override;
};

using slide_template4_play = LetterPage;
using slide_template6_play = DescribedLetterPage;
using slide_template8_play = DescribedLetterPage;

/// The slide brings two letters, and the pad closes the syllable.
class slide_template5_play : public DescribedLetterPage {
    void fill(const Row& record) override;
};

} // namespace velmora
