#include "pricing/SectionSummaryRows.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"

namespace {

constexpr int kTextLength = 70000;
constexpr int kTextSize = 217013;       // the frame width by the section's height, mm
constexpr int kTextWeight = 70020;
constexpr int kTextLabourHours = 70050;
constexpr int kTextPressureDrop = 70060;
constexpr double kMinutesPerHour = 60.0;

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

SectionSummaryFigures SectionSummaryRows::FiguresOf(CBaseSect& section, double frameWidth)
{
    return {section.GetLength(), frameWidth, section.GetDimensionByUnitKind(), section.GetWeight(),
            section.GetLabourMinutes(), section.GetPressureDrop()};
}

std::vector<SheetMetalRow> SectionSummaryRows::Of(const SectionSummaryFigures& figures)
{
    return {
        {g_Language.GetText(kTextLength), Fixed(figures.length, 1)},
        {g_Language.GetText(kTextSize), QStringLiteral("%1 x %2").arg(Fixed(figures.frameWidth, 1), Fixed(figures.height, 1))},
        {g_Language.GetText(kTextWeight), Fixed(RoundTo(2, figures.weight), 2)},
        {g_Language.GetText(kTextLabourHours), Fixed(figures.labourMinutes / kMinutesPerHour, 2)},
        {g_Language.GetText(kTextPressureDrop), Fixed(figures.pressureDrop, 1)},
    };
}
