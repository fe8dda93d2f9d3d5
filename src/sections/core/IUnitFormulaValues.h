#pragma once
// The values of a section's unit that catalogue formulas name (@IDOFFER@, @BASE@, @MATBAC@, ...):
// the unit's stored keys and machine size, the dimensions of the part (supply or return) that
// holds a section, the casing's profile sizes, and the unit's execution and material codes. The
// unit (COffer) implements it; a section asks it for every name it does not answer itself.
// Tests implement it with small fakes. Borrowed by the sections; UI thread only.
#include <QString>
#include <optional>

class IUnitFormulaValues
{
public:
    virtual ~IUnitFormulaValues() = default;

    // The value of the unit variable `name` (upper case) for the section at 1-based `position`;
    // empty for a name the unit does not answer (or not yet: the panelisation's names).
    virtual std::optional<double> GetUnitFormulaValue(const QString& name, int position) const = 0;
};
