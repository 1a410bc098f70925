/*
 * Checks the login bonus, the coin history and the list of owned items on a signed-in app whose
 * server answers are set by path. Each test drives the screens with short scripts and then reads
 * texts, stored values or the number of requests sent. Those request counts run on through a test,
 * so an unchanged number means that the app reused what it had.
 */
#include "core/account.h"
#include "core/stored_values.h"
#include "main/coins/login_item_control.h"
#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

using Coins = AppTest;

TEST_F(Coins, TheBonusCountsAsReceivedUnlessTheServerSaysOtherwise)
{
    signIn();
    struct Case {
        QByteArray body;
        int status;
        QString message;
    };
    // An answer without a result counts as received, just like "OK"; only the explicit "-1" and
    // the failed request lead to E001.
    for (const auto& [body, status, message] : {Case{R"({"result":"-1"})", 200, "E001"}, Case{"", 500, "E001"},
                                                Case{R"({"result":"OK"})", 200, "M001"}, Case{"{}", 200, "M001"}}) {
        SCOPED_TRACE(body.constData());
        enter("5_main");
        CommonUtility::SetLoginBonusEnable("1");
        http().answer("/item/recieve/login", body, status);
        http().answer("/user/auth/info", "", 500); // so that the flag is not loaded anew
        sceneNode("WindowLoginBonusPopUp").get<login_item_control>().GetLoginItem_Server();
        run("wait 0.5 \n tap btnLoginItem \n wait 0.5 \n expect hidden WindowLoginBonusPopUp");
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr(message));
        // After an error the flag stays "1", so the bonus is still on offer.
        EXPECT_EQ(CommonUtility::GetLoginBonusEnable(), message == "M001" ? "0" : "1");
    }
}

TEST_F(Coins, TheHistoryIsFetchedAgainOnceTheBalanceHasChanged)
{
    signIn();
    // Opens the item box at the given balance and returns all history requests so far, not just
    // those of this visit.
    const auto requestsAtBalance = [this](const QString& coins) {
        CommonUtility::SetUserStatusInfo({{"total_amount", coins}});
        run("tap btnTopMenu \n wait 0.5 \n tap btnItemBox \n wait 0.5 \n back");
        return http().sent("/user/get/yopjonlog").size();
    };
    EXPECT_EQ(requestsAtBalance("1000"), 1);
    EXPECT_EQ(requestsAtBalance("1000"), 1);
    EXPECT_EQ(requestsAtBalance("1005"), 2);
}

TEST_F(Coins, OwnedItemsAreShortenedSummedAndKeptForTenMinutes)
{
    signIn();
    // The first name has 16 characters and is cut to 15 plus dots; the second has exactly 15 and
    // stays whole. The first item's 30 paid and 20 free coins add up to 50, and the second shows
    // that an amount may be empty or absent.
    http().answer("/user/get/items", R"({"result":"OK","data":[
        {"item_name":"0123456789abcdef","use_pay_amount":30,"use_free_amount":20,"create_date":"2024-05-06 07:08:09"},
        {"item_name":"0123456789abcde","use_free_amount":""}]})");
    run("tap btnTopMenu \n wait 0.5 \n tap btnItemBox \n wait 1");
    const auto requestsAfter = [this](const QString& minutes) {
        run("skip " + minutes + "\n tap MyItemTab \n wait 0.5");
        return http().sent("/user/get/items").size();
    };
    EXPECT_EQ(requestsAfter("0"), 1);
    EXPECT_EQ(text("item_name"), "0123456789abcde...");
    EXPECT_EQ(text("item_name#2"), "0123456789abcde");
    EXPECT_EQ(text("coin_quantity"), "50 coins");
    EXPECT_EQ(text("create_date"), "2024/05/06 07:08");

    // Nine minutes after the first look the list is reused; two more make eleven, past the
    // ten-minute limit, and it is fetched again.
    EXPECT_EQ(requestsAfter("9"), 1);
    EXPECT_EQ(requestsAfter("2"), 2);

    // The next account on this device must not be shown the last one's purchases.
    CommonUtility::UserDataClear();
    // No time passes here, so only the clearing of the user data can cause the third request.
    EXPECT_EQ(requestsAfter("0"), 3);
}

} // namespace
} // namespace velmora::test
