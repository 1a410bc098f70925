// The start-up road and the course's lists in the real app without a display. One answer on the way is the input;
// the others are what the stand-in server answers, as its seeds keep them.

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
    /// How far along the road it is read.
    int stage;
};
const Station stations[] = {
    {"/app/get/info", "app_info", 0}, {"/user/auth/info", "auth_info", 1}, {"/v2/studylevel/get/list", "levels", 1},
    {"/stage/get/list", "stages", 2}, {"/step/get/list", "steps", 3},      {"/slide/get/list", "slides", 4},
};
/// What the learner does from one stage to the next.
const char* const road[] = {"wait 0.4", "tap btnStart \n wait 0.6", "tap LevelInfoItem1 \n wait 0.6",
                            "tap Stage_ChildInstance1 \n wait 0.6", "tap Step0/btnStart \n wait 0.6"};

QByteArray seed(const char* name)
{
    QFile file(QStringLiteral(FUZZ_CORPORA "/screens/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The screens' seed %s is missing", name);
    return file.readAll().mid(1);
}

drive::Driver* driver = nullptr;
test::ScriptedHttp* http = nullptr;

/// Runs the road as far as the answer at `last` is read, or until the app has gone elsewhere.
void travel(int last)
{
    for (int stage = 0; stage <= last; ++stage) {
        for (const QString& line : QString(road[stage]).split('\n')) {
            try {
                driver->run(line.trimmed());
            } catch (const drive::Failure&) {
                return;
            }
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
    auto scripted = std::make_shared<test::ScriptedHttp>(platform::services().http);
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
    engine::loadScene("1_lobby");
    travel(stations[which].stage);
    return 0;
}
