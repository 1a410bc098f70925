#pragma once

#include "engine/task.h"
#include "platform/http.h"

namespace velmora {

/// One HTTP request at a time, optionally posting a file. The platform's client does the waiting in the background
/// and is polled from the main thread, so the response fields need no lock.
class HwrWebHandler {
public:
    void SetUrl(const QString& url) { m_url = url; }
    void SetBasicAuthorization(const QString& username, const QString& password);
    void ClearBasicAuthorization() { m_authorization.clear(); }
    void SetMethodGet();
    /// `postString` is the path of the file to send. A post is authorised by the Wit.ai token, never by a password.
    void SetMethodPost(const QString& postString, const QString& postContentType);

    /// Ends when the answer is in. The handler must outlive the step.
    engine::Task CoSendRequest();

    /// 0 until an answer has come.
    int GetResponseCode() const { return m_responseCode; }
    /// A line "name：value" for each header value of every answer so far.
    const QString& GetResponseHeader() const { return m_responseHeader; }
    const QString& GetResponseContentType() const { return m_responseContentType; }
    const QString& GetResponseText() const { return m_responseText; }

private:
    /// Null when the file to post cannot be read.
    std::unique_ptr<platform::Transfer> send() const;
    void take(const platform::HttpResponse& response);

    QString m_url, m_method = "GET", m_postString, m_postContentType;
    QByteArray m_authorization;
    int m_responseCode = 0;
    QString m_responseHeader, m_responseContentType, m_responseText;
};

} // namespace velmora
