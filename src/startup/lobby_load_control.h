#pragma once

#include "core/account.h"
#include "core/server.h"
#include "startup/push_messaging.h"
#include "widgets/controller.h"

#include <optional>

namespace velmora {

/// Runs the start-up scene "1_lobby".
///
/// The road: measure the screen, wait for the platform's services, fetch the texts, check version and maintenance,
/// and offer the start button or the sign-in choices. Start then registers the device if it is new, loads the user
/// and opens "5_main". A failure ends the road; it is not tried again inside the scene.
class lobby_load_control : public Controller {
    void onCreate() override;
    void onStart() override;
    void onDestroy() override { m_push.reset(); }

    void beginRoad();
    Task LanguageDownloadStart();
    void GetAppInfoServer();
    void takeAppInfo(const Answer& answer);
    /// Shows the update and maintenance pop-ups as needed. False when one of them closes the road.
    bool passesReleaseChecks(const AppStatusRecord& appInfo);
    void offerEntry();

    void Application_Start();
    void CallNewUserExcute();
    void UserDataLoadServer();

    void OnClick_Start(Node& button);
    void OnClick_UserMigrationStartView(Node& button);
    void OnClick_VersionUp() { openUrl(StoreURL); }
    void OnClick_AfterVersionUp();
    void Application_Quit();

    std::optional<PushMessaging> m_push;
    QString StoreURL;
};

/// Moves the parts of a start-up view towards the foot of a tall screen, and widens its background on a wide one.
class lobby_layout_resize : public Component {
public:
    void SetLayoutResize();
};

} // namespace velmora
