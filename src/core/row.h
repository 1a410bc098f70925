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
/// A copy is a copy: a set() on it changes no other row. Copies share their fields until one of them writes, so
/// copying is cheap. A keeper that lets others change its rows hands out a RowEdit.
class Row {
public:
    Row();
    Row(const Row& other);
    Row(Row&&) noexcept = default;
    Row& operator=(const Row& other);
    Row& operator=(Row&&) noexcept = default;
    ~Row() = default;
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

    /// Compact JSON text with the fields in their order.
    QString toJson() const;

private:
    friend class RowEdit;
    /// Where a row keeps its fields. A row and the edits of it share one; a copy gets one of its own.
    struct Home {
        std::shared_ptr<nlohmann::ordered_json> fields;
    };

    explicit Row(std::shared_ptr<nlohmann::ordered_json> object);
    /// A row that lives in the same home as `kept`.
    static Row sharing(const Row& kept);
    const nlohmann::ordered_json& field(QAnyStringView key) const;
    /// The fields, no longer shared with any copy.
    nlohmann::ordered_json& writable();

    std::shared_ptr<Home> m_home;
};

/// A handle on a row where its keeper holds it (a cache, a paged list): what is set through it, the keeper's row has
/// too, and every edit of it; copies taken before keep what they had.
class RowEdit {
public:
    RowEdit() = default;
    /// `kept` is the keeper's own row.
    explicit RowEdit(const Row& kept) : m_row(Row::sharing(kept)) {}
    RowEdit(const RowEdit& other) : m_row(Row::sharing(other.m_row)) {}
    RowEdit& operator=(const RowEdit& other)
    {
        m_row = Row::sharing(other.m_row);
        return *this;
    }
    RowEdit(RowEdit&&) noexcept = default;
    RowEdit& operator=(RowEdit&&) noexcept = default;
    ~RowEdit() = default;

    const Row& operator*() const { return m_row; }
    const Row* operator->() const { return &m_row; }
    template <typename Value>
    RowEdit& set(QAnyStringView key, const Value& value)
    {
        m_row.set(key, value);
        return *this;
    }

private:
    Row m_row;
};

} // namespace velmora
