#pragma once

#include "widgets/controller.h"

namespace velmora {

/// Gives a tab of a tab bar the look of the active one, or of any other.
void markTab(Node& tab, bool active);
/// Puts a tab bar at the foot of the screen, or above the banner.
void placeTabBar(Node& bar, bool aboveBanner);

/// The tab bar "BottomMenu" of the five top-level scenes.
class bottom_menu_control : public Controller {
public:
    /// Marks the active scene's tab and refreshes the badges.
    void SetUp();
    void SetActiveMenu(const QString& menu_name);
    void SetNewIcon();

private:
    void onCreate() override;
    void onStart() override { SetUp(); }

    void OnClick_btnStudy(Node& tab);
    void OnClick_btnVoice(Node& tab) { open(tab, "7_voice"); }
    void OnClick_btnMovie(Node& tab) { open(tab, "8_movie"); }
    void OnClick_btnMypage(Node& tab) { open(tab, "4_mypage"); }
    void OnClick_Rangking(Node& tab);
    void open(Node& tab, const QString& scene);
};

} // namespace velmora
