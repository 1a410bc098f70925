#pragma once

#include "engine/component.h"

#include <functional>

namespace velmora {

/// Sits on "SelfCheckControl" in every scene after start-up. Reports study points while the application is in the
/// foreground, revives the sound when it returns there, and reloads the user for other screens.
class self_check_control : public engine::Component {
public:
    using onComplete = std::function<void()>;

    /// Reloads the user status, then calls back. "1_lobby" is loaded when the server no longer knows the user. When
    /// the request fails nobody is called back, and the reload is sent again a few seconds later and in each new
    /// scene until one arrives, so that no screen keeps showing coins or rights that the server no longer holds.
    /// Screens call it through reloadUser().
    void UserDataLoadServer(onComplete callback, onComplete failed = {});

private:
    void onCreate() override;
    void onUpdate(double frameTime) override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;

    void reportStudyPoints();
    void queueAudioFix();

    bool _pending = false;
    double m_untilRetry = 0;
};

/// Reloads the user status after a change of coins or rights, then runs `done` if `requester` is still there; or
/// `failed` when no answer came, for a caller that cannot wait for the reload sent again.
void reloadUser(engine::Component& requester, std::function<void()> done = {}, std::function<void()> failed = {});

/// After an answer that leaves the learner's coins or rights in doubt. Without a scene to reload in, the next scene
/// does it.
void reloadUserAfterDoubt();

/// The same where no request may be started, as when its owner is being destroyed: the reload follows within a few
/// seconds, or in the next scene.
void reloadUserSoon();

} // namespace velmora
