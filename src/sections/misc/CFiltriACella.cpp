#include "sections/misc/CFiltriACella.h"

#include "data/CLanguage.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/FilterOptionTable.h"
#include "sections/misc/FilterServiceSide.h"

#include <limits>

namespace {
constexpr int kAnyMachine = std::numeric_limits<int>::max();   // the panel filter's door has no size limit
constexpr int kPlateUnitDeck = -1;   // GetLevelValue(1): a plate-recovery unit with only simple sections on top
} // namespace

// G4 synthetic panel cells 48 mm, with strip and corner cells where the machine names them.
CFiltriACella::CFiltriACella(ISectionUnit* unit) : CFiltri(unit, kCellFilter)
{
    ApplyKind(kCellFilter);
    SetCells(2, 3, 10, 11, 1, 7);
}

void CFiltriACella::UpdateInspectionNeed()
{
    m_nInspectionNeed = FilterServiceSide::PanelFilterNeed(*this);
}

bool CFiltriACella::HasInspectionAccess(int) const
{
    return GetInspectionNeed() == kNoInspection || HasOwnDoor(kAnyMachine);
}

void CFiltriACella::CalcPanelDivisions(IPanelModule& module)
{
    const int split = module.GetVariantCode();
    if (IsAtModuleSplit() && split > 0) {
        module.SetCompletionFlag(false);
        return;
    }
    const double length = GetLength();
    CBaseSect::CalcPanelDivisions(module);
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!unit || split != 0 || !IsOnTop() || GetLevelValue(1) != kPlateUnitDeck)
        return;
    if (length <= SeriesConstants::Clearance(unit->GetSerie()))
        return;
    module.SetModuleLength(unit->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart));
}

void CFiltriACella::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == FilterOptionTable::kMediaAccessory) {
        const FilterOptionTable::Media& media = FilterOptionTable::MediaOf(value);
        SetCells(media.main, media.second, media.strip, media.corner, media.type, m_nEfficienza);
        TakeEfficiencyAndCurve(value);
    } else if (accessory == FilterOptionTable::kPanelFrameAccessory) {
        TakeFrameOption(value);
    }
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriACella::GetShortDescription(QStringList& lines) const
{
    const int value = GetAccessoryValue(FilterOptionTable::kMediaAccessory);
    if (value == -1)   // a panel filter without the media option
        return;
    const int textId = FilterOptionTable::MediaOf(value).shortTextId;
    lines << (textId > 0 ? g_PrintLanguage.GetText(textId) : QString());
}

void CFiltriACella::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    const FilterOptionTable::Media& media = FilterOptionTable::MediaOf(GetAccessoryValue(FilterOptionTable::kMediaAccessory));
    AddTitleRow(grid, QString::fromUtf8(media.title));
    CFiltri::GetQuotationRows(grid, idValuta);
}
