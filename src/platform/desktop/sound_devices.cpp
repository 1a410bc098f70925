#include "platform/desktop/device_capture.h"
#include "platform/desktop/devices/devices.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {
namespace {

/// Beside the programs' folder, as the build lays it out.
QString modulePath()
{
    return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).dir().filePath("../lib/" VELMORA_SOUND_DEVICES);
}

/// Loaded once and kept to the end of the process: the cards and captures it makes run its code.
const SoundDevices* soundDevices()
{
    static const SoundDevices* const loaded = []() -> const SoundDevices* {
        const QByteArray path = QDir::cleanPath(modulePath()).toLocal8Bit();
        void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        const auto* devices = module ? static_cast<const SoundDevices*>(dlsym(module, "velmoraSoundDevices")) : nullptr;
        if (!devices)
            qWarning().noquote() << "Cannot load the sound devices:" << dlerror();
        return devices;
    }();
    return loaded;
}

} // namespace

std::unique_ptr<SoundCard> openDefaultSoundCard(Mixer& mixer)
{
    const SoundDevices* devices = soundDevices();
    return devices ? devices->openCard([&mixer](std::span<float> out) { return mixer.render(out); }) : nullptr;
}

std::unique_ptr<Capture> startDeviceCapture(int bufferSeconds, int rate)
{
    const SoundDevices* devices = soundDevices();
    return devices ? devices->startCapture(bufferSeconds, rate) : nullptr;
}

} // namespace platform
