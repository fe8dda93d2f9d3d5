#include "sections/misc/CFiltriRotativi.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterComposition.h"

namespace {

constexpr int kShortTextId = 102830;
constexpr int kDescriptionTextId = 100095;

} // namespace

// Its roll is changed through the section in front of it.
CFiltriRotativi::CFiltriRotativi(ISectionUnit* unit) : CFiltri(unit, kRotaryFilter, kInspectionInFront)
{
    ApplyKind(kRotaryFilter);
    SetCells(16, 17, -1, -1, 6, 6);
}

bool CFiltriRotativi::SizeAllowed() const { return !m_pUnit || m_pUnit->GetMachineId() >= kSmallestSize; }

bool CFiltriRotativi::LoadCatalogData()
{
    if (!CFiltri::LoadCatalogData())
        return false;
    SetMessageText(SizeAllowed() ? QString() : g_Language.GetText(kTooSmallTextId));
    return true;
}

bool CFiltriRotativi::IsValid() const { return SizeAllowed() && CFiltri::IsValid(); }

void CFiltriRotativi::GetShortDescription(QStringList& lines) const { lines << g_PrintLanguage.GetText(kShortTextId); }

void CFiltriRotativi::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    AddTitleRow(grid, g_PrintLanguage.GetText(QuotationTexts::kRollFilter));
    CFiltri::GetQuotationRows(grid, idValuta);
}

QString CFiltriRotativi::GetDescriptionValues(int marker, const QString& templ) const
{
    constexpr int kRollCode = 1;
    constexpr int kCellsCode = 5006;
    const auto cells = [this] { return FilterComposition::Cells(Rows(), {0, 1, 2, 3}, QStringLiteral(" N\u00B0")); };
    switch (DescriptionCode(marker, templ)) {
    case kRollCode:
        return FillText(kDescriptionTextId, cells());
    case kCellsCode:
        return cells();
    default:
        return CFiltri::GetDescriptionValues(marker, templ);
    }
}
