#pragma once
// One omega profile of a module wall (a divider between panels), saved as a row of
// [OFFERTE RIGHE - MODULI ESECUTIVO] (the stored fields carry its column names). A plain value.
#include <array>

struct infoOmega
{
    double POSXOMEGA = 0.0;         // along the unit, mm from the module start
    double POSYOMEGA = 0.0;         // across the wall, mm
    double Coord3 = 0.0;
    double LUNGHEZZA = 0.0;         // mm
    bool ORIZZONTALE = false;
    int Num1 = 0;
    int Num2 = -1;
    int Num3 = -1;
    bool SOLODIVISIONE = false;     // a division only, no profile to produce
    bool ESCLUDI = false;
    short Num4 = 0;
    int TIPOPROFILO = 0;
    double Lunghezza2 = 0.0;
    bool Flag1 = false;
    bool Flag2 = false;
    short SECTIONNO = -1;
    std::array<double, 3> Valori1{};
    short Num5 = -1;
    short Num6 = -1;
    std::array<double, 3> Valori2{};
    short Num7 = 5;
    short Num8 = 1;

    // The same profile as `other` for a wall's list: position, length, kind and flags agree
    // (the horizontal flag by its truth value only).
    bool SameProfile(const infoOmega& other) const;

    bool operator==(const infoOmega&) const = default;
};
