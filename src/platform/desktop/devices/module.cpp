/*
 * Exports the module's functions as one table under an unmangled name.
 */
#include "platform/desktop/devices/devices.h"

extern "C" const platform::SoundDevices velmoraSoundDevices{
    .openCard = platform::openSoundCard,
    .startCapture = platform::startCapture,
};
