#pragma once

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/android.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/dependencies.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/identity.h"
#include "platform/journal.h"
#include "platform/microphone.h"
#include "platform/preferences.h"
#include "platform/push.h"
#include "platform/url_opener.h"

#include <memory>

namespace platform {

/// Everything the application asks of the device. Main thread only; a test may replace any member.
struct Services {
    std::shared_ptr<Journal> journal;
    std::shared_ptr<Http> http;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Folders> folders;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Microphone> microphone;
    std::shared_ptr<UrlOpener> urls;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<Device> device;
    std::shared_ptr<Dependencies> dependencies;
    std::shared_ptr<Ads> ads;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Push> push;
    std::shared_ptr<Identity> identity;
    std::shared_ptr<Android> android;
};

/// The process's services. Whoever fills them in resets them (`services() = {}`) before the Qt application ends.
Services& services();

} // namespace platform
