#include "exchange/RemoteOfferKey.h"

#include <QRegularExpression>

namespace RemoteOfferKey {

namespace {

constexpr int kMaxUser = 99999;
constexpr int kMaxYear = 9999;
constexpr int kMaxNumber = 999999;
constexpr int kMaxOfferKey = 9999999;
constexpr int kBase = 10;

QString Digits(int value, int width) { return QStringLiteral("%1").arg(value, width, kBase, QLatin1Char('0')); }

bool InRange(int value, int max, const char* what, QString& error)
{
    if (value >= 0 && value <= max)
        return true;
    error = QStringLiteral("The %1 %2 cannot be part of a remote offer's key (0 to %3)").arg(QLatin1String(what)).arg(value).arg(max);
    return false;
}

} // namespace

bool IsAgencyCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Z]{4}$"));
    return pattern.match(code).hasMatch();
}

bool Build(const RemoteOfferInfo& info, QString& key, QString& error)
{
    if (!IsAgencyCode(info.codagenzia)) {
        error = QStringLiteral("The agency code \"%1\" is not four digits or capital letters").arg(info.codagenzia);
        return false;
    }
    if (!InRange(info.idutente, kMaxUser, "user id", error) || !InRange(info.anno, kMaxYear, "year", error) ||
        !InRange(info.progr, kMaxNumber, "offer number", error) ||
        !InRange(info.idofferta, kMaxOfferKey, "offer key", error))
        return false;
    key = info.codagenzia + Digits(info.idutente, 5) + Digits(info.anno, 4) + Digits(info.progr, 6) +
          Digits(info.idofferta, 7);
    return true;
}

bool Parse(const QString& key, RemoteOfferInfo& info)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Z]{4}[0-9]{22}$"));
    if (!pattern.match(key).hasMatch())
        return false;
    info.rowkey = key;
    info.codagenzia = key.left(4);
    info.idutente = key.mid(4, 5).toInt();
    info.anno = key.mid(9, 4).toInt();
    info.progr = key.mid(13, 6).toInt();
    info.idofferta = key.mid(19, 7).toInt();
    return true;
}

} // namespace RemoteOfferKey
