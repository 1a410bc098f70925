/*
 * Runs the app without showing it, on a virtual clock that moves only by frames and skips. `run`
 * hands a line to `runCommand`, which calls back into the input methods here. These send their
 * events synchronously and then run a frame, and `frame` ends in `settle`, so the next command
 * finds requests answered and layouts done. Warnings about scenes are gathered on the side and
 * fail the command during which they came.
 */
#include "drive/driver.h"

#include "drive/failure.h"
#include "engine/photos.h"
#include "platform/services.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace velmora::drive {
namespace {

constexpr double frameTime = 1.0 / 60;

QStringList sceneComplaints;
// Takes every message after `noteComplaint` has seen it. There can be one driver at a time: a
// second would make `noteComplaint` its own successor.
QtMessageHandler nextHandler = nullptr;

void noteComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.contains("qrc:/ui/") || message.contains("names the unknown")))
        sceneComplaints << message;
    nextHandler(type, context, message);
}

} // namespace

// Has to come before the `QGuiApplication`, which picks its platform when it is created.
void useNoDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Static, so that the directory lasts as long as the process.
        static const QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
}

/// Makes Qt's own animations, a list's coasting among them, follow the virtual clock.
class Driver::Animations : public QAnimationDriver {
public:
    // In milliseconds since the last start: started at an uptime of 12.5 and asked at 12.75, it
    // gives 250.
    qint64 elapsed() const override { return qRound64((engine::uptime() - m_started) * 1000); }

private:
    void start() override
    {
        m_started = engine::uptime();
        QAnimationDriver::start();
    }

    double m_started = 0;
};

void Driver::describe(QCommandLineParser& parser)
{
    parser.addOption({"edition", "en (default), jp or vn.", "E", "en"});
    Options::describe(parser);
    parser.addOption({"date", "Start at noon on this day instead of now.", "YYYY-MM-DD"});
    parser.addOption({"set", "A setting for the stand-in server; see its --help. May be repeated.", "KEY=VALUE"});
}

Driver::Driver(const QStringList& arguments) : m_animations(std::make_unique<Animations>())
{
    QCommandLineParser parser;
    describe(parser);
    parseArguments(parser, QStringList("velmora-drive") + arguments, 1);
    m_options = Options::from(parser, parser.value("edition"));
    m_options.headless = true;
    if (parser.isSet("date")) {
        const QDate day = QDate::fromString(parser.value("date"), Qt::ISODate);
        if (!day.isValid())
            throw UsageError{QString("--date takes a day such as 2025-12-31, not '%1'").arg(parser.value("date"))};
        // From seconds to the minutes that `skip` takes: at 10:00 on the chosen day itself, 7200 s
        // become 120.
        m_clock.skip(double(m_clock.now().secsTo(QDateTime(day, QTime(12, 0)))) / 60);
    }
    if (m_options.dataDir.isEmpty())
        m_options.dataDir = m_data.path();
    // The `--set` values go to this server only; with a server given they have no effect.
    if (m_options.server.isEmpty()) {
        m_server = std::make_unique<DevServer>(m_options.edition, parser.values("set"));
        m_options.server = m_server->url();
    }

    m_application = std::make_unique<Application>(m_options);
    engine::Photos::setDecodeAtOnce(true);
    m_animations->install();
    nextHandler = qInstallMessageHandler(noteComplaint);

    // The window is never shown, so that nothing is drawn unless a picture is asked for; text fields still need
    // it to be the active one.
    engine().window().create();
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(&engine().window());
}

Driver::~Driver()
{
    qInstallMessageHandler(nextHandler);
    // Ended here, while the server, the data directory and the clock, which are members too, still
    // exist.
    m_application.reset();
}

QJsonObject Driver::run(const QString& line)
{
    if (!engine().scene())
        frame();
    QJsonObject answer = runCommand(*this, line);
    // Only the first complaint is reported, but all are cleared, so that the next command does not
    // fail for them.
    if (!sceneComplaints.isEmpty())
        throw Failure(std::exchange(sceneComplaints, {}).first());
    return answer;
}

void Driver::frame()
{
    // The clock goes first, so that the engine and then Qt's animations see the time of this
    // frame.
    m_clock.advance(frameTime);
    engine().runFrame(frameTime);
    if (m_animations->isRunning())
        m_animations->advance();
    settle();
}

QImage Driver::draw()
{
    return engine().window().grabWindow();
}

void Driver::settle()
{
    QCoreApplication::processEvents();
    // Waiting for an answer takes real time but no virtual time, so a slow server does not change
    // what the app goes through.
    while (platform::services().http->busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt Quick lays out its items just before drawing. As the window is not drawn, this has to be
    // asked for.
    QQuickWindowPrivate::get(&engine().window())->polishItems();
}

void Driver::wait(double seconds)
{
    // Rounded, so that an inexact division does not lose a frame: 0.5 s runs 30.
    for (qint64 frames = qRound64(seconds / frameTime); frames > 0; --frames)
        frame();
}

void Driver::sendMouse(QEvent::Type type, QPointF point)
{
    QWindow& window = engine().window();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The time stamp follows the virtual clock, so that Qt judges the speed of a gesture by it: an
    // uptime of 2.5 s gives 3500. The added second keeps it above 0.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window, ulong(1000 * (1 + m_clock.uptime())), point, window.mapToGlobal(point), held,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
    frame();
}

void Driver::touch(QPointF point)
{
    sendMouse(QEvent::MouseButtonPress, point);
    sendMouse(QEvent::MouseButtonRelease, point);
}

void Driver::drag(QPointF from, QPointF to)
{
    constexpr int moves = 16;
    sendMouse(QEvent::MouseButtonPress, from);
    // The last move lands on `to`, where the release follows. With one frame for each of the 18
    // events, a drag takes 0.3 s.
    for (int move = 1; move <= moves; ++move)
        sendMouse(QEvent::MouseMove, from + (to - from) * move / moves);
    sendMouse(QEvent::MouseButtonRelease, to);
}

void Driver::pressKey(Qt::Key key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(&engine().window(), type,
                                                                                            key, Qt::NoModifier);
    }
    frame();
}

void Driver::enterText(const QString& text)
{
    // A guarded pointer, because the frame inside `pressKey` may destroy the field.
    const QPointer<QQuickItem> editor = engine().window().activeFocusItem();
    if (!editor || !editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw Failure("no field has the cursor");
    // Selecting and deleting clears the old text, so the new one replaces it.
    QMetaObject::invokeMethod(editor, "selectAll");
    pressKey(Qt::Key_Delete);
    if (!editor)
        return; // its scene has just been left
    QInputMethodEvent event;
    // Committed whole, as an input method does, so that characters without a key of their own can
    // be entered.
    event.setCommitString(text);
    QCoreApplication::sendEvent(editor, &event);
    frame();
}

} // namespace velmora::drive
