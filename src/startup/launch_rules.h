#pragma once

#include "core/row.h"

#include <QSize>
#include <QString>

namespace velmora {

/// Sets AppConst::newPlusPosition and newExtendPosition for a screen of this many pixels.
void measureScreenShape(QSize screen, double safeAreaHeight);

/// Compares dotted versions number by number: negative when `a` is the older one, 0 when they are the same.
/// A missing or unreadable part counts as 0.
int compareVersions(const QString& a, const QString& b);

/// What the application information says of the installed version.
struct ReleaseVerdict {
    enum class Update { None, Offered, Forced };
    Update update = Update::None;
    /// The installed version is newer than the released one: a build under review.
    bool underReview = false;
    bool underMaintenance = false;

    /// The learner goes no further than the update or the maintenance pop-up.
    bool closesTheRoad() const { return update == Update::Forced || underMaintenance; }
};
/// Only asks: `appInfo` is an application information record with a "version".
ReleaseVerdict judgeRelease(const Row& appInfo, const QString& installedVersion);

/// A new device key: a random GUID in its 36-character form.
QString newDeviceKey();

} // namespace velmora
