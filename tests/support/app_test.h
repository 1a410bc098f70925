#pragma once

#include "core/prelude.h"
#include "drive/driver.h"
#include "support/printers.h"
#include "support/scripted_http.h"

#include <gmock/gmock.h>

namespace velmora::test {

/// For what a tour cannot say: the whole app under the driver, with its requests and its events in reach.
class AppTest : public testing::Test {
protected:
    /// A fresh install, with the options of velmora-drive. No frame has run yet.
    void launch(const QString& options = {});
    /// Launches against a server that has no pop-ups for the main screen, signs in as a guest and stops on "5_main".
    /// The learner is no longer new, so the tab bar works and every stage is listed.
    void signIn(const QString& options = {});
    /// Loads a scene and gives it a second to fill itself.
    void enter(const QString& scene);

    /// Driver commands, one a line. The first that fails ends the test.
    void run(const QString& script);
    bool shown(const QString& path);
    /// The first node on screen that matches.
    Node& onScreen(const QString& path);
    QString text(const QString& path) { return onScreen(path).text(); }
    /// The values of the events of one kind since the last call, of whatever kind that asked for.
    QStringList events(const QString& kind);

    ScriptedHttp& http() { return *m_http; }
    drive::Driver& driver() { return *m_driver; }

private:
    std::unique_ptr<drive::Driver> m_driver;
    ScriptedHttp* m_http = nullptr;
};

} // namespace velmora::test
