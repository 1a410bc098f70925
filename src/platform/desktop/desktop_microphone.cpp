/*
 * Plays the part of a microphone with a generated tone, silence or a sound file, or hands over to
 * the real input device. Each input set by hear() is linked to the one before it, and a simulated
 * capture walks that chain whenever it collects, computing the samples due by the clock. Nothing
 * is produced between collections, so the clock alone decides how much is heard.
 */
#include "platform/desktop/desktop_microphone.h"

#include "platform/desktop/buffered_capture.h"
#include "platform/desktop/device_capture.h"
#include "platform/desktop/later.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// The level of a sound a number of seconds after its beginning.
using Signal = std::function<float(double seconds)>;

float tone(double seconds)
{
    constexpr double Hertz = 440;
    constexpr double Level = 0.3;
    return static_cast<float>(Level * std::sin(2 * std::numbers::pi * Hertz * seconds));
}

// An empty function means that the file could not be loaded; hear() relies on this to refuse it.
Signal signalFor(const QString& input)
{
    if (input == "tone")
        return tone;
    if (input == "silence")
        return [](double) { return 0.0F; };
    auto loaded = loadClip(input);
    if (!loaded)
        return {};
    return [clip = std::move(*loaded)](double seconds) {
        // Takes the first channel only. At 48000 Hz in stereo, 0.5 seconds is frame 24000, which
        // starts at index 48000.
        const auto at = static_cast<size_t>(std::llround(seconds * clip.rate) * clip.channels);
        return at < clip.samples.size() ? clip.samples[at] : 0.0F;
    };
}

} // namespace

/// What is heard from one moment on. Inputs form a chain, which a running capture follows at its own pace.
struct DesktopMicrophone::Input {
    Signal signal;
    double since = 0;
    std::shared_ptr<Input> next{};
};

class DesktopMicrophone::SimulatedCapture final : public BufferedCapture {
public:
    SimulatedCapture(int bufferSeconds, int rate, Uptime uptime, std::shared_ptr<Input> input)
        : BufferedCapture(bufferSeconds, rate), m_uptime(std::move(uptime)), m_startedAt(m_uptime()),
          m_input(std::move(input))
    {
    }

private:
    size_t sampleAt(double time) const
    {
        // Moments before the capture began count as its start. With a start at 10 s and 16000 Hz,
        // 10.5 s gives 8000 and 7 s gives 0, so an input set earlier is heard from its beginning.
        return static_cast<size_t>(std::llround(std::max(0.0, time - m_startedAt) * rate()));
    }

    void listenUntil(double time)
    {
        const size_t first = sampleAt(m_input->since);
        for (const size_t end = sampleAt(time); written() < end;)
            append(m_input->signal(static_cast<double>(written() - first) / rate()));
    }

    void collect() override
    {
        // Each input is heard up to the moment its successor took over, before moving on, so
        // several changes between two collections all land in their right places.
        for (; m_input->next; m_input = m_input->next)
            listenUntil(m_input->next->since);
        listenUntil(m_uptime());
    }

    // Must stay declared before m_startedAt, whose initializer calls it.
    Uptime m_uptime;
    double m_startedAt;
    std::shared_ptr<Input> m_input;
};

DesktopMicrophone::DesktopMicrophone(Uptime uptime, bool useDevice)
    : m_uptime(std::move(uptime)), m_useDevice(useDevice)
{
}

bool DesktopMicrophone::hear(const QString& input)
{
    auto heard = std::make_shared<Input>(Input{.signal = signalFor(input), .since = m_uptime()});
    if (!heard->signal)
        return false;
    // Running captures hold the older input and find the new one through this link.
    if (m_input)
        m_input->next = heard;
    m_input = std::move(heard);
    return true;
}

void DesktopMicrophone::requestPermission(std::function<void(bool)> answered)
{
    answerLater(std::move(answered), m_permission);
}

std::unique_ptr<Capture> DesktopMicrophone::start(int bufferSeconds, int rate)
{
    if (!m_permission || bufferSeconds <= 0 || rate <= 0)
        return nullptr;
    // A chosen input takes precedence over the real device.
    if (m_input)
        return std::make_unique<SimulatedCapture>(bufferSeconds, rate, m_uptime, m_input);
    return m_useDevice ? startDeviceCapture(bufferSeconds, rate) : nullptr;
}

} // namespace platform
