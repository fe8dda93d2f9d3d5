#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/PackDrawing.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/CadEntityWriter.h"

#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/DripTray.h"
#include "sections/core/MeasureCache.h"
#include "sections/humidifiers/AdiabaticQuotationRows.h"
#include "sections/humidifiers/AdiabaticSheetValues.h"
#include "sections/humidifiers/PackLengthRule.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/humidifiers/HumidifierShortText.h"

namespace {
constexpr int kLampAccessory = 254;
constexpr int kLampValue = 682;
constexpr int kThinPackAttenuation = 50;    // ATTENUAZIONI_SEZ rows of the 100 mm and 200 mm packs
constexpr int kThickPackAttenuation = 51;
constexpr int kOtherPackAttenuation = 52;
constexpr int kSeparatorAttenuation = 100;  // the droplet separator's row, added to the pack's
constexpr double kLampLength = 610.0;   // mm of a pack section with lamps
constexpr int kLargeSize = 20;          // sizes above it take two pumps
constexpr int kFirstPumpLastSize = 13;  // sizes above it take the second pump
constexpr double kPackComponentLength = 574.0;   // mm of the pack's frame along the unit, its drain pan's
} // namespace

CUmidifPacco::CUmidifPacco(ISectionUnit* unit) : CUmidificatore(unit, kPackHumidifier)
{
    ApplyKind(kPackHumidifier);
    FitLamps(GermicidalLamp::kCoilLamps, kLampAccessory, kLampValue);
    sovrCurve = kThinEfficiency;
}

bool CUmidifPacco::LoadCatalogData()
{
    if (!CUmidificatore::LoadCatalogData())
        return false;
    TakePackPressureDropRow();
    QString message;
    m_nMessageTextId = CheckFaceVelocity(message) ? 0 : kTextSlowFace;
    return true;
}

bool CUmidifPacco::CheckFaceVelocity(QString& message) const
{
    if (!m_pUnitGeometry || m_pUnitGeometry->GetPartValue(PartValue::kFaceVelocity, m_nPosition) >= kMinFaceVelocity)
        return true;
    message = g_Language.GetText(kTextSlowFace);
    return false;
}

void CUmidifPacco::TakePackPressureDropRow()
{
    // Each value of the depth and the material names its drop curve (VAL2); their sum is the
    // section's curve. Without either, the kind's own curve stands.
    int row = 0;
    for (int accessory : {kDepthAccessory, kMaterialAccessory}) {
        const auto it = AccessoryValues().constFind(GetAccessoryValue(accessory));
        if (it != AccessoryValues().constEnd())
            row += static_cast<int>(it->VAL2);
    }
    if (row > 0)
        m_nIdPerdite = row;
}

void CUmidifPacco::FindTableRow(int, bool)
{
    const int depth = GetAccessoryValue(kDepthAccessory);
    CUmidificatore::FindTableRow(depth == kThinPack ? kThinPackAttenuation : depth == kThickPack ? kThickPackAttenuation
                                                                                                : kOtherPackAttenuation,
                                 false);
    CUmidificatore::FindTableRow(kSeparatorAttenuation, true);
}

bool CUmidifPacco::ChangesAirPath(int accessory) const
{
    return accessory == kDepthAccessory || CUmidificatore::ChangesAirPath(accessory);
}

void CUmidifPacco::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kDepthAccessory)
        sovrCurve = value == kThickPack ? kThickEfficiency : kThinEfficiency;
    if (accessory == kDepthAccessory || accessory == kMaterialAccessory)
        TakePackPressureDropRow();
    if (accessory == kDepthAccessory)
        FindTableRow(m_nKind, false);
    CUmidificatore::OnAccessoryChanged(accessory, value);
    if (accessory == kPumpAccessory && value == kFirstPump && m_pUnit && m_pUnit->GetMachineId() <= kFirstPumpLastSize)
        m_pUnit->SetBaseFrameOption(kPumpBaseFrame);
}

std::vector<int> CUmidifPacco::KindAccessoryMessages(int accessory, int value) const
{
    std::vector<int> texts;
    QString slow;
    if (accessory == kFoldAccessory && value != kNoSeparator && !CheckFaceVelocity(slow))
        texts.push_back(kTextSlowFaceSeparator);
    if (value == kFirstPump && m_pUnit && m_pUnit->GetMachineId() > kFirstPumpLastSize)
        texts.push_back(kTextSecondPumpOnly);
    if (GetAccessoryValue(kPumpAccessory) == kFirstPump)
        texts.push_back(kTextPumpBaseFrame);
    return texts;
}

int CUmidifPacco::KindReloadMessage()
{
    QString message;
    const bool separator = GetAccessoryValue(kFoldAccessory) != kNoSeparator;
    if (!CheckFaceVelocity(message))
        return separator ? kTextSlowFaceSeparator : 0;
    if (!separator)
        SetAccessoryValue(kFoldAccessory, kOneFold);
    return 0;
}

std::vector<std::pair<int, int>> CUmidifPacco::CoupledAccessories(int accessory, int value) const
{
    std::vector<std::pair<int, int>> coupled;
    const bool thick = GetAccessoryValue(kDepthAccessory) == kThickPack;
    const bool pump = GetAccessoryValue(kPumpAccessory) != kNoPump;
    const bool twoFolds = GetAccessoryValue(kFoldAccessory) == kTwoFolds;
    const bool pumpChosen = accessory == kPumpAccessory && (value == kFirstPump || value == kSecondPump);
    if (thick && pump && twoFolds && (accessory == kFoldAccessory || accessory == kDepthAccessory || pumpChosen))
        coupled.emplace_back(kFoldAccessory, kOneFold);
    if (accessory == kPumpAccessory && value == kFirstPump && m_pUnit && m_pUnit->GetMachineId() > kFirstPumpLastSize)
        coupled.emplace_back(kPumpAccessory, kSecondPump);
    return coupled;
}

bool CUmidifPacco::IsValid() const
{
    return CUmidificatore::IsValid() && WithinTemperatureLimits();
}

double CUmidifPacco::GetLength() const
{
    if (!m_bCatalogLoaded || (m_pUnit && m_pUnit->IsProductionMode()))
        return CUmidificatore::GetLength();
    // The module questions the rule asks measure the pack again: they see its nominal length.
    if (m_bMeasuring)
        return m_dLength;
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::Length))
        return m_dLength = known->number;
    const infoCfgSezione* kind = g_aInfoCfgSezione.Find(m_nKind);
    m_dLength = GetAccessoryValue(kLampAccessory) == kLampValue ? kLampLength : kind ? kind->LEN : m_dLength;
    if (m_pUnitGeometry) {
        m_bMeasuring = true;
        m_dLength = PackLengthRule(*this, *m_pUnitGeometry).Apply(m_dLength);
        m_bMeasuring = false;
    }
    MeasureCache::Store(this, MeasureCache::Measure::Length, {m_dLength, {}});
    return m_dLength;
}

double CUmidifPacco::GetWeight()
{
    if (!m_bCatalogLoaded)
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    double weight = *sheets + DripTray::Weight(TrayArea());
    if (separator.IsPresent(*this))
        weight += GetDropEliminatorFactor(separator.WeightIndex(*this), static_cast<unsigned>(separator.FoldClass(*this)));
    return weight + LampWeight(kLampAccessory, kLampValue, GetSectionLamps());
}

double CUmidifPacco::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    const double own = CUmidificatore::GetPressureDrop();
    return own + SeparatorDrop();
}

void CUmidifPacco::BuildPriceItems()
{
    m_aPriceItems.Items().clear();
    AddSeparatorAndTrayItems();
    m_aPriceItems.Items().emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

std::optional<double> CUmidifPacco::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("LPACCO"))
        return GetAccessoryValue(kDepthAccessory) == kThickPack ? 200.0 : 100.0;
    if (n == QLatin1String("QTAPOMPA") && GetAccessoryValue(kPumpAccessory) != kNoPump)
        return m_pUnit && m_pUnit->GetMachineId() > kLargeSize ? 2.0 : 1.0;
    return CUmidificatore::GetFormulaVariable(name);
}

void CUmidifPacco::GetShortDescription(QStringList& lines) const { lines << HumidifierShortText::Pack(*this); }

void CUmidifPacco::GetQuotationRows(SheetGrid& grid, int idValuta) const { AdiabaticQuotationRows::Pack(*this, grid, idValuta); }

double CUmidifPacco::PackArea() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    return m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition) * m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition)
        / 1.0e6;
}

QString CUmidifPacco::GetDescriptionValues(int marker, const QString& templ) const
{
    return AdiabaticSheetValues::Pack(*this, CodeNumber(marker, templ)).value_or(CUmidificatore::GetDescriptionValues(marker, templ));
}

double CUmidifPacco::GetComponentOffset() const
{
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!unit)
        return 0.0;
    const CBaseSect* before = unit->FindPrevSectionOfGroup(m_nPosition, 1);
    if (before && (before->GetKind() == kCoolingCoil || before->GetKind() == kEvaporatingCoil)) {
        const int serie = unit->GetSerie();
        return SeriesConstants::PanelProfileWidth(serie) - (before->IsModuleStart() ? SeriesConstants::CornerSize(serie) : 0);
    }
    switch (unit->GetPanelThicknessCode()) {
    case 1: return 38.0;
    case 2: return 53.0;
    case 3: return 28.0;
    case 4: return 63.0;
    default: return 33.0;
    }
}

double CUmidifPacco::GetComponentDepth() const { return GetAccessoryValue(kPumpAccessory) == kNoPump ? 70.0 : 100.0; }

double CUmidifPacco::GetPackDepth() const { return GetAccessoryValue(kDepthAccessory) == kThickPack ? 200.0 : 100.0; }

void CUmidifPacco::AddProductionEntities(IPanelModule& module)
{
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!IsValid() || !unit) {
        CUmidificatore::AddProductionEntities(module);
        return;
    }
    const PackDrawing::Values v = PackDrawingValues(*unit, module.GetSectionStart());
    AddSeparatorAndPan(module, PackDrawing::SeparatorStart(v) - v.start, kPackComponentLength);
    CadEntityWriter out(module, m_nPosition);
    PackDrawing::Draw(out, v);
}

PackDrawing::Values CUmidifPacco::PackDrawingValues(const IUnitGeometry& unit, double sectionStart) const
{
    const int serie = unit.GetSerie();
    const CBaseSect* before = unit.FindPrevSectionOfGroup(m_nPosition, 1);
    const bool allowance = HasPanelDivision(1) != 0 || (before && before->GetKind() == kJunction);
    const int clearance = SeriesConstants::Clearance(serie);
    PackDrawing::Values v;
    v.start = sectionStart;
    v.componentOffset = GetComponentOffset();
    v.endAllowance = allowance ? clearance + SeriesConstants::CornerSize(serie) : 0.0;
    v.floor = SeriesConstants::UnitProfileOffset(serie, unit.GetPanelThicknessCode()) + clearance;
    v.clearance = clearance;
    v.componentDepth = GetComponentDepth();
    v.partHeight = unit.GetPartValue(PartValue::kAlt1, m_nPosition);
    v.partWidth = unit.GetPartValue(PartValue::kBase1, m_nPosition);
    v.innerWidth = unit.GetInnerWidth(m_nPosition);
    v.profileWidth = SeriesConstants::PanelProfileWidth(serie);
    v.panelThickness = SeriesConstants::PanelThickness(unit.GetPanelThicknessCode());
    v.depth = GetPackDepth();
    v.pump = GetAccessoryValue(kPumpAccessory) != kNoPump;
    v.inspectionOnFirstSide = !m_pUnit || m_pUnit->GetSides().inspection == 1;
    return v;
}
