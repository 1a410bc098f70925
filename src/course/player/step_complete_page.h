#pragma once

#include "core/prelude.h"
#include "course/records.h"

namespace velmora {

/// A step's description, parted into what it says and the Korean that the step teaches: the lines written in Hangul
/// alone, such as "ㅏ ㅓ ㅗ" or "안녕하세요!". A line that mixes Hangul with another script is prose.
struct StepWords {
    QString prose, korean;
};
StepWords partStepWords(const QString& description);

/// Fills "StepCompleteView" with the step's title, its prose and, largest of all, its Korean.
void fillStepCompletePage(Node& page, const StepRecord& step);

} // namespace velmora
