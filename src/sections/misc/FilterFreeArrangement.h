#pragma once
// The free arrangement of filter cells, used where no catalogue row names the cells of the face
// (the filter banks a heat recovery builds into its openings): every active cell of the
// section's type and class is tried as the main cell, alone and with each other cell of the
// list beside it (same height), above it (same width) or in rows under all its columns, and
// one candidate is chosen. The usual choice takes, among the candidates whose face covers the
// required face, the one with the fewest cells (a later one wins a tie), else the one nearest
// to it; a recovery bank then takes the last candidate whose face is at least as large and whose
// cells are at most as many as every one before it. Headless and stateless.
#include "sections/misc/FilterCellArrangement.h"

#include <optional>
#include <vector>

class FilterFreeArrangement
{
public:
    struct Choice
    {
        double requiredFace = 0.0;   // m²
        bool recoveryBank = false;
    };

    // Every candidate, in the order the choice reads them.
    static std::vector<FilterLayoutCandidate> Candidates(const FilterCellArrangement::Face& face,
                                                         const std::vector<FilterCellSize>& cells);
    // The chosen candidate; empty when none is built.
    static std::optional<FilterLayoutCandidate> Choose(const std::vector<FilterLayoutCandidate>& candidates,
                                                       const Choice& choice);
    // Face of the cells of sizes 1 and 2 of `c`, m².
    static double FaceOf(const FilterLayoutCandidate& c);

private:
    static void AddWithSecond(const FilterCellArrangement::Face& face, const FilterLayoutCandidate& base,
                              const FilterCellSize& second, bool& pairedYet, std::vector<FilterLayoutCandidate>& out);
    static std::optional<FilterLayoutCandidate> SideBySide(const FilterCellArrangement::Face& face,
                                                           const FilterLayoutCandidate& base, const FilterCellSize& s);
    static std::optional<FilterLayoutCandidate> Stacked(const FilterCellArrangement::Face& face,
                                                        const FilterLayoutCandidate& base, const FilterCellSize& s);
    static FilterLayoutCandidate Underneath(const FilterCellArrangement::Face& face, const FilterLayoutCandidate& base,
                                            const FilterCellSize& s);
};
