#pragma once

#include "app/application.h"

namespace velmora::bench {

/// The real app in a real window, whose frames are run and drawn one by one so that each can be timed.
class Rig {
public:
    explicit Rig(const Options& options);

    engine::Engine& engine() { return m_application.engine(); }

    /// Runs one frame and draws it. The milliseconds it took, without any wait for the network.
    double frame();
    /// The time of each frame.
    std::vector<double> run(double seconds);
    /// Runs frames until no request is out and none follows, then draws. Gives their time together, counted from
    /// the frame that loaded a scene, if one did.
    double runUntilFilled();
    /// Lets the app run in real time, as it does for a user, for `settle` and then `seconds` more. The share of a core
    /// that the process took in those last seconds, in percent.
    double runFreely(double seconds, double settle = 0);

    void tap(const QString& path);
    /// A quick upward drag. The time of each frame of the drag and of the coasting after it, in real time.
    std::vector<double> flickUp();
    /// From now on the rows of this path's answers are repeated to this number.
    void stretchAnswers(const QString& path, int rows);

private:
    double step();
    double draw();
    void sendMouse(QEvent::Type type, QPointF point);

    Application m_application;
};

} // namespace velmora::bench
