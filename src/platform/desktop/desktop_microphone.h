#pragma once

#include "platform/desktop/uptime.h"
#include "platform/microphone.h"

#include <QString>

namespace platform {

/// The system's default input, until it is told to hear something else.
class DesktopMicrophone final : public Microphone {
public:
    DesktopMicrophone(Uptime uptime, bool useDevice);

    /// From now on hears "tone", "silence" or a sound file, at the pace of the application's clock. Every capture
    /// hears a file from its beginning, and silence after its end. False when the file cannot be read.
    [[nodiscard]] bool hear(const QString& input);
    /// Linux never asks, so the permission is granted unless a test takes it away.
    void setPermission(bool granted) { m_permission = granted; }

    bool hasPermission() const override { return m_permission; }
    void requestPermission(std::function<void(bool granted)> answered) override;
    std::unique_ptr<Capture> start(int bufferSeconds, int rate) override;

private:
    struct Input;
    class SimulatedCapture;

    Uptime m_uptime;
    bool m_useDevice;
    bool m_permission = true;
    std::shared_ptr<Input> m_input;
};

} // namespace platform
