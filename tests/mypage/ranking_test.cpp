/*
 * Checks the ranking scene tab by tab: how values are written, which medals are drawn and when a
 * list is fetched again. The first test works on rankingTabs() directly, the others tap a tab and
 * read the rows. Requests are counted per path, because a kept answer and a fresh one look the
 * same on the screen.
 */
#include "core/app_const.h"
#include "core/caches.h"
#include "mypage/ranking/ranking_tabs.h"
#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

const QString stagePath = "/rangking/get/stage";

class RankingTest : public AppTest {
protected:
    void SetUp() override
    {
        signIn();
        enter("3_ranking");
    }

    // Tabs are numbered from 1 here, while rankingTabs() is indexed from 0.
    void openTab(int number) { run(QString("tap RangkingButton%1 \n wait 0.5").arg(number)); }

    /// "" when the row shows none.
    static QString medalOf(Node& row)
    {
        Node& medal = row.child("MedalImage");
        return medal.isShown() ? medal.get<Picture>().picture() : QString();
    }
    static std::vector<Node*> rows() { return sceneNode("RangkingParent").childNodes(); }
};

TEST_F(RankingTest, ListedValuesStopAtAHundredAndOwnOnesDoNot)
{
    // 50 of 40 stages is 125%: a listed value is cut to 100.0%, the own one is not. A total of 0
    // gives 0% instead of a division by zero.
    const struct {
        size_t tab;
        int total;
        const char *value, *listed, *own;
    } cases[] = {
        {0, 40, "50", "100.0%", "125%"},    {0, 3, "1", "33.3%", "33%"}, {0, 0, "5", "0.0%", "0%"},
        {1, 3, "12", "12 days", "12 days"}, {3, 4, "2", "25.0%", "25%"}, {4, 3, "12345.6", "12,346 pt", "12,346 pt"},
        {6, 3, "", "0 pt", "0 pt"},
    };
    // The comma in "12,346 pt" comes from the locale, so it is fixed here.
    QLocale::setDefault(QLocale("en_US"));
    for (const auto& c : cases) {
        const RankingTab& tab = rankingTabs()[c.tab];
        AppConst::TOTAL_STATGE_COUNT = c.total;
        // Twice the stage total, so the two cannot be mixed up: on tab index 3, 2 of 8 gives 25%,
        // where the stage total would give 50%.
        AppConst::TOTAL_SPEAK_COUNT = 2 * c.total;
        *tab.myValue = c.value;
        EXPECT_EQ(tab.valueText({{"complete_count", c.value}, {"study_point", c.value}}), c.listed);
        EXPECT_EQ(tab.myValueText(), c.own);
    }
}

TEST_F(RankingTest, MedalsFollowTheRankAndTheTab)
{
    // The value "2" is the learner's own rank. The second row has a badge text but no badge flag,
    // so its badge must stay hidden; the first has the flag and no text, and shows the standard
    // one.
    const QByteArray answer = R"({"result":"OK","value":"2","data":[
        {"rank":3,"badge_have_yn":"Y","badge_text":""},{"rank":4,"badge_text":"Unworn"},{"rank":250}]})";
    http().answer(stagePath, answer);
    http().answer("/studypoint/get/ranking", answer);
    Node& mine = sceneNode("MyRangkingItem");
    EXPECT_FALSE(mine.isShown());

    openTab(1);
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(medalOf(*rows()[0]), "Character/Medal3");
    EXPECT_EQ(medalOf(*rows()[1]), "Character/Pride");
    EXPECT_EQ(medalOf(*rows()[2]), "Character/Pride");
    EXPECT_EQ(medalOf(mine), "Character/Medal2");
    EXPECT_EQ(text("RangkingParent/BadgeImage"), tr("083"));
    EXPECT_FALSE(rows()[1]->child("BadgeImage").isShown());

    openTab(2);
    EXPECT_EQ(medalOf(mine), "") << "the own row has no ribbon";

    // Set before the tabs are opened: with every stage done, the own row wears the crown on tab 4
    // but nothing on tab 5.
    AppConst::STAGE_COMPLETE_COUNT = QString::number(AppConst::TOTAL_STATGE_COUNT);
    openTab(5);
    EXPECT_EQ(medalOf(*rows()[0]), "");
    EXPECT_EQ(medalOf(mine), "");
    openTab(4);
    EXPECT_EQ(medalOf(mine), "Character/crown");
}

TEST_F(RankingTest, ATabIsFetchedAgainOnlyWhenOldOrAfterAStage)
{
    openTab(1);
    openTab(6);
    // 590 minutes are not yet enough to make a list old. The 11 below bring tab 6 to 601, and it
    // is fetched again.
    run("skip 590");
    openTab(1);
    ASSERT_EQ(http().sent(stagePath).size(), 1);
    EXPECT_THAT(http().sent(stagePath)[0].toJson().toStdString(),
                testing::StartsWith(R"({"user_seq":1001,"rangking_data":"0","access_token":)"));

    // Clearing a stage makes the list old at once, whatever its age.
    CommonUtility::SetStageClearServerTimeClear("1");
    openTab(1);
    EXPECT_EQ(http().sent(stagePath).size(), 2);

    run("skip 11");
    openTab(6);
    const Rows points = http().sent("/studypoint/get/ranking");
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1].text("ranking_period"), "week");
}

TEST_F(RankingTest, AnAnswerForATabAlreadyLeftIsKeptButNotDrawn)
{
    // No wait between the taps, so the first answer arrives when its tab has already been left.
    run("tap RangkingButton1 \n tap RangkingButton3 \n wait 1");
    EXPECT_TRUE(shown("VipRangkingDetail"));
    EXPECT_FALSE(shown("LoadingView"));

    openTab(1);
    EXPECT_TRUE(shown("RangkingDetail"));
    // Still one request: the late answer was kept and is used now.
    EXPECT_EQ(http().sent(stagePath).size(), 1);
}

TEST_F(RankingTest, RefusedEmptyAndFailedAnswers)
{
    http().answer(stagePath, R"({"result":"NG"})");
    openTab(1);
    EXPECT_FALSE(shown("LoadingView"));
    EXPECT_TRUE(rows().empty()) << "the VIPs must not pass for this ranking";

    const QString rank = AppConst::MyRangking1;
    http().answer(stagePath, R"({"result":"OK","value":"7","data":[]})");
    openTab(1);
    // The refused answer was not kept, so the tab asks again.
    EXPECT_EQ(http().sent(stagePath).size(), 2);
    EXPECT_TRUE(shown("NodataFound"));
    // An empty list must not change the learner's rank, even though the answer carries a 7.
    EXPECT_EQ(text("MyRangkingItem/rangking"), rank);

    http().answer("/rangking/get/speak", "", 503);
    openTab(4);
    run("expect scene 9_error");
}

} // namespace
} // namespace velmora::test
