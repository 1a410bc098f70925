/*
 * Sends one GET, or one POST whose body is a file, and keeps the answer in fields for the getters.
 * The setters come first; CoSendRequest then clears the last result, has send() build the request,
 * waits frame by frame and lets take() store the answer. URL, method and password stay set for the
 * next request.
 */
#include "listening/speech/hwr_web_handler.h"

#include "core/log.h"
#include "listening/speech/upload.h"

#include <QUrl>

namespace velmora {

void HwrWebHandler::SetBasicAuthorization(const QString& username, const QString& password)
{
    // Gives the Basic scheme's "user:password" in Base64: "user" and "pw" become "Basic
    // dXNlcjpwdw==". The name must hold no colon, since the first one ends it.
    m_authorization = "Basic " + (username + ':' + password).toLatin1().toBase64();
}

void HwrWebHandler::SetMethodGet()
{
    m_method = "GET";
    m_postString.clear();
    m_postContentType.clear();
}

void HwrWebHandler::SetMethodPost(const QString& postString, const QString& postContentType)
{
    m_method = "POST";
    m_postString = postString;
    m_postContentType = postContentType;
}

engine::Task HwrWebHandler::CoSendRequest()
{
    logDebug(QUrl(m_url).toDisplayString() + ' ' + m_method);
    // Cleared before anything can fail, so an unreadable file or a network failure leaves code 0
    // and no text from an earlier answer. The collected header lines are kept.
    m_responseCode = 0;
    m_responseContentType.clear();
    m_responseText.clear();

    const auto transfer = send();
    if (!transfer)
        co_return logDebug("webException\nCannot read " + m_postString);
    // The transfer is owned by this coroutine and must live until the answer has been taken, as
    // untilDone holds only a plain pointer.
    co_await speech::untilDone(transfer.get());
    if (transfer->response().networkFailure())
        co_return logDebug("Exception\n" + transfer->response().error);
    take(transfer->response());
}

std::unique_ptr<platform::Transfer> HwrWebHandler::send() const
{
    platform::HttpRequest request{.url = m_url};
    if (m_method == "POST") {
        logDebug(" postString:\n" + m_postString);
        const std::optional<QByteArray> bytes = speech::readFile(m_postString);
        if (!bytes)
            return nullptr;
        request.method = platform::HttpMethod::Post;
        request.headers = {{"Authorization", speech::witAuthorization()}, {"Content-Type", m_postContentType.toUtf8()}};
        request.body = *bytes;
    } else if (!m_authorization.isEmpty()) {
        request.headers = {{"AUTHORIZATION", m_authorization}};
    }
    return platform::services().http->send(request);
}

void HwrWebHandler::take(const platform::HttpResponse& response)
{
    m_responseCode = response.status;
    for (const auto& [name, values] : response.headers) {
        // Values of a repeated header come joined by line breaks, so "a=1\nb=2" under one name
        // gives two lines, each with the name in front.
        for (const QByteArray& value : values.split('\n'))
            m_responseHeader += QString::fromUtf8(name + "：" + value + '\n');
    }
    // Keeps the bare media type: "text/html; charset=utf-8" gives "text/html". Without the header
    // the result is empty.
    m_responseContentType =
        speech::headerValue(response, "content-type").value_or(QString()).section(';', 0, 0).section(' ', 0, 0);
    m_responseText = QString::fromUtf8(response.body);
}

} // namespace velmora
