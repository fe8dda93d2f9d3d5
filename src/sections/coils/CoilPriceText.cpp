#include "sections/coils/CoilPriceText.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/NumberUtil.h"

double CoilPriceText::PriceMultiplier()
{
    DbQuery q;
    if (!CDatabases::App().m_dbPrezzi.OpenQuery(q, QStringLiteral("SELECT MOLTIPLICATORE FROM MOLTIPLICATORI_PREZZO")) ||
        q.IsEOF())
        return kDefaultMultiplier;
    return q.GetDouble(1);
}

QString CoilPriceText::Format(double cost, int idValuta, bool sizeChosen)
{
    QString symbol = QStringLiteral("\u20AC");
    double rate = 1.0;
    DbQuery q;
    if (CDatabases::App().m_dbLanguage.OpenQuery(q, QStringLiteral("SELECT SIMBOLO, CAMBIO FROM VALUTE WHERE IDVALUTA = ?"),
                                                 {idValuta}) &&
        !q.IsEOF()) {
        symbol = q.GetString(1);
        rate = q.GetDouble(2) > 0.0 ? q.GetDouble(2) : 1.0;
    }
    const double multiplier = sizeChosen ? PriceMultiplier() : kDefaultMultiplier;
    return QStringLiteral("%1 %2").arg(symbol, QString::number(RoundTo(2, cost * multiplier * rate), 'f', 2));
}
