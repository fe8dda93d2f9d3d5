#include "support/RecoveryModulePages.h"

#include "data/CLanguage.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
constexpr int kTextPricedInModule = 213000;
constexpr int kTextReducedSheet = 213002;
constexpr int kTextAfterSplitSheet = 213003;
constexpr int kTextRecoveredPower = 169862;
} // namespace

RecoveryModulePages RecoveryModulePages::In(const QString& text, const CRecuperatoreSect& recovery, int homeModule)
{
    RecoveryModulePages pages;
    const QString title = QStringLiteral("%1 - %2").arg(recovery.GetPosition()).arg(recovery.GetStoredText());
    static const QRegularExpression amount(QStringLiteral("\u20AC [\\d.,]+\\s*$"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(title))
            continue;
        ++pages.titles;
        pages.pricedTitles += amount.match(line).hasMatch() ? 1 : 0;
    }
    pages.reducedSheets = static_cast<int>(text.count(g_PrintLanguage.GetText(kTextReducedSheet)));
    pages.afterSplitSheets = static_cast<int>(text.count(g_PrintLanguage.GetText(kTextAfterSplitSheet)));
    pages.wholeSheets = static_cast<int>(text.count(g_PrintLanguage.GetText(kTextRecoveredPower)));
    pages.notes = static_cast<int>(text.count(g_PrintLanguage.GetText(kTextPricedInModule).arg(homeModule)));
    return pages;
}
