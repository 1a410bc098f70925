#include "startup/launch_rules.h"

#include "core/app_const.h"

#include <QStringList>
#include <QUuid>

namespace velmora {

void measureScreenShape(QSize screen, double safeAreaHeight)
{
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    const bool tall = screen.height() / screen.width() >= 2;

    const float tallOffset = (height - width * 1.7777778F) / 2.5F;
    AppConst::newPlusPosition = tall ? tallOffset * safeAreaHeight / height : 0;
    AppConst::newExtendPosition = tall ? 0 : (width - height * 0.5625F) * 0.5F;
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split('.');
    const QStringList right = b.split('.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const int leftPart = left.value(i).toInt();
        const int rightPart = right.value(i).toInt();
        if (leftPart != rightPart)
            return leftPart < rightPart ? -1 : 1;
    }
    return 0;
}

ReleaseVerdict judgeRelease(const Row& appInfo, const QString& installedVersion)
{
    using enum ReleaseVerdict::Update;
    const int installedIsNewer = compareVersions(installedVersion, appInfo.text("version"));
    const bool forced = appInfo.text("force_update_yn") == "Y";
    return {.update = installedIsNewer >= 0 ? None
                      : forced              ? Forced
                                            : Offered,
            .underReview = installedIsNewer > 0,
            .underMaintenance = appInfo.text("maintenance_yn") == "Y"};
}

QString newDeviceKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace velmora
