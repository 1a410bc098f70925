#pragma once

#include <QSize>
#include <QString>

namespace velmora {

/// Sets AppConst::newPlusPosition and newExtendPosition for a screen of this many pixels.
void measureScreenShape(QSize screen, double safeAreaHeight);

/// Compares dotted versions number by number: negative when `a` is the older one, 0 when they are the same.
/// A missing or unreadable part counts as 0.
int compareVersions(const QString& a, const QString& b);

/// A new device key: a random GUID in its 36-character form.
QString newDeviceKey();

} // namespace velmora
