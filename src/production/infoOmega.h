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
    int count = 0;                  // panels the profile bounds (panelisation)
    int panelBefore = -1;           // index of the panel on its lower/left side, -1 none
    int panelAfter = -1;            // on its upper/right side
    bool SOLODIVISIONE = false;     // a division only, no profile to produce: no corner gap to its panels
    bool ESCLUDI = false;           // the panelisation ignores it
    short Num4 = 0;
    int TIPOPROFILO = 0;            // 0, 1 or 2; listed as profile kind 10 x TIPOPROFILO + 3
    double offset = 0.0;
    bool Flag1 = false;
    bool followsModule = false;     // mirrored with its module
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

    // The order of a wall's profiles: by position along the wall.
    static bool PositionBefore(const infoOmega& a, const infoOmega& b) { return a.POSXOMEGA < b.POSXOMEGA; }

    bool operator==(const infoOmega&) const = default;
};
