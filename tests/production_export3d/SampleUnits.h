#pragma once
// The sample offer's units as the print-all command reads them, for the 3D export's tests: the
// offer's rows put into the test archive's offers database, a unit read back, its size
// reloaded, measured and recalculated (Open), then priced (the coils adopting their ratings
// when the price asks for them) and panelised (PriceAndPanelise). Each answers what went wrong,
// empty when nothing did.
#include <QString>

class CatalogueArchive;
class COffer;

namespace SampleUnits {

constexpr int kSampleOffer = 1;

// `row` -1: the offer's first unit. The makers' engines keep their charts in `chartsDir`.
QString Open(CatalogueArchive& archive, COffer& unit, int row, const QString& chartsDir);
QString PriceAndPanelise(COffer& unit);
// The unit's last fan (the supply fan) takes the first fitting plug fan of the first maker, as
// a user would choose it in its view: a fan whose answer gives its installation length.
QString GiveTheLastFanAPlugFan(COffer& unit);

} // namespace SampleUnits
