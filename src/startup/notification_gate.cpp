/*
 * Decides at the start of a screen whether to show the prompt for switched-off notifications, and
 * remembers when the learner puts it off. The stored time and the stored flag carry that memory
 * from putOff to isDue at a later start.
 */
#include "startup/notification_gate.h"

#include "core/dates.h"
#include "core/edition.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "startup/android_notification_util.h"
#include "widgets/panels.h"

namespace velmora {

using namespace AndroidNotificationUtil;
using namespace CommonUtility;

namespace {

constexpr auto channelId = "default";
constexpr auto channelName = "General";
constexpr int channelImportance = 4; // Android's "high"
// In minutes, as isOlderThan is given it: 72 * 60 = 4320, three days.
constexpr double minutesBetweenPrompts = 72 * 60;

bool isDue()
{
    return GetPushPopup2TimeYN() != "Y" && isOlderThan(parseDateTime(GetPushPopupTime()), minutesBetweenPrompts);
}

} // namespace

void NotificationGate::onCreate()
{
    EXPOSE(openSettings);
    EXPOSE(putOff);
}

void NotificationGate::onStart()
{
    if (!AppConst::isAndroid() || !isDue())
        return;
    // The channel is created before the question below, which asks about this very channel.
    EnsureNotificationChannel(channelId, channelName, channelImportance);
    if (!AreNotificationsEnabled(channelId))
        showPanel(node());
}

void NotificationGate::openSettings()
{
    OpenAppNotificationTop();
    hidePanel(node());
}

void NotificationGate::putOff()
{
    hidePanel(node());
    SetUPushPopupTime(formatSeconds(engine::now()));
    // The flag counts in three states. It is empty at first; the first putOff finds it empty and
    // stores "N", the second finds "N" and stores "Y", and from then on isDue is false whatever
    // the time.
    SetUPushPopup2TimeYN(yesNo(!GetPushPopup2TimeYN().isEmpty()));
}

} // namespace velmora
