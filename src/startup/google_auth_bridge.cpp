#include "startup/google_auth_bridge.h"

#include "core/account.h"
#include "core/edition.h"
#include "core/log.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "platform/services.h"
#include "startup/launch_rules.h"
#include "widgets/panels.h"
#include "widgets/popups.h"

namespace velmora {

using namespace CommonUtility;
using platform::services;

namespace {

/// The start-up scene has nothing else to offer, so there the sign-in choices come back.
void abandonLink()
{
    if (isScene("1_lobby"))
        placePanel("SSOConnectView");
}

} // namespace

void GoogleAuthBridge::OnClickGoogleSignIn()
{
    services().identity->startGoogleSignIn(AppConst::GetWebClinetID(),
                                           guard([this](const QString& idToken) { OnGoogleIdToken(idToken); }));
}

void GoogleAuthBridge::OnGoogleIdToken(const QString& idToken)
{
    if (idToken.isEmpty()) {
        logError("Empty idToken from native");
        abandonLink();
        return;
    }
    services().identity->signInWithGoogleToken(
        idToken, guard([this](const platform::TaskResult& task, const platform::IdentityUser& user) {
            if (task.completed()) {
                // The user id stays out of the log: the server hands the account's key to whoever presents it.
                logDebug("Signed in with Google as " + user.displayName);
                FirebaseAutheUpdate(user.userId, googleCode);
            } else {
                const QString reason = task.errors.isEmpty() ? QString() : task.errors.first().message;
                logError("Google sign-in failed or was canceled. " + reason);
                abandonLink();
            }
        }));
}

void GoogleAuthBridge::FirebaseAutheUpdate(const QString& pFirebase_user_id, const QString& pFirebase_sns_code)
{
    Firebase_user_id = pFirebase_user_id;
    Firebase_sns_code = pFirebase_sns_code;
    if (Firebase_user_id.isEmpty()) {
        abandonLink();
        return;
    }
    showLoading();

    const bool newDevice = GetUserGameKey().isEmpty();
    if (newDevice)
        SetUserGameKey(newDeviceKey());
    Body body = Body().userNumber().text("user_key", GetUserGameKey());
    if (newDevice)
        body.text("store", AppConst::storeCode()).text("user_name", RandomNickName());
    body.text("firebase_user_id", Firebase_user_id).text("firebase_sns_code", Firebase_sns_code).signedIn();
    request(*this, "/user/firebase/auth", body, [this](const Answer& answer) { FirebaseAutheCallBack(answer); });
}

void GoogleAuthBridge::FirebaseAutheCallBack(const Answer& answer)
{
    hideLoading();
    if (!succeededOrTold(answer)) {
        abandonLink();
        return;
    }
    const Row account = answer.data();
    if (GetUserSeq() != 0 && account.number("user_seq") == GetUserSeq()) {
        SetFirebaseUserId(Firebase_user_id);
        SetFirebaseSnsCode(Firebase_sns_code);
    } else if (!UserMigrationDataClear(account.text("user_key"), account.text("user_seq"))) {
        abandonLink();
        return;
    }
    loadScene("1_lobby");
}

} // namespace velmora
