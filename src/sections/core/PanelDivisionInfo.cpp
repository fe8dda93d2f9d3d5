#include "sections/core/PanelDivisionInfo.h"

#include "platform/NumberUtil.h"

namespace {

qsizetype FindSeparator(const QString& t, qsizetype from)
{
    const qsizetype small = t.indexOf(QLatin1Char('x'), from);
    return small >= 0 ? small : t.indexOf(QLatin1Char('X'), from);
}

} // namespace

PanelDivisionInfo::PanelDivisionInfo(const QString& sizeText)
{
    m_rcReserved.SetUnset();
    m_rcPlaced.SetUnset();
    m_adHorzOffsets.clear();
    m_adVertOffsets.clear();
    m_adOpeningWidths.clear();
    m_adOpeningHeights.clear();
    Parse(sizeText);
}

void PanelDivisionInfo::Parse(const QString& t)
{
    m_dFirstSize = 0.0;
    m_dSecondSize = 0.0;
    if (t.isEmpty()) {
        m_nCount = 1;
        return;
    }
    qsizetype a = FindSeparator(t, 0);
    m_nCount = a > 0 ? StrToInt(t.left(a)) : 0;
    qsizetype b = a >= 0 ? FindSeparator(t, a + 1) : -1;
    if (b < 0) {
        m_nCount = 1;
        b = a;
        a = -1;
    }
    const QString r = t.mid(a + 1);
    const qsizetype sep = b < 0 ? -1 : b - (a + 1);
    const QString left = sep < 0 ? QString() : r.left(sep);
    const QString right = sep < 0 ? r : r.mid(sep + 1);
    m_dSecondSize = StrToInt(left);
    m_dFirstSize = StrToInt(right);
    m_strText = r;
    m_nHorzMode = 7;
    m_nVertMode = 8;
}
