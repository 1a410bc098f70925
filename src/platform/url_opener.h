#pragma once

#include <QString>

namespace platform {

/// Hands web, store and mail links to the system. No answer is awaited.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void open(const QString& url) = 0;
};

} // namespace platform
