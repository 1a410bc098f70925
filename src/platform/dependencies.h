#pragma once

#include <QString>

#include <functional>

namespace platform {

/// The system components that identity, analytics and push messaging need.
class Dependencies {
public:
    virtual ~Dependencies() = default;

    /// `checked` runs in a later frame; `status` names the outcome for the log.
    virtual void checkAndFix(std::function<void(bool available, const QString& status)> checked) = 0;
};

} // namespace platform
