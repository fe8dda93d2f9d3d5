#pragma once
// The walk back along a section's deck that the length rules of the mixing boxes, the
// multizone section and the plenum ask: what stands before the section up to the start of its
// module. Answers 10 when the walk reaches a junction or the deck's start, 2 or 1 at a fan or
// another section with an inspection door, 0 after a spray humidifier or a steam humidifier with
// a lance accessory, or the door answer of the section before a panel division.
// Works on a borrowed unit and section; keeps nothing. UI thread only.
class CBaseSect;
class IUnitGeometry;

class CNeighbourCheck
{
public:
    CNeighbourCheck(const IUnitGeometry& unit, const CBaseSect& section) : m_unit(unit), m_section(section) {}

    int Check() const;

private:
    bool DividedFromPrevious(const CBaseSect& current) const;
    static int DoorResult(const CBaseSect& before);

    const IUnitGeometry& m_unit;
    const CBaseSect& m_section;
};
