#pragma once
// One machining of a panel (a hole or cut-out), saved as a row of OFFERTA_LAVORAZIONI_PANNELLI.
// A plain value.
struct lavPann
{
    int tipo = -1;          // 1 circular, 2 rectangular; -1 unset
    int tipoForo = 1;       // kind of hole
    double x = 0.0;         // mm on the panel's opening
    double y = 0.0;
    double size = 0.0;      // size of the hole; not stored
    int sx = 0;             // mm along x and y (the two diameters of a circular one)
    int sy = 0;
    short section = 0;      // the section that asked for it
    short wall = -1;

    bool operator==(const lavPann&) const = default;
};
