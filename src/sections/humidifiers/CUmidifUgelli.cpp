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
#include "sections/humidifiers/AdiabaticQuotationRows.h"
#include "sections/humidifiers/AdiabaticSheetValues.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/humidifiers/HumidifierShortText.h"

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
    germicidalTipo = GermicidalLamp::kHumidifierLamps;
    lampAccessory = kLampAccessory;
    lampValue = kLampValue;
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

bool CUmidifUgelli::ComputeTreatmentOutlet(QString& message)
{
    if (CalcOutletState(false))
        return true;
    message = QStringLiteral("no adiabatic outlet state exists for the inlet air");
    return false;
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
    return weight + LampWeight(kLampAccessory, kLampValue, sectionLamps)
        + LampWeight(kBasinLampAccessory, kBasinLamps, basinLamps);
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
    nozzleCount = NozzlesFor(water);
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
    rampCount = q.GetInt(2);
    QStringList codes{QStringLiteral("UGELLOPNY1850"), QStringLiteral("RAMPAUGELLI%1").arg(q.GetInt(1)),
                      QStringLiteral("COLLUGELLI%1").arg(q.GetInt(3))};
    if (GetAccessoryValue(kPumpAccessory) == kWithPump)
        codes << QStringLiteral("POMPAUGELLI%1").arg(PumpSize(water));
    items.resize(static_cast<size_t>(codes.size()));
    items[0].Qta = nozzleCount;
    items[1].Qta = rampCount;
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
