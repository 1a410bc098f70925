/*
 * Makes an MP3 in two steps: espeak-ng, run as a child process, speaks the text into a temporary
 * WAV file, and libsndfile encodes that again with a short silence in front. Each call has its own
 * process and temporary file, so parallel calls do not meet.
 */
#include "voice.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <sndfile.hh>

#include <stdexcept>
#include <vector>

namespace media {
namespace {

constexpr int wordsPerMinute = 125;
/// Keeps the first consonant from being lost while the audio device starts.
constexpr double leadInSeconds = 0.08;

/// espeak-ng misses that ㅂ turns into ㅁ in the formal endings, which the course teaches.
QString asPronounced(QString korean)
{
    return korean.replace("합니", "함니").replace("습니", "슴니");
}

void synthesise(const QString& korean, const QString& wavPath)
{
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", "ko+f3", "-s", QString::number(wordsPerMinute), "-b", "1", "-w", wavPath});
    espeak.write(korean.toUtf8() + '\n');
    // Closing the channel marks the end of the text for espeak-ng.
    espeak.closeWriteChannel();
    // False when the program cannot be started, and also when it runs past Qt's default limit of
    // 30 seconds.
    if (!espeak.waitForFinished())
        throw std::runtime_error("espeak-ng: " + espeak.errorString().toStdString());
    if (espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0)
        throw std::runtime_error("espeak-ng failed: " + espeak.readAllStandardError().toStdString());
}

void encodeMp3(const QString& wavPath, const QString& mp3Path)
{
    SndfileHandle wav(QFile::encodeName(wavPath).constData());
    if (wav.error() != SF_ERR_NO_ERROR || wav.frames() == 0)
        throw std::runtime_error("espeak-ng wrote no sound");
    const auto leadIn = static_cast<sf_count_t>(wav.samplerate() * leadInSeconds);
    // The vector starts as zeros, so the part before the speech is silent: at 22050 Hz that is
    // 1764 samples. One float per frame presumes mono sound.
    std::vector<float> samples(static_cast<size_t>(leadIn + wav.frames()));
    wav.read(samples.data() + leadIn, wav.frames());

    SndfileHandle mp3(QFile::encodeName(mp3Path).constData(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1,
                      wav.samplerate());
    if (mp3.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(mp3.strError());
}

} // namespace

void recordVoice(const QString& korean, const QString& path)
{
    // open() creates the file and gives it its name; the destructor removes it, also after an
    // exception.
    QTemporaryFile wav;
    if (!wav.open())
        throw std::runtime_error(wav.errorString().toStdString());
    synthesise(asPronounced(korean), wav.fileName());
    encodeMp3(wav.fileName(), path);
}

} // namespace media
