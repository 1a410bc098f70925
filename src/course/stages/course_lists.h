#pragma once

// What the stage list, the step cards and the player have in common.

#include "core/prelude.h"

namespace velmora {

/// Takes the loading view away and says that a list could not be had.
void showListFailure();
/// Shows a picture of the content host at the node's size; for an empty name, the template's own.
void showCoursePicture(Component& owner, Node& picture, const QString& fileName);

/// The stage was opened from the personal page's cards, and "back" leads there.
bool cameFromMyCards();
/// Goes back there if so.
bool returnToMyCards();

} // namespace velmora
