#include "pricing/SectionSheetValues.h"

#include "data/CLanguage.h"
#include "pricing/PrintedText.h"
#include "sections/core/CBaseSect.h"

QString SectionSheetValues::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString SectionSheetValues::Value(int code, const QString&) const
{
    // The section reads its code after the two marker characters at the marker's position. A
    // section answers a single blank for a line it leaves out: trimmed, so "/n" drops its row.
    return PrintedText::Value(m_section.GetDescriptionValues(0, QStringLiteral("/v%1").arg(code)).trimmed());
}
