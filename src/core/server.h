#pragma once

#include "core/row.h"
#include "engine/task.h"

#include <QString>

#include <functional>

namespace engine {
class Component;
}

/// Talking to the application server. A screen builds a Body and sends it by one of three habits:
///
///     loadList(*this, "/stage/get/list", Body().user().text("level_seq", level).signedIn(),
///              [this](const Answer& answer) { show(answer.rows()); });
///
/// A request belongs to its owner: when the owner is destroyed first, no callback runs.
namespace velmora {

/// The JSON object of a request. Fields are sent in the order they are added.
class Body {
public:
    Body& text(QAnyStringView key, const QString& value);
    Body& number(QAnyStringView key, int value);

    /// "user_seq" as decimal text.
    Body& user();
    /// "user_seq" as a number.
    Body& userNumber();
    /// "access_token", then "access_user_seq": how most requests end.
    Body& signedIn();
    /// The same two the other way round, as the board's and the questions' write paths take them.
    Body& signedInUserFirst();

    QString toJson() const { return m_fields.toJson(); }

private:
    Row m_fields;
};

/// What came back for a request.
class Answer {
public:
    Answer(QString answerText, int httpStatus);

    /// The HTTP status; 500 when no answer came.
    int status() const { return m_status; }
    /// The body as it came, or "A network error has occurred.".
    const QString& text() const { return m_text; }

    /// The status is 200.
    bool arrived() const;
    /// Some answer came, whatever its status; false when the network failed.
    bool reachedServer() const { return m_reachedServer; }
    /// The status is 200 and "result" is "OK".
    bool ok() const;
    /// The server may or may not have done what was asked: no answer came, it could not be read, or it said that the
    /// thing was done already ("-1", status 409).
    bool doubtful() const;

    /// "OK" or the path's failure code; "" when there is none.
    QString result() const { return m_json.text("result"); }
    /// The rows of "data".
    const Rows& rows() const { return m_rows; }
    /// "data" when it is one object, else its first row; empty when there is neither.
    Row data() const;
    /// The whole answer, for its other fields.
    const Row& json() const { return m_json; }

private:
    QString m_text;
    int m_status;
    bool m_reachedServer;
    Row m_json;
    Rows m_rows;
};

using OnAnswer = std::function<void(const Answer&)>;

// Each habit follows the class of its path (core/request_classes.h). After a doubtful answer to a path that may
// change coins or items, each also reloads the user and marks what the coins can open stale.

/// For a list without which the screen can show nothing. A status other than 200 opens "9_error"; a result other
/// than "OK" goes to `onRefused`, if given; the rest goes to `onOk`, with or without rows.
void loadList(engine::Component& owner, const QString& path, const Body& body, OnAnswer onOk, OnAnswer onRefused = {});

/// For loads and reports whose loss changes nothing on screen: `onOk` hears of success, nobody of failure. A path
/// whose failure is told gets the failure pop-up all the same.
void requestInBackground(engine::Component& owner, const QString& path, const Body& body, OnAnswer onOk = {});

/// For something the user did: every answer goes to `onAnswer`, which tells the user how it went.
void request(engine::Component& owner, const QString& path, const Body& body, OnAnswer onAnswer);

/// How a failure is told where a habit itself must tell it; the shared pop-ups install it.
void setFailureTeller(std::function<void(const Answer&)> tell);

/// The idle rule. Loads "1_lobby", for a fresh token, and returns true when the last request is more than ten hours
/// old: `if (restartIfIdle()) return;`
bool restartIfIdle();

/// `url` with "t=" and the time added to its query, so that no cache on the way answers it.
QString withCacheBreaker(const QString& url);

namespace ServerAPIComm {

using onComplete = std::function<void(const QString& resultJson, int httpstatus)>;

/// Posts the JSON text once and calls back once. An answer beyond the limits of `limits::answer` is a network
/// failure; there is no retry or queue, and nothing is logged.
engine::Task Post(QString url, QString pPostJsonData, onComplete callback);

} // namespace ServerAPIComm

namespace IPManager {

enum ADDRESSFAM { IPv4, IPv6 };

/// The last address of that family which the system lists, or "".
QString GetIP(ADDRESSFAM Addfam);

} // namespace IPManager
} // namespace velmora
