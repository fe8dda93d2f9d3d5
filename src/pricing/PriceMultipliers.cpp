#include "pricing/PriceMultipliers.h"

#include "data/CPrezzi.h"

std::optional<PriceMultipliers> PriceMultipliers::Read(QString& error)
{
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT MOLTIPLICATORE, FATTOREORE FROM MOLTIPLICATORI_PREZZO"), CPrezzi::Prices)) {
        error = QStringLiteral("the price list has no price multiplier row (MOLTIPLICATORI_PREZZO)");
        return std::nullopt;
    }
    const PriceMultipliers row{q.Query().GetDouble(1), q.Query().GetDouble(2)};
    if (row.multiplier <= 0.0 || row.labourFactor < 0.0) {
        error = QStringLiteral("the price multiplier row (MOLTIPLICATORI_PREZZO) holds %1 and %2: "
                               "the multiplier must be above 0 and the labour factor not below 0")
                    .arg(row.multiplier)
                    .arg(row.labourFactor);
        return std::nullopt;
    }
    return row;
}
