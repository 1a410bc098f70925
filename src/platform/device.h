#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace platform {

enum class Os { Android, Ios };

enum class Orientation { Portrait, Landscape, Automatic };

/// Facts about the device and the installed application, and the display's settings.
class Device {
public:
    virtual ~Device() = default;

    virtual Os os() const = 0;
    virtual QString model() const = 0;
    /// The operating system's name and version.
    virtual QString systemDescription() const = 0;
    /// The system language's English name, such as "Japanese".
    virtual QString systemLanguage() const = 0;

    virtual QString applicationId() const = 0;
    virtual QString applicationVersion() const = 0;
    virtual QString productName() const = 0;

    /// The unicast addresses of every interface in the system's order, loopback and those that are down included.
    virtual QList<QHostAddress> networkAddresses() const = 0;
    virtual bool supportsIpv6() const = 0;

    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual bool keepsAwake() const = 0;
    /// False gives the display back to the system's sleep setting.
    virtual void setKeepAwake(bool awake) = 0;
};

} // namespace platform
