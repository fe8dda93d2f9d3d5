#include "platform/RowBinding.h"

#include <QHash>

namespace RowBinding {

namespace {

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

// A stored date-time text as the local date-time it names. The same texts come back again and
// again (each unit of an offer, each job of a regression run) and every conversion takes the
// time-zone lock that all threads share, so each thread converts a text once; the kept
// conversions are dropped when they grow past a few thousand texts.
QDateTime LocalDateTime(const QVariant& value)
{
    constexpr qsizetype kKeptTexts = 4096;
    thread_local QHash<QString, QDateTime> converted;
    const QString text = value.toString();
    const auto found = converted.constFind(text);
    if (found != converted.cend())
        return *found;
    if (converted.size() >= kKeptTexts)
        converted.clear();
    return *converted.insert(text, value.toDateTime());
}

} // namespace

void Read(const QVariant& value, int& field) { field = IsNull(value) ? 0 : value.toInt(); }

void Read(const QVariant& value, short& field)
{
    field = IsNull(value) ? short(0) : static_cast<short>(value.toInt());
}

void Read(const QVariant& value, quint32& field)
{
    field = IsNull(value) ? 0u : static_cast<quint32>(value.toLongLong());
}

void Read(const QVariant& value, double& field) { field = IsNull(value) ? 0.0 : value.toDouble(); }

void Read(const QVariant& value, QString& field)
{
    field = IsNull(value) ? QString() : value.toString();
}

void Read(const QVariant& value, QDateTime& field)
{
    if (IsNull(value))
        field = QDateTime();
    else
        field = value.typeId() == QMetaType::QString ? LocalDateTime(value) : value.toDateTime();
}

void Read(const QVariant& value, Currency& field) { field = DbQuery::ToCurrency(value); }

QVariant ToVariant(int field, int) { return field; }
QVariant ToVariant(short field, int) { return int(field); }
QVariant ToVariant(quint32 field, int) { return qlonglong(field); }
QVariant ToVariant(double field, int) { return field; }

QVariant ToVariant(const QString& field, int width)
{
    // A null QString would bind as SQL null: an empty text is bound as an empty text.
    const QString text = field.isNull() ? QStringLiteral("") : field;
    return width > 0 ? text.left(width) : text;
}

QVariant ToVariant(const QDateTime& field, int)
{
    return field.isValid() ? QVariant(field) : QVariant(QMetaType::fromType<QDateTime>());
}

QVariant ToVariant(const Currency& field, int)
{
    // Exact for every amount below 2^53 ten-thousandths; the column keeps four decimals.
    if (field.GetStatus() == Currency::Status::Null)
        return QVariant(QMetaType::fromType<double>());
    return double(field.TenThousandths()) / double(Currency::kScale);
}

QString InsertSql(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

QString UpdateSql(const QString& table, const QStringList& columns, const QString& keyColumn)
{
    QStringList sets;
    for (const QString& column : columns)
        sets << column + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), keyColumn);
}

} // namespace RowBinding
