#include "platform/desktop/desktop_device.h"

#include <QLocale>
#include <QNetworkInterface>
#include <QSysInfo>

#include <algorithm>

namespace platform {

QString DesktopDevice::model() const
{
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::systemDescription() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::systemLanguage() const
{
    const auto language = QLocale::system().language();
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

QList<QHostAddress> DesktopDevice::networkAddresses() const
{
    // QNetworkInterface::allAddresses() would leave out the interfaces that are down.
    QList<QHostAddress> addresses;
    for (const auto& interface : QNetworkInterface::allInterfaces()) {
        for (const auto& entry : interface.addressEntries())
            addresses.append(entry.ip());
    }
    return addresses;
}

bool DesktopDevice::supportsIpv6() const
{
    // A system with IPv6 switched on has at least its loopback address.
    return std::ranges::any_of(networkAddresses(), [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv6Protocol;
    });
}

} // namespace platform
