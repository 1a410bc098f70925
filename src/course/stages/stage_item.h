#pragma once

#include "core/prelude.h"
#include "course/records.h"

namespace velmora {

enum class StageAccess { Open, ForSale, Locked };

/// To a subscriber every stage is open.
StageAccess accessTo(const StageRecord& stage);

/// The place of the stage that the learner is on: the first open one that is not complete; -1 when there is none.
int currentStagePlace(const Rows& stages);

/// Writes a stage into a "StageItem", all but its picture. `number` counts from 1; `current` outlines the item.
void fillStageItem(Node& item, const StageRecord& stage, int number, bool current);

} // namespace velmora
