#pragma once

#include <QString>

namespace platform {

/// Where the application may keep files: absolute paths without a trailing slash.
class Folders {
public:
    virtual ~Folders() = default;

    /// For files that can be fetched or made again.
    virtual QString cache() const = 0;
    /// For files that must stay.
    virtual QString data() const = 0;
};

} // namespace platform
