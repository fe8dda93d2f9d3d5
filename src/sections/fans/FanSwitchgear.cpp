#include "sections/fans/FanSwitchgear.h"

#include "data/KeptCatalogueRow.h"
#include "platform/DbRow.h"

namespace {

// The columns each part's query names, in the order of the PartColumn places.
enum PartColumn { kId, kPriceCode, kWeight, kRating, kLength };
const QStringList kPartNames = {"ID", "CODICEPREZZO", "PESO", "RATING", "LENGTH"};

FanPart ReadPart(const DbQuery& q)
{
    const DbRow r(q, kPartNames);
    return FanPart{r.GetInt(kId), r.GetString(kPriceCode), r.GetDouble(kWeight), r.GetDouble(kRating), r.GetDouble(kLength)};
}

std::optional<FanPart> First(const QString& sql, const QVariantList& values)
{
    return KeptCatalogueRow::First<FanPart>(CPrezzi::Catalogue, sql, values, ReadPart);
}

} // namespace

std::optional<FanPart> FanSwitchgear::Inverter(double motorPower, int supplyColumn)
{
    if (supplyColumn < 0 || supplyColumn >= kPowerColumns)
        return std::nullopt;
    const QString column = supplyColumn == 0 ? QStringLiteral("POTENZA") : QStringLiteral("POTENZA%1").arg(supplyColumn);
    return First(QStringLiteral("SELECT IDINVERTER AS ID, CODICEPREZZO, PESO, %1 AS RATING, 0 AS LENGTH FROM INVERTER WHERE %1 >= ? ORDER BY %1").arg(column),
                 {motorPower});
}

std::optional<FanPart> FanSwitchgear::Isolator(double motorPower)
{
    return First(QStringLiteral("SELECT IDSEZIONATORE AS ID, CODICEPREZZO, PESO, POTENZA AS RATING, 0 AS LENGTH FROM SEZIONATORE WHERE POTENZA >= ? "
                                "ORDER BY POTENZA"),
                 {motorPower});
}

std::optional<FanPart> FanSwitchgear::BaseFrame(int diameter, double partWidth)
{
    return First(QStringLiteral("SELECT TIPOBAS AS ID, CODICEPREZZO, PESO, 0 AS RATING, LENA AS LENGTH FROM [BASAMENTO VENTILATORE] WHERE DIAM = ? AND "
                                "BASE = ?"),
                 {diameter, partWidth});
}
