#pragma once
// Lays standard filter cells into the free face of a filter section, as the catalogue names
// them for the machine size: the main cells in rows and columns, then the second size side by
// side (same height) or stacked (same width), a strip of cells across the top and corner cells,
// and turned second-size cells in the leftover strip. Then measures the chosen arrangement: its
// filtering area and the size of the cell bank. Headless and stateless.
#include "sections/misc/FilterLayoutCandidate.h"

#include <optional>

class FilterCellArrangement
{
public:
    struct Face
    {
        int height = 0;             // mm available for the cells
        int width = 0;              // mm
        int kind = 0;               // section kind
        bool fillResidue = true;    // turned second-size cells may fill the leftover strip
        int minStripWidth = -1;     // MINTAMPFILTROX, mm; -1: no minimum blanking strip
        bool oneRowAtLeast = false; // a face lower than one cell still takes one row (roll filters)
    };
    struct Cells
    {
        std::optional<FilterCellSize> main;
        std::optional<FilterCellSize> second;
        std::optional<FilterCellSize> strip;
        std::optional<FilterCellSize> corner;
    };
    struct Bank
    {
        double area = 0.0;          // filtering area, m²
        double width = 0.0;         // m
        double height = 0.0;        // m
    };

    // The arrangement of the catalogue's cells; empty when no main cell is given or not one
    // column of it fits the width.
    static std::optional<FilterLayoutCandidate> Arrange(const Face& face, const Cells& cells);
    // Filtering area and bank size of `c`; a prefilter stage in front hides the strip cells.
    static Bank Measure(const FilterLayoutCandidate& c, bool prefilter);
    // Counts and leftovers of `c` with `c.rows2` rows of its second size stacked above the main
    // cells, turning second-size cells beside the main rows where the face keeps room for them.
    static void SetStackedLeftovers(const Face& face, FilterLayoutCandidate& c);

private:
    static void SetMainColumns(FilterLayoutCandidate& c, int columns);
    static bool PlaceSideBySide(const Face& face, FilterLayoutCandidate& c);
    static bool PlaceStacked(const Face& face, FilterLayoutCandidate& c);
    static void PlaceCorner(const Face& face, FilterLayoutCandidate& c);
    static void SetMainOnlyLeftovers(const Face& face, FilterLayoutCandidate& c);
};
