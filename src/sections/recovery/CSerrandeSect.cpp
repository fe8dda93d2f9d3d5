#include "sections/recovery/CSerrandeSect.h"

CSerrandeSect::CSerrandeSect(ISectionUnit* unit, int kind, int partNumber) : CBaseSect(unit, kind), m_nPartNumber(partNumber)
{
    ApplyKind(kind);
}

double CSerrandeSect::DamperArea() const { return m_panelDivision.m_dFirstSize * m_panelDivision.m_dSecondSize / 1.0e6; }

double CSerrandeSect::DamperWeight() const { return m_panelDivision.m_nCount * DamperArea() * kKgPerM2; }
