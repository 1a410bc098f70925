#pragma once

#include "engine/component.h"

namespace velmora {

/// On the panel "NotificationPrompt". When its screen starts on Android with notifications switched off, it offers to
/// open the system's settings: at most every 72 hours, and never again once it has been put off twice.
class NotificationGate : public engine::Component {
    void onCreate() override;
    void onStart() override;

    void openSettings();
    void putOff();
};

} // namespace velmora
