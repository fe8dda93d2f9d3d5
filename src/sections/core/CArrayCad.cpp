#include "sections/core/CArrayCad.h"

void CArrayCad::AddSegment(short num1, short num4, double valore1, double coord1, double coord2, double coord3,
                           double coord4, const QString& testo, int num2)
{
    m_entity.Tipo = 2;
    m_entity.Num1 = num1;
    m_entity.Num4 = num4;
    m_entity.Valore1 = valore1;
    m_entity.Coord1 = coord1;
    m_entity.Coord2 = coord2;
    m_entity.Coord3 = coord3;
    m_entity.Coord4 = coord4;
    m_entity.Testo = testo;
    m_entity.Num2 = num2;
    push_back(m_entity);
}

void CArrayCad::AddText(short num1, short num4, double valore1, double valore2, double start, double coord3,
                        double coord4, const QString& testo, int num2)
{
    m_entity.Tipo = 6;
    m_entity.Num1 = num1;
    m_entity.Num4 = num4;
    m_entity.Valore1 = valore1;
    m_entity.Valore2 = valore2;
    m_entity.Coord1 = start;
    m_entity.Coord2 = start;
    m_entity.Coord3 = coord3;
    m_entity.Coord4 = coord4;
    m_entity.Testo = testo;
    m_entity.Num2 = num2;
    push_back(m_entity);
}
