#pragma once

#include <QString>

namespace platform {

/// The system's clipboard, for handing a text to other applications.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString& text) = 0;
};

} // namespace platform
