#pragma once
// The unit variables of the catalogue formulas, answered from a unit (COffer): its keys and
// machine size, the dimensions of the part holding a section, the casing's profile sizes and its
// execution and material codes. The panelisation's names (panel counts and sizes, drain-pan
// sizes) are not answered until the unit is panelised. UI thread only.
#include <QString>
#include <optional>

class COffer;

// The value of `name` (upper case) for the section at 1-based `position` of `unit`; empty for a
// name the unit does not answer and for a material code the unit row leaves unset.
std::optional<double> UnitFormulaValue(const COffer& unit, const QString& name, int position);
