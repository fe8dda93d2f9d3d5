#pragma once
// The inspection door of a section as production sets it on the section's panels: its opening,
// hinge side, start along the section and the wall it stands on. A plain value.
struct SectionDoor
{
    double lenporta = 0.0;          // door length, mm; 0 without a door
    double altporta = 0.0;          // door height, mm
    int inc = -1;                   // hinge side, -1 none
    double inizioispezione = 0.0;   // start of the inspection door along the unit, mm
    int latoPortina = 0;            // 1 on the right side wall, 0 on the left
    bool removable = false;         // a removable door instead of a hinged one

    bool operator==(const SectionDoor&) const = default;
};
