/*
 * Runs the whole app for a test through the driver. A launch replaces the driver and puts scripted
 * HTTP in front of its service; the other helpers then act on that running app, so a launch has to
 * come first.
 */
#include "support/app_test.h"

#include "core/language_text.h"
#include "core/stored_values.h"
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "platform/services.h"

namespace velmora::test {

void AppTest::launch(const QString& options)
{
    // The old app goes before the new one is built, and its loaded texts with it, so neither
    // reaches the next launch.
    m_driver.reset();
    LanguageText::unload();
    m_driver = std::make_unique<drive::Driver>(QProcess::splitCommand(options));
    // Wraps the HTTP service found after the driver is built. The services own the wrapper; m_http
    // only points to it.
    const auto scripted = std::make_shared<ScriptedHttp>(platform::services().http);
    platform::services().http = scripted;
    m_http = scripted.get();
}

void AppTest::signIn(const QString& options)
{
    launch("--set quiet=Y " + options);
    run("wait 1 \n tap BtnGuestSignIn \n wait 0.5 \n tap btnAgree \n wait 1");
    CommonUtility::SetNewUser("N");
    enter("5_main");
}

void AppTest::enter(const QString& scene)
{
    loadScene(scene);
    run("wait 1");
}

void AppTest::run(const QString& script)
{
    for (const QString& line : script.split('\n')) {
        try {
            if (!line.trimmed().isEmpty())
                m_driver->run(line);
        } catch (const drive::Failure& failure) {
            // Puts the command in front of the reason, since a script holds many lines.
            throw drive::Failure(line.trimmed() + ": " + failure.what());
        }
    }
}

bool AppTest::shown(const QString& path)
{
    return !drive::matchOnScreen(path).empty();
}

Node& AppTest::onScreen(const QString& path)
{
    return drive::firstOnScreen(path);
}

QStringList AppTest::events(const QString& kind)
{
    QStringList values;
    for (const auto& event : platform::services().journal->drain()) {
        if (event.kind == kind)
            values << event.value;
    }
    return values;
}

} // namespace velmora::test
