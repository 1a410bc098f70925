/*
 * Answers each question about the device from one of three sources: the options given at
 * construction, the computer itself, asked anew on each call, or two values kept in memory.
 */
#pragma once

#include "platform/desktop/desktop.h"

namespace platform {

/// Facts come from the computer; orientation and the sleep setting are only remembered, as a window has neither.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopOptions options) : m_options(std::move(options)) {}

    // Taken from the options, not from the computer, so it can differ from the system the program
    // runs on.
    Os os() const override { return m_options.os; }
    QString model() const override;
    QString systemDescription() const override;
    QString systemLanguage() const override;

    QString applicationId() const override { return m_options.applicationId; }
    QString applicationVersion() const override { return m_options.version; }
    QString productName() const override { return m_options.productName; }

    QList<QHostAddress> networkAddresses() const override;
    bool supportsIpv6() const override;

    Orientation orientation() const override { return m_orientation; }
    void setOrientation(Orientation orientation) override { m_orientation = orientation; }
    bool keepsAwake() const override { return m_keepsAwake; }
    void setKeepAwake(bool awake) override { m_keepsAwake = awake; }

private:
    DesktopOptions m_options;
    // Portrait until told otherwise; the setter only stores the value and notifies nobody.
    Orientation m_orientation = Orientation::Portrait;
    bool m_keepsAwake = false;
};

} // namespace platform
