/*
 * Holds three start-up rules to tables of inputs and results. The version comparison and the
 * release verdict answer by return value, while the screen measurement leaves its two offsets in
 * AppConst, where they are read after each call.
 */
#include "core/app_const.h"
#include "startup/launch_rules.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(ScreenShape, GivesATallOrAWideOffset)
{
    // At width 1080, height 2160 gives a tall offset of 96 and height 2000 a wide one of -22.5.
    // The 1920 row also shows that a call overwrites the 96 left before it with 0.
    const struct {
        QSize screen;
        double safeHeight, tall, wide;
    } cases[] = {
        {{1080, 2340}, 2250, 161.54, 0}, {{1080, 2160}, 2160, 96, 0},    {{1080, 1920}, 1920, 0, 0},
        {{1536, 2048}, 2048, 0, 192},    {{1080, 2000}, 2000, 0, -22.5},
    };
    for (const auto& c : cases) {
        measureScreenShape(c.screen, c.safeHeight);
        EXPECT_NEAR(AppConst::newPlusPosition, c.tall, 0.01) << c.screen.height();
        EXPECT_NEAR(AppConst::newExtendPosition, c.wide, 0.01) << c.screen.height();
    }
}

TEST(Versions, CompareNumberByNumber)
{
    // As text "2.1.10" would sort before "2.1.9"; number by number, 10 follows 9.
    for (const auto& [older, newer] :
         {std::pair{"2.1.10", "2.2.0"}, {"2.1.9", "2.1.10"}, {"2.2.0", "3"}, {"2.2", "2.2.1"}, {"beta", "0.1"}}) {
        EXPECT_LT(compareVersions(older, newer), 0) << older;
        EXPECT_GT(compareVersions(newer, older), 0) << older;
    }
    // A missing part counts as 0.
    EXPECT_EQ(compareVersions("2.2", "2.2.0"), 0);
}

TEST(Release, IsJudgedWithoutActing)
{
    using enum ReleaseVerdict::Update;
    // Against 2.2.0, a forced 2.3.0 closes the road, but the same flag on the older 2.1.0 leaves
    // it open and under review.
    const struct {
        const char *released, *forced, *maintenance;
        ReleaseVerdict::Update update;
        bool underReview, closes;
    } cases[] = {
        {"2.2.0", "N", "N", None, false, false},  {"2.3.0", "N", "N", Offered, false, false},
        {"2.3.0", "Y", "N", Forced, false, true}, {"2.1.0", "Y", "N", None, true, false},
        {"2.2.0", "N", "Y", None, false, true},   {"2.3.0", "N", "Y", Offered, false, true},
    };
    for (const auto& c : cases) {
        const Row appInfo{{"version", c.released}, {"force_update_yn", c.forced}, {"maintenance_yn", c.maintenance}};
        const ReleaseVerdict verdict = judgeRelease(appInfo, "2.2.0");
        EXPECT_EQ(verdict.update, c.update) << c.released << c.forced << c.maintenance;
        EXPECT_EQ(verdict.underReview, c.underReview) << c.released;
        EXPECT_EQ(verdict.closesTheRoad(), c.closes) << c.released << c.forced << c.maintenance;
    }
}
