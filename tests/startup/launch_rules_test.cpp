#include "core/app_const.h"
#include "startup/launch_rules.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(ScreenShape, GivesATallOrAWideOffset)
{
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
    for (const auto& [older, newer] :
         {std::pair{"2.1.10", "2.2.0"}, {"2.1.9", "2.1.10"}, {"2.2.0", "3"}, {"2.2", "2.2.1"}, {"beta", "0.1"}}) {
        EXPECT_LT(compareVersions(older, newer), 0) << older;
        EXPECT_GT(compareVersions(newer, older), 0) << older;
    }
    EXPECT_EQ(compareVersions("2.2", "2.2.0"), 0);
}
