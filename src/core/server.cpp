/*
 * Builds JSON bodies, posts them to the application server and hands the outcome to the caller as
 * an Answer. loadList and requestInBackground are filters over request, which wraps the callback
 * with the doubt handling and starts ServerAPIComm::Post on the owner, where it waits frame by
 * frame. For paths that may change holdings, a doubtful answer, or one never delivered, marks the
 * holdings stale and asks for a reload of the user. Post also stamps the time that restartIfIdle
 * later measures.
 */
#include "core/server.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/download_limits.h"
#include "core/request_classes.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace velmora {

using CommonUtility::GetUserSeq;

namespace {

/// What the callbacks get in place of a body when no answer came.
const QString networkFailureText = "A network error has occurred.";

/// Stands for the answer to a path that may change what the learner holds, until it is delivered. Dropped
/// undelivered, because its owner went first, it leaves the holdings in doubt: the server may have acted all the same.
class UndeliveredDoubt {
public:
    explicit UndeliveredDoubt(Holdings holdings) : m_holdings(holdings) {}
    // A copy would raise the doubt a second time, even after the other had been delivered.
    UndeliveredDoubt(const UndeliveredDoubt&) = delete;
    UndeliveredDoubt& operator=(const UndeliveredDoubt&) = delete;
    // Runs when the last copy of the callback goes; after delivered() it finds None and does
    // nothing.
    ~UndeliveredDoubt()
    {
        if (m_holdings == Holdings::None)
            return;
        CommonUtility::markHoldingsStale(m_holdings);
        reloadUserSoon();
    }

    void delivered() { m_holdings = Holdings::None; }

private:
    Holdings m_holdings;
};

std::function<void(const Answer&)>& failureTeller()
{
    static std::function<void(const Answer&)> tell;
    return tell;
}

} // namespace

Body& Body::text(QAnyStringView key, const QString& value)
{
    m_fields.set(key, value);
    return *this;
}

Body& Body::number(QAnyStringView key, int value)
{
    m_fields.set(key, value);
    return *this;
}

Body& Body::user()
{
    return text("user_seq", QString::number(GetUserSeq()));
}

Body& Body::userNumber()
{
    return number("user_seq", GetUserSeq());
}

Body& Body::signedIn()
{
    return text("access_token", AppConst::WEB_ACCESS_TOKEN).text("access_user_seq", QString::number(GetUserSeq()));
}

Body& Body::signedInUserFirst()
{
    return text("access_user_seq", {}).signedIn(); // a field keeps the place it was first given
}

Answer::Answer(QString answerText, int httpStatus)
    : m_text(std::move(answerText)), m_status(httpStatus),
      m_reachedServer(m_status != AppConst::WEB_API_ERROR_HTTP_CODE || m_text != networkFailureText),
      m_json(Row::parse(m_text)), m_rows(m_json.rows("data"))
{
}

bool Answer::arrived() const
{
    return m_status == AppConst::WEB_API_OK;
}

bool Answer::ok() const
{
    return arrived() && result() == "OK";
}

bool Answer::doubtful() const
{
    constexpr int conflict = 409;
    // Status 404 is a plain refusal and gives false; 409 and 503 give true. With status 200, a
    // body without fields or the result "-1" gives true, while another failure code gives false.
    if (!reachedServer() || m_status == conflict || m_status >= AppConst::WEB_API_ERROR_HTTP_CODE)
        return true;
    return arrived() && (m_json.isEmpty() || result() == "-1");
}

Row Answer::data() const
{
    return m_rows.empty() ? m_json.row("data") : m_rows.front();
}

void request(engine::Component& owner, const QString& path, const Body& body, OnAnswer onAnswer)
{
    const Holdings holdings = requestPath(path).holdings;
    // std::function needs a callable that can be copied, hence the shared pointer: all copies of
    // the callback hold one UndeliveredDoubt.
    auto deliver = [onAnswer = std::move(onAnswer), holdings,
                    undelivered = std::make_shared<UndeliveredDoubt>(holdings)](const QString& text, int status) {
        // Called first, so that dropping the callback afterwards raises no second doubt; the
        // captured holdings keep their value for the tests below.
        undelivered->delivered();
        const Answer answer(text, status);
        const bool doubtful = holdings != Holdings::None && answer.doubtful();
        // Marked before the callback, so that it already runs with the holdings stale; the reload
        // waits until the callback is done.
        if (doubtful)
            CommonUtility::markHoldingsStale(holdings);
        if (onAnswer)
            onAnswer(answer);
        if (doubtful)
            reloadUserAfterDoubt();
    };
    owner.start(ServerAPIComm::Post(AppConst::GetAppServerURL() + path, body.toJson(), std::move(deliver)));
}

void loadList(engine::Component& owner, const QString& path, const Body& body, OnAnswer onOk, OnAnswer onRefused)
{
    request(owner, path, body, [onOk = std::move(onOk), onRefused = std::move(onRefused)](const Answer& answer) {
        // onRefused may be left out, but onOk is called without a test and must not be empty.
        if (!answer.arrived())
            engine::loadScene("9_error");
        else if (answer.ok())
            onOk(answer);
        else if (onRefused)
            onRefused(answer);
    });
}

void requestInBackground(engine::Component& owner, const QString& path, const Body& body, OnAnswer onOk)
{
    const bool told = requestPath(path).requestClass == RequestClass::Told;
    request(owner, path, body, [onOk = std::move(onOk), told](const Answer& answer) {
        if (answer.ok()) {
            if (onOk)
                onOk(answer);
        } else if (told && failureTeller()) {
            failureTeller()(answer);
        }
    });
}

void setFailureTeller(std::function<void(const Answer&)> tell)
{
    failureTeller() = std::move(tell);
}

bool restartIfIdle()
{
    const bool idle = isOlderThan(AppConst::SERVER_LAST_GETTIME, AppConst::SERVER_IDLE_MMINITUES);
    if (idle)
        engine::loadScene("1_lobby");
    return idle;
}

QString withCacheBreaker(const QString& url)
{
    // For example, "/list" gets "?t=" and the time, and "/list?id=1" gets "&t=" and the time.
    return url + (url.contains('?') ? "&t=" : "?t=") + formatCompact(engine::now());
}

// The parameters are taken by value because the coroutine outlives the call: references could
// dangle once it waits for a frame.
engine::Task ServerAPIComm::Post(QString url, QString pPostJsonData, onComplete callback)
{
    AppConst::SERVER_LAST_GETTIME = engine::now();

    platform::HttpRequest post;
    post.method = platform::HttpMethod::Post;
    post.url = withCacheBreaker(url);
    post.headers.emplace_back("Content-Type", "application/json");
    post.body = pPostJsonData.toUtf8();
    post.limits = limits::answer;
    auto transfer = platform::services().http->send(post);
    while (!transfer->done())
        co_await engine::nextFrame();

    const bool failed = transfer->response().networkFailure();
    const int status = failed ? AppConst::WEB_API_ERROR_HTTP_CODE : transfer->response().status;
    const QString text = failed ? networkFailureText : QString::fromUtf8(transfer->response().body);
    // Must follow the reads above; status and text are copies, so the callback needs nothing of
    // the transfer.
    transfer.reset();
    if (status == AppConst::WEB_API_OK)
        co_await engine::nextFrame();
    callback(text, status);
}

QString IPManager::GetIP(ADDRESSFAM Addfam)
{
    const platform::Device& device = *platform::services().device;
    if (Addfam == IPv6 && !device.supportsIpv6())
        return {};

    const auto wanted = Addfam == IPv4 ? QHostAddress::IPv4Protocol : QHostAddress::IPv6Protocol;
    // Each match overwrites the one before, so the last listed wins; without a match it stays
    // empty.
    QString found;
    for (const QHostAddress& address : device.networkAddresses()) {
        if (address.protocol() == wanted)
            found = address.toString();
    }
    return found;
}

} // namespace velmora
