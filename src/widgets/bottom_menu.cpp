/*
 * Keeps the tab bar in step with the active scene and the user's state, and leads to the other
 * top-level scenes. SetUp does the whole refresh and runs at the start and after every user
 * change, so a changed lock, count or right to see no ads appears without reloading the scene.
 */
#include "widgets/bottom_menu.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "widgets/banner.h"

namespace velmora {

void markTab(Node& tab, bool active)
{
    tab.child("Icon").setColor(active ? Theme::activeTab : Theme::white);
    tab.get<Label>().setColor(active ? Theme::activeTab : Theme::inactiveTab);
}

void placeTabBar(Node& bar, bool aboveBanner)
{
    constexpr qreal atFoot = -1125, overBanner = -1000;
    // A greater y lies higher: with newPlusPosition at 0 the bar stands at -1125, or at -1000
    // above a banner, 125 units up. newPlusPosition lowers both places alike.
    bar.setPos(0, (aboveBanner ? overBanner : atFoot) - AppConst::newPlusPosition);
}

void bottom_menu_control::onCreate()
{
    EXPOSE(OnClick_btnStudy);
    EXPOSE(OnClick_btnVoice);
    EXPOSE(OnClick_btnMovie);
    EXPOSE(OnClick_btnMypage);
    EXPOSE(OnClick_Rangking);
    onUserChange(*this, [this] { SetUp(); });
}

void bottom_menu_control::SetUp()
{
    SetActiveMenu(engine::Engine::instance().sceneName());
    SetNewIcon();
}

void bottom_menu_control::SetActiveMenu(const QString& menu_name)
{
    // Pairs each tab's node with the scene it opens. The scene names must match those that the
    // click handlers load, or the tab would not be marked after its own press.
    static constexpr std::pair<const char*, const char*> tabs[] = {
        {"btnStudy", "5_main"},    {"btnVoice", "7_voice"},     {"btnMovie", "8_movie"},
        {"btnMypage", "4_mypage"}, {"btnRanking", "3_ranking"},
    };
    const bool locked = CommonUtility::GetNewUser() == "Y";
    for (const auto& [tab, scene] : tabs) {
        markTab(node(tab), menu_name == scene);
        // For a new user each tab but the active one carries a lock; otherwise none does.
        node(tab).child("Lock").setShown(locked && menu_name != scene);
    }
    node("BlockImage").setShown(locked);
    // Follows the same two conditions under which BannerViewControl makes no banner, so the bar
    // leaves no empty room for one.
    placeTabBar(node(), menu_name != "5_main" && !adsHidden());
}

void bottom_menu_control::SetNewIcon()
{
    // An empty count converts to 0 and hides the badge.
    node("NewVoiceSlide").setShown(AppConst::NEW_LISTEN_OPEN_COUNT.toInt() > 0);
    node("NewMovieSlide").setShown(AppConst::NEW_MOVIE_OPEN_COUNT.toInt() > 0);
}

void bottom_menu_control::OnClick_btnStudy(Node& tab)
{
    pressThen(tab, [] {
        // The cards are optional in a scene, hence the check; they are removed before the loading
        // display comes up.
        if (Node* cards = findSceneNode("MyCardBlock"))
            cards->destroy();
        showLoading();
        loadScene("5_main");
    });
}

void bottom_menu_control::OnClick_Rangking(Node& tab)
{
    pressThen(tab, [] { loadScene("3_ranking"); });
}

void bottom_menu_control::open(Node& tab, const QString& scene)
{
    // The scene name is captured by value, because the action runs after this function's
    // parameters may be gone.
    pressThen(tab, [scene] {
        showLoading();
        loadScene(scene);
    });
}

} // namespace velmora
