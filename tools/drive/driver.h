#pragma once

#include "app/application.h"
#include "drive/dev_server.h"
#include "engine/clock.h"

#include <QJsonObject>

namespace velmora::drive {

/// The real app without a display, on a virtual clock, worked as a user would work it.
class Driver {
public:
    /// Takes the app's options, --edition and --set; without --server it starts a stand-in server of its own.
    /// No frame has run yet when it returns, so a test can still replace a service. Throws `UsageError`.
    explicit Driver(const QStringList& arguments);
    ~Driver();
    Q_DISABLE_COPY_MOVE(Driver)

    static void describe(QCommandLineParser& parser);

    /// Carries out one command and gives what it has to tell. Throws `Failure`, also when a scene has complained
    /// meanwhile of a faulty binding or an unknown picture.
    QJsonObject run(const QString& line);

    engine::Engine& engine() { return m_application->engine(); }
    engine::VirtualClock& clock() { return m_clock; }
    const Options& options() const { return m_options; }

    // What the commands are made of. Points are screen pixels from the upper left.

    void frame();
    /// Paints the screen, which frames alone never do.
    QImage draw();
    void wait(double seconds);
    void touch(QPointF point);
    void drag(QPointF from, QPointF to);
    void pressKey(Qt::Key key);
    /// Replaces the text that has the cursor, through the input method.
    void enterText(const QString& text);

private:
    class Animations;
    void sendMouse(QEvent::Type type, QPointF point);
    void settle();

    engine::VirtualClock m_clock;
    engine::ScopedClock m_installedClock{m_clock};
    std::unique_ptr<Animations> m_animations;
    QTemporaryDir m_data;
    Options m_options;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<Application> m_application;
};

/// Lets Qt run outside a desktop session. Call it before the application object is made.
void useNoDisplay();
/// The command language; see the --help of velmora-drive.
QJsonObject runCommand(Driver& driver, const QString& line);
/// `count` random taps, swipes, keys, waits and network outages. Tells how many of them fell in each of the "scenes",
/// and which "views" (QML files) it touched. Throws `Failure` when the app leaves it nothing to tap.
QJsonObject runMonkey(Driver& driver, unsigned seed, int count);

} // namespace velmora::drive
