/*
 * Builds the layout file name from the kind: 12 gives "12.ogl".
 */
#include "sections/core/CBaseSectGrid.h"

CBaseSectGrid::CBaseSectGrid(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
{
    m_strLayoutFile = QStringLiteral("%1.ogl").arg(kind);
}
