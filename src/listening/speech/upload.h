#pragma once

#include "core/app_const.h"
#include "engine/task.h"
#include "platform/services.h"

#include <QFile>

#include <optional>

/// What the speech clients and HwrWebHandler share.
namespace velmora::speech {

inline std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

inline QByteArray witAuthorization()
{
    return "Bearer " + AppConst::WITAI_SPEECH_TO_TEXT_KEY.toUtf8();
}

/// The value of a header, whatever the case of its name.
inline std::optional<QString> headerValue(const platform::HttpResponse& response, QByteArrayView wanted)
{
    for (const auto& [name, value] : response.headers) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(value);
    }
    return std::nullopt;
}

/// Ends when the transfer has its answer.
inline engine::Task untilDone(const platform::Transfer* transfer)
{
    while (!transfer->done())
        co_await engine::nextFrame();
}

} // namespace velmora::speech
