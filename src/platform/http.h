#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <utility>

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

enum class HttpMethod { Get, Post };

/// How much of an answer may come, and how long the whole transfer may take; beyond either it is a network failure.
/// The defaults suit an answer of an application server.
struct HttpLimits {
    qint64 bytes = 8LL << 20;
    /// Real time, as the transfer runs on it.
    std::chrono::milliseconds time = std::chrono::seconds(30);
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only "http" and "https" are served; anything else ends as a network failure.
    QString url{};
    /// The client frames the body itself, so a "Transfer-Encoding" header is not passed on.
    HttpHeaders headers{};
    QByteArray body{};
    /// When set, the answer is streamed to this file instead of HttpResponse::body. Missing folders are made, and
    /// the file appears under this name only once it is whole and the status is 200.
    QString downloadTo{};
    HttpLimits limits{};
};

struct HttpResponse {
    /// 0 when no whole answer came: no connection, a bad certificate, a cut-off body, a long silence, a redirect to
    /// another origin, an answer beyond the request's limits, or a download that could not be stored. `error` then
    /// says why. A POST is sent once: when its answer is lost it is not sent again.
    int status = 0;
    QByteArray body{};
    HttpHeaders headers{};
    QString error{};

    bool networkFailure() const { return status == 0; }
    bool ok() const { return status == 200; }
};

/// One request under way. Poll it once a frame; destroying it cancels the request.
class Transfer {
public:
    virtual ~Transfer() = default;

    virtual bool done() const = 0;
    /// Meaningful once done().
    virtual const HttpResponse& response() const = 0;
    /// The fraction received, or 0 while the length is unknown.
    virtual double progress() const { return done() ? 1.0 : 0.0; }
};

/// A transfer whose answer is known from the start.
class FinishedTransfer final : public Transfer {
public:
    explicit FinishedTransfer(HttpResponse response) : m_response(std::move(response)) {}

    bool done() const override { return true; }
    const HttpResponse& response() const override { return m_response; }

private:
    HttpResponse m_response;
};

class Http {
public:
    virtual ~Http() = default;

    /// Starts the request at once. Never returns null.
    [[nodiscard]] virtual std::unique_ptr<Transfer> send(const HttpRequest& request) = 0;
    /// Whether any transfer is still out.
    virtual bool busy() const = 0;
};

} // namespace platform
