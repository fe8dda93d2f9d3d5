#include "sections/misc/CFiltriAssoluti.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"

namespace {

constexpr int kShortTextId = 102100;

} // namespace

// Its cells are changed from the clean side, behind it.
CFiltriAssoluti::CFiltriAssoluti(ISectionUnit* unit) : CFiltri(unit, kAbsoluteFilter, kInspectionBehind)
{
    ApplyKind(kAbsoluteFilter);
    SetCells(4, 5, -1, -1, 5, 11);
}

void CFiltriAssoluti::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kGradeAccessory)
        TakeEfficiencyAndCurve(value);
    else if (accessory == kFrameAccessory)
        TakeFrameOption(value);
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriAssoluti::GetShortDescription(QStringList& lines) const
{
    const int grade = GetAccessoryValue(kGradeAccessory);
    if (grade == -1)   // an absolute filter without the grade option
        return;
    QString line = g_PrintLanguage.GetText(kShortTextId);
    if (grade == kE10)
        line += QStringLiteral(" E10");
    else if (grade == kH13)
        line += QStringLiteral(" H13");
    lines << line;
}

void CFiltriAssoluti::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    if (const int grade = GetAccessoryValue(kGradeAccessory); grade != -1)
        AddTitleRow(grid, grade == kE10 ? g_PrintLanguage.GetText(QuotationTexts::kGradeE10)
                                        : g_PrintLanguage.GetText(QuotationTexts::kGradeH13));
    CFiltri::GetQuotationRows(grid, idValuta);
}
