// An empty Qt Quick window, which reports when its first frame was drawn and what memory it took.
#include "probes.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace velmora::bench;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow {}");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        print({{"drawn_at", nowMs()}, {"peak_mb", memoryMb("VmHWM")}});
        std::_Exit(0);
    });
    window->resize(windowSize);
    window->show();
    return QGuiApplication::exec();
}
