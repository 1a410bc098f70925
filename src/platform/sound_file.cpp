/*
 * Decodes sound through libsndfile, with a QFile supplying the bytes by way of a table of
 * callbacks. open() builds the object, whose constructor attaches the decoder, and hands it out
 * only if there are frames to play. After that readBlock() moves forward until it returns an empty
 * block, and rewind() goes back to the start.
 */
#include "platform/sound_file.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr sf_count_t BlockFrames = 4096;

QFile& fileOf(void* user)
{
    return *static_cast<QFile*>(user);
}

sf_count_t seekFile(sf_count_t offset, int whence, void* user)
{
    QFile& file = fileOf(user);
    const qint64 origin = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    // A target before the start or a failed seek gives -1. An offset of -10 from the end of a
    // 100-byte file gives 90.
    return origin + offset >= 0 && file.seek(origin + offset) ? file.pos() : -1;
}

/// Reading through QFile is what lets the decoder see resources.
SF_VIRTUAL_IO throughQFile{
    .get_filelen = [](void* user) -> sf_count_t { return fileOf(user).size(); },
    .seek = seekFile,
    .read = [](void* to, sf_count_t count, void* user) -> sf_count_t {
        return std::max<qint64>(0, fileOf(user).read(static_cast<char*>(to), count));
    },
    .write = nullptr,
    .tell = [](void* user) -> sf_count_t { return fileOf(user).pos(); },
};

} // namespace

std::unique_ptr<SoundFile> SoundFile::open(const QString& path)
{
    auto file = std::make_unique<SoundFile>(path);
    const bool hasSound = file->m_decoder && file->m_info.frames > 0 && file->m_info.frames != SF_COUNT_MAX;
    return hasSound ? std::move(file) : nullptr;
}

SoundFile::SoundFile(const QString& path) : m_file(path)
{
    // The decoder keeps the address of m_file, so the object must stay where it was built.
    if (m_file.exists() && m_file.open(QIODevice::ReadOnly))
        m_decoder = sf_open_virtual(&throughQFile, SFM_READ, &m_info, &m_file);
}

SoundFile::~SoundFile()
{
    if (m_decoder)
        sf_close(m_decoder);
}

std::vector<float> SoundFile::readBlock()
{
    std::vector<float> block(static_cast<size_t>(BlockFrames * channels()));
    // A frame is one sample for each channel: a full stereo block is 8192 floats, and a short read
    // shrinks it to what was decoded.
    const sf_count_t frames = std::max<sf_count_t>(0, sf_readf_float(m_decoder, block.data(), BlockFrames));
    block.resize(static_cast<size_t>(frames * channels()));
    return block;
}

void SoundFile::rewind()
{
    sf_seek(m_decoder, 0, SEEK_SET);
}

} // namespace platform
