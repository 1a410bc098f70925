#include "core/request_classes.h"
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
    /// Nothing is said at once, but the learner is told on reaching what needed the answer.
    bool toldLater = false;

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
/// Told when the learner reaches the page that needed it, which lies a few pages after the load.
constexpr Habit toldOnArrival{Stays, Stays, Stays, Stays, Stays, true};

/// A told path is told at least when no answer comes, or as soon as the learner reaches what needed it.
constexpr bool agreesWith(const Habit& habit, RequestClass requestClass)
{
    const auto tells = [](Reaction reaction) { return reaction == Complains || reaction == ErrorScene; };
    if (requestClass == RequestClass::Told)
        return tells(habit.unanswered) || habit.toldLater;
    return habit.unanswered == Stays && habit.unreadable == Stays && habit.refused == Stays && habit.noData == Stays &&
           habit.badFields == Stays;
}

struct Caller {
    const char* path;
    const char* tour;
    /// How the screen reacts where it is more than the failure pop-up of a told path or the silence of a silent one.
    std::optional<Habit> own = {};
    /// How many of the tour's requests to the path are answered well first.
    int spared = 0;

    RequestClass requestClass() const { return requestPath(path).requestClass; }
    Habit habit() const { return own.value_or(requestClass() == RequestClass::Told ? action : silent); }
};

constexpr Caller callers[] = {
    {"/app/get/info", "first-start", Habit{Complains, Stays}},
    {"/user/register/device_store", "first-start", Habit{ErrorScene, ErrorScene, ErrorScene, ErrorScene, ErrorScene}},
    {"/user/auth/info", "first-start", Habit{ErrorScene, ErrorScene, ErrorScene, ErrorScene, GoesOn}},
    {"/user/firebase/auth", "sign-in-google"},
    {"/user/make/migration", "mypage_settings"},
    {"/user/use/migration", "mypage_settings"},
    {"/user/retire/confirm", "mypage_settings", Habit{Complains, Complains, Complains, AccountGone, AccountGone}},
    {"/studypoint/update/info", "listening_sequence"},

    {"/app/get/etc", "mypage_settings"},
    {"/event/get/info", "main_daily-popups"},
    {"/news/get/list", "main_news"},
    {"/news/get/info", "main_news"},
    {"/faq/get/list", "mypage_settings"},
    {"/faq/get/info", "mypage_settings"},

    {"/v2/studylevel/get/list", "course_lesson", awaitedList},
    {"/stage/get/list", "course_lesson", Habit{ErrorScene, Complains, Complains, GoesOn}},
    {"/stage/user/list", "mypage_profile", list},
    {"/step/get/list", "course_lesson", awaitedList},
    // The letter pads of slides beyond use cannot be loaded, and say so.
    {"/slide/get/list", "slides_letters", Habit{Complains, Complains, Complains, Stays, Complains}},
    {"/slide/get/list", "slides_voice_practice"},
    {"/slide/get/info", "slides_my_words"},
    // A pad without letters cannot be used, so an answer without them is told as well.
    {"/slide/get/character", "slides_letters", Habit{Complains, Complains, Complains, Complains}},
    {"/quiz3/get/character", "quiz_daily", toldOnArrival},
    // A set that is short of playable quizzes cannot be played either.
    {"/today/get/quiz", "quiz_daily", Habit{Complains, Complains, Complains, Complains, Complains}},

    {"/slide2/complete/success", "slides_voice_practice"},
    {"/slide9/complete/info", "slides_record_yourself"},
    {"/slide2/complete/skip", "slides_record_yourself"},
    {"/quiz/complete/success", "quiz_ranking"},
    {"/quiz/complete/fail", "quiz_ranking"},
    {"/step/complete/info", "course_lesson"},
    {"/stage/complete/check", "quiz_stage-clear"},

    {"/voice/get/list", "listening_sequence"},
    {"/slide7/get/voice", "slides_phrases_and_video"},
    {"/slide7/get/voice", "listening_phrases"},
    {"/multyslide7/get/voice", "listening_sequence"},
    {"/movie/get/list", "listening_videos", awaitedList},
    {"/slide3/get/info", "listening_videos"},
    {"/myword/get/list", "slides_my_words", list},
    {"/myword/update/info", "slides_my_words", actionByStatus},
    {"/myword/delete/info", "slides_my_words", actionByStatus},

    {"/gameitem/get/list", "shop_rewards", list},
    {"/user/item/get", "mypage_profile"},
    {"/user/buy/gameitem", "shop_no_ads"},
    {"/user/buy/gameitem", "course_buy_stage"},
    {"/user/get/items", "main_menu", list},
    {"/user/get/yopjonlog", "main_menu", list},
    {"/item/get/login", "main_daily-popups"},
    {"/item/recieve/login", "main_daily-popups", actionByStatus},
    {"/item/check/reward", "shop_rewards"},
    {"/item/recieve/reward", "shop_rewards"},

    {"/user/get/profile", "ranking_nickname"},
    {"/v3/user/udpate/info", "ranking_nickname"},
    {"/user/udpate/info", "mypage_profile"},
    {"/user/get/loginlog", "main_calendar", list},
    {"/rangking/get/stage", "ranking_tabs", list},
    {"/rangking/get/continue", "ranking_tabs", list},
    {"/rangking/get/vip", "ranking_tabs", list},
    {"/rangking/get/speak", "ranking_tabs", list},
    {"/studypoint/get/ranking", "ranking_tabs", list},

    {"/board/get/list", "board_votes", list},
    {"/board/update/info", "board_posts"},
    {"/board/delete/info", "board_posts"},
    {"/board/update/good", "board_votes"},
    {"/board/update/bad", "board_votes"},
    {"/v2/boardreply/get/list", "board_replies"},
    {"/v2/boardreply/update/info", "board_replies"},
    {"/boardreply/delete/info", "board_replies"},
    {"/reply/update/good", "board_votes"},
    {"/reply/update/bad", "board_votes"},

    {"/question/get/list", "question_answers", list},
    {"/question/update/info", "question_ask"},
    {"/question/delete/info", "question_ask"},
    {"/question/update/good", "question_answers"},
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
        const auto says = [this](const QString& popup) {
            return shown(popup) &&
                   (text(popup + "/WindowsMessage") == tr("E001") || text(popup + "/WindowTitle") == tr("009") ||
                    text(popup + "/WindowTitle") == tr("Course_NotSaved"));
        };
        const bool complains = says("WindowConfirmPopUp") || says("WindowOkCancelPopUp");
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
    EXPECT_EQ(reactionSince(*m_atFault), caller.habit().to(fault));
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
    ASSERT_FALSE(pathsOfTheServer().empty());
    std::set<QString> spoiled;
    for (const Caller& caller : callers)
        spoiled.insert(caller.path);
    EXPECT_THAT(spoiled, testing::ContainerEq(pathsOfTheServer()));
}

TEST(RequestClasses, GiveEveryPathOfTheServerOneClass)
{
    std::multiset<QString> classified;
    for (const RequestPath& entry : requestPaths())
        classified.insert(entry.path);
    const std::set<QString> served = pathsOfTheServer();
    EXPECT_THAT(classified, testing::ContainerEq(std::multiset<QString>(served.begin(), served.end())));
}

TEST(ServerFaultTable, ExpectsWhatTheClassOfEachPathAsks)
{
    for (const Caller& caller : callers)
        EXPECT_TRUE(agreesWith(caller.habit(), caller.requestClass())) << caller.path << " in " << caller.tour;
}

} // namespace

std::vector<PathInTour> pathsInTours()
{
    std::vector<PathInTour> rows;
    for (const Caller& caller : callers)
        rows.push_back({caller.path, caller.tour});
    return rows;
}

} // namespace velmora::test
