/*
 * Drives the bottom tab bar of a signed-in app: which tab it marks, where it sits above a banner,
 * its badges, and its locks for a new learner. Stored flags and counts decide most of this, so the
 * tests set them before they enter a scene or refresh the icons. The last test draws the window
 * and judges the labels by their pixels, because a colour property would not show what is drawn
 * over them.
 */
#include "core/app_const.h"
#include "core/stored_values.h"
#include "support/app_test.h"
#include "support/contrast.h"
#include "widgets/banner.h"
#include "widgets/bottom_menu.h"

#include <QQuickWindow>

namespace velmora::test {
namespace {

using TabBar = AppTest;

TEST_F(TabBar, MarksItsSceneAndMakesRoomOnlyForABannerThatShows)
{
    signIn();
    const struct {
        // The main scene shows no banner although its ads are not hidden, so the scene alone can
        // rule one out. In the "Y" rows the flag does.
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
        // A banner lifts the bar by 125 units, from -1125 to -1000, before the common offset is
        // taken off.
        EXPECT_EQ(sceneNode("BottomMenu").posY(), (c.banner ? -1000 : -1125) - AppConst::newPlusPosition);
        // Comparing addresses picks out the current row, so exactly one icon may carry the active
        // colour.
        for (const auto& other : cases)
            EXPECT_EQ(sceneNode("BottomMenu/" + other.tab + "/Icon").color() == Theme::activeTab, &other == &c);
    }
}

TEST_F(TabBar, ShowsABadgeOnlyForACountAboveZero)
{
    signIn();
    for (const auto& [count, badge] : {std::pair{"", false}, {"0", false}, {"3", true}}) {
        AppConst::NEW_LISTEN_OPEN_COUNT = count;
        // The two counts are always opposites, so a badge that followed the other tab's count
        // would fail. An empty count is treated like "0".
        AppConst::NEW_MOVIE_OPEN_COUNT = badge ? "0" : "1";
        sceneNode("BottomMenu").get<bottom_menu_control>().SetNewIcon();
        EXPECT_EQ(shown("NewVoiceSlide"), badge) << count;
        EXPECT_EQ(shown("NewMovieSlide"), !badge) << count;
    }
}

TEST_F(TabBar, TakesNoTapsFromANewLearner)
{
    signIn();
    // The point is measured once and touched in both rounds. The "N" round proves that it does hit
    // the tab, so staying on the main scene in the "Y" round is down to the flag.
    const QPointF tab = onScreen("btnRanking").mapToScene({100, 80});
    const QString touch = QString("touch %1 %2 \n wait 1 \n").arg(int(tab.x())).arg(int(tab.y()));
    for (const auto& [isNew, scene] : {std::pair{"Y", "5_main"}, {"N", "3_ranking"}}) {
        CommonUtility::SetNewUser(isNew);
        enter("5_main");
        run(touch + "expect scene " + scene);
    }
}

/// The darkest colour drawn inside the node, which for a label is its ink as the eye sees it.
QColor darkestIn(const QImage& picture, const Node& node)
{
    const qreal toPixels = picture.width() / engine::Engine::instance().window().width();
    // Scene units are scaled to picture pixels, then cut to the picture so that the loops read no
    // pixel outside it.
    const QRect rect = QRectF(node.mapRectToScene(node.boundingRect()).topLeft() * toPixels, node.size() * toPixels)
                           .toRect()
                           .intersected(picture.rect());
    // White is also the answer for an empty area, which then fails the contrast check against
    // white instead of passing unnoticed.
    QColor darkest = Qt::white;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (luminance(picture.pixelColor(x, y)) < luminance(darkest))
                darkest = picture.pixelColor(x, y);
        }
    }
    return darkest;
}

TEST_F(TabBar, StaysReadableAndMarksItsLockedTabsForANewLearner)
{
    signIn();
    // A count above zero makes the "new" dot appear, so there is something for the lock to cover.
    AppConst::NEW_LISTEN_OPEN_COUNT = "2";
    const auto rectOf = [](const Node& node) { return node.mapRectToScene(node.boundingRect()); };
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew ? "new learner" : "learner");
        CommonUtility::SetNewUser(isNew ? "Y" : "N");
        enter("5_main");
        // One mark on a tab: its lock covers its "new" dot.
        const Node& dot = onScreen("btnVoice/NewVoiceSlide");
        const Node& lock = sceneNode("btnVoice/Lock");
        // The dot is still shown beneath the lock. It is hidden from the eye only if the lock is
        // shown, lies in front and encloses it completely.
        EXPECT_EQ(lock.isShown() && lock.isInFrontOf(dot) && rectOf(lock).contains(rectOf(dot)), isNew);
        const QImage picture = driver().draw();
        for (const QString tab : {"btnStudy", "btnVoice", "btnMovie", "btnMypage", "btnRanking"}) {
            SCOPED_TRACE(qPrintable(tab));
            const QColor ink = darkestIn(picture, onScreen("BottomMenu/" + tab).get<Label>());
            EXPECT_GE(contrast(ink, Theme::white), 4.5) << qPrintable(ink.name());
            EXPECT_EQ(shown("BottomMenu/" + tab + "/Lock"), isNew && tab != "btnStudy");
        }
        // A contrast of 1 means equal brightness, so a value below 1.5 ties the current tab's ink
        // to the active colour.
        EXPECT_LT(contrast(darkestIn(picture, onScreen("BottomMenu/btnStudy").get<Label>()), Theme::activeTab), 1.5);
    }
}

} // namespace
} // namespace velmora::test
