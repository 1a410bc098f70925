#include "core/row.h"

#include <QLocale>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

using Json = nlohmann::ordered_json;

namespace {

/// Deeper than any answer or stored value goes. Copying and writing JSON recurse once a level, so a deeper text could
/// take the whole stack.
constexpr int deepestNesting = 64;

std::string fieldName(QAnyStringView key)
{
    return key.toString().toStdString();
}

} // namespace

Row::Row() : m_object(std::make_shared<Json>(Json::object())) {}

Row::Row(std::shared_ptr<Json> object) : m_object(std::move(object)) {}

Row::Row(std::initializer_list<std::pair<QAnyStringView, QString>> fields) : Row()
{
    for (const auto& [key, value] : fields)
        set(key, value);
}

Row Row::parse(const QString& json)
{
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= deepestNesting);
        return !tooDeep;
    };
    Json parsed = Json::parse(json.toStdString(), limitDepth, /*allow_exceptions=*/false);
    return parsed.is_object() && !tooDeep ? Row(std::make_shared<Json>(std::move(parsed))) : Row();
}

const Json& Row::field(QAnyStringView key) const
{
    static const Json missing;
    const auto found = m_object->find(fieldName(key));
    return found == m_object->end() ? missing : *found;
}

bool Row::has(QAnyStringView key) const
{
    return !field(key).is_null();
}

bool Row::isEmpty() const
{
    return m_object->empty();
}

bool Row::isEmptyList(QAnyStringView key) const
{
    const Json& value = field(key);
    return value.is_array() && value.empty();
}

QString Row::text(QAnyStringView key) const
{
    const Json& value = field(key);
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number_float())
        return QString::number(value.get<double>(), 'f', QLocale::FloatingPointShortest);
    return value.is_number() ? QString::fromStdString(value.dump()) : QString();
}

double Row::real(QAnyStringView key) const
{
    const double value = text(key).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

int Row::number(QAnyStringView key) const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(real(key), Limits::min(), Limits::max()));
}

bool Row::flag(QAnyStringView key) const
{
    if (const Json& value = field(key); value.is_boolean())
        return value.get<bool>();
    const QString value = text(key);
    return value == "Y" || value == "1";
}

Row Row::row(QAnyStringView key) const
{
    const Json& value = field(key);
    return value.is_object() ? Row(std::make_shared<Json>(value)) : Row();
}

Rows Row::rows(QAnyStringView key) const
{
    Rows result;
    const Json& list = field(key);
    if (!list.is_array())
        return result;
    for (const Json& entry : list) {
        if (entry.is_object())
            result.push_back(Row(std::make_shared<Json>(entry)));
    }
    return result;
}

Row& Row::set(QAnyStringView key, const QString& value)
{
    (*m_object)[fieldName(key)] = value.toStdString();
    return *this;
}

Row& Row::set(QAnyStringView key, int value)
{
    (*m_object)[fieldName(key)] = value;
    return *this;
}

Row& Row::set(QAnyStringView key, const Row& value)
{
    (*m_object)[fieldName(key)] = *value.m_object;
    return *this;
}

Row Row::clone() const
{
    return Row(std::make_shared<Json>(*m_object));
}

QString Row::toJson() const
{
    return QString::fromStdString(m_object->dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace velmora
