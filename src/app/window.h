#pragma once

#include "engine/engine.h"

#include <QTimer>

namespace velmora {

/// Shows the engine's window at a size that suits the desktop and runs its frames in real time. A minimised window is
/// an app in the background.
class Window : public QObject {
public:
    explicit Window(engine::Engine& engine, QSize size = {});

private:
    void runFrame();

    engine::Engine& m_engine;
    QTimer m_timer;
    double m_lastFrame = 0;
};

/// The environment names somewhere to open a window.
bool hasDisplay();

/// The `main` of an edition: "en", "jp" or "vn".
int runEdition(const QString& edition, int argc, char** argv);

} // namespace velmora
