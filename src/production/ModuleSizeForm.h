#pragma once
// The size of one module as production corrects it by hand: outer base, height and length
// (the length only for the technical compartment at the end of the unit), with the module's
// position shown. A size beyond the transport limits, or a length of 0 or less, needs the
// user's confirmation; base and height must be above 0. Applying the size makes the module's
// omega profiles that reached its old edges reach the new ones. Borrows the module. UI thread only.
#include "production/infoPannelliSezione.h"

struct ModuleSizeEntry
{
    double base = 0.0;      // outer, mm
    double height = 0.0;
    double length = 0.0;
    double posX = 0.0;      // position in the side view, mm (shown, not edited)
    double posY = 0.0;
};

class ModuleSizeForm
{
public:
    enum class Verdict { Accepted, NotPositive, NeedsConfirmation };

    // `profileWidth`: the unit's panel profile width, used when the module has no start
    // profile of its own; `lengthEditable`: the module is the technical compartment at the end.
    ModuleSizeForm(infoPannelliSezione& module, double profileWidth, bool lengthEditable, double heightLimit,
                   double lengthLimit);

    const ModuleSizeEntry& Start() const { return m_start; }
    bool IsLengthEditable() const { return m_bLengthEditable; }
    Verdict Check(const ModuleSizeEntry& entry) const;
    static bool NeedsConfirmation(double base, double height, double length, double heightLimit, double lengthLimit);
    // Writes `entry` into the module; its omega profiles follow the new edges.
    void Apply(const ModuleSizeEntry& entry);

private:
    void FitOmegas(double newInnerWidth, double newInnerHeight);

    infoPannelliSezione& m_module;
    double m_dProfile = 0.0;          // e: the frame profile at each end, mm
    bool m_bLengthEditable = false;
    double m_dHeightLimit = 0.0;
    double m_dLengthLimit = 0.0;
    ModuleSizeEntry m_start;
};
