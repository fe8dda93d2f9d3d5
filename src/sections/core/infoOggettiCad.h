#pragma once
// One CAD entity of the production drawings: a segment (type 2), a text (type 6) or another
// entity a builder makes. A plain value.
#include <QString>

struct infoOggettiCad
{
    short Num1 = -1;        // number given by the builder (the view code)
    int Tipo = 1;           // entity type
    double Coord1 = 0.0;    // for a segment the point pair (Coord1, Coord3) - (Coord2, Coord4)
    double Coord2 = 0.0;
    double Coord3 = 0.0;
    double Coord4 = 0.0;
    double Valore1 = 0.0;
    double Valore2 = -1.0;  // given by the text builder
    double Valore3 = -1.0;
    double Valore4 = -1.0;
    double Valore5 = 0.0;
    QString Testo = QStringLiteral("int");  // layer text given by the builder
    QString Testo1;
    QString Testo2;
    int Num2 = -1;
    int Num3 = 0;
    double Valore6 = 0.0;
    short Num4 = 0;
    bool Flag = false;
    // The graphic group the entity belongs to in its module: the entities and blocks of one
    // group become one block of the drawing ("Gruppo<n>"); -1 for none.
    int group = -1;

    bool operator==(const infoOggettiCad&) const = default;
};
