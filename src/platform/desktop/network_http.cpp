#include "platform/desktop/network_http.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr qint64 DownloadBufferSize = 256LL * 1024;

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

class NetworkTransfer final : public Transfer {
public:
    NetworkTransfer(std::shared_ptr<QNetworkAccessManager> manager, QNetworkReply* reply, const QString& downloadTo)
        : m_manager(std::move(manager)), m_reply(reply)
    {
        if (!downloadTo.isEmpty()) {
            m_file.emplace(downloadTo);
            reply->setReadBufferSize(DownloadBufferSize);
        }
        QObject::connect(reply, &QNetworkReply::readyRead, &m_receiver, [this] { receive(); });
        QObject::connect(reply, &QNetworkReply::finished, &m_receiver, [this] { finish(); });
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

    void receive()
    {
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
        if (!answeredWhole()) {
            m_response = {.error = m_reply->errorString()};
        } else if (savesToFile() && (m_unwritable || !m_file->commit())) {
            m_response = {.error = "Cannot write " + m_file->target() + ": " + m_file->errorString()};
        } else {
            m_response.status = status();
            m_response.headers = m_reply->rawHeaderPairs();
        }
        m_file.reset();
        m_done = true;
    }

    std::shared_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<QNetworkReply> m_reply;
    QObject m_receiver;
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
    for (const auto& [name, value] : request.headers) {
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) != 0)
            outgoing.setRawHeader(name, value);
    }
    if (!m_manager)
        m_manager = std::make_shared<QNetworkAccessManager>();
    auto* reply =
        request.method == HttpMethod::Post ? m_manager->post(outgoing, request.body) : m_manager->get(outgoing);
    return std::make_unique<NetworkTransfer>(m_manager, reply, request.downloadTo);
}

bool NetworkHttp::busy() const
{
    return m_manager && std::ranges::any_of(m_manager->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
}

} // namespace platform
