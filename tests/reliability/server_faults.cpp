/*
 * Replaces a real server answer with one chosen fault, and reads from the development server's
 * source which paths it serves. A fault either replaces the whole answer, overwrites or shortens
 * its body, or rebuilds its JSON around missing or damaged data. The random generator is seeded by
 * the caller and handed down through the helpers, so the same answer and seed give the same
 * damage.
 */
#include "reliability/server_faults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace velmora::test {
namespace {

/// Nothing at all, another type, or for a number one that no list has a place for.
QJsonValue badValue(const QJsonValue& good, QRandomGenerator& random)
{
    // Inserting Undefined into a QJsonObject removes the key, so this choice stands for a missing
    // field.
    QList<QJsonValue> values{QJsonValue::Undefined, QJsonValue::Null, true, QJsonArray{1}, QJsonObject{{"a", 1}}};
    bool isNumeral = false;
    good.toString().toInt(&isNumeral);
    // A number sent as text, such as "12", counts too; both kinds choose among nine values instead
    // of five.
    if (isNumeral || good.isDouble())
        values << "many" << -7 << 1e18 << -1e18;
    return values[random.bounded(values.size())];
}

QJsonObject withBadFields(QJsonObject row, double share, QRandomGenerator& random)
{
    // keys() returns a copy, so removing a key from the row does not disturb the loop.
    for (const QString& key : row.keys()) {
        // generateDouble() stays below 1, so a share of 1 hits every field.
        if (random.generateDouble() < share)
            row.insert(key, badValue(row.value(key), random));
    }
    return row;
}

/// A list keeps enough for the screens to go on with, and gains entries that are beyond use.
QJsonValue badData(const QJsonValue& data, QRandomGenerator random)
{
    constexpr double someFields = 0.3;
    constexpr double allFields = 1;
    if (!data.isArray())
        return withBadFields(data.toObject(), allFields, random);
    QJsonArray rows;
    for (const QJsonValue& row : data.toArray())
        rows << withBadFields(row.toObject(), someFields, random);
    // An empty list has no first row; data[0] is then Undefined and adds one more empty object.
    return rows << "no row" << QJsonObject() << withBadFields(data[0].toObject(), allFields, random);
}

QByteArray withData(QJsonObject answer, const QJsonValue& data)
{
    answer.insert("data", data);
    return QJsonDocument(answer).toJson();
}

} // namespace

void spoil(platform::HttpResponse& answer, Fault fault, unsigned seed)
{
    // Parsed before the switch, since the cases overwrite the body. A body that is no JSON object
    // gives an empty one.
    const QJsonObject real = QJsonDocument::fromJson(answer.body).object();
    switch (fault) {
    case Fault::NoConnection:
        answer = {.error = "Connection refused"};
        break;
    case Fault::Status500:
        answer = {.status = 500, .body = "<h1>Internal Server Error</h1>"};
        break;
    case Fault::NotJson:
        answer.body = "<html>Sign in to this Wi-Fi \xff\xfe</html>";
        break;
    case Fault::CutOff:
        answer.body.truncate(answer.body.size() * 2 / 3);
        break;
    case Fault::NotOk:
        answer.body = R"({"result":"NG"})";
        break;
    case Fault::NoData:
        answer.body = withData(real, QJsonValue::Undefined);
        break;
    case Fault::BadFields:
        answer.body = withData(real, badData(real["data"], QRandomGenerator(seed)));
        break;
    }
}

std::set<QString> pathsOfTheServer()
{
    // Captures each quoted path that follows an opening brace, so {"/news/get/list" yields
    // /news/get/list. If the source cannot be opened, the set is empty.
    QFile routes(VELMORA_SOURCE_DIR "/devserver/api/routes.cpp");
    if (!routes.open(QIODevice::ReadOnly))
        return {};
    std::set<QString> served;
    for (const auto& match : QRegularExpression(R"re(\{"(/[^"]+)")re").globalMatch(QString(routes.readAll())))
        served.insert(match.captured(1));
    return served;
}

} // namespace velmora::test
