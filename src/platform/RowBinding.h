#pragma once
// Moving the fields of an offer-table row record to and from SQL: reading a column by name
// from an open query, the value to bind for a field, and the statements that bind every
// column of a record with "?" parameters. A record lists its columns once, in table order,
// in a static `Fields(record, v)` that calls `v(name, field, width)` for each column; the
// readers and collectors here are such visitors.
// A column that may be null is a std::optional field: null reads as no value and no value
// writes null. Texts bound for a column of a stated width are cut to that width, as the
// program's row writes always did; texts are never altered otherwise.
#include "platform/Currency.h"
#include "platform/DbQuery.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <type_traits>
#include <vector>

namespace RowBinding {

// The value of `name` in the current row converted to the field's type; an absent column or a
// null value gives the type's zero (an empty text, a valid zero amount, a null date).
void Read(const QVariant& value, int& field);
void Read(const QVariant& value, short& field);
void Read(const QVariant& value, quint32& field);
void Read(const QVariant& value, double& field);
void Read(const QVariant& value, QString& field);
void Read(const QVariant& value, QDateTime& field);
void Read(const QVariant& value, Currency& field);

template <class T>
void Read(const QVariant& value, std::optional<T>& field)
{
    if (!value.isValid() || value.isNull()) {
        field.reset();
        return;
    }
    T v{};
    Read(value, v);
    field = v;
}

// The value to bind for a field; `width` > 0 cuts a text to that many characters.
QVariant ToVariant(int field, int width);
QVariant ToVariant(short field, int width);
QVariant ToVariant(quint32 field, int width);
QVariant ToVariant(double field, int width);
QVariant ToVariant(const QString& field, int width);
QVariant ToVariant(const QDateTime& field, int width);
QVariant ToVariant(const Currency& field, int width);

template <class T>
QVariant ToVariant(const std::optional<T>& field, int width)
{
    if (!field)
        return QVariant(ToVariant(T{}, width).metaType());
    return ToVariant(*field, width);
}

// Reads every visited column of the query's current row into the record's fields, by position:
// `names` are the columns the visit goes through, in its order (the record's column list, kept
// by the caller for the run: a static made with NameCollector from the same visit), resolved to
// positions once per kept statement.
class Reader
{
public:
    Reader(const DbQuery& query, const QStringList& names) : m_query(query), m_positions(query.Positions(names)) {}
    template <class T>
    void operator()(const char*, T& field, int = 0)
    {
        Read(m_query.Value(Next()), field);
    }
    // The position of the next visited column (0 when the result lacks it).
    int Next() { return m_next < m_positions.size() ? m_positions[m_next++] : 0; }

private:
    const DbQuery& m_query;
    const std::vector<int>& m_positions;
    size_t m_next = 0;
};

// Collects the visited column names, or the values to bind for them, in visiting order.
class NameCollector
{
public:
    template <class T>
    void operator()(const char* name, const T&, int = 0)
    {
        names << QString::fromLatin1(name);
    }
    QStringList names;
};

class ValueCollector
{
public:
    template <class T>
    void operator()(const char*, const T& field, int width = 0)
    {
        values << ToVariant(field, width);
    }
    QVariantList values;
};

// "INSERT INTO table (c1,c2,...) VALUES (?,?,...)"
QString InsertSql(const QString& table, const QStringList& columns);
// "UPDATE table SET c1 = ?, c2 = ? WHERE key = ?": bind the values, then the key.
QString UpdateSql(const QString& table, const QStringList& columns, const QString& keyColumn);

// Calls `differs(name)` for each column of `fields` (a record's `Fields(record, v)`) whose value
// in `b` differs from its value in `a`, two records of one type. A field is found in `b` at the
// place it has in `a`; a null optional differs from every value, a zero included.
template <class Record, class Fields, class Differs>
void DifferingFields(const Record& a, const Record& b, Fields&& fields, Differs&& differs)
{
    const char* const first = reinterpret_cast<const char*>(&a);
    const char* const second = reinterpret_cast<const char*>(&b);
    fields(a, [&](const char* name, const auto& field, int = 0) {
        using Field = std::decay_t<decltype(field)>;
        const auto offset = reinterpret_cast<const char*>(&field) - first;
        if (!(field == *reinterpret_cast<const Field*>(second + offset)))
            differs(name);
    });
}

} // namespace RowBinding
