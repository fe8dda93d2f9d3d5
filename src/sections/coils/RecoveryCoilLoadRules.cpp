#include "sections/coils/RecoveryCoilLoadRules.h"

#include "platform/NumberUtil.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilListItem.h"

namespace {

constexpr double kMicrometresPerMillimetre = 1000.0;
constexpr double kThickFin = 0.2;          // mm, from here on a fin is a thick one
constexpr double kThinFin = 0.11;          // mm
constexpr double kOldThinFinLimit = 0.12;  // mm, fins between the thin one and this read as thin
constexpr int kMaxTolerance = 2;
constexpr int kPercent = 100;

bool Missing(const QSet<QString>& missing, const char* column)
{
    return missing.contains(QString::fromLatin1(column));
}

// A null or non-positive value takes the fallback.
template <class T>
void PositiveOr(T& field, bool isMissing, double fallback)
{
    if (isMissing || field <= 0)
        field = static_cast<T>(fallback);
}

int FinChoiceWithThickness(int choice, double thickness)
{
    return CoilListItem::Pack(CoilListItem{0, choice}.Material(), static_cast<int>(thickness * kMicrometresPerMillimetre + 0.5));
}

} // namespace

void RecoveryCoilLoadRules::Apply(RecoveryCoilRow& row, const QSet<QString>& missing, const Context& unit)
{
    ApplyOwnDefaults(row, missing, unit);
    ApplyPartnerBlock(row, missing, unit);
    ApplyCorrections(row);
}

void RecoveryCoilLoadRules::ApplyOwnDefaults(RecoveryCoilRow& row, const QSet<QString>& missing, const Context& unit)
{
    CoilSectionRow& c = row.coil;
    RecoveryPairInputs& p = row.pair;
    if (Missing(missing, "marca"))
        c.MARCA = CoilGeometryLists::kMakerZod;
    if (Missing(missing, "SELTUBO") || c.SELTUBO == 0)
        c.SELTUBO = -1;
    if (Missing(missing, "SELALETTA") || c.SELALETTA == 0)
        c.SELALETTA = c.SELTUBO = -1;
    PositiveOr(c.TIPOSELEZIONE, Missing(missing, "TIPOSELEZIONE"), 0);
    PositiveOr(row.airFlow, Missing(missing, "port"), unit.partAirFlow);
    PositiveOr(c.BASE, Missing(missing, "base"), unit.levelSize);
    PositiveOr(c.ALT, Missing(missing, "alt"), unit.partHeight);
    if (Missing(missing, "Predisp"))
        c.PREDISP = 0;
    if (Missing(missing, "tipoliq"))
        c.TipoLiq = 1;
    if (Missing(missing, "tipoglic") || c.TipoGlic < 0)
        c.TipoGlic = 0;
    if (Missing(missing, "percglicole") || c.PercGlicole < 0.0)
        c.PercGlicole = kDefaultPercGlicole;
    if (Missing(missing, "telaio"))
        c.MATTELAIO = 1;
    if (Missing(missing, "TOLLERANZA") || p.tolerance < 0 || p.tolerance > kMaxTolerance)
        p.tolerance = kDefaultTolerance;
    PositiveOr(c.Separatore, Missing(missing, "SEPARATORE"), 0);
    if (Missing(missing, "CONVASCA") || p.drainPan < 0)
        p.drainPan = 1;
    PositiveOr(c.TERMOSTATO, Missing(missing, "TERMOSTATO"), 0);
    PositiveOr(p.selAhu, Missing(missing, "SELAHU"), -1);
    if (Missing(missing, "FUORITUTTO") || (c.FUORITUTTO != 0 && c.FUORITUTTO != 1))
        c.FUORITUTTO = unit.outerDimensions;
    if (Missing(missing, "EFFMIN") || p.minEfficiency < 0.0 || p.minEfficiency > kPercent)
        p.minEfficiency = kDefaultMinEfficiency;
    p.summerCase = !Missing(missing, "VERIFICAESTIVA") && p.summerCase == 1 ? 1 : 0;
    if (Missing(missing, "TGINSUMMER"))
        p.summerTemp = unit.summerOutdoorTemp;
    if (Missing(missing, "UMINSUMMER"))
        p.summerRh = unit.summerOutdoorRh;
    if (Missing(missing, "TGINRECSUMMER"))
        p.summerRecTemp = unit.summerExtractTemp;
    if (Missing(missing, "UMINRECSUMMER"))
        p.summerRecRh = kDefaultUmInRecSummer;
    c.TipoPotenza = 2;
}

void RecoveryCoilLoadRules::ApplyPartnerBlock(RecoveryCoilRow& row, const QSet<QString>& missing, const Context& unit)
{
    RecoveryPartnerCoil& o = row.partner;
    if (!Missing(missing, "DPMAX") && row.coil.CIRCUITIDPMAX > 0.0) {
        if (Missing(missing, "SELTUBOREC") || o.tubeChoice == 0)
            o.tubeChoice = -1;
        if (Missing(missing, "SELALETTAREC") || o.finChoice == 0)
            o.finChoice = o.tubeChoice = -1;
    } else {
        const RecoveryPartnerCoil defaults;
        row.coil.TipoCircuiti = 1;
        row.coil.CIRCUITIDPMAX = kDefaultDpMax;
        o = defaults;
        o.geometry = CoilGeometryLists::kP60;
        o.rows = kDefaultPartnerRows;
        o.airFlow = o.base = o.height = 0.0;
        // The exhaust coil's partner sees the outdoor air, the supply coil's the room air.
        const bool supply = row.pair.side == RecoveryPairInputs::kSupplySide;
        o.inletTemp = supply ? 20.0 : -5.0;
        o.inletRh = supply ? 50.0 : 80.0;
    }
    PositiveOr(o.airFlow, false, unit.partAirFlow);
    PositiveOr(o.base, false, unit.levelSize);
    PositiveOr(o.height, false, unit.partHeight);
}

void RecoveryCoilLoadRules::ApplyCorrections(RecoveryCoilRow& row)
{
    CoilSectionRow& c = row.coil;
    RecoveryPartnerCoil& o = row.partner;
    if (c.MARCA == CoilGeometryLists::kMakerZod) {
        c.PassoAlette = CorrectedPitch(c.PassoAlette, c.TipoBatt);
        o.finPitch = CorrectedPitch(o.finPitch, o.geometry);
        if (c.SELALETTA > 0)
            c.SELALETTA = CorrectedFinChoice(c.SELALETTA, c.TipoBatt);
        if (o.finChoice > 0)
            o.finChoice = CorrectedFinChoice(o.finChoice, c.TipoBatt);
    }
    if (c.SELTUBO < 0 && c.SELALETTA < 0)
        c.TipoTubo = CorrectedTubeType(c.TipoTubo);
    if (o.tubeChoice < 0 && o.finChoice < 0)
        o.tubeType = CorrectedTubeType(o.tubeType);
    for (int* choice : {&c.SELALETTA, &o.finChoice}) {
        const double t = CoilListItem{0, *choice}.Thickness();
        if (*choice > 0 && t > kThinFin && t <= kOldThinFinLimit)
            *choice = FinChoiceWithThickness(*choice, kThinFin);
    }
}

double RecoveryCoilLoadRules::CorrectedPitch(double pitch, int geometry)
{
    if (geometry == CoilGeometryLists::kP60 && pitch > 10.0)
        pitch = 10.0;
    if (geometry == CoilGeometryLists::kP3012 && pitch > 6.0)
        pitch = 6.0;
    if (pitch == 1.6)
        return 2.0;
    if (geometry == CoilGeometryLists::kP60 && pitch == 7.0)
        return 8.0;
    return pitch;
}

int RecoveryCoilLoadRules::CorrectedFinChoice(int choice, int geometry)
{
    const CoilListItem fin{0, choice};
    const int material = fin.Material();
    const double thickness = RoundTo(2, fin.Thickness());
    const bool thick = thickness >= kThickFin;
    if ((geometry == CoilGeometryLists::kP60 && material > 1 && thick) ||
        (geometry != CoilGeometryLists::kP40 && material == 2 && thick))
        return FinChoiceWithThickness(choice, kThinFin);
    return choice;
}

short RecoveryCoilLoadRules::CorrectedTubeType(short tubeType)
{
    switch (tubeType) {
    case 4: return 7;
    case 5: return 9;
    case 6: return 11;
    default: return tubeType;
    }
}
