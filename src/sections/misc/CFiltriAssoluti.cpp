#include "sections/misc/CFiltriAssoluti.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterComposition.h"
#include "sections/misc/FilterOptionTable.h"

namespace {

constexpr int kShortTextId = 102100;
constexpr int kPreparedShortTextId = 102090;
constexpr int kGalvanisedFrame = 34;
constexpr int kStainlessFrame = 36;
constexpr int kGalvanisedTextId = 98160;
constexpr int kStainlessTextId = 98150;

} // namespace

// Its cells are changed through the section in front of it.
CFiltriAssoluti::CFiltriAssoluti(ISectionUnit* unit) : CFiltri(unit, kAbsoluteFilter, kInspectionInFront)
{
    ApplyKind(kAbsoluteFilter);
    SetCells(4, 5, -1, -1, 5, 11);
}

void CFiltriAssoluti::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kPreparedAccessory) {
        m_bSenzaFiltri = value == kPrepared;
        if (!m_bSenzaFiltri) {   // the grade and the frame hold again
            TakeEfficiencyAndCurve(GetAccessoryValue(kGradeAccessory));
            TakeFrameOption(GetAccessoryValue(kFrameAccessory));
        }
    } else if (accessory == kGradeAccessory)
        TakeEfficiencyAndCurve(value);
    else if (accessory == kFrameAccessory)
        TakeFrameOption(value);
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriAssoluti::GetShortDescription(QStringList& lines) const
{
    if (m_bSenzaFiltri) {
        lines << g_PrintLanguage.GetText(kPreparedShortTextId);
        return;
    }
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
    if (m_bSenzaFiltri)
        AddTitleRow(grid, QString::fromUtf8(FilterOptionTable::kPreparedOnlyTitle));
    else if (const int grade = GetAccessoryValue(kGradeAccessory); grade != -1)
        AddTitleRow(grid, grade == kE10 ? g_PrintLanguage.GetText(QuotationTexts::kGradeE10)
                                        : g_PrintLanguage.GetText(QuotationTexts::kGradeH13));
    CFiltri::GetQuotationRows(grid, idValuta);
}

CFiltriAssoluti::Grade CFiltriAssoluti::GradeOf(int value)
{
    constexpr int kFurtherGradeA = 784;
    constexpr int kFurtherGradeB = 785;
    switch (value) {
    case kE10: return {100070, 95611};
    case kH13: return {100080, 95612};
    case kFurtherGradeA: return {100080, 95614};
    case kFurtherGradeB: return {100080, 95613};
    default: return {};
    }
}

QString CFiltriAssoluti::GetDescriptionValues(int marker, const QString& templ) const
{
    constexpr int kGradeCode = 2;
    constexpr int kFrameCode = 10;
    constexpr int kClassCode = 5004;
    constexpr int kCellsCode = 5006;
    const int code = DescriptionCode(marker, templ);
    if (m_bSenzaFiltri && (code == kGradeCode || code == kClassCode || code == kCellsCode))
        return PrintText(FilterOptionTable::kPreparedOnlyTextId);
    const Grade grade = GradeOf(GetAccessoryValue(kGradeAccessory));
    const QString cells = FilterComposition::Cells(Rows(), {0, 1});
    switch (code) {
    case kGradeCode:
        return FillText(grade.textId, PrintText(grade.classTextId), cells);
    case kClassCode:
        return PrintText(grade.classTextId);
    case kCellsCode:
        return QStringLiteral("N\u00B0 ") + cells;
    case kFrameCode: {
        const int frame = GetAccessoryValue(kFrameAccessory);
        const int frameText = frame == kGalvanisedFrame ? kGalvanisedTextId : frame == kStainlessFrame ? kStainlessTextId : 0;
        return FrameText(PrintText(frameText), FilterComposition::Frames(Rows()));
    }
    default:
        return CFiltri::GetDescriptionValues(marker, templ);
    }
}
