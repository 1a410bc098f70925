#include "platform/desktop/network_http.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr qint64 ReadBufferSize = 256LL * 1024;

/// A file that takes its name only when it is whole. Unlike QSaveFile it does not wait for the disk, which takes
/// several frames; a download can be fetched again.
class Download : public QTemporaryFile {
public:
    explicit Download(const QString& target) : QTemporaryFile(target + ".XXXXXX"), m_target(target) {}

    bool append(const QByteArray& bytes)
    {
        return (isOpen() || (QFileInfo(m_target).dir().mkpath(".") && open())) && write(bytes) == bytes.size();
    }

    bool commit()
    {
        const bool renamed = flush() && std::rename(QFile::encodeName(fileName()), QFile::encodeName(m_target)) == 0;
        setAutoRemove(!renamed);
        return renamed;
    }

    const QString& target() const { return m_target; }

private:
    QString m_target;
};

/// A request body that can be read only once. Qt sends a request again when its connection closes before the answer;
/// to do so it rewinds the body, which this one refuses once any of it has been read, so the request ends as a
/// failure instead: the server may well have acted on the first, and a second could pay, post or buy twice.
class OnceBody final : public QIODevice {
public:
    explicit OnceBody(QByteArray bytes) : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 position) override { return m_read ? position == pos() : QIODevice::seek(position); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        m_read = true;
        const qint64 count = std::min(maxSize, m_bytes.size() - pos());
        std::copy_n(m_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_read = false;
};

class NetworkTransfer final : public Transfer {
public:
    NetworkTransfer(std::shared_ptr<QNetworkAccessManager> manager, QNetworkReply* reply, const HttpRequest& request)
        : m_manager(std::move(manager)), m_reply(reply), m_limit(request.limits.bytes)
    {
        if (!request.downloadTo.isEmpty())
            m_file.emplace(request.downloadTo);
        // Qt then reads no further ahead of us, so no more than a buffer beyond the limit is ever held.
        reply->setReadBufferSize(ReadBufferSize);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_receiver, [this] { checkAnnouncedLength(); });
        QObject::connect(reply, &QNetworkReply::readyRead, &m_receiver, [this] { receive(); });
        QObject::connect(reply, &QNetworkReply::finished, &m_receiver, [this] { finish(); });
        // A real-time timer, as the transfer runs on real time; the app's clock may stand while it waits.
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_receiver, [this, limit = request.limits.time] {
            fail(QString("No whole answer within %1 ms").arg(limit.count()));
        });
        m_deadline.start(request.limits.time);
    }

    ~NetworkTransfer() override
    {
        m_reply->disconnect(&m_receiver);
        m_reply->abort();
    }

    bool done() const override { return m_done; }
    const HttpResponse& response() const override { return m_response; }

    double progress() const override
    {
        const double length = m_reply->header(QNetworkRequest::ContentLengthHeader).toDouble();
        return m_done ? 1.0 : length > 0 ? std::min(1.0, static_cast<double>(m_received) / length) : 0.0;
    }

private:
    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    bool savesToFile() const { return m_file && status() == 200; }
    QString tooLarge() const { return QString("The answer is larger than %1 bytes").arg(m_limit); }

    void checkAnnouncedLength()
    {
        if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_limit)
            fail(tooLarge());
    }

    void receive()
    {
        if (m_received + m_reply->bytesAvailable() > m_limit)
            return fail(tooLarge());
        const QByteArray bytes = m_reply->readAll();
        m_received += bytes.size();
        if (!savesToFile())
            m_response.body += bytes;
        else if (!m_unwritable)
            m_unwritable = !m_file->append(bytes);
    }

    /// Qt also reports statuses from 400 up as errors, with codes above those of connections and proxies.
    bool answeredWhole() const
    {
        const auto error = m_reply->error();
        return error == QNetworkReply::NoError || (status() >= 400 && error >= QNetworkReply::ContentAccessDenied);
    }

    void finish()
    {
        if (m_reply->isOpen())
            receive();
        if (m_done)
            return;
        if (!answeredWhole()) {
            m_response = {.error = m_reply->errorString()};
        } else if (savesToFile() && (m_unwritable || !m_file->commit())) {
            m_response = {.error = "Cannot write " + m_file->target() + ": " + m_file->errorString()};
        } else {
            m_response.status = status();
            m_response.headers = m_reply->rawHeaderPairs();
        }
        end();
    }

    void fail(const QString& error)
    {
        m_reply->disconnect(&m_receiver);
        m_reply->abort();
        m_response = {.error = error};
        end();
    }

    void end()
    {
        m_deadline.stop();
        m_file.reset();
        m_done = true;
    }

    std::shared_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<QNetworkReply> m_reply;
    qint64 m_limit;
    QObject m_receiver;
    QTimer m_deadline;
    std::optional<Download> m_file;
    HttpResponse m_response;
    qint64 m_received = 0;
    bool m_unwritable = false;
    bool m_done = false;
};

} // namespace

NetworkHttp::NetworkHttp(std::chrono::milliseconds silenceLimit) : m_silenceLimit(silenceLimit) {}

std::unique_ptr<Transfer> NetworkHttp::send(const HttpRequest& request)
{
    // Qt would also serve "file:" and "qrc:", which an address that came from a server must never reach.
    const QUrl url(request.url);
    if (url.scheme() != "http" && url.scheme() != "https")
        return std::make_unique<FinishedTransfer>(HttpResponse{.error = "Not a web address: " + request.url});

    QNetworkRequest outgoing(url);
    outgoing.setTransferTimeout(static_cast<int>(m_silenceLimit.count()));
    // A redirect to another host, port or scheme would hand the request's keys to whoever the server names.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers) {
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) != 0)
            outgoing.setRawHeader(name, value);
    }
    if (!m_manager)
        m_manager = std::make_shared<QNetworkAccessManager>();
    QNetworkReply* reply = nullptr;
    if (request.method == HttpMethod::Post) {
        auto* body = new OnceBody(request.body);
        outgoing.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        // The refusal above is what HTTP/1.1 does with it; HTTP/2 has ways of its own to send a stream again.
        outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        reply = m_manager->post(outgoing, body);
        body->setParent(reply);
    } else {
        reply = m_manager->get(outgoing);
    }
    return std::make_unique<NetworkTransfer>(m_manager, reply, request);
}

bool NetworkHttp::busy() const
{
    return m_manager && std::ranges::any_of(m_manager->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
}

} // namespace platform
