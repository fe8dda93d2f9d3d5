#include "platform/report/ReportDocument.h"

QString ReportDocument::FooterText(int column, int line, int page, int pages) const
{
    if (column < 0 || column >= kFooterColumns || line < 0 || line >= kFooterLines)
        return QString();
    QString text = footer[static_cast<size_t>(column)][static_cast<size_t>(line)];
    return text.replace(QLatin1String("$p"), QString::number(page)).replace(QLatin1String("$n"), QString::number(pages));
}
