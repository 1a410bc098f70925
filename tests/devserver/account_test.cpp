/*
 * Tests who may load, link, move, delete and edit an account, and how streak, study points and
 * ranking follow from its use. Each test starts its own server, so ids, posts and codes don't
 * carry over between tests. Requests go through a learner, which supplies its own id, key and
 * token, or straight to the server when a phone without an account is played. The tests move time
 * by setting the server's clock, so day and week limits can be hit to the second.
 */
#include "harness.h"

namespace devserver::test {
namespace {

// Relies on the info call returning empty data, not an error, to a device whose key doesn't own
// the account.
bool isKnown(Learner& learner)
{
    return !learner.data("/user/auth/info").empty();
}

// Plays a phone that has no account yet, with user_seq 0 and no token, so it posts to the server
// directly and not through a learner.
Json usePassCode(Server& server, const std::string& name, const Json& code)
{
    return server.post("/user/use/migration", {{"user_seq", 0},
                                               {"user_key", "new-phone"},
                                               {"user_name", name},
                                               {"passcode", code},
                                               {"access_token", ""},
                                               {"access_user_seq", "0"}});
}

TEST(Account, OnlyItsDeviceLoadsAUserAndAnEarlierTokenStaysValid)
{
    Server server;
    Learner learner(server);
    const Learner other(server, "device-2");
    const Json stolen = learner.post("/user/auth/info", {{"user_seq", other.id}});
    EXPECT_TRUE(stolen["data"].empty());
    EXPECT_FALSE(stolen.contains("access_token"));

    // Copied first, because the status call replaces the learner's token.
    const std::string earlier = learner.token;
    learner.status();
    EXPECT_NE(learner.token, earlier);
    EXPECT_EQ(learner.result("/user/get/items", {{"access_token", earlier}}), "OK");
    // A valid token doesn't open another user's data: here the mismatch is refused with 403, while
    // the info call above answers with empty data.
    EXPECT_EQ(learner.post("/user/get/items", {{"user_seq", other.id}})["status"], 403);
}

TEST(Account, AnIdentityLeadsAnotherPhoneToItsAccount)
{
    Server server;
    Learner learner(server);
    const Json identity = {{"firebase_user_id", "someone"}, {"firebase_sns_code", "1"}};
    EXPECT_EQ(learner.data("/user/firebase/auth", identity)["user_seq"], std::to_string(learner.id));

    const Json newPhone = {{"user_seq", 0}, {"user_key", "new-phone"}, {"access_token", ""}, {"access_user_seq", "0"}};
    const Json adopted = server.post("/user/firebase/auth", merged(newPhone, identity))["data"];
    // The adopted data is itself the next request, so it must carry the fields that loading the
    // account takes.
    const Json status = server.post("/user/auth/info", adopted)["data"].at(0);
    EXPECT_EQ(status["user_seq"], learner.id);
    EXPECT_EQ(status["firebase_sns_code"], "1");

    const Json stranger = merged(newPhone, {{"user_key", "x"}, {"firebase_user_id", "x"}, {"firebase_sns_code", "4"}});
    // An unknown identity that claims the learner's id without a token is refused. The next line
    // gets the very next id, so the refusal created no account.
    EXPECT_EQ(server.post("/user/firebase/auth", merged(stranger, {{"user_seq", learner.id}}))["status"], 401);
    EXPECT_EQ(server.post("/user/firebase/auth", stranger)["data"]["user_seq"], std::to_string(learner.id + 1));
}

TEST(Account, APassCodeMovesTheAccountOnce)
{
    Server server;
    Learner learner(server);
    const Json issued = learner.data("/user/make/migration");
    // A day later the first code still holds, so asking again returns the same one, marked "2".
    server.now = "20900105120000";
    const Json again = learner.post("/user/make/migration");
    EXPECT_EQ(again["result"], "2");
    EXPECT_EQ(again["data"], issued);
    EXPECT_EQ(learner.result("/user/make/migration", {{"user_key", "elsewhere"}}), "-1");

    // Seven days to the second after the clock's start the code has expired, and the learner can
    // get a fresh one.
    server.now = "20900111120000";
    EXPECT_EQ(usePassCode(server, learner.key, issued["passcode"])["result"], "-2");
    const Json code = learner.data("/user/make/migration")["passcode"];
    // A wrong name is refused without using up the code, which works on the next line. The
    // account's name is still its key, and a leading space in it is ignored.
    EXPECT_EQ(usePassCode(server, "Olivia", code)["result"], "-1");
    EXPECT_EQ(usePassCode(server, ' ' + learner.key, code)["data"]["user_seq"], std::to_string(learner.id));
    EXPECT_EQ(usePassCode(server, learner.key, code)["result"], "-3");

    EXPECT_FALSE(isKnown(learner));
    EXPECT_EQ(learner.post("/user/get/items")["status"], 401);
    // The account now answers to the new phone's key; with the old one it was unknown and its
    // token refused.
    learner.key = "new-phone";
    EXPECT_TRUE(isKnown(learner));
}

TEST(Account, DeletionTakesTheUsersWritingsAlong)
{
    Server server;
    Learner learner(server);
    learner.data("/board/update/info", {{"user_board_seq", "0"}, {"board_detail", "Goodbye"}});
    learner.data("/user/retire/confirm");
    EXPECT_FALSE(isKnown(learner));

    Learner next(server, "device-2");
    EXPECT_NE(next.id, learner.id);
    // The next user gets a new id, and the list begins with the sample post again, not with the
    // deleted user's.
    EXPECT_EQ(next.data("/board/get/list", {{"sort", "D"}, {"paging", "0"}})[0]["user_board_seq"], sample::busiestPost);
}

TEST(Account, ProfileEditsAreCheckedAndARefusedOneChangesNothing)
{
    Server server;
    Learner learner(server);
    // The name is ten Korean syllables, ten UTF-16 units. The six emoji among the faults are
    // twelve.
    const Json good = {
        {"user_name", "열글자짜리이름입니다"}, {"user_intro", "Hi"}, {"badge_text", "B"}, {"user_profile", 2}};
    const Json before = learner.status();
    const Json faults[] = {
        {{"user_name", " abc "}},  {{"user_name", "😀😀😀😀😀😀"}},
        {{"user_name", "olivia"}}, {{"user_intro", std::string(101, 'x')}},
        {{"user_profile", 8}},
    };
    for (const Json& fault : faults) {
        // Each fault is laid over a valid edit, so one field alone can cause the refusal.
        EXPECT_EQ(learner.result("/v3/user/udpate/info", merged(good, fault)), "-1") << fault;
        EXPECT_EQ(learner.status(), before) << fault;
    }

    learner.data("/v3/user/udpate/info", good);
    // A badge text from an account without a badge is dropped, yet the rest of the edit is saved.
    EXPECT_EQ(pick(learner.status(), {"user_name", "user_intro", "badge_text", "user_profile"}),
              merged(good, {{"badge_text", ""}}));
    EXPECT_EQ(before["user_name_update"], "");
    EXPECT_EQ(learner.status()["user_name_update"], "2090/01/04 12:00:00");
}

TEST(Account, StreakAndStudyPointsFollowTheCalendar)
{
    Server server;
    Learner learner(server);
    // Each visit adds 3 points. The expected numbers are streak, day, week and month. Monday the
    // 30th starts a new week, so the week falls back to 3 while the month reaches 9, and the
    // streak grows after just two hours. Skipping 1 February resets the streak to 1; the new month
    // restarts at 3 while the week runs on to 9.
    const struct {
        const char* now;
        Json streakDayWeekMonth;
    } visits[] = {
        {"20900129100000", {1, 3, 3, 3}}, // a Sunday
        {"20900129230000", {1, 6, 6, 6}},  {"20900130010000", {2, 3, 3, 9}},
        {"20900131120000", {3, 3, 6, 12}}, {"20900202120000", {1, 3, 9, 3}},
    };
    for (const auto& [now, expected] : visits) {
        server.now = now;
        learner.data("/studypoint/update/info", {{"study_point", 3}});
        const Json status = learner.status();
        EXPECT_EQ(Json({status["ContinueLoginCount"], status["UserStudyPointData_D"], status["UserStudyPointData_W"],
                        status["UserStudyPointData_M"]}),
                  expected)
            << now;
    }
    // Five visits on four dates: the log has one entry per day.
    EXPECT_EQ(learner.data("/user/get/loginlog").size(), 4);
}

TEST(Account, LearningClimbsTheRanking)
{
    Server server({"--set", "start_stages=1"});
    Learner learner(server);
    const int before = learner.status()["UserStageCompleteRanking"];
    learner.playStage(2);
    learner.playStage(3);

    const Json ranking = learner.post("/rangking/get/stage");
    // The rank counts from 1 and the rows from 0, so rank 5 is row 4, with its neighbours in rows
    // 3 and 5. One starting stage and two played make 3; others with 3 stand above the learner.
    const int rank = std::stoi(ranking["value"].get<std::string>());
    EXPECT_LT(rank, before);
    EXPECT_EQ(ranking["data"][rank - 1]["user_seq"], learner.id);
    EXPECT_GE(ranking["data"][rank - 2]["complete_count"], 3);
    EXPECT_LT(ranking["data"][rank]["complete_count"], 3);
}

} // namespace
} // namespace devserver::test
