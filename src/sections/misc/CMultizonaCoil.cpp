#include "sections/misc/CMultizonaCoil.h"

CMultizonaCoil::CMultizonaCoil(ISectionUnit* unit, int kind, int partNumber) : CBatteriaSect(unit, kind), m_nPart(partNumber) {}

void CMultizonaCoil::SetDeckFace(double width, double height)
{
    m_dDeckWidth = width;
    m_dDeckHeight = height;
}

void CMultizonaCoil::PlaceAt(int position, IUnitGeometry* unit)
{
    SetPosition(position);
    SetUnitGeometry(unit);
    OnPlaced();
}

void CMultizonaCoil::OnPlaced()
{
    CBatteriaSect::OnPlaced();
    if (m_dDeckWidth > 0.0 && m_dDeckHeight > 0.0) {
        m_row.BASE = static_cast<short>(m_dDeckWidth);
        m_row.ALT = static_cast<short>(m_dDeckHeight);
    }
}
