#include "sections/core/CBaseSectGrid.h"

CBaseSectGrid::CBaseSectGrid(COffer* offer, int kind) : CBaseSect(offer, kind)
{
    m_strLayoutFile = QStringLiteral("%1.ogl").arg(kind);
}
