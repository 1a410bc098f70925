#pragma once

#include "core/prelude.h"
#include "course/records.h"

namespace velmora {

/// Writes the step's description into "StepDesc" and "StepKorean" below `holder`: the lines in Hangul alone
/// ("ㅏ ㅓ ㅗ", "안녕하세요!") are the Korean that the step teaches and go to "StepKorean", which each page sets
/// largest; a line that mixes Hangul with another script stays with the prose. "StepKorean" is hidden when empty, and
/// its property `letters` says whether it holds rows of single letters, which are drawn larger than words.
void showStepWords(Node& holder, const StepRecord& step);

} // namespace velmora
