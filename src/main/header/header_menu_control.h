#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The top of the main screen, "HeaderMenu": coins, the question button, the ticker and the top menu.
class header_menu_control : public Controller {
public:
    /// Shows the stored user status. Call it again after the coins or rights have changed.
    void SetUserInfo();
    /// False when the top menu was not open.
    bool closeTopMenu();
    /// Open, or on its way after a tap.
    bool isTopMenuOpen() const { return IsTopMenuClicked; }

private:
    void onCreate() override;
    void onStart() override;

    void SetHeaderMenu();
    void onClick_NewsDetailView(const QString& news_seq, Node& ticker);
    void onClick_TopMenuView(Node& button);
    void placeTopMenu();

    bool IsTopMenuClicked = false;
};

/// The header of the active scene, which must be the main screen.
header_menu_control& mainHeader();

/// Writes the application's version into the first text at or below its node.
class version_text : public Component {
    void onStart() override;
};

} // namespace velmora
