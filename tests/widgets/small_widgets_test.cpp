/*
 * Checks the arithmetic and timing of the small widgets on the bench scene: where dots lie, how
 * far movers get in a frame, when blinkers switch and where a snapping list stops. Time passes
 * only as the test driver runs frames or waits, so positions are compared after a chosen span,
 * with a tolerance where frames add up.
 */
#include "widgets/bench.h"
#include "widgets/blinkers.h"
#include "widgets/movers.h"
#include "widgets/page_dots.h"

namespace velmora::test {
namespace {

using Widgets = Bench;

TEST_F(Widgets, DotsAreCentredAndWhiteUpToTheCurrentPage)
{
    // Dots lie 35 apart around zero: five span -70 to 70, and two sit at -17.5 and 17.5. A star
    // marks a white dot. A current page past the end whitens them all, and a total of zero or less
    // makes none.
    const std::tuple<int, int, QString> cases[] = {
        {5, 2, "-70* -35* 0 35 70"}, {2, 0, "-17.5 17.5"}, {2, 9, "-17.5* 17.5*"}, {0, 0, ""}, {-1, 1, ""}};
    for (const auto& [total, current, expected] : cases) {
        sceneNode("PageSlider").get<slide_page_control>().SetSlide_Paging(total, current);
        QStringList dots;
        for (const Node* dot : sceneNode("Dots").childNodes())
            dots << QString::number(dot->posX()) + (dot->color() == Theme::white ? "*" : "");
        EXPECT_EQ(dots.join(' '), expected);
    }
}

TEST_F(Widgets, MoversEaseAtTheirOwnPaceAndStopJustShortOfTheTarget)
{
    auto& across = sceneNode("Across").get<swipe_move_horizontal>();
    auto& down = sceneNode("Down").get<swipe_move_vertical>();
    across.moveTo({2400, 0});
    down.moveTo({0, -2400});
    // One frame of 1/60 s covers 200 of 2400 across, a twelfth, and 400 of 2400 down, a sixth.
    // That is 5 and 10 times the remaining distance per second.
    driver().engine().runFrame(1.0 / 60);
    EXPECT_NEAR(across.node().posX(), 200, 0.01);
    EXPECT_NEAR(down.node().posY(), -400, 0.01);

    run("wait 2");
    EXPECT_FALSE(across.movestart || down.movestart);
    // Each step is a share of what remains, so the target is only approached. Both movers stop
    // with 4 to 5 units left.
    EXPECT_NEAR(across.node().posX(), 2395.5, 0.5);
    EXPECT_NEAR(down.node().posY(), -2395.5, 0.5);

    across.moveTo({0, 0});
    driver().engine().runFrame(1); // a stalled frame must not overshoot
    EXPECT_EQ(across.node().posX(), 0);
}

TEST_F(Widgets, BlinkersKeepTheirPeriods)
{
    const auto watch = [this](const QString& name, double period) {
        QString seen;
        // Half a period of delay puts each look in the middle of a phase, away from the moment of
        // switching, where a frame more or less would change the result.
        driver().wait(period / 2);
        for (int look = 0; look < 4; ++look, driver().wait(period))
            seen += sceneNode(name).isShown() ? '#' : '.';
        return seen;
    };
    EXPECT_EQ(watch("Blinker", 0.5), "####");
    sceneNode("Blinker").get<BlinkEffect>().isBlinkStart = true;
    EXPECT_EQ(watch("Blinker", 0.5), "#.#.");
    sceneNode("Caption").get<text_blink_effect>().DisplayStart();
    EXPECT_EQ(watch("Caption", 0.3), "#.#.");
}

TEST_F(Widgets, ASwimmerStartsByItsNumberAndTurnsAtTheEdge)
{
    run("wait 2");
    EXPECT_NEAR(sceneNode("SeaSwimmer2").posX(), 470, 2);
    EXPECT_NEAR(sceneNode("SeaSwimmer3").posX(), -40, 2);
}

TEST_F(Widgets, ASnappingListComesToRestOnAPage)
{
    // Four pages rest at 0, 1/3, 2/3 and 1. Here 0.5 * 3 = 1.5 rounds up to page 2, while 0.49 * 3
    // = 1.47 rounds down to page 1. Positions past the end are held at 1, and a single page rests
    // at 0.
    EXPECT_DOUBLE_EQ(ScrollRectSnap::snap(0.5, 4), 2.0 / 3);
    EXPECT_DOUBLE_EQ(ScrollRectSnap::snap(0.49, 4), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ScrollRectSnap::snap(1.4, 4), 1);
    EXPECT_DOUBLE_EQ(ScrollRectSnap::snap(0.9, 1), 0);

    run("swipe up Pages \n wait 3");
    // The vertical position is 1 at the top and falls on the way down, so 2/3 is one page down.
    EXPECT_NEAR(sceneNode("Pages").get<ScrollView>().normalizedPosition().y(), 2.0 / 3, 0.001);
}

} // namespace
} // namespace velmora::test
