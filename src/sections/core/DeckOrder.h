#pragma once
// The sections of a unit sorted into their runs along the decks: one run per unit part (supply
// before the level split, return from it on) and deck (the upper-deck flag), in unit order.
// The unit's FindNextSectionOfGroup / FindPrevSectionOfGroup answer from it in one step, so
// that the many neighbour questions of a recalculation and a price need not walk the unit each
// time; and the junction sections (kind 25) that bound the modules on the decks. Built from what
// the walk reads: the section order, each section's deck flag and kind, and the level split;
// whoever keeps one builds it again when any of those changes.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

class CBaseSect;
class IUnitGeometry;

class DeckOrder
{
public:
    // An order of no sections: every walk is empty.
    DeckOrder() = default;
    explicit DeckOrder(const IUnitGeometry& unit) { Build(unit); }

    // Sorts the unit's sections anew; the storage already held is reused.
    void Build(const IUnitGeometry& unit);

    // The `k`-th section (k >= 1) after (`step` 1) or before (`step` -1) 1-based `position` on
    // the deck and in the unit part of the section there; null when there is none, when
    // `position` names no section, or when k < 1.
    // A position below 1, and a place before the start of the run, wrap past the end.
    const CBaseSect* Walk(int position, int k, int step) const
    {
        const std::size_t index = static_cast<std::size_t>(position - 1);
        if (k < 1 || index >= m_places.size() || m_places[index].run == kNoRun)
            return nullptr;
        const std::vector<const CBaseSect*>& run = m_runs[static_cast<std::size_t>(m_places[index].run)];
        const std::size_t at = static_cast<std::size_t>(m_places[index].at + step * k);
        return at < run.size() ? run[at] : nullptr;
    }

    // 0-based indices of the junction sections, in unit order.
    std::span<const int> Junctions() const { return m_junctions; }

private:
    static constexpr int kRunCount = 4;   // two unit parts by two decks
    static constexpr int kNoRun = -1;     // no section at that index

    struct Place
    {
        int run = kNoRun;
        int at = 0;   // 0-based index in the run
    };

    std::vector<Place> m_places;   // by 0-based section index
    std::array<std::vector<const CBaseSect*>, kRunCount> m_runs;
    std::vector<int> m_junctions;
};
