/*
 * Configures the app for one edition after another and checks the addresses, texts and identifiers
 * that AppConst then gives out. The first part of the application id selects the edition, and a
 * new configure call replaces the values of the previous one.
 */
#include "core/app_const.h"

#include "core/core_test.h"

using namespace velmora;
using namespace velmora::AppConst;

using Edition = test::CoreTest;

TEST_F(Edition, EachOneIsFullyConfiguredAndAnUnknownOneNotAtAll)
{
    using namespace AdmonIDControl;
    for (const QString edition : {"jp", "vn", "en", "xx"}) {
        configure(edition + ".brenvox.velmora");
        int place = 0;
        // Comparing with equality tests both directions: a known edition must fill each getter,
        // and "xx" must empty them all although "en" was configured just before. The counter names
        // the failing getter by its position, starting at 0.
        for (const auto getter : {GetAppServerURL, GetImageServerURL, GetLanguageResource, GetLanguageFileName,
                                  GetAppleBuilderId, GetCSEMail, GetWebClinetID, GetPage1, GetPage3, GetPage4, GetPage5,
                                  GetPage6, GetPage7, GetShareMessageTitle, GetShareMessage, GetAppID,
                                  GetAdUnitIdBanner, GetAdUnitIdInterstitial, GetAdUnitIdRewardVideo})
            EXPECT_EQ(getter().isEmpty(), edition == "xx") << qPrintable(edition) << ", getter " << place++;
    }
}

TEST_F(Edition, RunModeAndOverrideChooseTheHosts)
{
    configure("en.brenvox.velmora");
    EXPECT_TRUE(GetAppServerURL().startsWith("https://"));
    RUN_MODE = "1";
    EXPECT_TRUE(GetAppServerURL().startsWith("http://"));

    // An address given here replaces both hosts. Its trailing slash is dropped, so a path that
    // starts with a slash can be appended directly.
    configure("en.brenvox.velmora", "http://127.0.0.1:9/");
    EXPECT_EQ(GetAppServerURL(), "http://127.0.0.1:9");
    EXPECT_EQ(GetImageServerURL(), "http://127.0.0.1:9/content/");
}

TEST_F(Edition, ShareMessageEndsWithBothStoreLinks)
{
    configure("jp.brenvox.velmora");
    const QStringList lines = GetShareMessage().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[4], "・Google　Play:");
    EXPECT_TRUE(lines[5].endsWith("/store/apps/details?id=jp.brenvox.velmora"));
    EXPECT_TRUE(lines[8].endsWith("/app/id" + GetAppleBuilderId()));
}
