#include "sections/core/QuotationTexts.h"

#include "data/CLanguage.h"

#include <cmath>

namespace QuotationTexts {

QString SheetMetalRow(int textId, double area)
{
    if (std::round(area * 100.0) == 0.0)
        return QString();
    return g_PrintLanguage.GetText(textId).arg(area, 0, 'f', 2);
}

} // namespace QuotationTexts
