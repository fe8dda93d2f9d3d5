#pragma once
// Whether a plenum has an inspection door of its own: it serves the section it opens onto (the
// next one on its deck, or at the unit's split the next one in unit order, a junction passed
// over) when that section is serviced through the section in front, is a panel filter of a
// machine above size 12 or takes an inspection door itself (a one-damper mixing box excepted);
// or it serves the section behind it when that one is serviced through the section after it.
// A plenum of no length, one after a plug fan, one at the end of its deck (unless the unit splits
// there) or at the turn of the decks has none. Stateless; UI thread only.
class CBaseSect;
class IUnitGeometry;

class PlenumDoorRule
{
public:
    static constexpr int kSplitAccessory = 232;
    static constexpr int kSplitHere = 616;

    // `length`: the plenum's last computed length, mm; `machine`: the machine size its catalogue
    // data were loaded for.
    PlenumDoorRule(const CBaseSect& plenum, const IUnitGeometry& unit, double length, int machine);
    bool HasDoor() const;

private:
    bool IsSplitPlenum() const;
    bool AtTheTurnOfTheDecks() const;
    // The section the door opens onto.
    const CBaseSect* ServedSection() const;
    bool Serves(const CBaseSect& section) const;

    const CBaseSect& m_plenum;
    const IUnitGeometry& m_unit;
    double m_dLength;
    int m_nMachine;
};
