#pragma once
// One drawing block that a section places in the production drawings (for example
// "ELETT_%d-L" of an electrostatic filter) with its placement values. A plain value.
#include <QString>

struct infoDwg
{
    QString Blocco;         // name of the drawing block
    short Num1 = -1;
    short Num2 = -1;
    short Num3 = -1;
    double Pos1 = -1.0;     // placement values set by the section
    double Pos2 = -1.0;
    double Valore1 = -1.0;
    double Valore2 = -1.0;
    short Num4 = -1;
    QString Testo1;
    QString Testo2;
    short Num5 = -1;
    double Valore3 = 0.0;
    double Valore4 = 0.0;
    int Num6 = 0;
    double Valore5 = 0.0;
    double Valore6 = 0.0;
    double Valore7 = 0.0;
    int Num7 = 1;
    int Num8 = 4;
    double Valore8 = -1.0;
    double Valore9 = -1.0;
    bool Flag1 = false;
    int Num9 = -1;
    QString Testo3;
    double Valore10 = -1.0;
    double Valore11 = -1.0;
    double Valore12 = 0.0;
    int Num10 = 0;
    int Num11 = -1;
    bool Flag2 = false;

    bool operator==(const infoDwg&) const = default;
};
