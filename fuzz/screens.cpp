// The start-up road and the course's lists in the real app without a display. One answer on the way is the input;
// the others are what the stand-in server answers, as its seeds keep them.

#include "core/dates.h"
#include "core/stored_values.h"
#include "drive/driver.h"
#include "drive/failure.h"
#include "engine/engine.h"
#include "platform/services.h"
#include "support.h"
#include "support/scripted_http.h"

#include <QFile>
#include <QGuiApplication>

namespace {

using namespace velmora;

struct Station {
    const char* path;
    /// The seed that holds the stand-in server's answer.
    const char* seed;
    /// What the learner does from the start until the answer has been read.
    const char* road;
};
const Station stations[] = {
    {"/app/get/info", "app_info", ""},
    {"/user/auth/info", "auth_info", "tap btnStart \n wait 0.6"},
    {"/v2/studylevel/get/list", "levels", "tap btnStart \n wait 0.6"},
    {"/stage/get/list", "stages", "tap btnStart \n wait 0.6 \n tap LevelInfoItem1 \n wait 0.6"},
    {"/step/get/list", "steps",
     "tap btnStart \n wait 0.6 \n tap LevelInfoItem1 \n wait 0.6 \n tap Stage_ChildInstance1 \n wait 0.6"},
    {"/slide/get/list", "slides",
     "tap btnStart \n wait 0.6 \n tap LevelInfoItem1 \n wait 0.6 \n tap Stage_ChildInstance1 \n wait 0.6 \n"
     "tap Step0/btnStart \n wait 0.6"},
    {"/rangking/get/vip", "ranking", "tap btnStart \n wait 0.6 \n tap btnRanking \n wait 0.6"},
    {"/board/get/list", "board", "tap btnStart \n wait 0.6 \n tap btnBoard \n wait 0.6"},
};

/// Every other path answers that it went well and has nothing, as a quiet server would. A download fails, and the
/// app then takes its built-in texts.
class QuietServer final : public platform::Http {
public:
    std::unique_ptr<platform::Transfer> send(const platform::HttpRequest& request) override
    {
        if (!request.downloadTo.isEmpty())
            return std::make_unique<platform::FinishedTransfer>(platform::HttpResponse{.status = 404});
        return std::make_unique<platform::FinishedTransfer>(
            platform::HttpResponse{.status = 200, .body = R"({"result":"OK","data":[]})"});
    }
    bool busy() const override { return false; }
};

QByteArray seed(const char* name)
{
    QFile file(QStringLiteral(FUZZ_CORPORA "/screens/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The screens' seed %s is missing", name);
    return file.readAll().mid(1);
}

drive::Driver* driver = nullptr;
test::ScriptedHttp* http = nullptr;

/// Follows the road until it ends or the app has gone elsewhere.
void travel(const QString& road)
{
    for (const QString& line : road.split('\n', Qt::SkipEmptyParts)) {
        try {
            driver->run(line.trimmed());
        } catch (const drive::Failure&) {
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    drive::useNoDisplay();
    static char name[] = "fuzz";
    static char* fallback[] = {name, nullptr};
    static int count = *argc > 0 ? *argc : 1;
    new QGuiApplication(count, *argc > 0 ? *argv : fallback);
    driver = new drive::Driver({"--server", "http://127.0.0.1:1"});
    auto scripted = std::make_shared<test::ScriptedHttp>(std::make_shared<QuietServer>());
    http = scripted.get();
    platform::services().http = scripted;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [which, answer] = fuzz::choose(data, size, std::size(stations));
    for (const Station& station : stations)
        http->answer(station.path, seed(station.seed));
    http->answer(stations[which].path, answer);

    CommonUtility::SetUserSeq("1001");
    CommonUtility::SetUserGameKey("0b4f7a52-7d7c-4c3e-9c55-6a0e5f1d2a11");
    // A day later every list is fetched again rather than taken from the caches.
    travel("skip 1500");
    // The main screen's daily views would cover its buttons, and are not what is fuzzed here.
    CommonUtility::SetCheerupPopupTime(formatSeconds(engine::now()));
    CommonUtility::SetCalendarPopupDate(todayStamp());
    engine::loadScene("1_lobby");
    travel("wait 0.4 \n" + QString(stations[which].road));
    return 0;
}
