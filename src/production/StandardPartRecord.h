#pragma once
// The standard parts of a module for the 3D export: eight part codes and ten dimensions (mm).
// A plain value.
#include <QString>
#include <array>

struct StandardPartRecord
{
    std::array<QString, 8> texts;    // texts[1] is text 2, and so on
    std::array<double, 10> numbers{};
};
