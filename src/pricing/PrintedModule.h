#pragma once
// One module of a panelised unit as the printed offer shows it: its number, length with both
// frame profiles, height and weight, whether it stands on the upper line (or belongs to the
// return part), which casing piece of its sections it is, whether it is the technical
// compartment, and the 1-based positions of its sections. Filled from the unit's production data by the print job. A plain value.
#include <vector>

struct PrintedModule
{
    int number = 0;                 // 1-based
    double length = 0.0;            // mm, the module length and its two profile widths
    double height = 0.0;            // mm, outer
    double weight = 0.0;            // kg
    bool upperLine = false;         // on the upper line, or a module of a stacked unit's return part
    bool techCompartment = false;
    std::vector<int> sections;      // 1-based positions in the unit
    bool returnPart = false;        // its sections carry the return air (it prints as the return line)
    int piece = 0;                  // 0 the ordinary module, 1..3 a further casing piece of a section
};
