#pragma once

#include "engine/node.h"

namespace velmora::CommonUtility {

/// A generous height for a server text in the first label at or below `element`: its height at font size 40, plus one
/// line for each of its lines and each escape in it.
double GetDesiredHeight(engine::Node& element, const QString& text);

} // namespace velmora::CommonUtility
