/*
 * Translates the choices made in a coil view into the codes, units and fields of a
 * CoilRatingInput. The setters for humidity, target and liquid quantity write just the field of
 * the chosen form and clear none of its alternatives, so a reused input keeps older values.
 * TubeMaterialCode may change the frame choice and therefore has to run before FrameMaterialCode
 * reads it.
 */
#include "makers/coil/CoilFillingRules.h"

#include <cmath>

double CoilFillingRules::AirFlowDensityFactor(double pressurePa)
{
    // Ideal-gas density at 20 °C over the standard density: 101325 Pa gives about 1, 90000 Pa
    // about 0.888.
    return (pressurePa / kGasConstantTimesT) / kStandardDensity;
}

CoilFillingRules::HeightSplit CoilFillingRules::SplitHeight(double finnedHeight, double airFlow)
{
    if (finnedHeight <= 2400.0)
        return {finnedHeight, airFlow, 1};
    // Halving drops the fraction, so 2501 mm becomes two coils of 1250 mm; exactly 2400 mm stays
    // one coil.
    return {std::trunc(finnedHeight / 2.0), airFlow / 2.0, 2};
}

int CoilFillingRules::ItemMaterial(unsigned itemData)
{
    return static_cast<int>(itemData >> 16);
}

double CoilFillingRules::ItemThickness(unsigned itemData)
{
    // The low half is in µm: item 65786 is material 1 with 250 µm, read as 0.25 mm. Halves round
    // up, so 125 µm becomes 0.13 mm.
    return std::round(static_cast<double>(itemData & 0xFFFFu) / 1000.0 * 100.0) / 100.0;
}

double CoilFillingRules::FinThickness(int geometryCode, int finMaterial, double thickness, double finPitch)
{
    if (geometryCode != 94)
        return thickness;
    const bool wideAluminium = finMaterial == 1 && finPitch > 7.0;
    const bool copper = finMaterial == 2 && (thickness >= 0.2 || finPitch > 4.0);
    // 0.25 is a fixed value, not a minimum: a 0.3 mm fin of material 2 is also set to 0.25.
    // Material 1 at exactly 7 mm pitch keeps its thickness.
    return wideAluminium || copper ? 0.25 : thickness;
}

double CoilFillingRules::TubeMaterialCode(int tubeMaterial, int& matTelaio)
{
    // Either stainless choice is kept, so a frame already set to 2 is not lowered to 1 by tube
    // material 2.
    const bool stainlessFrame = matTelaio == 1 || matTelaio == 2;
    switch (tubeMaterial) {
    case 0:
    case 1:
        return 1.0;
    case 2:
        if (!stainlessFrame)
            matTelaio = 1;
        return 3.0;
    case 3:
        if (!stainlessFrame)
            matTelaio = 2;
        return 17.0;
    case 4:
        return 6.0;
    default:
        return 0.0;
    }
}

double CoilFillingRules::FrameMaterialCode(int matTelaio)
{
    switch (matTelaio) {
    case 0: return 11.0;
    case 1: return 16.0;
    case 2: return 25.0;
    default: return 15.0;
    }
}

void CoilFillingRules::SetAirHumidity(CoilRatingInput& in, int tipoUmgin, double value)
{
    if (tipoUmgin == 1)
        in.airInletRh = value;
    else if (tipoUmgin == 2)
        in.airInletX = value;
    else if (tipoUmgin == 3)
        in.airInletWetBulb = value;
}

void CoilFillingRules::SetTarget(CoilRatingInput& in, int target, double value, bool capAt60)
{
    switch (target) {
    case 0: in.capacityKcal = value; break;
    case 1: in.capacityKw = value; break;
    // With the cap on, a request for 65 °C is passed as 60; the other targets are never limited.
    case 2: in.airOutletTempRequired = capAt60 && value > 60.0 ? 60.0 : value; break;
    case 3: in.rowsRequired = value; break;
    default: break;
    }
}

void CoilFillingRules::SetLiquidQuantity(CoilRatingInput& in, int tipoPortLiq, double value)
{
    switch (tipoPortLiq) {
    case 0: in.liquidOutletTemp = value; break;
    case 1: in.liquidFlow1 = value; break;
    case 2: in.liquidFlow2 = value; break;
    case 3: in.liquidFlow3 = value; break;
    case 4: in.liquidFlowLh = value; break;
    default: break;
    }
}

void CoilFillingRules::SetGlycol(CoilRatingInput& in, double percent, int tipoGlic)
{
    // Returning here leaves the family and both percentages as they were, not reset to zero.
    if (percent == 0.0)
        return;
    // Family and form are chosen separately: `tipoGlic` 2 with 30 % gives family 2 and 30 in the B
    // field.
    in.glycolFamily = tipoGlic < 2 ? 1.0 : 2.0;
    if (tipoGlic == 0 || tipoGlic == 2)
        in.glycolPercentB = percent;
    else
        in.glycolPercentA = percent;
}

void CoilFillingRules::SetOverallDimensions(CoilRatingInput& in, double partOuterWidth, double partOuterHeight)
{
    in.finnedLength = 0.0;
    in.finnedHeight = 0.0;
    in.overallWidth = partOuterWidth - 30.0;
    // Width is tested first, so a part 2300 mm wide and 1300 mm high loses 95 mm, not 85, and
    // leaves 1205 mm.
    double allowance = 75.0;
    if (partOuterWidth > 2200.0)
        allowance = 95.0;
    else if (partOuterHeight > 1200.0)
        allowance = 85.0;
    in.overallHeight = partOuterHeight - allowance;
}
