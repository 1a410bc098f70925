/*
 * Tests what coins buy and how they are earned, on a server started anew in each test with its own
 * starting balance. Purchases are checked three ways: by the right they give, by the balance and
 * by the coin log. The server's clock is moved to the edges of a subscription and of a day.
 */
#include "harness.h"

namespace devserver::test {
namespace {

std::string buy(Learner& learner, Id item)
{
    return learner.result("/user/buy/gameitem", {{"item_seq", std::to_string(item)}});
}

TEST(Coins, ANewAccountCanBuyOneOfEachKindAndGetsItsRight)
{
    Server server;
    Learner learner(server);
    // The cases share one account, so its starting coins must cover them all, and each right must
    // still be missing when its turn comes.
    const struct {
        Id item;
        std::function<bool()> hasRight;
    } cases[] = {
        {1000, [&] { return learner.status()["IsBuyAdmobHidden"] == "Y"; }},
        {997, [&] { return learner.status()["badge_have_yn"] == "Y"; }},
        {904,
         [&] {
             // This check is itself an edit: picture 4 is refused until its item is bought.
             return learner.result("/user/udpate/info", {{"user_profile", "4"}}) == "OK";
         }},
        {sample::stageItem, [&] { return learner.stage(sample::stageForSale)["stage_enable"] == "1"; }},
        {996, [&] { return learner.stage(8)["IsBuyStageItem"] == true; }},
        {777, [&] { return learner.status()["subscription_yn"] == "Y"; }},
    };
    for (const auto& [item, hasRight] : cases) {
        SCOPED_TRACE(item);
        const int before = learner.coins();
        EXPECT_FALSE(hasRight());
        EXPECT_EQ(buy(learner, item), "OK");
        EXPECT_TRUE(hasRight());
        EXPECT_EQ(buy(learner, item), "-1");

        // The newest purchase comes first in the list. The balance is read after the refused
        // second purchase, so that one must have cost nothing.
        const int price = learner.data("/user/get/items")[0]["use_free_amount"];
        EXPECT_GT(price, 0);
        EXPECT_EQ(learner.coins(), before - price);
        EXPECT_EQ(learner.data("/user/get/yopjonlog")[0]["change_amount"], -price);
    }

    // Thirty days after the start at noon on 4 January, the subscription ends at that very second.
    server.now = "20900203115959";
    EXPECT_EQ(learner.status()["subscription_yn"], "Y");
    server.now = "20900203120000";
    EXPECT_EQ(learner.status()["subscription_yn"], "N");
}

TEST(Coins, TheLastCoinCanBeSpentButNoMore)
{
    Server server({"--set", "start_coins=30"});
    Learner learner(server);
    // 997 costs more than the 30 coins; the stage item costs exactly 30 and leaves 0.
    EXPECT_EQ(buy(learner, 997), "-2");
    EXPECT_EQ(buy(learner, 12345), "NOT_FOUND");
    EXPECT_EQ(buy(learner, sample::stageItem), "OK");
    EXPECT_EQ(learner.coins(), 0);
}

TEST(Coins, BonusAndRewardsAreLimitedPerDay)
{
    Server server({"--set", "start_coins=0", "--set", "reward_max_count=2", "--set", "reward_coins=100"});
    Learner learner(server);
    // One second apart but on two dates, so the limits follow the calendar day and not a span of
    // 24 hours.
    for (const char* now : {"20900104235959", "20900105000000"}) {
        server.now = now;
        const int before = learner.coins();
        EXPECT_EQ(learner.status()["IsLoginItem"], "1");
        const int bonus = learner.data("/item/get/login").at(0)["item_amount"];
        EXPECT_EQ(learner.post("/item/recieve/login")["status"], 200);
        EXPECT_NE(learner.post("/item/recieve/login")["status"], 200);
        EXPECT_EQ(learner.status()["IsLoginItem"], "0");

        // The request asks for 50, but two rewards add 200: the server pays its own 100 each.
        for (const char* expected : {"OK", "OK", "-1"})
            EXPECT_EQ(learner.result("/item/recieve/reward", {{"item_count", "50"}}), expected);
        EXPECT_EQ(learner.data("/item/check/reward")[0]["today_reward_count"], 2);
        EXPECT_EQ(learner.coins(), before + bonus + 200);
    }
}

} // namespace
} // namespace devserver::test
