/*
 * Keeps a JSON object behind two pointers, a home and the fields in it. A copied row gets its own
 * home but shares the fields until one side writes; a row made by sharing() has the same home and
 * so sees every write. Setters reach the fields through writable(), which parts them from the
 * copies. Readers of a key go through field(), and numbers are read by way of their text.
 */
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

Row::Row() : Row(std::make_shared<Json>(Json::object())) {}

Row::Row(std::shared_ptr<Json> object) : m_home(std::make_shared<Home>(Home{std::move(object)})) {}

Row::Row(const Row& other) : Row(other.m_home->fields) {}

// The row moves to a new home, so an edit handed out earlier stays with the old one and no longer
// reaches this row.
Row& Row::operator=(const Row& other)
{
    if (this != &other)
        m_home = std::make_shared<Home>(Home{other.m_home->fields});
    return *this;
}

Row Row::sharing(const Row& kept)
{
    Row row;
    row.m_home = kept.m_home;
    return row;
}

// The count is of homes holding these fields, not of rows. A row and its edits share a home and
// count once, so the replaced object shows in all of them, while copies keep the old one.
Json& Row::writable()
{
    std::shared_ptr<Json>& fields = m_home->fields;
    if (fields.use_count() > 1)
        fields = std::make_shared<Json>(*fields);
    return *fields;
}

Row::Row(std::initializer_list<std::pair<QAnyStringView, QString>> fields) : Row()
{
    for (const auto& [key, value] : fields)
        set(key, value);
}

Row Row::parse(const QString& json)
{
    bool tooDeep = false;
    // The outermost object opens at depth 0, so 64 levels pass and the next, at depth 64, is
    // refused. The flag then stays set, and the rest is dropped too.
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
    // Static, since a reference to it is returned; being null, it reads as an absent field.
    static const Json missing;
    const Json& fields = *m_home->fields;
    const auto found = fields.find(fieldName(key));
    return found == fields.end() ? missing : *found;
}

bool Row::has(QAnyStringView key) const
{
    return !field(key).is_null();
}

bool Row::isEmpty() const
{
    return m_home->fields->empty();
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
    // Plain notation without an exponent, in the fewest digits that read back the same: 2.50 gives
    // "2.5".
    if (value.is_number_float())
        return QString::number(value.get<double>(), 'f', QLocale::FloatingPointShortest);
    return value.is_number() ? QString::fromStdString(value.dump()) : QString();
}

double Row::real(QAnyStringView key) const
{
    // Text that is no number gives 0, but "inf" and "nan" do convert and are caught below.
    const double value = text(key).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

int Row::number(QAnyStringView key) const
{
    using Limits = std::numeric_limits<int>;
    // Clamped first, as casting a double outside the range of int is undefined: 3000000000 gives
    // 2147483647, and 2.9 gives 2.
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
        // Other entries are skipped, so places in the result can differ from those in the array.
        if (entry.is_object())
            result.push_back(Row(std::make_shared<Json>(entry)));
    }
    return result;
}

Row& Row::set(QAnyStringView key, const QString& value)
{
    writable()[fieldName(key)] = value.toStdString();
    return *this;
}

Row& Row::set(QAnyStringView key, int value)
{
    writable()[fieldName(key)] = value;
    return *this;
}

Row& Row::set(QAnyStringView key, const Row& value)
{
    writable()[fieldName(key)] = *value.m_home->fields;
    return *this;
}

QString Row::toJson() const
{
    // By default dump() throws on invalid UTF-8; here such bytes are replaced.
    return QString::fromStdString(m_home->fields->dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace velmora
