#pragma once

#include "engine/component.h"

namespace velmora {

/// The Google and Apple buttons of the start-up scene's sign-in view and of the pop-up "WindowSSOLoginPopUp".
class SSOLoginScript : public engine::Component {
    void onCreate() override;

    void GoogleSignIn_Click(engine::Node& button);
    void AppleSignIn_Click(engine::Node& button);
    void CallOnGoogleSignIn();
    void CallAppleSign();
    void onClose_Click();

    /// At start-up the terms come first; anywhere else the learner has accepted them already.
    void afterTerms(std::function<void()> signIn);
};

} // namespace velmora
