#pragma once
// The simple solids that show the components of a section in the 3D model (coil, damper,
// filter, fan and motor, recovery, silencer baffles, joint, humidifier, droplet separator...),
// read from one table by section kind and sized from the section's slot: its length along the
// unit and the module's inner height and width. Pure; any thread.
#include <QColor>
#include <QString>

#include <array>
#include <vector>

struct ComponentPart
{
    QString code;                       // name of the part family, e.g. "BATTERIA"
    QColor colour;
    bool round = false;                 // a cylinder along x, else a box
    std::array<double, 3> size{};       // mm along x, y, z (a cylinder: its length, diameter, diameter)
    std::array<double, 3> at{};         // lowest corner from the slot's lowest corner, mm
};

namespace ComponentParts {

// The parts of a section of `kind`, `length` mm long, in a slot `height` x `width` mm.
std::vector<ComponentPart> Of(int kind, double length, double height, double width);

} // namespace ComponentParts
