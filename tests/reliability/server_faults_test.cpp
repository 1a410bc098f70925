#include "core/stored_values.h"
#include "reliability/server_faults.h"
#include "reliability/tour_replay.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

/// What the learner finds a moment after the answer.
enum class Reaction { Stays, GoesOn, Complains, ErrorScene, AccountGone };
using enum Reaction;

void PrintTo(Reaction reaction, std::ostream* out)
{
    *out << std::array{"Stays", "GoesOn", "Complains", "ErrorScene", "AccountGone"}.at(size_t(reaction));
}

struct Habit {
    Reaction unanswered;           ///< no connection, status 500
    Reaction unreadable;           ///< not JSON, cut off
    Reaction refused = unreadable; ///< not "OK"
    Reaction noData = Stays;
    Reaction badFields = Stays;

    Reaction to(Fault fault) const
    {
        return std::array{unanswered, unanswered, unreadable, unreadable, refused, noData, badFields}.at(size_t(fault));
    }
};

constexpr Habit silent{Stays, Stays};
constexpr Habit list{ErrorScene, Stays};
/// A list that the learner has been waiting for behind the loading view.
constexpr Habit awaitedList{ErrorScene, Complains};
constexpr Habit action{Complains, Complains};
/// Status 200 counts as success unless the answer names another result.
constexpr Habit actionByStatus{Complains, Stays, Complains};
/// Only an answer that names a result gets a message.
constexpr Habit actionByResult{Stays, Stays, Complains};
/// Told when the learner reaches the page that needed it, which lies a few pages after the load.
constexpr Habit toldOnArrival{Stays, Stays};

struct Caller {
    const char* path;
    const char* tour;
    Habit habit;
    /// How many of the tour's requests to the path are answered well first.
    int spared = 0;
};

constexpr Caller callers[] = {
    {"/app/get/info", "first-start", {Complains, Stays}},
    {"/user/register/device_store", "first-start", {ErrorScene, ErrorScene, ErrorScene, ErrorScene, ErrorScene}},
    {"/user/auth/info", "first-start", {ErrorScene, ErrorScene, ErrorScene, ErrorScene, GoesOn}},
    {"/user/auth/info", "course_buy_stage", silent, 1},
    {"/user/firebase/auth", "sign-in-google", silent},
    {"/user/make/migration", "mypage_settings", actionByResult},
    {"/user/use/migration", "mypage_settings", actionByResult},
    {"/user/retire/confirm", "mypage_settings", {Stays, Stays, Stays, AccountGone, AccountGone}},
    {"/studypoint/update/info", "listening_sequence", silent},

    {"/app/get/etc", "mypage_settings", action},
    {"/event/get/info", "main_daily-popups", silent},
    {"/news/get/list", "main_news", silent},
    {"/news/get/info", "main_news", silent},
    {"/faq/get/list", "mypage_settings", action},
    {"/faq/get/info", "mypage_settings", action},

    {"/v2/studylevel/get/list", "course_lesson", awaitedList},
    {"/stage/get/list", "course_lesson", {ErrorScene, Complains, Complains, GoesOn}},
    {"/stage/user/list", "mypage_profile", list},
    {"/step/get/list", "course_lesson", awaitedList},
    // The letter pads of slides beyond use cannot be loaded, and say so.
    {"/slide/get/list", "slides_letters", {Complains, Complains, Complains, Stays, Complains}},
    {"/slide/get/list", "slides_voice_practice", action},
    {"/slide/get/info", "slides_my_words", silent},
    {"/slide/get/character", "slides_letters", action},
    {"/quiz3/get/character", "quiz_daily", toldOnArrival},
    // A set that is short of playable quizzes cannot be played either.
    {"/today/get/quiz", "quiz_daily", {Complains, Complains, Complains, Complains, Complains}},

    {"/slide2/complete/success", "slides_voice_practice", silent},
    {"/slide9/complete/info", "slides_record_yourself", silent},
    {"/slide2/complete/skip", "slides_record_yourself", action},
    {"/quiz/complete/success", "quiz_ranking", action},
    {"/quiz/complete/fail", "quiz_ranking", action},
    {"/step/complete/info", "course_lesson", silent},
    {"/stage/complete/check", "quiz_stage-clear", action},

    {"/voice/get/list", "listening_sequence", action},
    {"/slide7/get/voice", "slides_phrases_and_video", action},
    {"/slide7/get/voice", "listening_phrases", action},
    {"/multyslide7/get/voice", "listening_sequence", action},
    {"/movie/get/list", "listening_videos", awaitedList},
    {"/slide3/get/info", "listening_videos", action},
    {"/myword/get/list", "slides_my_words", list},
    {"/myword/update/info", "slides_my_words", actionByStatus},
    {"/myword/delete/info", "slides_my_words", actionByStatus},

    {"/gameitem/get/list", "shop_rewards", list},
    {"/user/item/get", "mypage_profile", silent},
    {"/user/buy/gameitem", "shop_no_ads", action},
    {"/user/buy/gameitem", "course_buy_stage", action},
    {"/user/get/items", "main_menu", list},
    {"/user/get/yopjonlog", "main_menu", list},
    {"/item/get/login", "main_daily-popups", silent},
    {"/item/recieve/login", "main_daily-popups", actionByStatus},
    {"/item/check/reward", "shop_rewards", action},
    {"/item/recieve/reward", "shop_rewards", action},

    {"/user/get/profile", "ranking_nickname", action},
    {"/v3/user/udpate/info", "ranking_nickname", action},
    {"/user/udpate/info", "mypage_profile", action},
    {"/user/get/loginlog", "main_calendar", list},
    {"/rangking/get/stage", "ranking_tabs", list},
    {"/rangking/get/continue", "ranking_tabs", list},
    {"/rangking/get/vip", "ranking_tabs", list},
    {"/rangking/get/speak", "ranking_tabs", list},
    {"/studypoint/get/ranking", "ranking_tabs", list},

    {"/board/get/list", "board_votes", list},
    {"/board/update/info", "board_posts", action},
    {"/board/delete/info", "board_posts", action},
    {"/board/update/good", "board_votes", action},
    {"/board/update/bad", "board_votes", action},
    {"/v2/boardreply/get/list", "board_replies", silent},
    {"/v2/boardreply/update/info", "board_replies", action},
    {"/boardreply/delete/info", "board_replies", action},
    {"/reply/update/good", "board_votes", action},
    {"/reply/update/bad", "board_votes", action},

    {"/question/get/list", "question_answers", list},
    {"/question/update/info", "question_ask", action},
    {"/question/delete/info", "question_ask", action},
    {"/question/update/good", "question_answers", action},
};

/// Whose app it is, and where it stands.
struct Situation {
    QString scene = engine::Engine::instance().sceneName();
    std::pair<int, QString> account{CommonUtility::GetUserSeq(), CommonUtility::GetUserGameKey()};
};

using Case = std::tuple<Caller, std::pair<Fault, const char*>>;

class ServerFault : public TourReplay, public testing::WithParamInterface<Case> {
protected:
    Reaction reactionSince(const Situation& before)
    {
        const Situation now;
        if (now.account != before.account)
            return AccountGone;
        if (now.scene != before.scene)
            return now.scene == "9_error" ? ErrorScene : GoesOn;
        const bool complains =
            shown("WindowConfirmPopUp") && (text("WindowConfirmPopUp/WindowsMessage") == tr("E001") ||
                                            text("WindowConfirmPopUp/WindowTitle") == tr("009"));
        return complains ? Complains : Stays;
    }

    int m_answers = 0;
    std::optional<Situation> m_atFault;
};

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    const auto& [caller, fault] = info.param;
    const QString name = QString("%1_in_%2_%3").arg(caller.path + 1, caller.tour, fault.second);
    return QString(name).replace(QRegularExpression("\\W"), "_").toStdString();
}

// --gtest_random_seed=N spoils other fields.
TEST_P(ServerFault, IsSurvived)
{
    const Caller& caller = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam()).first;
    begin(caller.tour, [this, caller, fault](const platform::HttpRequest& request, platform::HttpResponse& answer) {
        if (QUrl(request.url).path() != caller.path || ++m_answers <= caller.spared)
            return;
        spoil(answer, fault, GTEST_FLAG_GET(random_seed));
        if (!m_atFault)
            m_atFault = Situation();
    });
    while (!m_atFault && hasNext())
        playNext();
    ASSERT_TRUE(m_atFault) << "the tour does not send this path";

    run("wait 1");
    EXPECT_EQ(reactionSince(*m_atFault), caller.habit.to(fault));
    EXPECT_FALSE(isPanelOpen("LoadingView"));
    if (fault == Fault::BadFields)
        driver().draw();

    constexpr int furtherCommands = 40;
    for (int command = 0; command < furtherCommands && hasNext() && !engine::isScene("9_error"); ++command)
        playNextBlindly();
}

INSTANTIATE_TEST_SUITE_P(, ServerFault, testing::Combine(testing::ValuesIn(callers), testing::ValuesIn(faultNames)),
                         caseName);

TEST(ServerFaultTable, HasEveryPathOfTheServer)
{
    QFile routes(VELMORA_SOURCE_DIR "/devserver/api/routes.cpp");
    ASSERT_TRUE(routes.open(QIODevice::ReadOnly));
    std::set<QString> served, spoiled;
    for (const auto& match : QRegularExpression(R"re(\{"(/[^"]+)")re").globalMatch(QString(routes.readAll())))
        served.insert(match.captured(1));
    for (const Caller& caller : callers)
        spoiled.insert(caller.path);
    EXPECT_THAT(spoiled, testing::ContainerEq(served));
}

} // namespace
} // namespace velmora::test
