#include "core/app_const.h"
#include "core/stored_values.h"
#include "support/app_test.h"
#include "widgets/banner.h"
#include "widgets/bottom_menu.h"

namespace velmora::test {
namespace {

using TabBar = AppTest;

TEST_F(TabBar, MarksItsSceneAndMakesRoomOnlyForABannerThatShows)
{
    signIn();
    const struct {
        QString tab, scene, adsHidden;
        bool banner;
    } cases[] = {
        {"btnVoice", "7_voice", "N", true},    {"btnStudy", "5_main", "N", false},
        {"btnMovie", "8_movie", "Y", false},   {"btnRanking", "3_ranking", "N", true},
        {"btnMypage", "4_mypage", "Y", false},
    };
    CommonUtility::SetVoiceHelpPopup(); // it would cover the bar
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.scene));
        CommonUtility::SetAdmobHidden(c.adsHidden);
        run("tap " + c.tab + "\n wait 1 \n expect scene " + c.scene);
        showBanner();
        EXPECT_EQ(shown("AdBanner"), c.banner);
        EXPECT_EQ(sceneNode("BottomMenu").posY(), (c.banner ? -1000 : -1125) - AppConst::newPlusPosition);
        for (const auto& other : cases)
            EXPECT_EQ(sceneNode("BottomMenu/" + other.tab + "/Icon").color() == Theme::activeTab, &other == &c);
    }
}

TEST_F(TabBar, ShowsABadgeOnlyForACountAboveZero)
{
    signIn();
    for (const auto& [count, badge] : {std::pair{"", false}, {"0", false}, {"3", true}}) {
        AppConst::NEW_LISTEN_OPEN_COUNT = count;
        AppConst::NEW_MOVIE_OPEN_COUNT = badge ? "0" : "1";
        sceneNode("BottomMenu").get<bottom_menu_control>().SetNewIcon();
        EXPECT_EQ(shown("NewVoiceSlide"), badge) << count;
        EXPECT_EQ(shown("NewMovieSlide"), !badge) << count;
    }
}

TEST_F(TabBar, TakesNoTapsFromANewLearner)
{
    signIn();
    const QPointF tab = onScreen("btnRanking").mapToScene({100, 80});
    const QString touch = QString("touch %1 %2 \n wait 1 \n").arg(int(tab.x())).arg(int(tab.y()));
    for (const auto& [isNew, scene] : {std::pair{"Y", "5_main"}, {"N", "3_ranking"}}) {
        CommonUtility::SetNewUser(isNew);
        enter("5_main");
        run(touch + "expect scene " + scene);
    }
}

} // namespace
} // namespace velmora::test
