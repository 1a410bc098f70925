#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace velmora::test {

/// A server that keeps the last request, and sends `reply` byte for byte to each. It runs in the event loop.
class LoopbackServer : public QTcpServer {
public:
    LoopbackServer()
    {
        if (!listen(QHostAddress::LocalHost))
            qFatal("cannot listen on loopback");
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            m_received.clear();
            connect(socket, &QTcpSocket::readyRead, [this, socket] { receive(*socket); });
        });
    }

    /// An HTTP answer, which announces `missing` bytes more than it holds. Each of the `headers` ends its line.
    static QByteArray answer(int status, const QByteArray& body, const QByteArray& headers = {}, qsizetype missing = 0)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size() + missing) + "\r\n\r\n" + body;
    }

    QString url() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

    /// The method and the target, such as "GET /path?query".
    QByteArray requestLine() const { return m_received.left(m_received.indexOf(" HTTP/")); }
    QByteArray body() const { return m_received.mid(m_received.indexOf("\r\n\r\n") + 4); }
    /// Empty when the request had no such header.
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : m_received.left(m_received.indexOf("\r\n\r\n")).split('\n')) {
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.mid(name.size() + 1).trimmed();
        }
        return {};
    }

    QByteArray reply;
    bool hangUp = true;
    /// When set, the reply goes out one byte at a time at this pace.
    std::chrono::milliseconds drip{0};
    /// How many whole requests have come, on any connection.
    int requests = 0;

private:
    void receive(QTcpSocket& socket)
    {
        if (std::exchange(m_whole, false))
            m_received.clear(); // the next request on a kept connection
        m_received += socket.readAll();
        if (!m_received.contains("\r\n\r\n") || body().size() < header("Content-Length").toInt())
            return;
        m_whole = true;
        ++requests;
        if (drip.count() > 0)
            return dripTo(socket);
        socket.write(reply);
        if (hangUp)
            socket.disconnectFromHost();
    }

    void dripTo(QTcpSocket& socket)
    {
        auto* timer = new QTimer(&socket);
        connect(timer, &QTimer::timeout, [&socket, timer, rest = reply]() mutable {
            if (rest.isEmpty())
                return timer->stop();
            socket.write(rest.first(1));
            rest.remove(0, 1);
        });
        timer->start(drip);
    }

    QByteArray m_received;
    bool m_whole = false;
};

} // namespace velmora::test
