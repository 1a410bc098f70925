#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

/// How an operation of an outside service ended.
struct TaskResult {
    enum class Status { Completed, Canceled, Failed };

    struct Error {
        QString message{};
        /// Set when the error is one of the service's own.
        std::optional<QString> code{};
    };

    Status status = Status::Completed;
    QList<Error> errors{};

    bool completed() const { return status == Status::Completed; }
};

/// Runs on the main thread, in a later frame.
using TaskCallback = std::function<void(const TaskResult&)>;

} // namespace platform
