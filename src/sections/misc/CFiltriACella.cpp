#include "sections/misc/CFiltriACella.h"

#include "data/CLanguage.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterOptionTable.h"
#include "sections/misc/FilterServiceSide.h"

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
