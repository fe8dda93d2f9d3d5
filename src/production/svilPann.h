#pragma once
// One panel development of a module wall, saved as a row of OFFERTA_PANNELLI (the fields that
// are stored carry its column names). A plain value: copies include both machining lists.
#include "production/lavPann.h"

#include <QString>
#include <array>
#include <vector>

struct svilPann
{
    short Num1 = -1;
    double x = 0.0;             // panel size along the wall and across it, mm
    double y = 0.0;
    double area = 0.0;
    double posx = 0.0;          // position of the panel, mm
    double posy = 0.0;
    double posz = 0.0;
    double lucex = 0.0;         // clear opening of a door or frame panel, mm
    double lucey = 0.0;
    bool bEmpty = false;        // no panel here (an opening)
    bool bSoloLamiera = false;  // sheet only, without insulation
    short bDoor = 0;            // 0 plain, 1 door, 2 removable door
    short Num2 = 0;             // 1 marks the panel "PP" in the drawing's information line
    short mark = 0;             // its section's mark: 1 a door panel, 2 a door panel of its own length
    bool tagliox = false;
    bool taglioy = false;
    double spessore = 0.0;      // panel-thickness code
    short doorType = 0;
    short nManiglie = 0;
    short Num4 = 0;
    short Num5 = 0;
    short hinge = -1;           // hinge side of a door panel; -1 when no door
    short Num6 = 0;
    short Num7 = -1;
    short matInterno = 0;
    short matEsterno = 0;
    short Isolamento = 0;
    short Num8 = -1;
    double spessoreLamInterno = 0.0;
    double spessoreLamEsterno = 0.0;
    QString codice;
    QString Testo2;             // a note, shown in brackets by the drawing
    double Valore1 = 0.0;
    short Num9 = 0;
    bool Flag1 = false;
    bool Flag2 = false;
    std::array<double, 6> Pesi{};   // kg; their sum is the panel's weight
    std::vector<lavPann> machining;
    std::vector<lavPann> machining2;
    double Valore2 = 0.0;
    int Num10 = -1;
    std::array<double, 4> Valori{};

    bool operator==(const svilPann&) const = default;

    // The hinge side a door panel takes from its section's door (`inc`): the section's side once
    // chosen, else 1, away from the door's start, where the drawing puts the hinge of a door
    // whose side is not 0. A plain panel has none (-1).
    static short HingeOf(bool door, int inc) { return !door ? -1 : inc >= 0 ? static_cast<short>(inc) : 1; }
};
