#include "exchange/TransferValueCodec.h"

#include "exchange/TransferFormat.h"
#include "exchange/TransferValuesLine.h"
#include "platform/DbQuery.h"
#include "platform/TextUtil.h"

#include <QDateTime>
#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

const QLatin1String kNull("NULL");
// What a version before 015 wrote for a null or unconvertible date.
const QLatin1String kLegacyNullDate("12-31-88");
const QLatin1String kLegacyInvalidDate("Invalid DateTime");

QString ShortestReal(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString MoneyText(const QVariant& value)
{
    const qint64 amount = DbQuery::ToCurrency(value).TenThousandths();
    const qint64 magnitude = amount < 0 ? -amount : amount;
    QString text = QString::number(magnitude / Currency::kScale);
    const qint64 fraction = magnitude % Currency::kScale;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return amount < 0 ? u'-' + text : text;
}

QString DateText(const QVariant& value)
{
    const QDateTime date = value.toDateTime();
    return date.isValid() ? u'#' + date.toString(Qt::ISODateWithMs) + u'#' : QString(kNull);
}

bool IntegerInRange(TransferKind kind, qint64 value)
{
    switch (kind) {
    case TransferKind::Integer16:
        return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
    case TransferKind::Integer32:
        return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
    default:
        return true;
    }
}

bool DecodeInteger(const TransferToken& token, const TransferColumn& column, QVariant& value, QString& error)
{
    bool ok = false;
    const qint64 number = token.text.toLongLong(&ok);
    if (!ok || !IntegerInRange(column.kind, number)) {
        error = QStringLiteral("column %1: '%2' is no whole number of its range").arg(column.name, token.text);
        return false;
    }
    value = number;
    return true;
}

bool DecodeReal(const TransferToken& token, const TransferColumn& column, QVariant& value, QString& error)
{
    bool ok = false;
    const double number = token.text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        error = QStringLiteral("column %1: '%2' is no number").arg(column.name, token.text);
        return false;
    }
    value = number;
    return true;
}

// Dates of versions before 015: "%m-%d-%Y", or blank-padded "%2d-%2d-%4d" for time stamps.
bool DecodeLegacyDate(const QString& text, QDateTime& date)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})-\\s*(\\d{1,2})-\\s*(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const QDate day(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    date = QDateTime(day, QTime(0, 0));
    return day.isValid();
}

bool DecodeDate(const TransferToken& token, const TransferColumn& column, int version, QVariant& value,
                QString& error)
{
    const QString text = token.text.trimmed();
    QDateTime date;
    if (version >= TransferFormat::kExactVersion) {
        date = QDateTime::fromString(text, Qt::ISODateWithMs);
    } else {
        if (text == kLegacyNullDate || text == kLegacyInvalidDate) {
            value = QVariant(QMetaType(QMetaType::QDateTime));
            return true;
        }
        DecodeLegacyDate(text, date);
    }
    if (!date.isValid()) {
        error = QStringLiteral("column %1: '%2' is no date").arg(column.name, token.text);
        return false;
    }
    value = date;
    return true;
}

QVariant NullOf(const TransferColumn& column)
{
    switch (column.kind) {
    case TransferKind::Integer16:
    case TransferKind::Integer32:
    case TransferKind::Integer64:
        return QVariant(QMetaType(QMetaType::LongLong));
    case TransferKind::Real:
    case TransferKind::Money:
        return QVariant(QMetaType(QMetaType::Double));
    case TransferKind::Date:
        return QVariant(QMetaType(QMetaType::QDateTime));
    default:
        return QVariant(QMetaType(QMetaType::QString));
    }
}

} // namespace

namespace TransferValueCodec {

bool IsReferenceColumn(const QString& name)
{
    static const std::array<QLatin1String, 5> names = {QLatin1String("IDSezOfferta"), QLatin1String("IDOFFER"),
                                                       QLatin1String("IDOFFERRIGHE"), QLatin1String("IDOFFERTA"),
                                                       QLatin1String("IDSEZOWNER")};
    for (const QLatin1String& n : names)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Encode(const QVariant& value, const TransferColumn& column, bool negate)
{
    if (column.kind == TransferKind::Bytes)
        return {};
    if (value.isNull())
        return kNull;
    switch (column.kind) {
    case TransferKind::Integer16:
    case TransferKind::Integer32:
    case TransferKind::Integer64: {
        const qint64 number = value.toLongLong();
        return QString::number(negate ? -number : number);
    }
    case TransferKind::Real:
        return ShortestReal(value.toDouble());
    case TransferKind::Money:
        return MoneyText(value);
    case TransferKind::Date:
        return DateText(value);
    default:
        return TransferValuesLine::QuoteText(value.toString());
    }
}

bool Decode(const TransferToken& token, const TransferColumn& column, int version, QVariant& value, QString& error)
{
    if (token.kind == TransferToken::Kind::Null) {
        value = NullOf(column);
        return true;
    }
    const bool wantsText = column.kind == TransferKind::Text || column.kind == TransferKind::LongText;
    const bool wantsDate = column.kind == TransferKind::Date;
    const TransferToken::Kind expected =
        wantsText ? TransferToken::Kind::Text : (wantsDate ? TransferToken::Kind::Date : TransferToken::Kind::Number);
    if (token.kind != expected || column.kind == TransferKind::Bytes) {
        error = QStringLiteral("column %1 cannot take the value '%2'").arg(column.name, token.text);
        return false;
    }
    if (wantsText) {
        // An empty text stays an empty text, never a null.
        value = NotNullText(token.text);
        return true;
    }
    if (wantsDate)
        return DecodeDate(token, column, version, value, error);
    if (column.IsInteger())
        return DecodeInteger(token, column, value, error);
    return DecodeReal(token, column, value, error);
}

} // namespace TransferValueCodec
