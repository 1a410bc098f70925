#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <optional>

namespace velmora::test {

/// Stands between the app and a server as a phone's network does between two cells: it passes every request on, and
/// for the chosen path closes the app's connection once the server has answered, without the answer. It runs in the
/// event loop.
class DroppingProxy : public QTcpServer {
public:
    explicit DroppingProxy(const QUrl& server) : m_server(server)
    {
        if (!listen(QHostAddress::LocalHost))
            qFatal("cannot listen on loopback");
        connect(this, &QTcpServer::newConnection, [this] { relay(nextPendingConnection()); });
    }

    QString url() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

    /// The answer to the next request to `path` is lost.
    void dropNext(const QString& path) { m_dropPath = path; }
    bool dropped() const { return m_requestsAtDrop > 0; }
    /// How many requests to the dropped path had come when its answer was dropped.
    int requestsAtDrop() const { return m_requestsAtDrop; }
    /// How many requests to `path` have come, on any connection.
    int requests(const QString& path) const { return m_requests.value(path); }

private:
    /// One connection of the app, and the proxy's own to the server.
    struct Pair {
        QPointer<QTcpSocket> app, server;
        QByteArray unread;
        bool dropping = false;
    };

    void relay(QTcpSocket* app)
    {
        auto pair = std::make_shared<Pair>();
        pair->app = app;
        pair->server = new QTcpSocket(app);
        pair->server->connectToHost(m_server.host(), static_cast<quint16>(m_server.port()));
        connect(app, &QTcpSocket::readyRead, app, [this, pair] { fromApp(*pair); });
        connect(pair->server, &QTcpSocket::readyRead, app, [this, pair] { fromServer(*pair); });
        connect(pair->server, &QTcpSocket::disconnected, app, [pair] { pair->app->disconnectFromHost(); });
        connect(app, &QTcpSocket::disconnected, app, &QObject::deleteLater);
    }

    void fromApp(Pair& pair)
    {
        const QByteArray bytes = pair.app->readAll();
        pair.server->write(bytes);
        pair.unread += bytes;
        // The app sends one request at a time on a connection, so the next bytes from the server answer this one.
        while (const auto request = takeRequest(pair.unread)) {
            const QString path = QUrl(*request).path();
            ++m_requests[path];
            if (path == m_dropPath && !dropped()) {
                pair.dropping = true;
                m_requestsAtDrop = m_requests[path];
            }
        }
    }

    void fromServer(Pair& pair)
    {
        if (!pair.dropping)
            return (void)pair.app->write(pair.server->readAll());
        pair.server->abort();
        pair.app->disconnectFromHost();
    }

    /// The target of the first whole request in `bytes`, which loses it.
    static std::optional<QByteArray> takeRequest(QByteArray& bytes)
    {
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return std::nullopt;
        qsizetype length = 0;
        for (const QByteArray& line : bytes.left(headEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (bytes.size() < headEnd + 4 + length)
            return std::nullopt;
        const QByteArray target = bytes.left(bytes.indexOf('\r')).split(' ').value(1);
        bytes.remove(0, headEnd + 4 + length);
        return target;
    }

    QUrl m_server;
    QString m_dropPath;
    QHash<QString, int> m_requests;
    int m_requestsAtDrop = 0;
};

} // namespace velmora::test
