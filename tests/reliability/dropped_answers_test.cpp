#include "core/edition.h"
#include "reliability/dropping_proxy.h"
#include "reliability/tour_replay.h"

namespace velmora::test {
namespace {

/// A path that changes coins, ownership or records, and a tour that sends it.
struct Tap {
    const char* path;
    const char* tour;
};

constexpr Tap taps[] = {
    {"/user/register/device_store", "first-start"},
    {"/user/firebase/auth", "sign-in-google"},
    {"/user/make/migration", "mypage_settings"},
    {"/user/use/migration", "mypage_settings"},
    {"/user/retire/confirm", "mypage_settings"},
    {"/studypoint/update/info", "listening_sequence"},

    {"/slide2/complete/success", "slides_voice_practice"},
    {"/slide9/complete/info", "slides_record_yourself"},
    {"/slide2/complete/skip", "slides_record_yourself"},
    {"/quiz/complete/success", "quiz_ranking"},
    {"/quiz/complete/fail", "quiz_ranking"},
    {"/step/complete/info", "course_lesson"},
    {"/stage/complete/check", "quiz_stage-clear"},
    {"/myword/update/info", "slides_my_words"},
    {"/myword/delete/info", "slides_my_words"},

    {"/user/buy/gameitem", "shop_no_ads"},
    {"/user/buy/gameitem", "course_buy_stage"},
    {"/item/recieve/login", "main_daily-popups"},
    {"/item/recieve/reward", "shop_rewards"},
    {"/v3/user/udpate/info", "ranking_nickname"},
    {"/user/udpate/info", "mypage_profile"},

    {"/board/update/info", "board_posts"},
    {"/board/delete/info", "board_posts"},
    {"/board/update/good", "board_votes"},
    {"/board/update/bad", "board_votes"},
    {"/v2/boardreply/update/info", "board_replies"},
    {"/boardreply/delete/info", "board_replies"},
    {"/reply/update/good", "board_votes"},
    {"/reply/update/bad", "board_votes"},
    {"/question/update/info", "question_ask"},
    {"/question/delete/info", "question_ask"},
    {"/question/update/good", "question_answers"},
};

class DroppedAnswer : public TourReplay, public testing::WithParamInterface<Tap> {};

std::string caseName(const testing::TestParamInfo<Tap>& info)
{
    const QString name = QString("%1_in_%2").arg(info.param.path + 1, info.param.tour);
    return QString(name).replace(QRegularExpression("\\W"), "_").toStdString();
}

// The server has acted on the request; whatever the app does next, it must not be the same request again.
TEST_P(DroppedAnswer, LeavesTheRequestSentOnce)
{
    begin(GetParam().tour);
    DroppingProxy proxy(AppConst::GetAppServerURL());
    const QString edition = AppConst::BUILDER_ID;
    AppConst::configure(edition, proxy.url());
    proxy.dropNext(GetParam().path);
    while (!proxy.dropped() && hasNext())
        playNext();
    ASSERT_TRUE(proxy.dropped()) << "the tour does not send this path";

    run("wait 1");
    EXPECT_EQ(proxy.requests(GetParam().path), proxy.requestsAtDrop());
}

INSTANTIATE_TEST_SUITE_P(, DroppedAnswer, testing::ValuesIn(taps), caseName);

TEST(DroppedAnswerTable, HasEveryPathOfTheServerThatIsNoRead)
{
    QFile routes(VELMORA_SOURCE_DIR "/devserver/api/routes.cpp");
    ASSERT_TRUE(routes.open(QIODevice::ReadOnly));
    const QStringList readsWithoutGet = {"/user/auth/info", "/stage/user/list", "/item/check/reward"};
    std::set<QString> writes, tapped;
    for (const auto& match : QRegularExpression(R"re(\{"(/[^"]+)")re").globalMatch(QString(routes.readAll()))) {
        if (const QString path = match.captured(1); !path.split('/').contains("get") && !readsWithoutGet.contains(path))
            writes.insert(path);
    }
    for (const Tap& tap : taps)
        tapped.insert(tap.path);
    EXPECT_THAT(tapped, testing::ContainerEq(writes));
}

} // namespace
} // namespace velmora::test
