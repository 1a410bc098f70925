#pragma once

#include "core/prelude.h"
#include "course/records.h"

namespace velmora {

enum class StageAccess { Open, ForSale, Locked };

/// To a subscriber every stage is open.
StageAccess accessTo(const StageRecord& stage);

/// Writes a stage into a "StageItem", all but its picture. `number` counts from 1.
void fillStageItem(Node& item, const StageRecord& stage, int number);

} // namespace velmora
