#pragma once
// The overall outer size of a unit as production edits it by hand (supply base and height,
// return base and height) and its check against the unit's sections. The check tries the size
// on the unit, asks every section whether it fits (width first, then height; the first
// section that does not fit decides) and always puts the unit's four stored sizes back exactly
// as they were, so a failed check never alters the unit. Borrows the unit. UI thread only.
class COffer;

struct UnitSizeEntry
{
    double supplyBase = 0.0;     // mm, outer
    double supplyHeight = 0.0;
    double returnBase = 0.0;     // the return part always takes the supply base
    double returnHeight = 0.0;

    bool operator==(const UnitSizeEntry&) const = default;
};

class UnitSizeCheck
{
public:
    explicit UnitSizeCheck(COffer& unit);

    // The values the dialog opens with: the supply part's frame width and the unit height,
    // the same for the return part.
    const UnitSizeEntry& Start() const { return m_start; }
    bool HasReturnPart() const;
    // The return height is entered only for a stacked unit or one with upper-deck sections.
    bool IsReturnHeightEditable() const;

    // Whether every section fits `entry`; the unit is unchanged afterwards.
    bool Fits(const UnitSizeEntry& entry);
    // Applies `entry` to the unit: only the values that differ from Start() are stored, so
    // confirming the size unchanged leaves the unit as it was. The return part's values only
    // with a return part.
    void Apply(const UnitSizeEntry& entry);

private:
    bool SectionsFit() const;

    COffer& m_unit;
    UnitSizeEntry m_start;
};
