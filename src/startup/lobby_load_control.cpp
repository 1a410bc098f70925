/*
 * Drives the first scene from platform check to main scene as a chain of callbacks, each step
 * starting the next. onStart leads through the dependency check, the text download and the
 * server's application information to offerEntry, which makes the start button usable. From there
 * Application_Start either loads the known user or registers a new one after the terms, and both
 * ways meet in UserDataLoadServer. The stored user key and user number are the state shared
 * between the steps: number 0 means that the device has no account, and it decides both the view
 * and the path.
 */
#include "startup/lobby_load_control.h"

#include "core/app_const.h"
#include "core/common_utility.h"
#include "core/log.h"
#include "core/rotate_effect.h"
#include "engine/viewport.h"
#include "platform/services.h"
#include "startup/launch_rules.h"
#include "startup/user_rule.h"

#include <QCoreApplication>

namespace velmora {

using namespace CommonUtility;
using platform::services;

namespace {

constexpr auto startButton = "LobbyMainView/btnStart";
constexpr auto connectionIndicator = "LobbyMainView/Connection";

// Reads the user number at the moment of the call, so it has to run after SetUserSeq. A new user
// passes here twice: once after registering and once more through AnalyticsLogin when the load
// succeeds.
void identifyToAnalytics()
{
    platform::Analytics& analytics = *services().analytics;
    analytics.setCollectionEnabled(true);
    analytics.setUserProperty("sign_up_method", AppConst::isAndroid() ? "Google" : "iOS-GameCenter");
    analytics.setUserId(QString::number(GetUserSeq()));
    analytics.setInactivityTimeout(std::chrono::minutes(30));
}

void AnalyticsLogin()
{
    // The user id is set before the event is logged, so the event falls under the right learner.
    identifyToAnalytics();
    logEvent("login");
}

/// The start button for a device with an account, the sign-in choices for one without.
void showEntryView()
{
    // Both panels are set on each call, so the view can also switch back to the sign-in choices
    // after an account turned out to be unknown.
    const bool hasAccount = GetUserSeq() != 0;
    placePanel(hasAccount ? "LobbyMainView" : "SSOConnectView");
    hidePanel(hasAccount ? "SSOConnectView" : "LobbyMainView");
}

} // namespace

void lobby_load_control::onCreate()
{
    EXPOSE(OnClick_Start);
    EXPOSE(OnClick_UserMigrationStartView);
    EXPOSE(OnClick_VersionUp);
    EXPOSE(OnClick_AfterVersionUp);
    EXPOSE(Application_Quit);
    EXPOSE(tryAgain);
    SetDragThreshold();
}

void lobby_load_control::onStart()
{
    measureScreenShape(engine::screen().size, engine::screen().safeHeight());
    for (const char* view : {"Backdrop", "LobbyMainView", "SSOConnectView"})
        node(view).get<lobby_layout_resize>().SetLayoutResize();
    node(connectionIndicator).child("Spinner").ensure<RotateEffect>().StartRotate();
    AppConst::MAIN_ACCESS_YN = "N";

    // When the services are not available the road ends here with a log entry: beginRoad is not
    // called, so neither the server request nor the start button follows.
    services().dependencies->checkAndFix(guard([this](bool available, const QString& status) {
        if (available)
            beginRoad();
        else
            logError("Could not resolve the platform services' dependencies: " + status);
    }));
}

void lobby_load_control::beginRoad()
{
    // PushMessaging uses the platform's services in its constructor, which is why it is created
    // here, after their check, and not together with the controller.
    m_push.emplace();
    AppConst::SERVER_LAST_GETTIME = engine::now();
    UserClientDataClear();
    start(LanguageDownloadStart());
}

// A coroutine: it is suspended until the download has ended and then goes on without looking at
// how it ended. The texts are set after the request has gone out, yet before its answer is
// handled, because takeAppInfo and reportUnreachable may need tr().
Task lobby_load_control::LanguageDownloadStart()
{
    auto download = downloadContent(AppConst::GetLanguageFileName());
    co_await download;
    // The answer is taken at a later frame, after the texts: reading them overlaps the server's reply.
    GetAppInfoServer();
    LanguageText::SetLanguage();
}

void lobby_load_control::GetAppInfoServer()
{
    request(*this, "/app/get/info",
            Body().text("store", AppConst::storeCode()).text("userip", IPManager::GetIP(IPManager::IPv4)),
            [this](const Answer& answer) { takeAppInfo(answer); });
}

// Sorts the answer into three cases. No arrival gives a pop-up and the way to try again; an answer
// that is not ok or has no rows gives just the way to try again; otherwise the first row is
// followed. The check for empty rows must stay ahead of front(), which needs at least one row.
void lobby_load_control::takeAppInfo(const Answer& answer)
{
    node(connectionIndicator).setShown(false);
    if (!answer.arrived())
        reportUnreachable(answer);
    else if (!answer.ok() || answer.rows().empty())
        offerToTryAgain();
    else
        followAppInfo(answer.rows().front());
}

void lobby_load_control::reportUnreachable(const Answer& answer)
{
    // The answer's own text is used if the server was reached; without a connection there is none
    // from the server, so the general network text stands in.
    showInfo({tr("009"), answer.reachedServer() ? answer.text() : tr("Network_Error")});
    offerToTryAgain();
}

void lobby_load_control::offerToTryAgain()
{
    node("Unreachable").setShown(true);
}

void lobby_load_control::tryAgain()
{
    // Undoes what the failed attempt left on screen, the reverse of takeAppInfo and
    // offerToTryAgain, so a second failure finds the same state as the first.
    node("Unreachable").setShown(false);
    node(connectionIndicator).setShown(true);
    GetAppInfoServer();
}

void lobby_load_control::followAppInfo(const AppStatusRecord& appInfo)
{
    // Stored before the verdict is followed, because the update pop-up's button opens this
    // address.
    StoreURL = withCacheBreaker(appInfo.text("store_url"));
    SetAppStatusInfo(appInfo);
    // Without a version there is nothing to compare, so the entry is offered with no update or
    // maintenance pop-up.
    if (appInfo.text("version").isEmpty())
        return offerEntry();
    const ReleaseVerdict verdict = judgeRelease(appInfo, AppConst::APP_VERSION);
    followReleaseVerdict(verdict, appInfo);
    if (!verdict.closesTheRoad())
        offerEntry();
}

void lobby_load_control::followReleaseVerdict(const ReleaseVerdict& verdict, const AppStatusRecord& appInfo)
{
    using enum ReleaseVerdict::Update;
    // One pop-up serves both kinds of update. For Offered, the second line and the button for
    // later are shown; for Forced both are hidden, which leaves no way past the update.
    if (verdict.update != None) {
        Node& update = node("WindowVersionAlertPopUp");
        placePanel(update);
        update.child("Line2").setShown(verdict.update == Offered);
        update.child("btnAfterVersionUp").setShown(verdict.update == Offered);
    }
    // A forced update is all that the learner is shown.
    if (verdict.update == Forced)
        return;
    // Not reached for a forced update, so the stored review flag then keeps its earlier value.
    SetReviewVresion(yesNo(verdict.underReview));
    if (verdict.underMaintenance) {
        Node& maintenance = node("MaintenanncePopup");
        // The message is filled in before the panel is placed, so it never appears with an old
        // text.
        maintenance.get<maintenannce_window_control>().SetMessage(appInfo.text("maintenance_message"));
        placePanel(maintenance);
    }
}

void lobby_load_control::offerEntry()
{
    node(startButton).setShown(true);
    // Ads are initialized at this point of the road, so a verdict that closes it leaves them
    // untouched.
    services().ads->initialize();
    showEntryView();
}

void lobby_load_control::Application_Start()
{
    logEvent("login");
    // A pass code that was refused leaves a key that belongs to no account.
    if (GetUserGameKey().isEmpty() || GetUserSeq() == 0) {
        // Registration waits for the learner's consent: if the terms are closed without it,
        // nothing is sent or cleared and the start button can be pressed again.
        askToAcceptTerms(*this, [this] { CallNewUserExcute(); });
        return;
    }
    showLoading();
    UserDataLoadServer();
    SetNewUser("N");
}

void lobby_load_control::CallNewUserExcute()
{
    showLoading();
    UserDataClear();
    // Set after the clearing, so that UserDataClear cannot undo it.
    SetNewUser("Y");

    // The key is made here and captured by value, so the key that is stored later is exactly the
    // one the server registered. Until the server accepts it, it is not written to the device.
    const QString DEVICE_ID = newDeviceKey();
    const Body body =
        Body().text("user_key", DEVICE_ID).text("store", AppConst::storeCode()).text("user_name", RandomNickName());
    request(*this, "/user/register/device_store", body, [this, DEVICE_ID](const Answer& answer) {
        // Only a restart leads on from here, and the error scene offers one.
        if (!answer.ok() || answer.data().number("user_seq") <= 0) {
            loadScene("9_error");
            return;
        }
        // The token comes from the top level of the answer, the user number from its data part. It
        // is in place before UserDataLoadServer sends the next request.
        AppConst::WEB_ACCESS_TOKEN = answer.json().text("access_token");
        // Lives to the end of the callback, so that key and number are both set within its scope;
        // one without the other counts as no account in Application_Start.
        const SavedTogether batch;
        SetUserGameKey(DEVICE_ID);
        SetUserSeq(answer.data().text("user_seq"));
        identifyToAnalytics();
        UserDataLoadServer();
    });
}

void lobby_load_control::UserDataLoadServer()
{
    // Failed leaves for the error scene and Loaded for the main scene, so just Unknown, where the
    // learner stays here, has to take the loading display away itself.
    loadUser(*this, [](UserLoad outcome) {
        switch (outcome) {
        case UserLoad::Failed:
            loadScene("9_error");
            break;
        case UserLoad::Unknown:
            hideLoading();
            // Comes before showEntryView, which chooses its panel by the stored user number.
            UserDataClear();
            showEntryView();
            break;
        case UserLoad::Loaded:
            CacheFileClean();
            AppConst::SERVER_LAST_GETTIME_USERLOG_DATA = oneDayBack();
            AnalyticsLogin();
            loadScene("5_main");
            break;
        }
    });
}

void lobby_load_control::OnClick_Start(Node& button)
{
    pressThen(button, [this] { Application_Start(); });
}

void lobby_load_control::OnClick_UserMigrationStartView(Node& button)
{
    pressThen(button, [] { placePanel("UserMigrationStartView"); });
}

void lobby_load_control::OnClick_AfterVersionUp()
{
    // Nothing else is needed to go on: followAppInfo has already offered the entry behind the
    // pop-up, unless the verdict closed the road.
    hidePanel("WindowVersionAlertPopUp");
}

void lobby_load_control::Application_Quit()
{
    QCoreApplication::quit();
}

void lobby_layout_resize::SetLayoutResize()
{
    // The two rules are separate: the listed parts are moved but not widened, while BackImage is
    // widened and stays in place.
    fitToScreen(node(), {{.names = {"LogoText", "Scenery", "btnStart", "Connection", "SSOLoginFull"}, .up = -1},
                         {.names = {"BackImage"}, .wider = 2}});
}

} // namespace velmora
