#pragma once
// A list of CAD entities with the entity being built; the two builders fill that entity from
// their arguments and append a copy of it. A plain value.
#include "sections/core/infoOggettiCad.h"

#include <vector>

class CArrayCad : public std::vector<infoOggettiCad>
{
public:
    // A segment (type 2) between the values given.
    void AddSegment(short num1, short num4, double valore1, double coord1, double coord2, double coord3,
                    double coord4, const QString& testo, int num2);
    // A text entity (type 6): both first coordinates take the one start value given.
    void AddText(short num1, short num4, double valore1, double valore2, double start, double coord3,
                 double coord4, const QString& testo, int num2);

    infoOggettiCad m_entity;  // the entity being built; keeps what the last builder set
};
