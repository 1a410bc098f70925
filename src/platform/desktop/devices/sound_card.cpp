/*
 * Plays what the sound source delivers through the default output, on a thread of its own. Waking
 * the card starts a feeder on that thread, which opens the sink and tops up its buffer on a timer.
 * After a long enough silence the feeder closes the sink, and the next wake opens a new one.
 */
#include "platform/desktop/devices/devices.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Well above the feed interval, so a feed can come up to about 95 ms late before a full buffer
// runs dry.
constexpr std::chrono::microseconds BufferLength = 120ms;
constexpr auto FeedInterval = 25ms;
// Two seconds of sound, counted over all channels.
constexpr size_t SilentSamplesBeforeRest = size_t{2} * MixRate * MixChannels;

QAudioFormat mixFormat()
{
    QAudioFormat format;
    format.setSampleRate(MixRate);
    format.setChannelCount(MixChannels);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

/// Keeps the device's buffer full. Lives on the card's thread.
class Feeder final : public QObject {
public:
    Feeder(SoundSource source, const QAudioDevice& device) : m_source(std::move(source)), m_device(device)
    {
        m_timer.callOnTimeout(this, &Feeder::feed);
    }

    void start()
    {
        // Reset even when the sink is already open, so that a wake during a silence postpones the
        // rest.
        m_silentSamples = 0;
        if (m_sink)
            return;
        m_sink = std::make_unique<QAudioSink>(m_device, mixFormat());
        m_sink->setBufferSize(mixFormat().bytesForDuration(BufferLength.count()));
        m_stream = m_sink->start();
        m_timer.start(FeedInterval);
        feed();
    }

private:
    void feed()
    {
        // Also reached straight from start() when the sink gives no stream; the next wake then
        // tries again.
        if (!m_stream || m_sink->state() == QAudio::StoppedState || m_silentSamples > SilentSamplesBeforeRest) {
            m_timer.stop();
            m_sink.reset();
            return;
        }
        // Only whole frames are requested, so the channels never shift against each other.
        const size_t frames = static_cast<size_t>(m_sink->bytesFree()) / (sizeof(float) * MixChannels);
        if (frames == 0)
            return;
        m_samples.resize(frames * MixChannels);
        m_silentSamples = m_source(m_samples) ? 0 : m_silentSamples + m_samples.size();
        m_stream->write(reinterpret_cast<const char*>(m_samples.data()), std::ssize(m_samples) * qint64{sizeof(float)});
    }

    SoundSource m_source;
    QAudioDevice m_device;
    // As a child of the feeder, the timer moves to the card's thread along with it.
    QTimer m_timer{this};
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    std::vector<float> m_samples;
    size_t m_silentSamples = 0;
};

class ThreadedSoundCard final : public SoundCard {
public:
    ThreadedSoundCard(SoundSource source, const QAudioDevice& device) : m_feeder(new Feeder(std::move(source), device))
    {
        m_feeder->moveToThread(&m_thread);
        // The feeder belongs to the card's thread, so it is deleted there as the thread ends.
        QObject::connect(&m_thread, &QThread::finished, m_feeder, &QObject::deleteLater);
        m_thread.start();
    }

    ~ThreadedSoundCard() override
    {
        m_thread.quit();
        // Once this returns, the source is not called again, so what it refers to may go.
        m_thread.wait();
    }

    // Queued to the card's thread, so the caller does not wait for the device to open.
    void wake() override { QMetaObject::invokeMethod(m_feeder, &Feeder::start); }

private:
    QThread m_thread;
    Feeder* m_feeder;
};

} // namespace

std::unique_ptr<SoundCard> openSoundCard(SoundSource source)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    return std::make_unique<ThreadedSoundCard>(std::move(source), device);
}

} // namespace platform
