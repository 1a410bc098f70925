/*
 * Drives the coin shop through scripted taps and checks what the learner sees, what was sent to
 * the server and what the app keeps. Most tests open the shop in SetUp, set the answer for a path,
 * act, and then count requests or read a popup. Requests add up during a test, so counts are
 * either totals since its start or compared with a number taken just before. The rewarded video
 * tests put a scripted ad service in place before the scene is entered, and call its stored
 * callbacks by hand to choose the order of events.
 */
#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "platform/services.h"
#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

const QString listPath = "/gameitem/get/list", buyPath = "/user/buy/gameitem";
const QString checkPath = "/item/check/reward", claimPath = "/item/recieve/reward";

class ShopTest : public AppTest {
protected:
    void SetUp() override
    {
        signIn();
        openShop();
    }

    // Hides the panel first so that showing it opens it afresh, even when it is already open; the
    // waits let each change take effect.
    void openShop()
    {
        hidePanel("WindowCoinPopUp");
        run("wait 0.1");
        showPanel("WindowCoinPopUp");
        run("wait 0.3");
    }

    // Taps the premium item's price and confirms, then waits for the answer to be handled. The
    // shop must be open.
    void buyPremium() { run("tap CoinItemPremium/cash_amount \n tap WindowBuyItemPopUp/btnOK \n wait 0.3"); }
    void askForVideo() { run("tap btnFreeCoin \n wait 0.3 \n tap WindowOkCancelPopUp/btnOK \n wait 0.3"); }

    // Compares the message with the text of the given id, then closes the popup so that the next
    // step finds the shop uncovered.
    void expectNotice(const QString& id, const QString& popup = "WindowConfirmPopUp")
    {
        EXPECT_EQ(text(popup + "/WindowsMessage"), tr(id));
        run("tap " + popup + "/btnClose");
    }
};

TEST_F(ShopTest, TheListIsKeptForTenMinutes)
{
    // Nine minutes are still within the ten, so neither the tab nor reopening sends a second
    // request.
    run("skip 9 \n tap TabItem \n wait 0.3");
    openShop();
    EXPECT_EQ(http().sent(listPath).size(), 1);

    http().answer(listPath, R"({"result":"NG"})");
    // 9 + 2 = 11 minutes, past the limit: the list is requested again, but the refusal leaves the
    // old rows on show.
    run("skip 2");
    openShop();
    EXPECT_EQ(http().sent(listPath).size(), 2);
    EXPECT_TRUE(shown("GameItemChildObject"));

    // No time is skipped here. The refused answer did not count as a fresh list, so the tab asks
    // again and meets the 500.
    http().answer(listPath, "", 500);
    run("tap TabItem \n wait 0.3 \n expect scene 9_error");
}

TEST_F(ShopTest, OnlyOrdinaryItemsShowASecondPrice)
{
    http().answer(listPath, R"({"result":"OK","data":[
        {"item_seq":5,"cash_amount":80,"cash_amount_sales":120,"remark":"Pass"},
        {"item_seq":997,"cash_amount":50,"cash_amount_sales":60,"remark":"Yours"},
        {"item_seq":903,"cash_amount":30,"cash_amount_sales":40,"remark":"CharacterView3"}]})");
    // Lets the list loaded in SetUp grow too old, or the new answer would never be requested.
    run("skip 11");
    openShop();

    const struct {
        qreal y;
        QString picture, remark, price, secondPrice;
    } expected[] = {
        {-10, "Item/item_package", "(Pass)", "80 coins", "120 coins"},
        {-210, "Item/item_badge", "(Yours)", "50 coins", ""},
        {-410, "Character/shop_CharacterView3", "(Character)", "30 coins", ""},
    };
    const std::vector<Node*> rows = sceneNode("WindowCoinPopUp").findAll("GameItemChildObject");
    // Stops the test on a wrong count, because the loop below indexes the expected rows by
    // position.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows lie 200 apart starting at -10, so the third is at -10 - 2 * 200 = -410.
        EXPECT_EQ(rows[i]->posY(), expected[i].y);
        EXPECT_EQ(rows[i]->child("ItemImage").get<Picture>().picture(), expected[i].picture);
        EXPECT_EQ(rows[i]->child("remark").text(), expected[i].remark);
        EXPECT_EQ(rows[i]->child("cash_amount").text(), expected[i].price);
        // Items 997 and 903 carry a cash_amount_sales of 60 and 40, yet show no second price.
        EXPECT_EQ(rows[i]->child("cash_amount_sales").text(), expected[i].secondPrice);
    }
}

TEST_F(ShopTest, ARefusedPurchaseSaysWhyAndADoubtfulOneLoadsTheUserAgain)
{
    const struct {
        QByteArray answer;
        int status;
        QString message, popup = "WindowConfirmPopUp";
        /// The server may have sold it after all: before, or with an answer that was lost.
        bool doubtful = false;
    } cases[] = {
        {R"({"result":"-1"})", 200, "E013", "WindowConfirmPopUp", true},
        {R"({"result":"-2"})", 200, "E014", "WindowCoinRemainErrorPopUp"},
        {R"({"result":"-9"})", 200, "E001"},
        {R"({"result":"OK"})", 500, "E001", "WindowConfirmPopUp", true},
        {"", 0, "E001", "WindowConfirmPopUp", true},
    };
    for (const auto& c : cases) {
        // Counted anew for each case, as the doubtful cases before it have already added loads.
        const size_t userLoads = http().sent("/user/auth/info").size();
        http().answer(buyPath, c.answer, c.status);
        buyPremium();
        expectNotice(c.message, c.popup);
        EXPECT_EQ(http().sent("/user/auth/info").size(), userLoads + (c.doubtful ? 1 : 0)) << c.answer.data();
    }
}

TEST_F(ShopTest, APurchaseMakesEveryListThatItMayOpenStale)
{
    using namespace Server_Data_Collection;
    const auto caches = {&Stage_Server_Data_Cache, &SlideVoice_Server_Data_Cache, &MovieData_Server_Data_Cache};
    const auto stamps = {&AppConst::SERVER_LAST_GETTIME_MY_ITEM, &AppConst::SERVER_LAST_GETTIME_USERPROFILE_LIST};
    // One row under the key and a current time stamp make everything fresh, so the staleness found
    // below comes from the purchase.
    for (KeyedCache* cache : caches)
        cache->SetDataCache("2", {Row()});
    for (QDateTime* stamp : stamps)
        *stamp = engine::now();

    buyPremium();
    EXPECT_EQ(CommonUtility::GetSubscription(), "Y");
    for (const KeyedCache* cache : caches)
        EXPECT_TRUE(cache->IsNeedDataFromServer("2"));
    for (const QDateTime* stamp : stamps)
        EXPECT_TRUE(isOlderThan(*stamp, AppConst::SERVER_IDLE_MMINITUES));
}

TEST_F(ShopTest, AReviewBuildOffersAnAccountBeforeThePurchase)
{
    CommonUtility::SetReviewVresion("Y");
    run("tap CoinItemPremium/cash_amount");
    // Closing the offer of an account does not cancel the purchase: its popup can still be
    // confirmed on the next line.
    expectNotice("Q023", "WindowOkCancelPopUp");
    run("tap WindowBuyItemPopUp/btnOK \n wait 0.3");
    EXPECT_EQ(http().sent(buyPath).at(0).text("item_seq"), "777");
    expectNotice("M007");

    run("tap btnNoAds \n wait 0.3 \n tap WindowOkCancelPopUp/btnOK \n expect shown WindowSSOLoginPopUp");
    EXPECT_THAT(events("analytics"), testing::Contains("enter_ad_remove"));
}

TEST_F(ShopTest, AVideoClosedEarlyEarnsNothing)
{
    askForVideo();
    // Closes the video after one second, then waits long enough for a late claim to show up.
    run("wait 1 \n tap btnAdClose \n wait 5");
    EXPECT_TRUE(http().sent(claimPath).empty());
}

TEST_F(ShopTest, ARewardIsClaimedOnceWhenItsVideoHasClosed)
{
    http().answer(checkPath, R"({"result":"NG"})");
    askForVideo();
    // When the check is refused, the learner gets the notice instead of a video.
    expectNotice("E001");

    http().answer(checkPath, R"({"result":"OK"})");
    http().answer(claimPath, "", 500);
    askForVideo();
    run("wait 4");
    // The video has run for four seconds but is still open, so nothing may be claimed yet.
    EXPECT_TRUE(http().sent(claimPath).empty());
    run("tap btnAdClose \n wait 2");
    // The claim fails with status 500 and is not repeated by itself; the learner is told instead.
    EXPECT_EQ(http().sent(claimPath).size(), 1);
    expectNotice("E001");
}

/// Hands out rewarded videos whose fate the test decides.
struct ScriptedAds : platform::Ads {
    // Hands its callbacks to the service, which keeps only the latest of each. It holds the
    // service by reference, so the service must outlive it.
    struct Video : platform::FullScreenAd {
        explicit Video(ScriptedAds& service) : ads(service) {}
        QString responseInfo() const override { return {}; }
        void setListener(platform::AdListener listener) override { ads.report = std::move(listener); }
        bool canShow() const override { return !ads.expired; }
        // Shows nothing and only stores the callback; the reward is earned when the test calls it.
        void show(std::function<void()> rewarded) override { ads.reward = std::move(rewarded); }
        ScriptedAds& ads;
    };

    void initialize() override {}
    std::unique_ptr<platform::BannerAd> createBanner(const QString&, platform::AdListener) override { return {}; }
    void loadInterstitial(const QString&, Loaded) override {}
    // Leaves the request open until the test answers it, with a video through deliver() or with a
    // failure.
    void loadRewarded(const QString&, Loaded loaded) override { requests.push_back(std::move(loaded)); }
    // Answers the latest request, so at least one must have been made.
    void deliver() { requests.back()(std::make_unique<Video>(*this), {}); }

    std::vector<Loaded> requests;
    platform::AdListener report;
    std::function<void()> reward;
    // Applies to every video of the service, including those already delivered.
    bool expired = false;
};

class RewardedVideoTest : public ShopTest {
protected:
    // Does not call the SetUp of ShopTest, which would open the shop before the scripted service
    // is in place.
    void SetUp() override
    {
        signIn();
        platform::services().ads = ads;
        enter("5_main");
        openShop();
    }

    const std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
};

TEST_F(RewardedVideoTest, WithoutAVideoThatCanShowTheLearnerIsToldAndAnotherIsRequested)
{
    // The load fails with a message, the load brings neither video nor message, or a delivered
    // video can no longer be shown. The last one stays in force through expired, so it has to come
    // last.
    const std::function<void()> mishaps[] = {
        [this] { ads->requests.back()(nullptr, "No fill."); },
        [this] { ads->requests.back()(nullptr, {}); },
        [this] {
            ads->deliver();
            ads->expired = true;
        },
    };
    for (const auto& mishap : mishaps) {
        const size_t requested = ads->requests.size();
        mishap();
        askForVideo();
        expectNotice("E015");
        // Exactly one new request follows each failed attempt, and it is the one that the next
        // mishap answers.
        EXPECT_EQ(ads->requests.size(), requested + 1);
    }
}

TEST_F(RewardedVideoTest, AVideoThatFailsToOpenGivesTheMusicBackAndEarnsNothing)
{
    ads->deliver();
    askForVideo();
    // Reads off the sounds heard so far, so that the check below sees only what follows the
    // failure.
    events("sound");
    ads->report({platform::AdEvent::Kind::OpenFailed, "No window."});
    run("wait 0.3");
    EXPECT_THAT(events("sound"), testing::ElementsAre("Sound/main_sound"));

    // The failed video is not offered again, and no other has been delivered, so the learner is
    // told that there is none.
    askForVideo();
    expectNotice("E015");
    EXPECT_TRUE(http().sent(claimPath).empty());
}

TEST_F(RewardedVideoTest, ARewardThatComesAfterTheEndIsStillClaimedOnce)
{
    using enum platform::AdEvent::Kind;
    ads->deliver();
    askForVideo();
    ads->report({Clicked});
    // Closed arrives before the reward here, the reverse of the usual order; the claim must wait
    // for the reward and still go out once.
    ads->report({Closed});
    run("wait 0.3");
    ads->reward();
    run("wait 1");
    EXPECT_EQ(http().sent(claimPath).size(), 1);
    EXPECT_EQ(text("Balance"), "1,001");
}

TEST_F(ShopTest, TheCoinShortageLeadsToAWorkingShopInEverySceneThatSpendsCoins)
{
    AppConst::USER_NAME_CHANGE_POPUP = "N";
    CommonUtility::SetEnterLevelInfo(Server_Data_Collection::Level_Server_Data_Cache.at(0).toJson());
    http().answer(buyPath, R"({"result":"OK"})");
    for (const char* scene : {"5_main", "6_study", "4_mypage", "2_question"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        // Each popup must exist exactly once per scene: a missing one breaks the path from
        // shortage to purchase, and a second one would share its name.
        for (const char* popup : {"WindowCoinPopUp", "WindowBuyItemPopUp", "WindowCoinRemainErrorPopUp",
                                  "WindowFreeCoinPopUp", "WindowSSOLoginPopUp"})
            EXPECT_EQ(engine::Engine::instance().scene()->findAll(popup).size(), 1) << popup;

        showCoinShortage();
        run("wait 0.1 \n tap WindowCoinRemainErrorPopUp/btnOK \n wait 0.5");
        buyPremium();
        expectNotice("M007");
        // Going back must close the shop only and leave the learner in the scene where the coins
        // ran short.
        run(QString("back \n wait 0.3 \n expect hidden WindowCoinPopUp \n expect scene ") + scene);
    }
}

} // namespace
} // namespace velmora::test
