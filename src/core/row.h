#pragma once

#include <QAnyStringView>
#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

class Row;

/// The rows of a list, in the order the server sent them.
using Rows = std::vector<Row>;

/// One JSON object: a record from the server, or the data of a pop-up.
///
/// Reading never fails: a missing or mistyped field gives "", 0, false or nothing.
/// Copies share their fields, so a set() is seen by every holder, the caches included; clone() breaks the link.
class Row {
public:
    Row();
    /// A row of text fields: `Row{{"title", title}, {"message", message}}`.
    Row(std::initializer_list<std::pair<QAnyStringView, QString>> fields);

    /// The object written in `json`; an empty row when the text is anything else, or nests more than 64 deep.
    static Row parse(const QString& json);

    /// True when the field is present and not null.
    bool has(QAnyStringView key) const;
    bool isEmpty() const;
    /// True when the field is an array without entries, as against a missing or mistyped one.
    bool isEmptyList(QAnyStringView key) const;

    /// A string as it is, a number as decimal text.
    QString text(QAnyStringView key) const;
    /// A number or numeric string, cut to a whole number.
    int number(QAnyStringView key) const;
    /// A number or numeric string, with its fraction.
    double real(QAnyStringView key) const;
    /// True for "Y", "1", 1 and true.
    bool flag(QAnyStringView key) const;
    /// A copy of a nested object.
    Row row(QAnyStringView key) const;
    /// Copies of the objects in a nested array.
    Rows rows(QAnyStringView key) const;

    /// A new field goes last; an existing one keeps its place.
    Row& set(QAnyStringView key, const QString& value);
    Row& set(QAnyStringView key, int value);
    Row& set(QAnyStringView key, const Row& value);

    Row clone() const;
    /// Compact JSON text with the fields in their order.
    QString toJson() const;

private:
    explicit Row(std::shared_ptr<nlohmann::ordered_json> object);
    const nlohmann::ordered_json& field(QAnyStringView key) const;

    std::shared_ptr<nlohmann::ordered_json> m_object;
};

} // namespace velmora
