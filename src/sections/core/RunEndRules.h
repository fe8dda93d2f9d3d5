#pragma once
// Whether a section opens or closes a run of sections in the unit drawing: the opening picture
// stands left of the first section of a run, the closing picture right of (or, on top of a
// column over a split fan, above) the last one. A run ends where the deck changes, where the
// unit part changes, at a junction and at the split of the drawing. Works on the section's
// unit geometry for one question; keeps nothing. UI thread only.
class CBaseSect;

class RunEndRules
{
public:
    // The section opens a run. `queryOnly` is the question asked without drawing: it changes
    // the answer only for the last section and the third after the split of a unit folded back
    // at a plenum. False without a unit.
    static bool OpensRun(const CBaseSect& section, bool queryOnly);
    // The opening picture is drawn before the section: it opens a run before the split section.
    static bool DrawsOpening(const CBaseSect& section);
    // The section closes a run (the closing picture is drawn). False without a unit.
    static bool ClosesRun(const CBaseSect& section);
    // The closing picture stands on top of the section: the last section of a unit that
    // continues as a column over a split fan, unless it directly follows the fan.
    static bool ClosesOnTop(const CBaseSect& section);

private:
    static bool ClosesByFanRule(const CBaseSect& section);
};
