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

CoilPriceText::OfferCurrency CoilPriceText::CurrencyOf(int idValuta)
{
    OfferCurrency currency{QStringLiteral("\u20AC"), 1.0};
    DbQuery q;
    if (CDatabases::App().m_dbLanguage.OpenQuery(q, QStringLiteral("SELECT SIMBOLO, CAMBIO FROM VALUTE WHERE IDVALUTA = ?"),
                                                 {idValuta}) &&
        !q.IsEOF()) {
        currency.symbol = q.GetString(1);
        currency.rate = q.GetDouble(2) > 0.0 ? q.GetDouble(2) : 1.0;
    }
    return currency;
}

QString CoilPriceText::Format(double cost, int idValuta, bool sizeChosen)
{
    const OfferCurrency currency = CurrencyOf(idValuta);
    const double multiplier = sizeChosen ? PriceMultiplier() : kDefaultMultiplier;
    return QStringLiteral("%1 %2").arg(currency.symbol,
                                       QString::number(RoundTo(2, cost * multiplier / currency.rate), 'f', 2));
}

QString CoilPriceText::FormatAmount(const Currency& amount, int idValuta)
{
    const OfferCurrency currency = CurrencyOf(idValuta);
    return QStringLiteral("%1 %2").arg(currency.symbol, FormatCurrency(MultiplyCurrency(amount, 1.0 / currency.rate)));
}
