#include "pricing/PriceTerms.h"

#include "offer/COffer.h"
#include "platform/Profile.h"
#include "pricing/ListPriceRules.h"

#include <cmath>

namespace {
constexpr int kMaxDecimals = 2;
const QString kItalian = QStringLiteral("Italiano");
} // namespace

bool PriceTerms::OffersTransport(const Profile& profile)
{
    return profile.GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"), kItalian) == kItalian;
}

PriceTerms PriceTerms::Read(const COffer& unit)
{
    const COfferteRigheRowAccessor& row = unit.Row();
    return {row.sconto, row.sconto1.value_or(0.0), row.sconto2.value_or(0.0), row.IDValuta, row.cambio,
            unit.m_aExtraPrices, unit.Header().RESA, row.Trans.value_or(QString()), row.IMBALLAGGIO.value_or(0) != 0};
}

void PriceTerms::Apply(COffer& unit) const
{
    unit.EditRow([this](COfferteRigheRowAccessor& row) {
        row.sconto = discount1;
        row.sconto1 = discount2;
        row.sconto2 = discount3;
        row.IDValuta = currencyId;
        row.cambio = rate;
        row.Trans = region;
        row.IMBALLAGGIO = static_cast<short>(packing ? 1 : 0);
    });
    unit.SetExtraPrices(extraPrices);
    unit.EditHeader([this](COfferteRowAccessor& header) { header.RESA = static_cast<short>(deliveryTerm); });
}

QString PriceTerms::Check() const
{
    for (double d : {discount1, discount2, discount3})
        if (QString reason = ListPriceRules::DiscountError(d); !reason.isEmpty())
            return reason;
    if (!std::isfinite(rate) || rate <= 0.0)
        return QStringLiteral("the exchange rate %1 is not above 0").arg(rate);
    for (const przextra& line : extraPrices)
        if (!line.Prezzo.IsValid())
            return QStringLiteral("the extra price of \"%1\" is not an amount").arg(line.Descr);
    return {};
}

Currency PriceTerms::ParseAmount(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    const int point = trimmed.indexOf(locale.decimalPoint());
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || (point >= 0 && trimmed.size() - point - 1 > kMaxDecimals)) {
        Currency invalid = Currency::Invalid();
        invalid.SetStatus(Currency::Status::Invalid);
        return invalid;
    }
    return Currency::FromTenThousandths(std::llround(value * 100.0) * (Currency::kScale / 100));
}
