#include "support/RatedCoils.h"

#include "offer/COffer.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/IRecoveryCoilEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"

namespace {

void AdoptDemoRating(CBatteriaSect* coil, double depth)
{
    const bool heating = coil->GetMode() == CBatteriaSect::kHeatingMode;
    CoilSectionRow row = coil->Row();
    row.Ranghi = 4;
    row.NCircuiti = 12;
    row.Potenza = heating ? 25800 : 34400;
    row.Sigla = QStringLiteral("DEMO P60 4R");
    row.COLLIN = QStringLiteral("1 1/4\"");
    row.Spessore = static_cast<short>(depth);
    CoilProductData product;
    product.COLLOUT = row.COLLIN;
    product.CostoBatteria = heating ? 480.0 : 620.0;
    product.PesoBatteria = heating ? 38.0 : 52.0;
    coil->AdoptRating(row, product);
}

CBatteriaSect* WaterCoil(CBaseSect* section)
{
    auto* coil = dynamic_cast<CBatteriaSect*>(section);
    return coil && coil->GetPolicy() ? coil : nullptr;
}

// The water coils of the unit's sections and of their inner parts (a multizone's two coils).
std::vector<CBatteriaSect*> WaterCoils(const COffer& unit)
{
    std::vector<CBatteriaSect*> coils;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        std::vector<CBaseSect*> candidates{unit.GetSectionAt(i)};
        const std::vector<CBaseSect*> parts = unit.GetSectionAt(i)->GetNestedParts();
        candidates.insert(candidates.end(), parts.begin(), parts.end());
        for (CBaseSect* candidate : candidates)
            if (CBatteriaSect* coil = WaterCoil(candidate))
                coils.push_back(coil);
    }
    return coils;
}

// Answers every pair run with the same demo results (demo data, no coil rater behind them).
class DemoRecoveryEngine : public IRecoveryCoilEngine
{
public:
    int RunRecoveryCoil(const RecoveryCoilInput&) override { return 0; }
    int GetRecoveryResults(RecoveryCoilResults& results) const override
    {
        for (RecoveryCoilSideResults* side : {&results.supply, &results.exhaust}) {
            side->efficiency = 0.55;
            side->capacityKw = 20.0;
            side->rows = 4.0;
            side->circuits = 10.0;
            side->airOutletTemp = 10.0;
            side->airOutletRh = 45.0;
            side->airPressureDrop = 80.0;
            side->cost = 650.0;
            side->weight = 45.0;
            side->designation = QStringLiteral("DEMO REC");
            side->connectionSize = QStringLiteral("1 1/4\"");
            side->coilDepth = 180.0;
        }
        return 1;
    }
    void GetSummerCaseResults(RecoveryCoilResults&) const override {}
};

// A recovery coil alone is rated against an other coil of its own face and flow.
void AdoptRecoveryRating(CBatteriaRecuperoSect& coil)
{
    RecoveryPartnerCoil other = coil.PartnerCoil();
    other.airFlow = coil.GetCoilAirFlow();
    other.base = coil.Row().BASE;
    other.height = coil.Row().ALT;
    other.inletTemp = coil.Row().Tgin + 25.0;
    coil.SetPartnerCoil(other);
    DemoRecoveryEngine engine;
    coil.RatePair(engine);
}

} // namespace

void RatedCoils::Adopt(COffer& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (auto* recovery = dynamic_cast<CBatteriaRecuperoSect*>(unit.GetSectionAt(i)); recovery && !recovery->IsPairRated())
            AdoptRecoveryRating(*recovery);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (auto* heater = dynamic_cast<CBatteriaElettricaSect*>(unit.GetSectionAt(i)); heater && !heater->IsValid())
            heater->SelectHeater(0);
    for (CBatteriaSect* coil : WaterCoils(unit)) {
        if (coil->IsRated())
            continue;
        // 245 + 155 = 400 mm heating; 300 + 45 + 255 = 600 mm cooling (eliminator 1, one bend);
        // the condensing and direct-expansion coils to the demo catalogue's 500 and 600 mm
        const int kind = coil->GetKind();
        if (kind == kCondensingCoil || kind == kEvaporatingCoil)
            AdoptWithLength(coil, kind == kCondensingCoil ? 500.0 : 600.0);
        else
            AdoptDemoRating(coil, coil->GetMode() == CBatteriaSect::kHeatingMode ? 245.0 : 300.0);
    }
}

void RatedCoils::AdoptWithLength(CBaseSect* section, double length)
{
    CBatteriaSect* coil = WaterCoil(section);
    if (!coil)
        return;
    AdoptDemoRating(coil, 0.0);
    // The length of a coil of no depth is its allowance; the depth makes up the rest.
    AdoptDemoRating(coil, length - coil->GetLength());
}
