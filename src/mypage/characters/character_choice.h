#pragma once

#include "core/prelude.h"

namespace velmora {

/// Asks the question `questionId`, and on yes makes `character` (its number) the learner's own, first on the server
/// and then here. `saved` runs after that. With no character the learner is asked to pick one.
void confirmCharacter(Component& owner, const QString& character, const QString& questionId,
                      std::function<void()> saved);

} // namespace velmora
