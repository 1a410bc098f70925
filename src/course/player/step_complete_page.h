#pragma once

#include "core/prelude.h"
#include "course/records.h"

namespace velmora {

/// Fills "StepCompleteView" with the step's title and its words (`showStepWords`).
void fillStepCompletePage(Node& page, const StepRecord& step);

} // namespace velmora
