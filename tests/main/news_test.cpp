/*
 * Tests the news list and its detail view, starting with the list already open and its first page
 * loaded. Server answers are replaced for a while to make a request fail and then restored, and
 * the requests sent show what the app asked for again.
 */
#include "support/app_test.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;

class News : public AppTest {
    void SetUp() override
    {
        signIn();
        run("tap btnNews \n wait 1");
    }
};

TEST_F(News, AFailedPageIsAskedForAgain)
{
    http().answer("/news/get/list", "", 500);
    run("tap btnMore \n wait 1");
    http().restore("/news/get/list");
    run("tap btnMore \n wait 1");

    QStringList pages;
    for (const Row& request : http().sent("/news/get/list"))
        pages << request.text("paging");
    // The failed request for page 1 must not advance the counter, otherwise the next tap would ask
    // for page 2 and leave a gap in the list.
    EXPECT_THAT(pages, ElementsAre("0", "1", "1"));
    EXPECT_EQ(sceneNode("NewsListView").findAll("NewsRow").size(), 8);
}

TEST_F(News, AnItemCountsAsLoadedOnlyOnceItHasArrived)
{
    // Another item is loaded first, so that a stale one could be noticed when the second row
    // fails.
    run("tap NewsRow#1 \n wait 1 \n back");
    for (const char* failure : {R"({"result":"-1"})", R"({"result":"OK","data":[]})"}) {
        http().answer("/news/get/info", failure);
        run("tap NewsRow#2 \n wait 1 \n expect hidden NewsDetailView");
    }
    http().restore("/news/get/info");
    run("tap NewsRow#2 \n wait 1 \n back \n tap NewsRow#2 \n wait 1");
    EXPECT_EQ(text("NewsDetailView/NewsTitle"), "Hangul Week has begun");
    // One request for the first row, two failed and one successful for the second; opening it once
    // more needs none.
    EXPECT_EQ(http().sent("/news/get/info").size(), 4);
}

TEST_F(News, OnlyAFullWebAddressIsALink)
{
    for (const auto& [contents, links] : {std::pair{"https://example.com/a?b=c", 1}, {"www.example.com/a?b=c", 0}}) {
        enter("5_main");
        http().answer("/news/get/info",
                      R"({"result":"OK","data":[{"news_contents":")" + QByteArray(contents) + "\"}]}");
        run("tap TickerText \n wait 1 \n tap NewsContents");
        // The list holds the address as often as links says: once for the full address, and not at
        // all for the one without a scheme.
        EXPECT_EQ(events("url"), QStringList(links, contents));
    }
}

} // namespace
} // namespace velmora::test
