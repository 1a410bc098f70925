#pragma once

#include "engine/task.h"

#include <QString>

#include <functional>

/// Android's notification switches and settings screens, across the system levels that changed them.
namespace velmora::AndroidNotificationUtil {

/// Whether a notification on this channel (or, for "", any at all) would be shown.
bool AreNotificationsEnabled(const QString& channelId);
/// Creates the channel on systems that have channels.
void EnsureNotificationChannel(const QString& channelId, const QString& name, int importance);

/// Opens the application's notification settings, or failing that its details screen.
void OpenAppNotificationTop();
/// Opens the channel's settings, or for "" the application's, in a task of their own.
void OpenAppNotificationSettings(const QString& channelId);
/// Opens the application's details screen in a task of its own.
void OpenAppTopSettings();

/// Asks for the permission to notify where the system requires one, and waits up to 90 frames for it.
engine::Task EnsurePostNotificationsPermission(std::function<void(bool granted)> onDone);

} // namespace velmora::AndroidNotificationUtil
