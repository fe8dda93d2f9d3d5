#pragma once
// What the unit's weight, part lengths and split section ask of a section beyond its kind,
// length, deck and accessories: its weight, the parts of its length on either side of a
// transport split, a fan's split option and a plenum's plenum flag. The answers here are those
// of the section data the program keeps today (the sheet-metal weight; mixing boxes split as
// the catalogue rule says; no fan asks for a split; the user's plenum, kind 16, carries the
// plenum flag); section kinds with more data answer through a derived class.
// Stateless; UI thread only.
class CBaseSect;

class SectionFacts
{
public:
    virtual ~SectionFacts() = default;

    // kg; negative while it cannot be computed.
    virtual double GetWeight(CBaseSect& section) const;
    // mm counted in the run of sections that ends with the section / carried into the next run.
    virtual double GetSplitLengthBefore(const CBaseSect& section) const;
    virtual double GetSplitLengthAfter(const CBaseSect& section) const;
    // 1 when the unit is split (drawn on a second row) at this fan section.
    virtual int GetFanSplitOption(const CBaseSect& fan) const;
    // The plenum flag of a plenum section (1 for the plenum the user chose).
    virtual int GetPlenumFlag(const CBaseSect& plenum) const;

    // A one-damper mixing box whose accessory 26 lets a transport split pass through it.
    static bool IsTransportSplitBox(const CBaseSect& section);
};
