#include "startup/components.h"

#include "startup/character_jump.h"
#include "startup/error_loading_control.h"
#include "startup/google_auth_bridge.h"
#include "startup/lobby_load_control.h"
#include "startup/notification_gate.h"
#include "startup/sso_login_script.h"
#include "startup/user_rule.h"

namespace velmora {

void registerStartupComponents(engine::ComponentRegistry& registry)
{
    registry.add<CharacterJump>("CharacterJump");
    registry.add<error_loading_control>("error_loading_control");
    registry.add<GoogleAuthBridge>("GoogleAuthBridge");
    registry.add<lobby_layout_resize>("lobby_layout_resize");
    registry.add<lobby_load_control>("lobby_load_control");
    registry.add<NotificationGate>("NotificationGate");
    registry.add<SSOLoginScript>("SSOLoginScript");
    registry.add<UserRule>("UserRule");
}

} // namespace velmora
