#pragma once

#include "engine/engine.h"

#include <QTimer>

namespace velmora {

/// Shows the engine's window at a size that suits the desktop and runs its frames in real time. A minimised window is
/// an app in the background. While nothing moves and nobody touches it, frames come less often; when what moves has
/// announced its next change, that is from the first frame that changes nothing, and the window wakes for the change
/// on time.
class Window : public QObject {
public:
    explicit Window(engine::Engine& engine, QSize size = {});

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void runFrame();
    void noteActivity();
    void pace();

    engine::Engine& m_engine;
    QTimer m_timer;
    double m_opened;
    double m_lastFrame;
    double m_lastActivity = 0, m_lastInput = 0;
    /// Nothing was drawn or moved in the last frame.
    bool m_still = false;
};

/// The environment names somewhere to open a window.
bool hasDisplay();

/// The `main` of an edition: "en", "jp" or "vn".
int runEdition(const QString& edition, int argc, char** argv);

} // namespace velmora
