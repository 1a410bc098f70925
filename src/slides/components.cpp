/*
 * Registers the components of the slide pages by name: first the ten page templates, then the
 * letter pads and their result blocks, then the rest. Several names are aliases, so one class can
 * be registered more than once. The string is what tells such entries apart.
 */
#include "slides/components.h"

#include "engine/component.h"
#include "slides/letters/letter_pad.h"
#include "slides/letters/letter_page.h"
#include "slides/letters/letter_result.h"
#include "slides/lists/my_words.h"
#include "slides/lists/phrase_page.h"
#include "slides/lists/practice_summary_page.h"
#include "slides/lists/sentence_rows.h"
#include "slides/text_pages.h"
#include "slides/video_page.h"
#include "slides/voice/record_yourself_page.h"

namespace velmora {

void registerSlidesComponents(engine::ComponentRegistry& registry)
{
    registry.add<slide_template1_play>("slide_template1_play");
    registry.add<slide_template2_play>("slide_template2_play");
    registry.add<slide_template3_play>("slide_template3_play");
    // Template 4 is LetterPage itself and template 5 a class of its own, while templates 6 and 8
    // are both DescribedLetterPage.
    registry.add<slide_template4_play>("slide_template4_play");
    registry.add<slide_template5_play>("slide_template5_play");
    registry.add<slide_template6_play>("slide_template6_play");
    registry.add<slide_template7_play>("slide_template7_play");
    registry.add<slide_template8_play>("slide_template8_play");
    registry.add<slide_template9_play>("slide_template9_play");
    registry.add<slide_template10_play>("slide_template10_play");

    // Templates 5, 6 and 8 share the plain LetterPad; template 4 has a subclass. The page looks
    // its pad up as LetterPad, so a new kind of pad has to derive from it.
    registry.add<slide_template4_character>("slide_template4_character");
    registry.add<slide_template5_character>("slide_template5_character");
    registry.add<slide_template6_character>("slide_template6_character");
    registry.add<slide_template8_character>("slide_template8_character");
    // These four are separate classes, as each template joins or lays out its letters differently.
    // The pad finds them through their base, LetterResult.
    registry.add<slide_template4_character_control>("slide_template4_character_control");
    registry.add<slide_template5_character_control>("slide_template5_character_control");
    registry.add<slide_template6_character_control>("slide_template6_character_control");
    registry.add<slide_template8_character_control>("slide_template8_character_control");

    registry.add<RowSpeaker>("RowSpeaker");
    registry.add<slide_template7_voice>("slide_template7_voice");
    registry.add<slide_template2_total>("slide_template2_total");
    registry.add<slide_template2_total_voice>("slide_template2_total_voice");
    registry.add<bookmark_data_load>("bookmark_data_load");
    registry.add<MyWordPage>("MyWordPage");
}

} // namespace velmora
