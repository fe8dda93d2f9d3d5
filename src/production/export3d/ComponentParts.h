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
    enum class Shape {
        Box,
        RoundAlongX,    // a cylinder along x: size x its length, y and z its diameter
        RoundUp,        // a cylinder along y: size y its length, x and z its diameter
        RoundAcross,    // a cylinder along z: size z its length, x and y its diameter
        TurnedSquare,   // a square prism along z turned by 45°: size x = y = its side x √2
    };

    QString code;                       // name of the part family, e.g. "BATTERIA"
    QString name;                       // the part's name; empty: the code with the three sizes
    QColor colour;
    Shape shape = Shape::Box;
    std::array<double, 3> size{};       // mm along x, y, z: the part's bounding box
    std::array<double, 3> at{};         // lowest corner from the slot's lowest corner, mm
};

namespace ComponentParts {

// The parts of a section of `kind`, `length` mm long, in a slot `height` x `width` mm.
std::vector<ComponentPart> Of(int kind, double length, double height, double width);

} // namespace ComponentParts
