/*
 * Checks how the user's status, the account key and foreground time drive the stored values the
 * app reads back. The tests put state in place through CommonUtility setters, AppConst fields or
 * an answer prepared for one server path, and then look at the getters, the current scene or the
 * requests that went out. Because these values are global, the order of steps inside a test
 * matters: a later check often relies on what an earlier step left behind.
 */
#include "core/app_const.h"
#include "core/common_utility.h"
#include "core/language_text.h"
#include "core/self_check_control.h"

#include "core/core_test.h"

using namespace velmora;
using namespace velmora::CommonUtility;

using Account = test::CoreTest;

TEST_F(Account, RightsFollowFromTheUserStatus)
{
    SetAppStatusInfo(Row{{"total_stage_count", "50"}});
    LanguageText::SetLanguage();
    const Row ordinary = Row::parse(R"({"CompleteStageCount":12,"UserStudyPointRanking_D":5,"badge_have_yn":"N",
                                        "UserStudyPointRanking_W":8,"UserStudyPointRanking_M":4})");
    const struct {
        const char *field, *value, *ticketAdsBadge;
    } cases[] = {
        {"subscription_yn", "N", "NNN"},         {"subscription_yn", "Y", "YYY"},
        {"UserStudyPointRanking_W", "3", "YNN"}, {"UserStudyPointRanking_D", "0", "YNN"},
        {"CompleteStageCount", "50", "YNN"},     {"IsBuyAdmobHidden", "Y", "NYN"},
        {"badge_have_yn", "Y", "NNY"},
    };
    // Each case changes one field of a row that grants nothing, then reads ticket, ads and badge
    // as one three-letter string. A weekly rank of 3 gives "YNN" where the ordinary 8 gives "NNN",
    // and 50 completed stages reach the total_stage_count set above where 12 do not.
    for (const auto& c : cases) {
        SetUserStatusInfo(Row(ordinary).set(c.field, c.value));
        EXPECT_EQ(GetQuestionFreeTicket() + GetAdmobHidden() + AppConst::BADGE_HAVE_YN, c.ticketAdsBadge) << c.field;
    }
    EXPECT_EQ(AppConst::BADGE_TEXT, "Mentor");
    EXPECT_EQ(AppConst::USER_NAME_CHANGE_POPUP, "Y");
}

TEST_F(Account, AdoptingAnotherAccountLeavesNothingOfTheOldOne)
{
    // The row stored here has to vanish with the old account although UserMigrationDataClear is
    // not told of this variable: the wrapper type alone ties a value to the account.
    static WipedWithAccount<Rows> ownedItems;
    ownedItems->emplace_back();
    SetUserGameKey("old");
    SetBGMOff("Y");
    SetLevelDataCache({Row()});
    Server_Data_Collection::Stage_Server_Data_Cache.SetDataCache("1", {Row()});
    // Both times are set to now, so only a reset can make them older than 600 in the checks at the
    // end.
    AppConst::SERVER_LAST_GETTIME_RANGKING7 = AppConst::SERVER_LAST_GETTIME_MY_ITEM = engine::now();
    const QString recording = writeCacheFile("audio/mine.wav", "sound");

    // An empty key is refused, and so is a number that is empty, zero or not numeric. The old key
    // must still be there after all four calls.
    for (const auto& [key, number] : {std::pair{"", "40"}, {"new", ""}, {"new", "0"}, {"new", "x"}})
        EXPECT_FALSE(UserMigrationDataClear(key, number));
    EXPECT_EQ(GetUserGameKey(), "old");

    EXPECT_TRUE(UserMigrationDataClear("new", "40"));
    EXPECT_EQ(GetUserGameKey(), "new");
    EXPECT_EQ(GetUserSeq(), 40);
    EXPECT_EQ(GetBGMOff(), "");
    EXPECT_TRUE(ownedItems->empty());
    EXPECT_TRUE(IsNeedLevelDataFromServer());
    EXPECT_TRUE(Server_Data_Collection::Stage_Server_Data_Cache.GetDataFromCache("1").empty());
    EXPECT_TRUE(isOlderThan(AppConst::SERVER_LAST_GETTIME_RANGKING7, 600));
    EXPECT_TRUE(isOlderThan(AppConst::SERVER_LAST_GETTIME_MY_ITEM, 600));
    EXPECT_FALSE(QFile::exists(recording));
}

TEST_F(Account, AReloadCallsBackOnlyWithAUserAndRestartsOnlyWithoutOne)
{
    auto& selfCheck = add<self_check_control>();
    const struct {
        int status;
        const char* body;
        bool calledBack, restarted;
    } cases[] = {
        {200, R"({"access_token":"fresh","data":[{"total_amount":70}]})", true, false},
        {500, "{}", false, false},
        {200, "<html>Sign in to this Wi-Fi</html>", false, false},
        {200, R"({"data":[{"total_am)", false, false},
        {200, R"({"result":"OK"})", false, false},
        {200, R"({"result":"OK","data":""})", false, false},
        {200, R"({"result":"OK","data":[7]})", false, false},
        {200, R"({"result":"OK","data":[]})", false, true},
    };
    // The order of the cases matters. The first answer supplies the token "fresh" and 70 coins,
    // and each failed load after it must leave both as they are. Only a well-formed answer whose
    // data list is empty means that there is no user; data that is missing, is text or holds
    // something other than objects counts as a failed load. The restarting case stands last
    // because the lobby then stays the current scene.
    for (const auto& c : cases) {
        http().answer("/user/auth/info", c.body, c.status);
        bool calledBack = false;
        selfCheck.UserDataLoadServer([&] { calledBack = true; });
        wait(0.1);
        EXPECT_EQ(calledBack, c.calledBack) << c.body;
        EXPECT_EQ(engine::isScene("1_lobby"), c.restarted) << c.body;
        EXPECT_EQ(AppConst::WEB_ACCESS_TOKEN, "fresh");
        EXPECT_TRUE(c.restarted || GetUserTotalCoin() == "70");
    }
}

TEST_F(Account, StudyPointsCountUnbrokenForegroundTime)
{
    AppConst::SERVER_STUDY_TIME = AppConst::SERVER_STUDY_TIME_SECONDS;
    add<self_check_control>();
    // Two stretches of 179 seconds make 358, yet nothing is sent, because the pause between them
    // starts the count again. Two more seconds bring the second stretch to 181 and release a
    // single report.
    wait(179);
    engine::Engine::instance().setPaused(true);
    engine::Engine::instance().setPaused(false);
    wait(179);
    EXPECT_TRUE(http().urls().isEmpty());
    wait(2);
    EXPECT_EQ(http().urls().size(), 1);
    EXPECT_EQ(http().sent("/studypoint/update/info").at(0).number("study_point"), 3);
}
