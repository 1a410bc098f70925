// An empty Qt Quick window, which reports when its first frame was drawn and what memory it took. With "--moving" it
// moves a small square by a pixel in every frame instead, and reports the share of a core that this takes.
#include "probes.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

using namespace velmora::bench;

namespace {

// As large as the main screen's star at this size.
constexpr const char* moving = R"(import QtQuick
Window {
    Rectangle { id: square; x: 100; y: 100; width: 22; height: 22; color: "gold" }
    Timer { interval: 16; repeat: true; running: true; onTriggered: square.x = square.x === 100 ? 101 : 100 }
})";

void reportRest()
{
    static double wallBefore = 0, cpuBefore = 0;
    QTimer::singleShot(int(restSettleSeconds * 1000), [] {
        wallBefore = nowMs();
        cpuBefore = cpuMs();
    });
    QTimer::singleShot(int((restSettleSeconds + restSeconds) * 1000), [] {
        print({{"idle_percent", 100 * (cpuMs() - cpuBefore) / (nowMs() - wallBefore)}});
        std::_Exit(0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const bool isMoving = QCoreApplication::arguments().contains("--moving");
    QQmlApplicationEngine engine;
    engine.loadData(isMoving ? moving : "import QtQuick\nWindow {}");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    if (isMoving)
        reportRest();
    else
        QObject::connect(window, &QQuickWindow::frameSwapped, [] {
            print({{"drawn_at", nowMs()}, {"peak_mb", memoryMb("VmHWM")}});
            std::_Exit(0);
        });
    window->resize(windowSize);
    window->show();
    return QGuiApplication::exec();
}
