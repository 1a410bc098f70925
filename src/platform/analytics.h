#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <utility>

namespace platform {

class Analytics {
public:
    using Parameters = QList<std::pair<QString, QString>>;

    virtual ~Analytics() = default;

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserId(const QString& id) = 0;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;
    virtual void setInactivityTimeout(std::chrono::minutes timeout) = 0;
    virtual void logEvent(const QString& name, const Parameters& parameters = {}) = 0;
};

} // namespace platform
