#include "sections/core/InvalidSectionReason.h"

#include "data/CLanguage.h"
#include "sections/core/CBaseSect.h"

namespace {
constexpr int kTextSectionNotValid = 168011;
} // namespace

QString InvalidSectionReason::Of(const CBaseSect& section)
{
    if (QString stale = section.StaleResultText(); !stale.isEmpty())
        return stale;
    const QString& message = section.GetMessageText();
    return message.isEmpty() ? g_Language.GetText(kTextSectionNotValid) : message;
}
