#pragma once

#include "core/account.h"
#include "core/server.h"
#include "startup/launch_rules.h"
#include "startup/push_messaging.h"
#include "widgets/controller.h"

#include <optional>

namespace velmora {

/// Runs the start-up scene "1_lobby".
///
/// The road: measure the screen, wait for the platform's services, fetch the texts, check version and maintenance,
/// and offer the start button or the sign-in choices. Start then registers the device if it is new, loads the user
/// and opens "5_main". When the server cannot be asked for the application information, the start view offers to ask
/// again; any later failure ends the road.
class lobby_load_control : public Controller {
    void onCreate() override;
    void onStart() override;
    void onDestroy() override { m_push.reset(); }

    void beginRoad();
    Task LanguageDownloadStart();
    void GetAppInfoServer();
    void takeAppInfo(const Answer& answer);
    /// The information pop-up with what went wrong, then the way to try again.
    void reportUnreachable(const Answer& answer);
    void offerToTryAgain();
    void tryAgain();
    void followAppInfo(const AppStatusRecord& appInfo);
    /// Shows the update and maintenance pop-ups that the verdict calls for, and stores the review flag.
    void followReleaseVerdict(const ReleaseVerdict& verdict, const AppStatusRecord& appInfo);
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
