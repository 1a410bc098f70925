#pragma once

#include "core/prelude.h"
#include "course/records.h"

namespace velmora {

/// Fills "StepCompleteView" with the step's title and description, whose lines in Hangul alone ("ㅏ ㅓ ㅗ",
/// "안녕하세요!") are the Korean that the step teaches: they go to "StepKorean", the largest text of the page. A line
/// that mixes Hangul with another script stays with the prose.
void fillStepCompletePage(Node& page, const StepRecord& step);

} // namespace velmora
