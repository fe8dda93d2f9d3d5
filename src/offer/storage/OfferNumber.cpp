#include "offer/storage/OfferNumber.h"

#include "platform/CDBCmdBase.h"

int OfferNumber::Propose(CDBCmdBase& session, int year, QString& error)
{
    DbQuery q;
    if (!session.OpenQuery(q, QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {year})) {
        error = session.LastError();
        return -1;
    }
    return q.IsEOF() || q.IsNull(1) ? 1 : q.GetInt(1) + 1;
}

OfferNumber::Verdict OfferNumber::Check(CDBCmdBase& session, int year, const QString& text, QString& error)
{
    const QString number = text.trimmed();
    if (number.isEmpty())
        return Verdict::Empty;
    if (number.size() > kMaxTextLength)
        return Verdict::TooLong;
    bool found = false;
    if (!Exists(session, year, QStringLiteral("UPPER(PROGRS) = UPPER(?)"), number, found, error))
        return Verdict::Error;
    bool isNumber = false;
    const int value = number.toInt(&isNumber);
    if (!found && isNumber && value > 0 &&
        !Exists(session, year, QStringLiteral("PROGR = ?"), value, found, error))
        return Verdict::Error;
    return found ? Verdict::Used : Verdict::Free;
}

int OfferNumber::ProgrFor(const QString& text, int proposed)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber && value > 0 ? value : proposed;
}

bool OfferNumber::Exists(CDBCmdBase& session, int year, const QString& where, const QVariant& value,
                         bool& found, QString& error)
{
    DbQuery q;
    if (!session.OpenQuery(q, QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE ANNO = ? AND ") + where,
                           {year, value})) {
        error = session.LastError();
        return false;
    }
    found = !q.IsEOF() && q.GetInt64(1) > 0;
    return true;
}
