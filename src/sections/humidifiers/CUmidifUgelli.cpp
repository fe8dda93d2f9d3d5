#include "sections/humidifiers/CUmidifUgelli.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/PriceItemBuilder.h"
#include "sections/core/SectionKind.h"
#include "sections/core/DripTray.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/SeparatorEntities.h"
#include "sections/core/SeriesConstants.h"
#include "sections/humidifiers/AdiabaticQuotationRows.h"
#include "sections/humidifiers/AdiabaticSheetValues.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/humidifiers/HumidifierShortText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr double kAirDensity = 1.2;
constexpr double kDoubleLength = 1830.0;   // mm
constexpr double kSingleLength = 1525.0;
constexpr int kExtraDropCurve = 1011;
constexpr int kLampAccessory = 256;
constexpr int kLampValue = 686;
constexpr std::array<double, 6> kPumpBands{5000.0, 15000.0, 28000.0, 40000.0, 50000.0, 70000.0};   // l/h
constexpr std::array<double, 7> kPumpPowers{1.1, 1.5, 3.0, 4.0, 5.5, 5.5, 7.5};                     // kW
constexpr int kSeparatorAccessory = 73;
constexpr int kStraightenerRow = 3;        // separator row of the unit size that sizes the straightener
constexpr int kSeparatorCostSummary = 10;  // the separators' row of the unit's cost summary

// The straightener of each separator that has one: its casing-item type and its wording.
struct Straightener
{
    int separator;
    int type;
    const char* bomName;
};
constexpr std::array<Straightener, 6> kStraighteners{{{200, 13, "ALETTE PVC - TELAIO ZN"},
                                                      {199, 11, "ALETTE  TELAIO INOX"},
                                                      {197, 10, "ALETTE E TELAIO ZN"},
                                                      {198, 12, "ALETTE E TELAIO AL"},
                                                      {539, 15, "ALETTE PVC - TELAIO AL"},
                                                      {538, 14, "ALETTE PVC - TELAIO INOX"}}};

const Straightener* StraightenerOf(int separator)
{
    for (const Straightener& s : kStraighteners)
        if (s.separator == separator)
            return &s;
    return nullptr;
}
} // namespace

CUmidifUgelli::CUmidifUgelli(ISectionUnit* unit) : CUmidificatore(unit, kSprayHumidifier)
{
    ApplyKind(kSprayHumidifier);
    FitLamps(GermicidalLamp::kHumidifierLamps, kLampAccessory, kLampValue);
    sovrCurve = 0.5;
}

double CUmidifUgelli::WaterFactor() const
{
    switch (GetAccessoryValue(kSprayAccessory)) {
    case kSingleSpray:
        return 0.5;
    case kDoubleSpray:
        return 0.9;
    case kSingleSprayPump:
        return 0.75;
    default:
        return 1.0;
    }
}

double CUmidifUgelli::WaterFlow() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    return std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart)) * kAirDensity * WaterFactor();
}

int CUmidifUgelli::NozzlesFor(double water)
{
    return 1 + static_cast<int>(std::trunc(water / kNozzleWater));
}

int CUmidifUgelli::PumpSize(double water)
{
    for (size_t i = 0; i < kPumpBands.size(); ++i)
        if (kPumpBands[i] > water)
            return static_cast<int>(i) + 1;
    return static_cast<int>(kPumpBands.size()) + 1;
}

double CUmidifUgelli::PumpPower(double water)
{
    return kPumpPowers[static_cast<size_t>(PumpSize(water) - 1)];
}

void CUmidifUgelli::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kSprayAccessory || accessory == kPumpAccessory) {
        const int spray = GetAccessoryValue(kSprayAccessory);
        const bool single = spray == kSingleSpray || spray == kSingleSprayPump;
        sovrCurve = !single ? 0.9 : GetAccessoryValue(kPumpAccessory) == kNoPump ? 0.5 : 0.75;
    }
    CUmidificatore::OnAccessoryChanged(accessory, value);
}

std::vector<std::pair<int, int>> CUmidifUgelli::CoupledAccessories(int accessory, int value) const
{
    std::vector<std::pair<int, int>> coupled;
    const bool doubleSpray = GetAccessoryValue(kSprayAccessory) == kDoubleSpray;
    if (value == kDoubleSpray || (value == kNoPump && doubleSpray))
        coupled.emplace_back(kPumpAccessory, kWithPump);
    const bool pump = !coupled.empty() || GetAccessoryValue(kPumpAccessory) == kWithPump;
    const bool basin = GetAccessoryValue(kBasinLampAccessory) == kBasinLamps;
    if (basin && !pump && (accessory == kPumpAccessory || accessory == kBasinLampAccessory))
        coupled.emplace_back(kBasinLampAccessory, kNoBasinLamps);
    return coupled;
}

bool CUmidifUgelli::LoadCatalogData()
{
    if (!CUmidificatore::LoadCatalogData())
        return false;
    OnAccessoryChanged(kSprayAccessory, GetAccessoryValue(kSprayAccessory));
    return true;
}

int CUmidifUgelli::KindReloadMessage()
{
    const int size = m_pUnit ? m_pUnit->GetMachineId() : 0;
    if (size < 1 || size >= kOppositeSidesBelowSize)   // no size chosen yet, or a large one
        return 0;
    const ISectionUnit::UnitSides sides = m_pUnit->GetSides();
    if (sides.connection == sides.inspection)
        m_pUnit->SetConnectionSide(sides.inspection != 1 ? 1 : 0);
    return 0;
}

bool CUmidifUgelli::IsValid() const
{
    return CUmidificatore::IsValid() && WithinTemperatureLimits();
}

double CUmidifUgelli::GetLength() const
{
    if (!m_bCatalogLoaded || (m_pUnit && m_pUnit->IsProductionMode()))
        return CUmidificatore::GetLength();
    m_dLength = GetAccessoryValue(kSprayAccessory) == kDoubleSpray ? kDoubleLength : kSingleLength;
    return CUmidificatore::GetLength();
}

double CUmidifUgelli::GetWeight()
{
    if (!m_bCatalogLoaded)
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    const double weight = *sheets + DripTray::Weight(TrayArea())
        + GetDropEliminatorFactor(separator.WeightIndex(*this), static_cast<unsigned>(separator.FoldClass(*this)));
    return weight + LampWeight(kLampAccessory, kLampValue, GetSectionLamps())
        + LampWeight(kBasinLampAccessory, kBasinLamps, GetBasinLamps());
}

double CUmidifUgelli::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    extraPressureDrop = LookupPressureDrop(kExtraDropCurve, 0.0);
    const double own = CUmidificatore::GetPressureDrop();
    return own + SeparatorDrop() + extraPressureDrop;
}

void CUmidifUgelli::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.clear();
    const double water = WaterFlow();
    m_nNozzleCount = NozzlesFor(water);
    const int sprayType = GetAccessoryValue(kSprayAccessory) == kDoubleSpray ? 2 : 1;
    DbQuery q;
    if (!CDatabases::App().m_dbMacchine.OpenQuery(q, QStringLiteral("SELECT CODRAMPA, NRAMPE, CODCOLLETTORE FROM [RAMPE UGELLI] "
                                                                    "WHERE PORTATAMAX > ? AND TIPO = ? ORDER BY PORTATAMAX"),
                                                  {std::round(water), sprayType})
        || q.IsEOF()) {
        items.emplace_back(Currency::Invalid());
        NotePriceProblem(QStringLiteral("no nozzle ramp serves %1 l/h of water").arg(std::round(water)));
        return;
    }
    m_nRampCount = q.GetInt(2);
    QStringList codes{QStringLiteral("UGELLOPNY1850"), QStringLiteral("RAMPAUGELLI%1").arg(q.GetInt(1)),
                      QStringLiteral("COLLUGELLI%1").arg(q.GetInt(3))};
    if (GetAccessoryValue(kPumpAccessory) == kWithPump)
        codes << QStringLiteral("POMPAUGELLI%1").arg(PumpSize(water));
    items.resize(static_cast<size_t>(codes.size()));
    items[0].Qta = m_nNozzleCount;
    items[1].Qta = m_nRampCount;
    PriceItemBuilder::Price(*this, codes, items);
    AddSeparatorAndTrayItems();
    AddStraightenerItem();
    items.emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

int CUmidifUgelli::SprayEfficiency() const
{
    switch (GetAccessoryValue(kSprayAccessory)) {
    case kSingleSpray:
        return 50;
    case kDoubleSpray:
        return 90;
    case kSingleSprayPump:
        return 75;
    default:
        return 0;
    }
}

int CUmidifUgelli::StraightenerType() const
{
    const Straightener* s = StraightenerOf(GetAccessoryValue(kSeparatorAccessory));
    return s ? s->type : 0;
}

QStringList CUmidifUgelli::GetExtraDataSheetLayouts() const
{
    QStringList layouts = CUmidificatore::GetExtraDataSheetLayouts();
    if (StraightenerOf(GetAccessoryValue(kSeparatorAccessory)))
        layouts << QStringLiteral("raddrizzatore.ogl");
    return layouts;
}

void CUmidifUgelli::AddStraightenerItem()
{
    m_nStraightenerItem = -1;
    const Straightener* straightener = StraightenerOf(GetAccessoryValue(kSeparatorAccessory));
    if (!straightener)
        return;
    const IPartPrices* grids = m_pUnit ? m_pUnit->GetPartPrices() : nullptr;
    QString size;
    priceInfo item{grids ? grids->GetDropEliminatorPrice(straightener->type, 1, kStraightenerRow, size) : Currency::Invalid()};
    if (item.Prezzo.IsInvalidPrice())
        NotePriceProblem(QStringLiteral("flow straightener: no price for type %1").arg(straightener->type));
    item.CodiceRiepilogo = kSeparatorCostSummary;
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    m_nStraightenerItem = static_cast<int>(items.size());
    items.push_back(item);
    AddBomRow(QStringLiteral("RADDRIZZATORE %1 1 PIEGA  %2 MM").arg(QLatin1String(straightener->bomName), size), item.Prezzo,
              QStringLiteral("RAD"), QStringLiteral("RAD"), 1, HumidifierSeparator::kSeparatorBomText);
    SetLastBomKind(HumidifierSeparator::kSeparatorBomKind);
    items.back().RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
}

void CUmidifUgelli::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    AdiabaticQuotationRows::Nozzles(*this, grid, idValuta);
}

void CUmidifUgelli::GetShortDescription(QStringList& lines) const { lines << HumidifierShortText::Nozzles(*this); }

QString CUmidifUgelli::GetDescriptionValues(int marker, const QString& templ) const
{
    return AdiabaticSheetValues::Nozzles(*this, CodeNumber(marker, templ)).value_or(CUmidificatore::GetDescriptionValues(marker, templ));
}

// --- production drawing -------------------------------------------------------------------------

namespace {
constexpr double kFreeLength = 50.0;          // mm of the section the ramps leave free along the unit
constexpr double kSeparatorGap = 5.0;         // mm between the separator and the section's end
constexpr double kFrontSeparatorDepth = 100.0;
constexpr double kPlainSeparatorDepth = 100.0;  // mm the separator's position allows for without one
constexpr double kRowFromSeparator = 150.0 + 16.6;   // mm from a separator's face to the row's pipe
constexpr double kSeparatorFrame = 40.0;      // mm of a separator's frame on each side
constexpr double kFieldAboveFloor = 240.0;    // mm from the frame offset to the nozzle field
constexpr double kCollectorClearance = 10.0;  // mm the collector stops short of the far side
constexpr double kPumpBelowProfile = 250.0;   // mm the pump stands below the panel profile
constexpr double kPumpFromWall = 300.0;       // mm from the inspection side's profile to the pump
constexpr double kCoilGap = 10.0;             // mm between the deepest coil and the first ramp
constexpr double kLeastCoilDepth = 100.0;
// The one separator position a section with the least length could give: the first row then
// stands after the front separator or the panels.
constexpr double kShortSectionSeparator = 166.6;
constexpr double kShortSectionRow = 540.0;
constexpr int kOffsetAccessory = 0;           // when set, the drawing keeps no component offset

bool IsCoil(const CBaseSect* s)
{
    return s && SeparatorEntities::SeparatorCode(s->GetKind()) == SeparatorEntities::SeparatorCode(kCoolingCoil);
}
} // namespace

double CUmidifUgelli::GetComponentOffset() const
{
    const int serie = m_pUnitGeometry ? m_pUnitGeometry->GetSerie() : 0;
    return kFreeLength / 2.0 + SeriesConstants::PanelProfileWidth(serie);
}

bool CUmidifUgelli::FollowsCoil() const
{
    return m_pUnitGeometry && IsCoil(m_pUnitGeometry->GetSectionAt(m_nPosition - 2));
}

double CUmidifUgelli::GetSeparatorPosition() const
{
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    const double depth = separator.IsPresent(*this) ? separator.Depth(*this) : kPlainSeparatorDepth;
    const bool coilAfter = m_pUnitGeometry && IsCoil(m_pUnitGeometry->GetSectionAt(m_nPosition));
    const double profile = coilAfter || !m_pUnitGeometry ? 0.0 : SeriesConstants::PanelProfileWidth(m_pUnitGeometry->GetSerie());
    return GetLength() + GetComponentOffset() - kSeparatorGap - depth - profile;
}

bool CUmidifUgelli::HasTwoRows() const
{
    const int spray = GetAccessoryValue(kSprayAccessory);
    return spray != kSingleSpray && spray != kSingleSprayPump;
}

double CUmidifUgelli::FrontSeparatorStart() const
{
    return GetAccessoryValue(kOffsetAccessory) > 0 ? 0.0 : GetComponentOffset() + kSeparatorGap;
}

void CUmidifUgelli::AddProductionEntities(IPanelModule& module)
{
    if (!IsValid() || !m_pUnitGeometry) {
        CUmidificatore::AddProductionEntities(module);
        return;
    }
    AddSeparatorAndPan(module, GetSeparatorPosition());
    CadEntityWriter out(module, m_nPosition);
    const double start = module.GetSectionStart();
    if (const double front = FrontSeparatorStart(); front > 0.0)
        SeparatorEntities::BuildSeparators(out, *this, *m_pUnitGeometry, CDatabases::App().m_dbMacchine, front + start,
                                           kFrontSeparatorDepth, true);
    NozzleDrawing::Draw(out, NozzleDrawingValues(*m_pUnitGeometry, start));
}

NozzleDrawing::Values CUmidifUgelli::NozzleDrawingValues(const IUnitGeometry& unit, double sectionStart) const
{
    const int serie = unit.GetSerie();
    const double P = SeriesConstants::PanelProfileWidth(serie);
    const double D = SeriesConstants::UnitProfileOffset(serie, unit.GetPanelThicknessCode());
    const int code = SeparatorEntities::SeparatorCode(FollowsCoil() ? kCoolingCoil : kSprayHumidifier);
    const std::optional<SeparatorEntities::Size> separator =
        SeparatorEntities::FindSize(CDatabases::App().m_dbMacchine, m_pUnit ? m_pUnit->GetMachineId() : 0, code);
    const double W = unit.GetPartValue(PartValue::kBase1, m_nPosition);
    const double Wi = unit.GetInnerWidth(m_nPosition);
    const ISectionUnit::UnitSides sides = m_pUnit ? m_pUnit->GetSides() : ISectionUnit::UnitSides{};
    NozzleDrawing::Values v;
    v.twoRows = HasTwoRows();
    v.ramps = m_nRampCount;
    v.nozzlesPerRamp = m_nRampCount > 0 ? m_nNozzleCount / m_nRampCount : 0;
    v.fieldHeight = separator ? separator->h - 2.0 * kSeparatorFrame : unit.GetPartValue(PartValue::kAlt1, m_nPosition);
    v.fieldBase = SeriesConstants::Clearance(serie) + D + kFieldAboveFloor;
    const double front = FrontSeparatorStart();
    const double separatorAt = GetSeparatorPosition();
    if (separatorAt == kShortSectionSeparator) {
        const double x1 = front > 0.0 ? front + sectionStart + kFrontSeparatorDepth
                                      : sectionStart + P + (FollowsCoil() ? 0.0 : P + 20.0);
        v.firstRow = x1 + P + kShortSectionRow;
    } else {
        v.firstRow = sectionStart + separatorAt - kRowFromSeparator;
    }
    v.secondRow = front + kFrontSeparatorDepth + kRowFromSeparator + sectionStart;
    if (m_nRampCount > 0)
        v.rampShare = (v.twoRows ? W - NozzleDrawing::kCollectorWidth : W) / m_nRampCount;
    v.rampStart = (Wi - ((separator ? separator->b : W) - 2.0 * kSeparatorFrame)) * 0.5 + P;
    if (v.rampStart == 0.0)
        v.rampStart = RampStartBesideCoils(unit, Wi, W, P);
    v.collectorFar = Wi + 2.0 * D - v.rampStart - kCollectorClearance;
    v.connectionsOnFirstSide = sides.connection == 1;
    v.pump = GetAccessoryValue(kPumpAccessory) == kWithPump;
    v.pumpX = GetLength() / 2.0 + sectionStart;
    v.pumpSideY = P - kPumpBelowProfile;
    v.pumpPlanY = sides.inspection == 1 ? P + kPumpFromWall : Wi + P - kPumpFromWall;
    return v;
}

double CUmidifUgelli::RampStartBesideCoils(const IUnitGeometry& unit, double innerWidth, double width, double profile) const
{
    double deepest = kLeastCoilDepth;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (const CBaseSect* s = unit.GetSectionAt(i); IsCoil(s))
            deepest = std::max(deepest, s->GetComponentDepth());
    const bool firstSide = !m_pUnit || m_pUnit->GetSides().connection == 1;
    return firstSide ? deepest + profile + kCoilGap : innerWidth + profile - deepest - kCoilGap - width;
}
