/*
 * Turns recordings into text and text into sound by posting to outside services. Each public
 * function is a coroutine that builds a request, waits in speech::untilDone and hands its outcome
 * to the callback. The two Google clients share postToGoogle and reportGoogleAnswer and pass on
 * the raw JSON of the answer, whereas the Wit.ai client picks the recognised text out of it. No
 * state is kept between calls.
 */
#include "listening/speech/speech_clients.h"

#include "core/cache_folder.h"
#include "core/log.h"
#include "core/row.h"
#include "listening/speech/upload.h"
#include "platform/whole_file.h"

#include <nlohmann/json.hpp>

namespace velmora {

using AppConst::WEB_API_ERROR_HTTP_CODE;
using AppConst::WEB_API_OK;
using engine::Task;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* korean = "ko-KR";

// True without any answer and from status 400 up; a redirect status such as 302 does not count as
// a failure.
bool failed(const platform::HttpResponse& response)
{
    constexpr int firstErrorStatus = 400;
    return response.networkFailure() || response.status >= firstErrorStatus;
}

std::unique_ptr<platform::Transfer> post(const QString& url, const platform::HttpHeaders& headers,
                                         const QByteArray& body)
{
    return platform::services().http->send(
        {.method = platform::HttpMethod::Post, .url = url, .headers = headers, .body = body});
}

std::unique_ptr<platform::Transfer> postToGoogle(const QString& url, const QString& key, const Json& body)
{
    return post(url, {{"X-Goog-Api-Key", key.toUtf8()}, {"Content-Type", "application/json; charset=utf-8"}},
                QByteArray::fromStdString(body.dump()));
}

// On failure the service's own body is preferred, as it explains the error; without one the text
// is the network error or, for example, "HTTP error 403". The reported number comes from a
// "STATUS" header holding the status line, not from response.status, and is
// WEB_API_ERROR_HTTP_CODE when that header is absent.
void reportGoogleAnswer(const platform::HttpResponse& response, const SpeechCallback& callback)
{
    const QString body = QString::fromUtf8(response.body);
    if (!failed(response))
        return callback(body, WEB_API_OK);
    const QString error = response.networkFailure() ? response.error : QString("HTTP error %1").arg(response.status);
    const std::optional<QString> statusLine = speech::headerValue(response, "STATUS");
    callback(body.isEmpty() ? error : body,
             statusLine ? GoogleSpeechTextAPI::parseResponseCode(*statusLine) : WEB_API_ERROR_HTTP_CODE);
}

// The doubled braces matter: a list of pairs that start with a string becomes a JSON object, while
// {"content", x} in single braces would become an array of two strings. The rate is a fixed claim
// about the recording and is not read from its header.
Json recognitionRequest(const QByteArray& wav, const QString& expected)
{
    constexpr int sampleRate = 16000;
    return {{"config",
             {{"encoding", "LINEAR16"},
              {"sampleRateHertz", sampleRate},
              {"speechContexts", {{"phrases", Json::array({expected.toStdString()})}}},
              {"languageCode", korean},
              {"enableWordTimeOffsets", false}}},
            {"audio", {{"content", wav.toBase64().toStdString()}}}};
}

// The rate arrives as text and is sent as a JSON string, like the volume gain.
Json synthesisRequest(const QString& text, const QString& rate)
{
    return {{"input", {{"text", text.toStdString()}}},
            {"voice", {{"languageCode", korean}, {"name", "ko-KR-Standard-A"}, {"ssmlGender", "FEMALE"}}},
            {"audioConfig", {{"audioEncoding", "MP3"}, {"volumeGainDb", "16"}, {"speakingRate", rate.toStdString()}}}};
}

/// False when the answer holds sound that could not be stored.
bool storeSound(const QByteArray& answer, const QString& path)
{
    const QString content = Row::parse(QString::fromUtf8(answer)).text("audioContent");
    if (content.isEmpty())
        return true;
    // QSaveFile writes to a temporary file beside the target, so the folder must exist before it
    // is opened. The target is replaced only by commit(), so a failed write leaves an earlier
    // sound intact.
    QDir().mkpath(cachePath("audio"));
    QSaveFile file(path);
    return platform::openWholeFile(file) && file.write(QByteArray::fromBase64(content.toLatin1())) >= 0 &&
           file.commit();
}

std::unique_ptr<platform::Transfer> postToWit(const QByteArray& wav)
{
    return post(AppConst::witAiHost() + "/speech?v=20220622",
                {{"Content-Type", "audio/wav"},
                 {"Transfer-encoding", "chunked"},
                 {"Authorization", speech::witAuthorization()}},
                wav);
}

} // namespace

int GoogleSpeechTextAPI::parseResponseCode(const QString& statusLine)
{
    // "HTTP/1.1 400 Bad Request" splits into four parts and gives 400. Fewer than three parts, or
    // a second part that is no number, gives 0.
    const QStringList parts = statusLine.split(' ');
    return parts.size() < 3 ? 0 : parts[1].toInt();
}

// The texts are taken by value because the coroutine goes on after the caller's statement has
// ended, when references could dangle. The same holds for the other clients.
Task GoogleSpeechTextAPI::SpeechText(QString SoundFilePath, QString OriginalVoiceText, onComplete callback)
{
    const std::optional<QByteArray> wav = speech::readFile(SoundFilePath);
    if (!wav)
        co_return callback("Cannot read " + SoundFilePath, WEB_API_ERROR_HTTP_CODE);
    const auto transfer = postToGoogle(AppConst::speechToTextHost() + "/v1/speech:recognize",
                                       AppConst::GOOLE_SPEECH_TO_TEXT_KEY, recognitionRequest(*wav, OriginalVoiceText));
    co_await speech::untilDone(transfer.get());
    reportGoogleAnswer(transfer->response(), callback);
}

Task GoogleTextSpeechAPI::TextSpeech(QString TextData, QString SoundFilePath, QString SpeakingRate, onComplete callback)
{
    const auto transfer = postToGoogle(AppConst::textToSpeechHost() + "/v1beta1/text:synthesize",
                                       AppConst::GOOLE_TEXT_TO_SPEECH_KEY, synthesisRequest(TextData, SpeakingRate));
    co_await speech::untilDone(transfer.get());
    const platform::HttpResponse& response = transfer->response();
    // The sound is stored before the callback runs, so a callback told of success can open the
    // file at once. A failed write is reported as an error although the service answered well, and
    // co_return keeps the callback from running twice.
    if (!failed(response) && !storeSound(response.body, SoundFilePath))
        co_return callback("Cannot write " + SoundFilePath, WEB_API_ERROR_HTTP_CODE);
    reportGoogleAnswer(response, callback);
}

Task WitAISpeechTextAPI::Post(QString SoundFilePath, QString /*OriginalVoiceText*/, onComplete callback)
{
    const std::optional<QByteArray> wav = speech::readFile(SoundFilePath);
    if (!wav)
        co_return callback({}, WEB_API_ERROR_HTTP_CODE);
    const auto transfer = postToWit(*wav);
    co_await speech::untilDone(transfer.get());
    if (failed(transfer->response()))
        co_return callback({}, WEB_API_ERROR_HTTP_CODE);

    const QString body = QString::fromUtf8(transfer->response().body);
    logDebug("Result: " + body);
    const Row answer = Row::parse(body);
    // The heard text is read from "text" when the answer has that field, and from "_text"
    // otherwise.
    callback(answer.text(answer.has("text") ? "text" : "_text"), WEB_API_OK);
}

} // namespace velmora
