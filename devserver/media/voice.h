#pragma once

#include <QString>

namespace media {

/// Speaks Korean text into an MP3 file. Throws std::runtime_error on failure. Safe to call from several threads.
void recordVoice(const QString& korean, const QString& path);

} // namespace media
