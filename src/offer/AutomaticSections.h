#pragma once
// The sections the full recalculation maintains in a unit without the user asking: inspections
// in front of or behind sections that need access, junctions where the casing must be split
// (behind a wide recuperator, around germicidal tunnels and spray humidifiers, between
// transport modules) and the clearance at the two ends of the unit. A junction or inspection
// counts as automatic unless the unit lists it as the user's (COffer::IsUserSection); only
// automatic ones are removed here. Each step is one rule; UnitRecalculation runs them in order.
// Works on a borrowed unit; UI thread only.
#include "offer/cip.h"

#include <functional>
#include <vector>

class CBaseSect;
class COffer;

class AutomaticSections
{
public:
    // Told of every insertion and removal with the document's update hint.
    using Notify = std::function<void(int hint)>;

    static constexpr int kMaxModuleLengthWide = 2175;     // mm, for a supply frame above 2275 mm
    static constexpr int kMaxModuleLengthNarrow = 5080;   // mm
    static constexpr int kMaxModulePasses = 11;

    explicit AutomaticSections(COffer& unit, Notify notify = {});

    // Removes the automatic inspections nothing needs any more, then every automatic junction.
    void RemoveUnneeded();
    // Adds an automatic inspection where a section needs access its neighbours do not give.
    void AddInspections();
    // The transport limit by the supply part's frame width; kept for SplitModules.
    int ChooseTransportLimit();
    // A junction behind a recuperator (or a stacked three-damper box) of a supply part wider
    // than 2300 mm, and at the start of the upper deck.
    void AddPartJunctions();
    // Junctions in front of every germicidal tunnel and behind it (behind the filter that
    // follows it, when that is a bag or absolute filter).
    void AddTunnelJunctions();
    // The end clearance of the series at the two ends of the unit (twice for a single section).
    void SetEndAllowances();
    // Junctions on both sides of the first spray humidifier.
    void AddSprayJunctions();
    // In a unit whose return part is not stacked: a plenum in front of every housed fan whose
    // picture is drawn mirrored (its outlet faces the section before it), unless that section
    // gives the air room itself (a multizone, a two- or three-damper box, a plenum, an
    // inspection, a plate recuperator, a one-damper box with its damper on the top or side
    // wall); the plenum added so is removed again once its fan no longer needs it. Two passes,
    // each ending at its first change.
    void AddFanPlenums();
    // Splits every deck into modules no longer than the transport limit by junctions, at most
    // kMaxModulePasses passes. False, at once, when a section is not valid.
    bool SplitModules();

    // The unit's inspections (kind 26) or junctions (kind 25) in section order, each with its
    // index and whether it is automatic.
    std::vector<cip> Placements(int kind) const;
    int MaxModuleLength() const { return m_nMaxModuleLength; }

    static int EndClearance(int serie);
    // Whether `section` may take part in the placement: valid, or a fan valid but for a duty
    // point that moved (it is chosen again once the automatic sections are in place).
    static bool IsPlaceable(const CBaseSect& section);

private:
    struct Module
    {
        double length = 0.0;   // mm
        int count = 0;         // sections with a length, junctions not counted
        bool upper = false;
        int start = 0;         // index of its first section
        int end = 0;           // index of the junction ending it, or of the deck's last section
    };

    // The section 1 step after (step 1) or before (step -1) the one at `index` on its deck,
    // taking the next one in that direction when that neighbour is a junction.
    const CBaseSect* ThroughJunction(int index, int step) const;
    // Whether the automatic inspection at `index` is still needed by its neighbours.
    bool IsInspectionJustified(int index) const;
    // The indices that get an inspection for sections of `need`.
    std::vector<std::pair<int, bool>> CollectInspections(int need) const;
    bool IsInspectionNeededInFront(int index) const;
    bool IsInspectionNeededBehind(int index) const;
    bool IsInspectionNeededOnOneSide(int index) const;
    // Modules of one deck; false when a section on it is not valid.
    bool BuildModules(bool upper, std::vector<Module>& modules) const;
    // The index the junction of a too-long module goes behind when none of its sections asks
    // for one: the last section that still fits on one transport.
    int SplitIndex(const Module& module) const;
    // The first section of the module (end excluded) that asks for a junction behind it in split
    // pass `pass` (CBaseSect::CheckNextSectionLimit); -1 none.
    int FirstAskingForJunction(const Module& module, int pass) const;
    bool IsJunctionAt(int index) const;
    // One pass of AddFanPlenums; whether it added or removed a plenum.
    bool FanPlenumPass();
    // The section in front of the fan at `index` that a fan plenum would follow; null when none.
    const CBaseSect* BeforeFan(int index) const;
    static bool GivesTheAirRoom(const CBaseSect& section);
    // Inserts an automatic section of `kind` in front of the section at `index` on the given
    // deck; null, with the user told, when the unit refuses it.
    CBaseSect* Insert(int kind, int index, bool upper);
    void Remove(int index);
    void Tell(int hint) const;

    COffer& m_unit;
    Notify m_notify;
    int m_nMaxModuleLength = kMaxModuleLengthNarrow;
};
