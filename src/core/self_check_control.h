#pragma once

#include "engine/component.h"

#include <functional>

namespace velmora {

/// Sits on "SelfCheckControl" in every scene after start-up. Reports study points while the application is in the
/// foreground, revives the sound when it returns there, and reloads the user for other screens.
class self_check_control : public engine::Component {
public:
    using onComplete = std::function<void()>;

    /// Reloads the user status, then calls back. Nothing happens when the request fails, and "1_lobby" is loaded
    /// when the server no longer knows the user. Screens call it through reloadUser().
    void UserDataLoadServer(onComplete callback);

private:
    void onUpdate(double frameTime) override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;

    void reportStudyPoints();
    void queueAudioFix();

    bool _pending = false;
};

/// Reloads the user status after a change of coins or rights, then runs `done` if `requester` is still there.
void reloadUser(engine::Component& requester, std::function<void()> done = {});

} // namespace velmora
