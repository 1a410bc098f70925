/*
 * Writes a step's name into the page's title, then fills in its words.
 */
#include "course/player/step_complete_page.h"

#include "course/step_words.h"

namespace velmora {

void fillStepCompletePage(Node& page, const StepRecord& step)
{
    page.child("StepTitle").setText(step.text("step_name"));
    showStepWords(page, step);
}

} // namespace velmora
