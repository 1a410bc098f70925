/*
 * Starts the real program and checks it from outside: the content files it serves, the requests it
 * refuses, the settings it takes from the command line, its log and its exit status. All but the
 * last test talk to it over HTTP through a Server, each with a fresh data folder, so they share no
 * state.
 */
#include "harness.h"

#include "base/data_file.h"

namespace devserver::test {
namespace {

TEST(Program, ContentIsServedAndItsFolderCannotBeLeft)
{
    Server server;
    // The client would otherwise escape the percent signs below, and "%2e%2e%2f" would not reach
    // the server as written.
    server.http().set_url_encode(false);
    const auto banner = server.http().Get("/content/images/banner.png");
    EXPECT_EQ(banner->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(banner->body, readFile(DEVSERVER_CONTENT_DIR "/images/banner.png"));

    // The file that the paths below aim at has to exist, or a 404 for it would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(DEVSERVER_CONTENT_DIR "/../CMakeCache.txt"));
    for (const std::string name : {"../CMakeCache.txt", "images/../../CMakeCache.txt", "%2e%2e%2fCMakeCache.txt",
                                   DEVSERVER_DATA_DIR "/schema.sql", "images/banner.png%00", "images", "none.png"})
        EXPECT_EQ(server.http().Get("/content/" + name)->status, 404) << name;
}

TEST(Program, MalformedRequestsGet400AndChangeNothing)
{
    Server server;
    Learner learner(server);
    // The last body is well-formed JSON with balanced brackets, so it is the nesting, 30000 deep,
    // and the type of user_key that it puts to the test.
    for (const std::string& body : {std::string(), std::string("{"), std::string("[]"), std::string("{}"),
                                    "{\"user_key\":" + std::string(30000, '[') + std::string(30000, ']') + '}'})
        EXPECT_EQ(server.http().Post("/user/register/device_store", body, "application/json")->status, 400);

    const Json before = learner.status();
    // Each case goes out with a valid identity, so a 400 comes from the fields given here. The
    // paging value is the largest signed 64-bit number: adding even one to it would overflow.
    const std::pair<const char*, Json> cases[] = {
        {"/user/buy/gameitem", {{"item_seq", "997 OR 1=1"}}},
        {"/user/buy/gameitem", {{"item_seq", 997.5}}},
        {"/studypoint/update/info", {{"study_point", 1000}}},
        {"/studypoint/update/info", {{"study_point", -3}}},
        {"/studypoint/get/ranking", {{"ranking_period", "year"}}},
        {"/news/get/list", {{"paging", "9223372036854775807"}}},
        {"/board/update/info", {{"user_board_seq", "0"}, {"board_detail", std::string(1001, 'x')}}},
        {"/question/update/info", {{"user_question_seq", "0"}, {"item_seq", "999"}, {"question_detail", 7}}},
        {"/slide2/complete/success", {{"slide_detail_seq", sample::spokenSlide}, {"step_seq", 0}, {"stage_seq", 1}}},
        {"/multyslide7/get/voice", {{"slide_detail_multy", "1,,2"}}},
    };
    for (const auto& [path, fields] : cases)
        EXPECT_EQ(learner.post(path, fields)["status"], 400) << path << fields;
    EXPECT_EQ(learner.status(), before);
}

TEST(Program, OverridesShapeTheWorld)
{
    Server server({"--set", "version=9.0", "--set", "noads_coin=1", "--set", "quiet=Y", "--set", "unlock_all=Y",
                   "--set", "start_stages=2", "--set", "start_coins=1"});
    Learner learner(server);
    EXPECT_EQ(pick(learner.data("/app/get/info")[0], {"version", "news_seq"}),
              Json({{"version", "9.0"}, {"news_seq", 0}}));
    EXPECT_EQ(pick(learner.status(), {"IsLoginItem", "EventNoticeSeq", "CompleteStageCount", "total_amount"}),
              Json({{"IsLoginItem", "0"}, {"EventNoticeSeq", 0}, {"CompleteStageCount", 2}, {"total_amount", 1}}));
    // The learner has played nothing, and yet the last step is open; without overrides a new
    // learner finds the last step of the first stage at "0".
    EXPECT_EQ(learner.steps(sample::stageForSale).back()["quiz_enable"], "1");
    EXPECT_EQ(learner.result("/user/buy/gameitem", {{"item_seq", 1000}}), "OK");

    Server forgetful({"--set", "forget_users=Y"});
    // Registering still works, but the user is not found afterwards. data() is used because
    // status() would throw on the empty list.
    EXPECT_TRUE(Learner(forgetful).data("/user/auth/info").empty());
}

TEST(Program, TheLogHoldsPathsAndStatusesOnly)
{
    Server server;
    Learner(server).post("/user/get/items", {{"access_token", "wrong"}});
    server.post("/no/such/path", {});
    // post() adds "?t=" and the time to every path, so this exact match also shows that the query
    // stays out of the log. The server is still running, so the lines must be in the file by the
    // time the last answer arrives.
    EXPECT_EQ(readFile(server.logFile()), "/user/register/device_store 200\n/user/get/items 401\n/no/such/path 404\n");
}

TEST(Program, ABadOptionEndsWithStatus2)
{
    // The shell splits each option at its spaces, so "--port 70000" arrives as two arguments, with
    // a port above the limit of 65535. The program has to refuse before it starts to serve, since
    // std::system() waits for it to end.
    for (const std::string option : {"--what", "--port", "--port 70000", "--edition fr", "--set quiet",
                                     "--set nothing=1", "--set start_coins=many"})
        EXPECT_EQ(WEXITSTATUS(std::system(("'" DEVSERVER_PROGRAM "' " + option + " 2>/dev/null").c_str())), 2)
            << option;
}

} // namespace
} // namespace devserver::test
