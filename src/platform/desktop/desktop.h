#pragma once

#include "platform/services.h"

#include <QString>

namespace platform {

struct DesktopOptions {
    /// Holds the preference store and the folders "cache" and "files". Empty: the user's standard locations.
    QString dataDir{};
    /// The platform the application believes it is on.
    Os os = Os::Android;
    /// What the microphone hears instead of the real device; see setMicrophoneInput().
    QString micFile{};
    /// Touch nothing of the desktop: no sound card or microphone, and links and copied texts are only journalled.
    bool headless = false;
    QString applicationId{};
    QString version{};
    QString productName{};
    /// Whether the Android stand-in starts with notifications switched on.
    bool notifications = true;
};

/// Real services where Linux has them, stand-ins for what exists only on a phone.
Services makeDesktopServices(const DesktopOptions& options);

/// Makes the desktop microphone hear "tone", "silence" or a sound file from now on, at the pace of the application's
/// clock. False when the file cannot be read.
[[nodiscard]] bool setMicrophoneInput(Services& services, const QString& input);

} // namespace platform
