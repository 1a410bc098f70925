#pragma once

#include "core/row.h"

/// The course is a tree: levels hold stages, stages steps, and steps slides. Each record stays the row that the server
/// sent, shared with the caches, so that a value written into it is seen by everyone who holds it.
namespace velmora {

using StudyLevelRecord = Row;
using StageRecord = Row;
using StepRecord = Row;
/// A lesson page or a quiz.
using SlideRecord = Row;

/// The special stage shows no ads, and has texts of its own for its score and its bonus.
inline bool isSpecialStage(const QString& stage_seq)
{
    return stage_seq == "4";
}

inline bool isQuizStep(const StepRecord& step)
{
    return step.number("quiz_count") > 0;
}

/// A ranking step takes one answer for each quiz, and keeps a score.
inline bool isRankingStep(const StepRecord& step)
{
    return step.text("quiz_slide_div") == "R";
}

} // namespace velmora
