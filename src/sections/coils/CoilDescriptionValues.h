#pragma once
// The values of a water coil's placeholder codes in the data-sheet and description templates
// (geometry, pitch, surface, capacity, temperatures, velocities, pressure drops, rows,
// connections, liquid, the coil code, the drop eliminator). Pure functions of the section;
// texts in the print language. UI thread, like the section.
#include <QString>
#include <optional>

class CBatteriaSect;

class CoilDescriptionValues
{
public:
    // The value of `code`; empty for a code the coil does not answer (the base answers it).
    static std::optional<QString> Value(const CBatteriaSect& coil, int code);
};
