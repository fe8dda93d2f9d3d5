#include "platform/report/ReportDocument.h"

#include <algorithm>
#include <iterator>

QString ReportDocument::FooterText(int column, int line, int page, int pages, int firstRow) const
{
    if (column < 0 || column >= kFooterColumns || line < 0 || line >= kFooterLines)
        return QString();
    QString text = footer[static_cast<size_t>(column)][static_cast<size_t>(line)];
    if (column == kFooterColumns - 1 && !unitFooters.empty()) {
        auto unit = std::find_if(unitFooters.cbegin(), unitFooters.cend(),
                                 [firstRow](const auto& entry) { return entry.first >= firstRow; });
        if (unit == unitFooters.cend())
            unit = std::prev(unitFooters.cend());
        text = unit->second[static_cast<size_t>(line)];
    }
    return text.replace(QLatin1String("$p"), QString::number(page)).replace(QLatin1String("$n"), QString::number(pages));
}
