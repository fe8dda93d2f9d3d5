#pragma once
// The short list of catalogue sizes that can carry a design air flow: sizes in catalogue order
// whose face velocity stays below max(3.7 m/s, the unit's maximum velocity), at most five,
// keeping the last five accepted and stopping after a size runs more than 0.2 m/s below the
// maximum velocity with at least four accepted before it.
// The chosen size is kept by its catalogue key: a rebuild marks it again when the new list
// still holds it and clears the choice otherwise. Owned by the wizard page; UI thread.
#include "data/MachineSizeRow.h"
#include "data/SizeListEntry.h"

#include <QString>
#include <vector>

class CSizeList
{
public:
    static constexpr int kRows = 5;
    static constexpr double kVelocityFloor = 3.7;   // m/s, sizes are listed up to at least this
    static constexpr double kStopMargin = 0.2;      // m/s below the maximum velocity

    // Face velocity (m/s) of `flow` m³/h through an inner face of a x b mm; 0 when the face
    // has no area.
    static double FaceVelocity(double flow, int a, int b);

    // Rebuilds the list from `sizes` (catalogue order) for `flow` m³/h and `velMaxAir` m/s.
    // A flow of 0 or less gives an empty list.
    void Build(const std::vector<MachineSizeRow>& sizes, double flow, double velMaxAir);

    const std::vector<SizeListEntry>& Entries() const { return m_entries; }
    // Marks the listed size with this key; false (and nothing marked) when it is not listed.
    bool Select(int idMacchina);
    void ClearSelection() { m_selectedKey = -1; }
    // The marked entry, or null when none is marked.
    const SizeListEntry* Selected() const;
    int SelectedKey() const { return Selected() ? m_selectedKey : -1; }
    // Whether a listed size runs faster than the unit's maximum velocity (listed up to the floor).
    bool AboveVelocityLimit(const SizeListEntry& entry) const { return entry.velocity > m_dVelMaxAir; }
    // Why the last build listed no size for a positive flow: no catalogue size carries it below
    // the velocity limit (the flow is too large for the largest size); empty otherwise.
    const QString& EmptyReason() const { return m_emptyReason; }

private:
    static QString EmptyText(const std::vector<MachineSizeRow>& sizes, double flow, double limit);

    std::vector<SizeListEntry> m_entries;
    int m_selectedKey = -1;
    double m_dVelMaxAir = 0.0;   // m/s, of the last build
    QString m_emptyReason;
};
