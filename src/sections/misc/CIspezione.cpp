#include "sections/misc/CIspezione.h"

#include "data/CLanguage.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

namespace {

constexpr int kShortDescriptionText = 102340;
constexpr int kLightAccessory = 46, kLightValue = 104;     // description code 1
constexpr int kLightText = 100100;
constexpr int kFloorAccessory = 163;                        // description code 2
constexpr int kNoFloorValue = 420, kFloorValue = 421;
constexpr int kFloorText = 102440, kOtherFloorText = 102450;
constexpr int kDoubleDoorText = 12036;

} // namespace

CIspezione::CIspezione(ISectionUnit* unit) : CBaseSectGrid(unit, kInspection)
{
    ApplyKind(kInspection);
}

bool CIspezione::HasDoubleDoor(bool) const
{
    return GetAccessoryValue(kDoubleDoorAccessory) == kDoubleDoorValue;
}

double CIspezione::GetDoorLength() const
{
    const auto it = m_mapAccessoryValues.constFind(GetAccessoryValue(kDoorLengthAccessory));
    return it == m_mapAccessoryValues.constEnd() ? 0.0 : it.value().VAL1;
}

bool CIspezione::FollowsElectrostaticFilter() const
{
    const CBaseSect* before = m_pUnitGeometry ? m_pUnitGeometry->FindPrevSectionOfGroup(GetPosition(), 1) : nullptr;
    return before && before->GetKind() == kElectrostaticFilter;
}

double CIspezione::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if ((m_pUnit && m_pUnit->IsProductionMode()) || !m_pUnitGeometry)
        return CBaseSect::GetLength();
    // Whether the inspection stands at a module split walks the unit: a pass measures it once.
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::Length))
        return m_dLength = known->number;
    m_dLength = SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie()) + GetDoorLength();
    const double length = IsAtModuleSplit() ? m_dLength : CBaseSect::GetLength();
    MeasureCache::Store(this, MeasureCache::Measure::Length, {length, {}});
    return length;
}

QString CIspezione::GetDescriptionValues(int marker, const QString& templ) const
{
    const QString blank = QStringLiteral(" ");
    switch (CodeNumber(marker, templ)) {
    case 1:
        return GetAccessoryValue(kLightAccessory) == kLightValue ? g_PrintLanguage.GetText(kLightText) : blank;
    case 2: {
        const int floor = GetAccessoryValue(kFloorAccessory);
        if (floor == kNoFloorValue)
            return blank;
        return g_PrintLanguage.GetText(floor == kFloorValue ? kFloorText : kOtherFloorText);
    }
    case 3:
        return blank;
    case 4:
        return HasDoubleDoor(false) ? g_PrintLanguage.GetText(kDoubleDoorText) : blank;
    default:
        return CBaseSect::GetDescriptionValues(marker, templ);
    }
}

void CIspezione::GetShortDescription(QStringList& lines) const
{
    lines << g_PrintLanguage.GetText(kShortDescriptionText);
}

void CIspezione::GetQuotationRows(SheetGrid& grid, int) const
{
    GetAccessoryRows(grid);
}

void CIspezione::BuildPriceItems()
{
    m_aPriceItems.Items().assign(1, priceInfo(Currency()));
}

bool CIspezione::CheckSection(bool firstPass)
{
    if (firstPass)
        m_dPanelLength = GetDoorLength();
    return true;
}

void CIspezione::MarkModulePanels(IPanelModule& module)
{
    const double door = GetDoorLength();
    if (!IsValid() || !GetUnitGeometry() || door <= 0.0)
        return;
    const int wall = CPanelDivisions(*this, *GetUnitGeometry()).WallOfFace(CPanelDivisions::kDoorSideFace);
    for (int i = 0; i < module.GetPanelCount(wall); ++i) {
        if (DoorPanelMarks::OpeningAlongIs(module, wall, i, door))
            module.SetPanelMark(wall, i, kOwnDoorPanelMark);
    }
}

void CIspezione::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid())
        return;
    if (module.GetVariantCode() > 0) {
        module.SetCompletionFlag(false);
        return;
    }
    if (m_bPanelFlag)
        m_dPanelLength = kDoorPanelLength;
    CBaseSect::CalcPanelDivisions(module);
    CalcStandardDivisions(module, kDoorPanelLength, false);
}
