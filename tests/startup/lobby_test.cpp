/*
 * Plays the lobby from start-up to the main scene and checks what the learner sees, what is sent
 * and which account stays stored. Most tests launch the app, script the server's answers by path,
 * enter the scene and then tap through it with driver commands. Answers are set after the launch,
 * because a launch installs a new scripted HTTP service. The slow and oversized replies come from
 * a real loopback server instead, with the transfers' deadlines cut short.
 */
#include "core/cache_folder.h"
#include "core/stored_values.h"
#include "platform/services.h"
#include "startup/google_auth_bridge.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

using namespace velmora;
using namespace velmora::CommonUtility;
using testing::MatchesRegex;

namespace {

class Lobby : public test::AppTest {
protected:
    /// A device that has the account 12 and has not reached the server yet.
    void launchWithAccount()
    {
        // The account is stored after the launch, which starts as a fresh install, and before the
        // first frame, so the lobby finds it there.
        launch("--server http://127.0.0.1:1");
        SetUserSeq("12");
        SetUserGameKey("key-12");
        http().answer("/app/get/info", R"({"result":"OK","data":[{"version":"2.2.0"}]})");
    }

    // Hands the bridge a finished Google sign-in directly, so no account pop-up is needed. After
    // an accepted answer, "identity" is the stored Firebase user id and "4" the SNS code.
    void link(const QByteArray& answer)
    {
        enter("1_lobby");
        http().answer("/user/firebase/auth", answer);
        sceneNode("GoogleAuthBridge").get<GoogleAuthBridge>().FirebaseAutheUpdate("identity", "4");
        run("wait 1");
    }
};

/// Shortens every transfer's deadline, so that a test need not wait for it.
class Impatient : public platform::Http {
public:
    explicit Impatient(std::shared_ptr<platform::Http> real) : m_real(std::move(real)) {}

    // The request is const, so a copy carries the new limit. The minimum can only lower it: 10
    // seconds become 300 ms, while 100 ms stay 100 ms.
    std::unique_ptr<platform::Transfer> send(const platform::HttpRequest& request) override
    {
        platform::HttpRequest shortened = request;
        shortened.limits.time = std::min(request.limits.time, std::chrono::milliseconds(300));
        return m_real->send(shortened);
    }
    bool busy() const override { return m_real->busy(); }

private:
    std::shared_ptr<platform::Http> m_real;
};

} // namespace

TEST_F(Lobby, ANewDeviceRegistersAndLoadsItsUser)
{
    launch("--os ios --set quiet=Y");
    run("wait 1 \n tap BtnGuestSignIn \n wait 0.5 \n tap btnAgree \n wait 1 \n expect scene 5_main");

    EXPECT_THAT(http().sent("/user/register/device_store").at(0).toJson().toStdString(),
                MatchesRegex(R"(\{"user_key":"[-0-9a-f]{36}","store":"IOS","user_name":"[A-Za-z0-9]{8}"\})"));
    EXPECT_EQ(http().sent("/user/auth/info").at(0).toJson(),
              QString(R"({"user_seq":"%1","user_key":"%2"})").arg(GetUserSeq()).arg(GetUserGameKey()));
    // The flag is still "Y" on the first arrival in the main scene; the second pass below, through
    // btnStart, turns it to "N".
    EXPECT_EQ(GetNewUser(), "Y");
    EXPECT_EQ(events("analytics").count("login"), 2);

    enter("1_lobby");
    run("expect hidden BtnGuestSignIn \n tap btnStart \n wait 1 \n expect scene 5_main");
    EXPECT_EQ(GetNewUser(), "N");
    // The list covers the whole launch, so a size of 1 means that the second visit registered
    // nothing.
    EXPECT_EQ(http().sent("/user/register/device_store").size(), 1U);
}

TEST_F(Lobby, TheApplicationInformationDecidesHowFarTheRoadGoes)
{
    launchWithAccount();
    // The version is compared by number: "2.10" is offered as an update, though as text it would
    // sort before "2.2.0". An empty version leaves the start button up even under maintenance, and
    // writes no review flag.
    const struct {
        QByteArray fields;
        QString onScreen, reviewFlag;
    } cases[] = {
        {R"("version":"2.2.0")", "btnStart", "N"},
        {R"("version":"2.1.10","force_update_yn":"Y")", "btnStart", "Y"},
        {R"("version":"2.10")", "btnStart btnVersionUp btnAfterVersionUp", "N"},
        {R"("version":"3","force_update_yn":"Y")", "btnVersionUp", ""},
        {R"("version":"2.2.0","maintenance_yn":"Y")", "btnQuit", "N"},
        {R"("version":"","maintenance_yn":"Y")", "btnStart", ""},
    };
    for (const auto& c : cases) {
        // Clears what the previous row stored, so that an expected "" proves that this row wrote
        // nothing.
        SetReviewVresion("");
        http().answer("/app/get/info", R"({"result":"OK","data":[{)" + c.fields + "}]}");
        enter("1_lobby");
        QStringList buttons{"btnStart", "btnVersionUp", "btnAfterVersionUp", "btnQuit"};
        // Removing the hidden names keeps the order of the list, so the joined text can be
        // compared with the column as it stands.
        buttons.removeIf([this](const QString& name) { return !shown(name); });
        EXPECT_EQ(buttons.join(' '), c.onScreen) << c.fields.constData();
        EXPECT_EQ(GetReviewVresion(), c.reviewFlag) << c.fields.constData();
    }
}

TEST_F(Lobby, AFailedLanguageDownloadKeepsTheGoodFile)
{
    launchWithAccount();
    // Written before the first frame, so the file is in place when the lobby asks for its texts.
    // "Go on" can only come from it.
    test::writeFile(cachePath("language/ENGXmlFile.xml"), R"(<a><data id="Lobby_Start">Go on</data></a>)");
    run("wait 1 \n expect text btnStart Go on");
}

TEST_F(Lobby, OnlyTheServersOwnWordWipesTheAccount)
{
    launchWithAccount();
    // A Wi-Fi sign-in page with status 200, JSON cut short, well-formed JSON under a 503, and no
    // answer at all: none of them may cost the learner the account.
    const std::tuple<QByteArray, int> failures[] = {
        {"<html>Sign in to this Wi-Fi</html>", 200}, {R"({"data":[{"user_na)", 200}, {R"({"data":[]})", 503}, {"", 0}};
    run("wait 1");
    for (const auto& [body, status] : failures) {
        http().answer("/user/auth/info", body, status);
        // Reloading from the error scene brings btnStart back, which the next round taps.
        run("tap btnStart \n wait 1 \n expect scene 9_error \n tap btnReload \n wait 1");
        EXPECT_EQ(GetUserGameKey(), "key-12");
    }

    // The same empty data as in the 503 case, but now with "OK" and status 200. This is the answer
    // that wipes the key and the number.
    http().answer("/user/auth/info", R"({"result":"OK","data":[]})");
    run("tap btnStart \n wait 1 \n expect shown BtnGuestSignIn");
    EXPECT_EQ(GetUserGameKey(), "");
    EXPECT_EQ(GetUserSeq(), 0);
}

TEST_F(Lobby, ARefusedRegistrationStoresNoAccount)
{
    launch();
    // One answer refuses; the other says "OK" but names no account. Both must end in the error
    // scene with no key stored.
    for (const char* answer : {R"({"result":"-1"})", R"({"result":"OK","data":{}})"}) {
        http().answer("/user/register/device_store", answer);
        enter("1_lobby");
        run("tap BtnGuestSignIn \n wait 0.5 \n tap btnAgree \n wait 1 \n expect scene 9_error");
        EXPECT_EQ(GetUserGameKey(), "");
    }
}

TEST_F(Lobby, ALinkAdoptsAnotherAccountOnlyWhenTheAnswerNamesOne)
{
    launchWithAccount();
    SetBGMOff("Y");
    // Not JSON, no account, a number without its key, and a full account under a refusal. An
    // answer must pass on all these points before anything is adopted.
    for (const char* answer : {"<html>", R"({"result":"OK","data":{}})", R"({"result":"OK","data":{"user_seq":"40"}})",
                               R"({"result":"-1","data":{"user_seq":"40","user_key":"key-40"}})"}) {
        link(answer);
        // Joining the two values checks both at once: the key is the old one and the Firebase id
        // is still empty.
        EXPECT_EQ(GetUserGameKey() + GetFirebaseUserId(), "key-12") << answer;
        EXPECT_FALSE(shown("LoadingView"));
    }

    // The number is the learner's own 12, so the key "other" is ignored and the music setting
    // survives; only the identity and its code are added.
    link(R"({"result":"OK","data":{"user_seq":"12","user_key":"other"}})");
    EXPECT_EQ(GetUserGameKey() + GetBGMOff() + GetFirebaseUserId() + GetFirebaseSnsCode(), "key-12Yidentity4");

    // Number 40 is another account: its key replaces the old one, and the music setting of account
    // 12 is gone, so the joined text is just "key-40".
    link(R"({"result":"OK","data":{"user_seq":"40","user_key":"key-40"}})");
    EXPECT_EQ(GetUserGameKey() + GetBGMOff(), "key-40");
    EXPECT_EQ(GetUserSeq(), 40);
}

TEST_F(Lobby, TheMascotHopsInTheFirstFrameByWhichTheTimeItAnnouncedHasPassed)
{
    constexpr double frameTime = 1.0 / 60, rounding = 1e-9;
    launch("--set quiet=Y");
    run("wait 1.5 \n expect shown BtnGuestSignIn");
    const engine::Engine& engine = driver().engine();
    const Node& dali = sceneNode("Dali");
    int hops = 0;
    bool rising = true; // it may be in the air
    for (int frame = 0; frame < 200; ++frame) {
        // Both values must be read before the frame runs, since the frame changes them.
        const std::optional<double> announced = engine.announcedChange();
        const qreal before = dali.posY();
        driver().frame();
        // std::exchange returns the old state and stores the new one, and && then reads the new
        // one. A take-off is therefore a frame that rises by more than 1 after one that did not;
        // later frames of the same rise do not count.
        const bool takesOff = !std::exchange(rising, dali.posY() > before + 1) && rising; // not its trembling
        ASSERT_TRUE(announced) << "frame " << frame;
        // A frame lasts about 0.0167 s. An announced 0.010 s must bring the hop in this frame, and
        // 0.030 s must not. The rounding lets a time of exactly one frame pass either way.
        if (takesOff)
            EXPECT_LT(*announced, frameTime + rounding) << "frame " << frame;
        else
            EXPECT_GT(*announced, frameTime - rounding) << "frame " << frame;
        hops += takesOff;
    }
    EXPECT_EQ(hops, 3);
}

TEST_F(Lobby, TheSignInPopUpLinksWithoutTheTerms)
{
    signIn();
    const int user = GetUserSeq();
    enter("9_error"); // any scene but the lobby
    instantiate("WindowSSOLoginPopUp", *driver().engine().scene()).setPos(0, 0);
    run("wait 0.1 \n tap BtnGoogleSignIn \n wait 0.5 \n expect hidden WindowSSOLoginPopUp");
    // The script goes from the account straight to the lobby and never taps btnAgree.
    run("type AccountName mina \n tap btnAccountOk \n wait 1 \n expect scene 1_lobby");
    EXPECT_EQ(GetUserSeq(), user);
    EXPECT_EQ(GetFirebaseSnsCode(), "1");
    EXPECT_FALSE(http().sent("/user/firebase/auth").at(0).has("user_name"));
}

TEST_F(Lobby, AfterAFailedStartTheRoadGoesOnOnceTheServerAnswers)
{
    launchWithAccount();
    // The brackets balance, so only the depth of 50,000 levels is wrong with this answer. It must
    // count as a failed start like the others.
    const QByteArray nestedTooDeep =
        R"({"result":"OK","data":[)" + QByteArray(50000, '[') + QByteArray(50000, ']') + "]}";
    for (const auto& [body, status] : {std::pair<QByteArray, int>{"", 0},
                                       {"<html>Bad gateway</html>", 502},
                                       {R"({"result":"-1"})", 200},
                                       {nestedTooDeep, 200}}) {
        http().answer("/app/get/info", body, status);
        enter("1_lobby");
        // The answers with status 0 and 502 also raise a pop-up, which has to be closed before
        // btnTryAgain is tapped. The two with status 200 raise none.
        if (status != 200)
            run("tap WindowConfirmPopUp/btnClose");
        run("expect shown Unreachable \n tap btnTryAgain \n wait 1");
        run("expect shown Unreachable \n expect hidden btnStart");
    }

    http().answer("/app/get/info", R"({"result":"OK","data":[{"version":"2.2.0"}]})");
    run("tap btnTryAgain \n wait 1 \n expect hidden Unreachable \n expect shown btnStart");
}

// The language file and the application information both come from this server.
TEST_F(Lobby, AServerThatDripsFloodsOrSendsElsewhereIsUnreachableAndTheBuiltInTextsServe)
{
    using test::LoopbackServer;
    const QByteArray texts = R"(<a><data id="Network_Error">From the server</data></a>)";
    // The redirect below points here. Its count of 0 at the end shows that the redirect was not
    // followed.
    LoopbackServer elsewhere;
    elsewhere.reply = LoopbackServer::answer(200, texts);
    // At 50 ms a byte, the first reply would take over 50 seconds, far beyond the 300 ms deadline.
    // The second carries 9 MiB of spaces after texts that would otherwise be readable.
    const struct {
        QByteArray reply;
        std::chrono::milliseconds drip;
    } servers[] = {
        {LoopbackServer::answer(200, texts + QByteArray(1000, ' ')), std::chrono::milliseconds(50)},
        {LoopbackServer::answer(200, texts + QByteArray(9 << 20, ' ')), {}},
        {LoopbackServer::answer(307, {}, "Location: " + elsewhere.url().toUtf8() + "/app/get/info\r\n"), {}},
    };
    for (const auto& [reply, drip] : servers) {
        LoopbackServer server;
        server.reply = reply;
        server.drip = drip;
        server.hangUp = drip.count() == 0;
        launch("--server " + server.url());
        // Wraps the service that the launch has just installed, so it must follow the launch, and
        // it precedes the first frame so that the start-up requests get the short deadline.
        platform::services().http = std::make_shared<Impatient>(platform::services().http);
        run("wait 1 \n expect shown Unreachable");
        // "From the server" would appear here if a broken transfer's texts had been used.
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), "A network error has occurred.");
    }
    EXPECT_EQ(elsewhere.requests, 0);
}

TEST_F(Lobby, NoNetworkIsToldInTheLearnersLanguage)
{
    const std::pair<QString, QString> editions[] = {
        {"jp", "ネットワークエラーが発生しました。"},
        {"vn", "Đã xảy ra lỗi mạng."},
    };
    for (const auto& [edition, message] : editions) {
        launch("--server http://127.0.0.1:1 --edition " + edition);
        run("wait 1");
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), message);
    }
}

TEST_F(Lobby, AFailedStartIsToldBySadDali)
{
    launchWithAccount();
    http().answer("/app/get/info", "<html>Bad gateway</html>", 502);
    enter("1_lobby");
    // For a 502 the pop-up shows the answer's body as it came, markup included.
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), "<html>Bad gateway</html>");
    EXPECT_EQ(onScreen("WindowConfirmPopUp/MainImage").get<engine::Picture>().picture(), "mascot-sad-1");
}
