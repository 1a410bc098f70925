/*
 * Records mono 16-bit sound from the default input through Qt. The audio source signals when bytes
 * have arrived, and collect() turns them into normalized samples for the buffer of the base class.
 */
#include "platform/desktop/buffered_capture.h"
#include "platform/desktop/devices/devices.h"

#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace platform {
namespace {

class DeviceCapture final : public BufferedCapture {
public:
    using BufferedCapture::BufferedCapture;

    bool open(const QAudioDevice& device)
    {
        m_format.setSampleRate(rate());
        m_format.setChannelCount(1);
        m_format.setSampleFormat(QAudioFormat::Int16);
        m_source = std::make_unique<QAudioSource>(device, m_format);
        m_stream = m_source->start();
        // The source is the context of the connection, so destroying it also ends the calls to
        // collect().
        if (m_stream)
            QObject::connect(m_stream, &QIODevice::readyRead, m_source.get(), [this] { collect(); });
        return m_stream != nullptr;
    }

private:
    void collect() override
    {
        m_bytes += m_stream->readAll();
        const qsizetype size = m_format.bytesPerSample();
        // A read may end in the middle of a sample. Of 5 bytes, 4 make two samples and the last
        // one waits for the next read.
        const qsizetype whole = m_bytes.size() - m_bytes.size() % size;
        for (qsizetype at = 0; at < whole; at += size)
            append(m_format.normalizedSampleValue(m_bytes.constData() + at));
        m_bytes.remove(0, whole);
    }

    void release() override { m_source.reset(); }

    QAudioFormat m_format;
    QByteArray m_bytes;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_stream = nullptr;
};

} // namespace

std::unique_ptr<Capture> startCapture(int bufferSeconds, int rate)
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return nullptr;
    auto capture = std::make_unique<DeviceCapture>(bufferSeconds, rate);
    // When the source gives no stream, the capture is destroyed here and the caller gets null.
    return capture->open(device) ? std::move(capture) : nullptr;
}

} // namespace platform
