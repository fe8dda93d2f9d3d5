#include "sections/fans/FanListPrice.h"

#include "data/CCatalogue.h"
#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/fans/FanArticleCode.h"
#include "sections/fans/FanMotorTechnology.h"

#include <cmath>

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
    return Currency::FromDouble(std::round(fan.makerPrice * *multiplier));   // the list shows whole amounts
}

// [SCONTI] entries (0-based) of the fans' purchase discounts.
constexpr size_t kHousedFanDiscount = 3;        // housed fans of the first and third makers
constexpr size_t kSecondMakerDiscount = 20;     // housed fans of the second maker
constexpr size_t kPlugFanFactor = 30;           // plug fans of the first and third makers: a price factor
constexpr size_t kPlugFanDiscount = 31;         // plug fans of the second maker
constexpr size_t kPermanentMagnetDiscount = 32;
constexpr size_t kEcPlugFanDiscount = 33;

// The factor the fan's price is multiplied by for its cost.
double CostFactor(const FanCandidate& fan, bool plug)
{
    if (fan.maker != FanMaker::Gebhardt)
        return plug ? g_adSconti[kPlugFanFactor] : FanListPrice::HousedFanFactor();
    if (!plug)
        return 1.0 - g_adSconti[kSecondMakerDiscount];
    const FanMotorTechnology motor = FanMotorTechnology::Of(fan);
    return 1.0 - g_adSconti[motor.ec ? kEcPlugFanDiscount : motor.permanentMagnet ? kPermanentMagnetDiscount
                                                                                   : kPlugFanDiscount];
}

} // namespace

double FanListPrice::HousedFanFactor()
{
    return 1.0 - g_adSconti[kHousedFanDiscount];
}

std::optional<Currency> FanListPrice::Cost(const FanCandidate& fan, bool plug, QString& reason)
{
    const QString code = PriceCode(fan);
    if (code.isEmpty() && fan.makerPrice <= 0.0) {
        reason = QStringLiteral("the maker gives no price for the fan %1").arg(fan.designation);
        return std::nullopt;
    }
    const std::optional<Currency> price = code.isEmpty() ? std::optional(Currency::FromDouble(fan.makerPrice))
                                                         : FromPriceList(code, reason);
    if (!price)
        return std::nullopt;
    return MultiplyCurrency(*price, CostFactor(fan, plug));
}

QString FanListPrice::PriceCode(const FanCandidate& fan)
{
    const QString code = ArticleCode(fan);
    if (code.isEmpty())
        return code;
    const FanArticleCode article = FanArticleCode::Resolve(code);
    return article.IsFound() ? article.code : code;
}

QString FanListPrice::ArticleCode(const FanCandidate& fan)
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

double FanListPrice::Multiplier()
{
    return CoilPriceText::PriceMultiplier();
}

std::optional<Currency> FanListPrice::Of(const FanCandidate& fan, QString& reason, std::optional<double> multiplier)
{
    const QString code = PriceCode(fan);
    return code.isEmpty() ? FromMultiplier(fan, reason, multiplier) : FromPriceList(code, reason);
}

std::optional<Currency> FanListPrice::Of(const FanCandidate& fan, QString& reason)
{
    return Of(fan, reason, PriceCode(fan).isEmpty() ? std::optional<double>(Multiplier()) : std::nullopt);
}
