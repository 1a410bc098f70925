#pragma once

#include "engine/component.h"

#include <functional>

/// Keeps what a scene shows of the signed-in user true while the scene lasts: coins, rights, nickname, character.
namespace velmora {

/// Runs `redraw` after each such change, for as long as `owner` is there.
void onUserChange(engine::Component& owner, std::function<void()> redraw);

/// For whoever has stored new values. A reload of the user status does it by itself.
void announceUserChange();

} // namespace velmora
