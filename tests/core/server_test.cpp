/*
 * Sends requests through the different helpers and checks the address and body that go out, which
 * callbacks run for an answer, and when the app changes scene. Answers are delivered during wait,
 * so callbacks are examined after it. The last test follows one cache key through several loads,
 * each building on what the earlier ones stored.
 */
#include "core/app_const.h"
#include "core/caches.h"
#include "core/server.h"
#include "core/stored_values.h"

#include "core/core_test.h"

using namespace velmora;

using Server = test::CoreTest;

namespace {

/// A report whose loss changes nothing on screen.
const QString silentPath = "/studypoint/update/info";

} // namespace

TEST_F(Server, PostsTheFieldsInOrderWithACacheBreaker)
{
    CommonUtility::SetUserSeq("12");
    AppConst::WEB_ACCESS_TOKEN = "t";
    requestInBackground(owner(), "/a", Body().user().number("n", 3).signedIn());
    requestInBackground(owner(), "/b?x=1", Body().userNumber().signedInUserFirst());

    // The expected time is formed after both requests, which works because nothing waits in
    // between. It is added with "?" or, where the path already has a query, with "&".
    const QString time = engine::now().toString("yyyyMMddHHmmss");
    ASSERT_EQ(http().urls().size(), 2);
    EXPECT_EQ(http().urls()[0], AppConst::GetAppServerURL() + "/a?t=" + time);
    EXPECT_EQ(http().urls()[1], AppConst::GetAppServerURL() + "/b?x=1&t=" + time);
    EXPECT_EQ(http().sent("/a").at(0).toJson(), R"({"user_seq":"12","n":3,"access_token":"t","access_user_seq":"12"})");
    EXPECT_EQ(http().sent("/b").at(0).toJson(), R"({"user_seq":12,"access_user_seq":"12","access_token":"t"})");
}

TEST_F(Server, EachHabitHearsOfItsOwnAnswers)
{
    const struct {
        int status;
        const char* body;
        QString heard;
        bool errorScene;
    } cases[] = {
        {200, R"({"result":"OK"})", "list background action:200", false},
        {200, R"({"result":"-1"})", "refused action:200", false},
        {200, "<html>", "refused action:200", false},
        {404, R"({"result":"OK"})", "action:404", true},
        {0, "", "action:500", true},
    };
    // The list callback and the background callback hear only an accepted answer, and "refused"
    // hears a 200 whose result or body is unusable. The plain request hears every outcome, with a
    // status of 0 reported as 500. The cases that open the error scene come last because that
    // scene stays.
    for (const auto& c : cases) {
        http().answer("/x", c.body, c.status);
        http().answer(silentPath, c.body, c.status);
        QStringList heard;
        const auto note = [&heard](const char* who) { return [&heard, who](const Answer&) { heard << who; }; };
        loadList(owner(), "/x", {}, note("list"), note("refused"));
        requestInBackground(owner(), silentPath, {}, note("background"));
        request(owner(), "/x", {},
                [&](const Answer& answer) { heard << "action:" + QString::number(answer.status()); });
        wait(0.1);
        EXPECT_EQ(heard.join(' '), c.heard);
        EXPECT_EQ(engine::isScene("9_error"), c.errorScene) << c.body;
    }
}

TEST_F(Server, AnAnswerToADestroyedOwnerIsDropped)
{
    http().answer("/x", "{}");
    Component& requester = owner();
    request(requester, "/x", {}, [](const Answer&) { ADD_FAILURE(); });
    // The answer is still on its way here, so the wait below would deliver it to a component that
    // is gone if the request outlived its owner.
    requester.node().destroy();
    wait(0.1);
}

TEST_F(Server, TenIdleHoursLeadBackToTheLobby)
{
    requestInBackground(owner(), silentPath, {});
    // The request above starts the idle time. A skip of 599 stays under the limit and 2 more make
    // 601, which exceeds it.
    driver().clock().skip(599);
    EXPECT_FALSE(restartIfIdle());
    driver().clock().skip(2);
    EXPECT_TRUE(restartIfIdle());
    wait(0.1);
    EXPECT_TRUE(engine::isScene("1_lobby"));
}

TEST_F(Server, AKeyedListIsFetchedAgainWhenOldOrStale)
{
    KeyedCache& steps = Server_Data_Collection::Step_Server_Data_Cache;
    // Each call serves a new value, so the one returned tells where it came from: the latest means
    // a fetch, an older one the cache. An empty list runs no callback, which leaves "nothing" and
    // keeps rows.front() valid.
    const auto load = [&](const char* serverRows) {
        http().answer("/steps", QString(R"({"result":"OK","data":%1})").arg(serverRows).toUtf8());
        QString shown = "nothing";
        steps.load(owner(), "5", "/steps", {}, [&](const Rows& rows) { shown = rows.front().text("v"); });
        wait(0.1);
        return shown;
    };
    EXPECT_EQ(load("[]"), "nothing");
    EXPECT_EQ(load(R"([{"v":1}])"), "1");
    driver().clock().skip(59.9);
    EXPECT_EQ(load(R"([{"v":2}])"), "1");
    // The two skips add up to 60.1 since the rows were stored, just past the age at which they are
    // fetched again.
    driver().clock().skip(0.2);
    EXPECT_EQ(load(R"([{"v":3}])"), "3");
    // This call leaves the steps under key "5" alone, so the cached "3" is shown although 4 is
    // served. The call two lines below does make them stale, and the next load fetches 5.
    CommonUtility::SetQuizSlideClearServerTimeClear("6", "5");
    EXPECT_EQ(load(R"([{"v":4}])"), "3");
    CommonUtility::SetStepClearServerTimeClear("2", "5", "12");
    EXPECT_EQ(load(R"([{"v":5}])"), "5");
}
