#pragma once

#include <QImage>

#include <functional>
#include <future>
#include <optional>

/// Decodes picture files away from the frames, which one photo would hold up for longer than a frame lasts, and keeps
/// the latest few at the size they are drawn in.
namespace engine::Photos {

struct Request {
    QString path;
    QSize box;
    Qt::AspectRatioMode mode;
};

/// The photo, scaled into its box, and cropped to it for Qt::KeepAspectRatioByExpanding; a null image when the file
/// cannot be read or is not a picture of the content's (see PhotoFile). Nothing while it is being decoded, in
/// which case `ready` runs later on the main thread, unless `owner` is gone by then.
std::optional<QImage> get(const Request& request, QObject& owner, std::function<void()> ready);

/// In the file's own pixels, from its header; empty when `get` would give a null image without even decoding.
QSize size(const QString& path);

/// Whether the whole file decodes. Poll the answer; dropping it does not wait.
std::future<bool> verify(const QString& path);

/// For screenshots, which cannot wait: `get` and `verify` then always have the answer.
void setDecodeAtOnce(bool atOnce);

} // namespace engine::Photos
