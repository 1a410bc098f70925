/*
 * Takes a press on a sign-in button through the terms, where they are needed, to the platform's
 * sign-in and on to the GoogleAuthBridge. Both buttons share afterTerms and close the panel that
 * holds them through onClose_Click.
 */
#include "startup/sso_login_script.h"

#include "core/edition.h"
#include "core/log.h"
#include "platform/services.h"
#include "startup/google_auth_bridge.h"
#include "startup/user_rule.h"
#include "widgets/controller.h"

namespace velmora {

namespace {

GoogleAuthBridge& bridge()
{
    // Looked up in the scene at each use, so no reference is kept that could outlive the scene.
    return sceneNode("GoogleAuthBridge").get<GoogleAuthBridge>();
}

} // namespace

void SSOLoginScript::onCreate()
{
    EXPOSE(GoogleSignIn_Click);
    EXPOSE(AppleSignIn_Click);
    node("BtnAppleSignIn").setShown(!AppConst::isAndroid());
}

void SSOLoginScript::GoogleSignIn_Click(Node& button)
{
    playPress(button);
    afterTerms([this] { CallOnGoogleSignIn(); });
}

void SSOLoginScript::AppleSignIn_Click(Node& button)
{
    playPress(button);
    afterTerms([this] { CallAppleSign(); });
}

void SSOLoginScript::afterTerms(std::function<void()> signIn)
{
    if (isScene("1_lobby"))
        askToAcceptTerms(*this, std::move(signIn));
    else
        signIn();
}

void SSOLoginScript::CallOnGoogleSignIn()
{
    // Google's panel closes before the sign-in begins, whereas Apple's stays open until a user id
    // arrives, so an Apple sign-in that yields none leaves the choices on screen.
    onClose_Click();
    bridge().OnClickGoogleSignIn();
}

void SSOLoginScript::CallAppleSign()
{
    platform::services().identity->startAppleSignIn(guard([this](const QString& userId) {
        logDebug("Sign in with Apple login has completed.");
        onClose_Click();
        bridge().FirebaseAutheUpdate(userId, GoogleAuthBridge::appleCode);
    }));
}

void SSOLoginScript::onClose_Click()
{
    Node* panel = &node();
    // Climbs from this node to the nearest one with a ClosablePanel, so the same script works in
    // any panel at any depth. This node or one above it must have that component, because nothing
    // else ends the loop.
    while (!panel->tryGet<ClosablePanel>())
        panel = panel->parentNode();
    hidePanel(*panel);
}

} // namespace velmora
