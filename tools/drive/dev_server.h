#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace velmora::drive {

/// A fresh stand-in server on a free port, for as long as this object lives.
class DevServer {
public:
    /// `settings` are its "KEY=VALUE" overrides. Throws `Failure` when it does not come up.
    DevServer(const QString& edition, const QStringList& settings);
    ~DevServer();
    Q_DISABLE_COPY_MOVE(DevServer)

    const QString& url() const { return m_url; }

private:
    QTemporaryDir m_data;
    QProcess m_process;
    QString m_url;
};

} // namespace velmora::drive
