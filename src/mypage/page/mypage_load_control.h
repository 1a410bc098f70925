#pragma once

#include "widgets/controller.h"

namespace velmora {

/// Runs the personal page, "4_mypage": its two ways in, its menu buttons and the back key.
class mypage_load_control : public Controller, public SceneBackRule {
    void onCreate() override;
    void onStart() override;
    void onBackWithNothingOpen() override;
    /// The banner comes back with the page itself.
    void onClosedByBackKey(Node& panel) override;

    void OnClick_btnSettingView(Node& button);
    void OnClick_btnBookMarkView(Node& button);
    void OnClick_btnProfileMenuView(Node& button);
    void OnClose_MyProfileMenuView(Node& button);
    void OnClick_btnEditNickNameView(Node& button);
    void OnClick_btnProfileView(Node& button);
    void OnClick_btnCacheClear();

    /// Closes the profile menu and runs `open` in its place.
    void leaveProfileMenu(Node& button, std::function<void()> open);

    bool m_restarting = false;
};

/// The main screen opened this scene for its settings alone, so closing them leads back there.
bool enteredForSettings();
void returnToMainScreen();

} // namespace velmora
