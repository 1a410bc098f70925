#include "app/window.h"

#include "app/application.h"
#include "core/edition.h"
#include "engine/clock.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>
#include <iostream>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Start-up is a chain of requests, each of which waits for a frame or two.
constexpr auto startingFrame = 1ms, busyFrame = 16ms, restingFrame = 50ms;
constexpr double secondsOfStart = 0.2, secondsBeforeRest = 0.5;

} // namespace

Window::Window(engine::Engine& engine, QSize size) : m_engine(engine), m_opened(engine::uptime()), m_lastFrame(m_opened)
{
    // Qt draws a window that asks for it some milliseconds later, which wakes the app up a second time for each
    // frame that changes something; with no delay, the drawing follows its frame at once. Qt reads this once, before
    // the first window asks to be drawn.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QQuickWindow& window = engine.window();
    if (size.isEmpty()) {
        const QSize room = (window.screen()->availableSize() * 0.92).boundedTo({975, 975});
        size = engine::screen().size.scaled(room, Qt::KeepAspectRatio);
    }
    window.setTitle(AppConst::PRODUCT_NAME);
    window.resize(size);
    engine.runFrame(0);
    window.show();

    connect(&window, &QWindow::activeChanged, this, [this] { m_engine.setFocused(m_engine.window().isActive()); });
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { m_engine.setPaused(state == Qt::WindowMinimized); });
    connect(&m_timer, &QTimer::timeout, this, &Window::runFrame);
    m_timer.setTimerType(Qt::PreciseTimer);
    noteActivity();
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::afterAnimating, this, &Window::noteActivity);
}

bool Window::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->isInputEvent()) {
        m_lastInput = engine::uptime();
        noteActivity();
    }
    return false;
}

void Window::noteActivity()
{
    m_lastActivity = engine::uptime();
    m_still = false;
    pace();
}

void Window::pace()
{
    const double now = engine::uptime();
    const std::optional<double> change = m_engine.announcedChange();
    // What answers a touch may take a few frames to begin, so a touch keeps the busy pace for a while in any case.
    const bool restsEarly = change && m_still && now - m_lastInput > secondsBeforeRest;
    auto interval = now - m_opened < secondsOfStart                          ? startingFrame
                    : restsEarly || now - m_lastActivity > secondsBeforeRest ? restingFrame
                                                                             : busyFrame;
    if (interval == restingFrame && change) // a millisecond late, so that the change is surely due
        interval = std::min(interval, std::chrono::milliseconds(int(std::ceil(std::max(*change, 0.0) * 1000)) + 1));
    if (m_timer.intervalAsDuration() != interval)
        m_timer.start(interval);
}

void Window::runFrame()
{
    constexpr double longestFrame = 1.0 / 3; // after a stall, waits go on instead of all ending at once
    const double now = engine::uptime();
    m_engine.runFrame(std::min(now - std::exchange(m_lastFrame, now), longestFrame));
    // Still moving, as when it is drawn: it keeps the pace of a drawn frame. A frame that is drawn says so later.
    m_still = !m_engine.takeUnseenMoves();
    if (!m_still)
        m_lastActivity = now;
    pace();
}

bool hasDisplay()
{
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

int runEdition(const QString& edition, int argc, char** argv)
{
    const QString program = "velmora-" + edition;
    Options options;
    try {
        QCommandLineParser parser;
        parser.setApplicationDescription("Learn Korean, city by city. Escape is the phone's back key.");
        Options::describe(parser);
        parseArguments(parser, argumentsOf(argc, argv));
        options = Options::from(parser, edition);
    } catch (const UsageError& error) {
        return report(error, program);
    }
    if (!hasDisplay()) {
        std::cerr << program.toStdString() << ": there is no display to open a window on\n";
        return 1;
    }

    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName(program);
    Application application(options);
    const Window window(application.engine());
    return QGuiApplication::exec();
}

} // namespace velmora
