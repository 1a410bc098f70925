#include "startup/android_notification_util.h"

#include "core/log.h"
#include "platform/services.h"

namespace velmora::AndroidNotificationUtil {

using platform::Intent;

namespace {

// The system levels that brought each feature.
constexpr int levelWithSwitch = 24;
constexpr int levelWithChannels = 26;
constexpr int levelWithPermission = 33;

constexpr int permissionChecks = 90;
constexpr auto postNotifications = "android.permission.POST_NOTIFICATIONS";
constexpr auto extraAppPackage = "android.provider.extra.APP_PACKAGE";

platform::Android& android()
{
    return *platform::services().android;
}

bool hasChannels()
{
    return android().systemLevel() >= levelWithChannels;
}

Intent detailsScreen()
{
    return {.action = "android.settings.APPLICATION_DETAILS_SETTINGS", .data = "package:" + android().packageName()};
}

Intent notificationScreen()
{
    Intent intent{.action = "android.settings.APP_NOTIFICATION_SETTINGS"};
    if (hasChannels())
        intent.extras = {{extraAppPackage, android().packageName()}};
    else
        intent.extras = {{"app_package", android().packageName()}, {"app_uid", android().applicationUid()}};
    return intent;
}

Intent channelScreen(const QString& channelId)
{
    return {.action = "android.settings.CHANNEL_NOTIFICATION_SETTINGS",
            .extras = {{extraAppPackage, android().packageName()}, {"android.provider.extra.CHANNEL_ID", channelId}}};
}

void startInNewTask(Intent intent)
{
    intent.flags = Intent::FlagActivityNewTask;
    android().startActivity(intent);
}

} // namespace

bool AreNotificationsEnabled(const QString& channelId)
{
    if (android().systemLevel() < levelWithSwitch)
        return true;
    if (!android().areNotificationsEnabled())
        return false;
    return !hasChannels() || channelId.isEmpty() || android().channelImportance(channelId).value_or(0) > 0;
}

void EnsureNotificationChannel(const QString& channelId, const QString& name, int importance)
{
    if (hasChannels())
        android().createNotificationChannel(channelId, name, importance);
}

void OpenAppNotificationTop()
{
    if (android().startActivity(notificationScreen()))
        return;
    logWarning("OpenAppNotificationTop failed, fallback to app details: the system refused the intent");
    android().startActivity(detailsScreen());
}

void OpenAppNotificationSettings(const QString& channelId)
{
    if (!hasChannels())
        OpenAppTopSettings();
    else
        startInNewTask(channelId.isEmpty() ? notificationScreen() : channelScreen(channelId));
}

void OpenAppTopSettings()
{
    startInNewTask(detailsScreen());
}

engine::Task EnsurePostNotificationsPermission(std::function<void(bool)> onDone)
{
    bool granted = android().systemLevel() < levelWithPermission || android().hasPermission(postNotifications);
    if (!granted)
        android().requestPermission(postNotifications);
    for (int check = 0; !granted && check < permissionChecks; ++check) {
        co_await engine::nextFrame();
        granted = android().hasPermission(postNotifications);
    }
    onDone(granted);
}

} // namespace velmora::AndroidNotificationUtil
