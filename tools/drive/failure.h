#pragma once

#include <QString>

#include <stdexcept>

namespace velmora::drive {

/// A command could not be carried out, or its check did not hold.
struct Failure : std::runtime_error {
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace velmora::drive
