#include "pricing/SectionSummaryRows.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"

namespace {

constexpr int kTextLength = 70000;
constexpr int kTextWeight = 70020;
constexpr int kTextLabourHours = 70050;
constexpr int kTextPressureDrop = 70060;
constexpr double kMinutesPerHour = 60.0;

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

std::vector<SheetMetalRow> SectionSummaryRows::Of(CBaseSect& section, double frameWidth)
{
    return {
        {g_Language.GetText(kTextLength), Fixed(section.GetLength(), 1)},
        {QString(), QStringLiteral("%1 x %2").arg(Fixed(frameWidth, 1), Fixed(section.GetDimensionByUnitKind(), 1))},
        {g_Language.GetText(kTextWeight), Fixed(RoundTo(2, section.GetWeight()), 2)},
        {g_Language.GetText(kTextLabourHours), Fixed(section.GetLabourMinutes() / kMinutesPerHour, 2)},
        {g_Language.GetText(kTextPressureDrop), Fixed(section.GetPressureDrop(), 1)},
    };
}
