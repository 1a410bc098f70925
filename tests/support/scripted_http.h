#pragma once

#include "core/row.h"
#include "platform/http.h"

#include <QDir>
#include <QHash>

namespace velmora::test {

/// Makes the file's folder too.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qUtf8Printable(path));
}

/// Passes requests on to the real client, but keeps what was sent and answers chosen paths itself.
class ScriptedHttp : public platform::Http {
public:
    explicit ScriptedHttp(std::shared_ptr<platform::Http> real) : m_real(std::move(real)) {}

    /// From now on `path` gets this answer. Status 0 is a network failure.
    void answer(const QString& path, const QByteArray& body, int status = 200) { m_answers[path] = {status, body}; }
    /// Hands `path` back to the server.
    void restore(const QString& path) { m_answers.remove(path); }
    /// The bodies posted to `path`, oldest first.
    Rows sent(const QString& path) const { return m_sent.value(path); }
    /// Every URL asked for, oldest first.
    const QStringList& urls() const { return m_urls; }

    std::unique_ptr<platform::Transfer> send(const platform::HttpRequest& request) override
    {
        const QString path = QUrl(request.url).path();
        m_sent[path].push_back(Row::parse(QString::fromUtf8(request.body)));
        m_urls << request.url;
        if (!m_answers.contains(path))
            return m_real->send(request);
        if (!request.downloadTo.isEmpty() && m_answers[path].ok())
            writeFile(request.downloadTo, m_answers[path].body);
        return std::make_unique<platform::FinishedTransfer>(m_answers[path]);
    }

    bool busy() const override { return m_real->busy(); }

private:
    std::shared_ptr<platform::Http> m_real;
    QHash<QString, platform::HttpResponse> m_answers;
    QHash<QString, Rows> m_sent;
    QStringList m_urls;
};

} // namespace velmora::test
