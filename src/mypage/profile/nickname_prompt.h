#pragma once

#include "core/prelude.h"

namespace velmora {

/// Shows "NickNameEditView" and, in front of it, the note that says what a nickname is for.
void openNicknameEditor();

/// For the start of a screen. Asks a learner who still has the nickname they were given to choose one, at most once
/// in 24 hours: the editor opens a moment later, unless `screen` is gone by then.
void promptForNicknameIfDue(Component& screen);

} // namespace velmora
