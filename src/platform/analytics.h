/*
 * Interface through which the application reports named events and describes its user, leaving
 * what becomes of them to the implementation behind it.
 */
#pragma once

#include <QString>

#include <chrono>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserId(const QString& id) = 0;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;
    virtual void setInactivityTimeout(std::chrono::minutes timeout) = 0;
    virtual void logEvent(const QString& name) = 0;
};

} // namespace platform
