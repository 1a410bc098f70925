// A downloaded sound, WAV or MP3, decoded piece by piece as it is played, and whole as a clip.

#include "platform/clip.h"
#include "platform/sound_file.h"
#include "support.h"

#include <QFile>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [kind, sound] = fuzz::choose(data, size, 2);
    static const QString paths[] = {fuzz::scratch() + "/sound.wav", fuzz::scratch() + "/sound.mp3"};
    const QString& path = paths[kind];
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(sound) != sound.size())
        return -1;
    file.close();

    if (const auto decoder = platform::SoundFile::open(path)) {
        (void)decoder->seconds();
        // Bounded, as a hostile header may promise hours.
        for (int block = 0; block < 64 && !decoder->readBlock().empty(); ++block) {
        }
        decoder->rewind();
        (void)decoder->readBlock();
    }
    if (const auto clip = platform::loadClip(path))
        (void)platform::encodeWav(*clip);
    return 0;
}
