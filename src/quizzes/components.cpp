/*
 * Enters the quiz pages and the character components they come with into a component registry,
 * pairing each class with a text key. The registry is the caller's, and nothing is kept here.
 */
#include "quizzes/components.h"

#include "engine/component.h"
#include "quizzes/choice_pages.h"
#include "quizzes/syllable/jamo_pad.h"
#include "quizzes/syllable/syllable_frames.h"
#include "quizzes/syllable/syllable_page.h"
#include "quizzes/word_order_page.h"

namespace velmora {

void registerQuizzesComponents(engine::ComponentRegistry& registry)
{
    // Each key is spelled like its class but is plain text, so renaming a class leaves the key
    // unchanged.
    registry.add<quiz_template1_play>("quiz_template1_play");
    registry.add<quiz_template2_play>("quiz_template2_play");
    registry.add<quiz_template3_play>("quiz_template3_play");
    registry.add<quiz_template4_play>("quiz_template4_play");
    registry.add<quiz_template5_play>("quiz_template5_play");
    registry.add<quiz_template6_play>("quiz_template6_play");
    registry.add<quiz_template3_character>("quiz_template3_character");
    registry.add<quiz_template3_character_control>("quiz_template3_character_control");
    registry.add<quiz_template3_character_setting>("quiz_template3_character_setting");
    registry.add<quiz_template6_character_control>("quiz_template6_character_control");
}

} // namespace velmora
