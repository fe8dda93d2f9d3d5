#include "sections/fans/FanListPrice.h"

#include "data/CCatalogue.h"
#include "data/CPrezzi.h"

namespace {

std::optional<Currency> FromPriceList(const QString& code, QString& reason)
{
    const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(code);
    if (!row || row->PREZZO <= Currency()) {
        reason = QStringLiteral("price code \"%1\" of the fan is not in the price list").arg(code);
        return std::nullopt;
    }
    return row->PREZZO;
}

std::optional<Currency> FromMultiplier(const FanCandidate& fan, QString& reason, std::optional<double> multiplier)
{
    if (fan.makerPrice <= 0.0) {
        reason = QStringLiteral("the maker gives no price for the fan %1").arg(fan.designation);
        return std::nullopt;
    }
    if (!multiplier) {
        reason = QStringLiteral("the price list has no price multiplier (MOLTIPLICATORI_PREZZO) for the fan %1").arg(fan.designation);
        return std::nullopt;
    }
    return Currency::FromDouble(fan.makerPrice * *multiplier);
}

} // namespace

QString FanListPrice::PriceCode(const FanCandidate& fan)
{
    switch (fan.maker) {
    case FanMaker::ZiehlAbegg:
        return fan.article;
    case FanMaker::EbmPapst:
        return QStringLiteral("EBM-") + fan.designation;
    case FanMaker::Gebhardt:
        break;
    }
    return QString();
}

std::optional<double> FanListPrice::Multiplier()
{
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT MOLTIPLICATORE FROM MOLTIPLICATORI_PREZZO"), CPrezzi::Prices))
        return std::nullopt;
    const double value = q.Query().GetDouble(QStringLiteral("MOLTIPLICATORE"));
    return value > 0.0 ? std::optional<double>(value) : std::nullopt;
}

std::optional<Currency> FanListPrice::Of(const FanCandidate& fan, QString& reason, std::optional<double> multiplier)
{
    const QString code = PriceCode(fan);
    return code.isEmpty() ? FromMultiplier(fan, reason, multiplier) : FromPriceList(code, reason);
}

std::optional<Currency> FanListPrice::Of(const FanCandidate& fan, QString& reason)
{
    return Of(fan, reason, PriceCode(fan).isEmpty() ? Multiplier() : std::nullopt);
}
