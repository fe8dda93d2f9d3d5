#pragma once
// Merges one module of a unit into its neighbour on the same line: the records of the module
// that comes second in the list (but the front faces' drawing records) are shifted by the
// length of the first (and by the corner size when the corners are kept), then the walls' omega
// profiles, the drawing records and entities and the sections of both go to the module that
// stays; its length and weight are the sums, its height the taller of the two, and its section
// range spans both; with the corners kept (a recuperator's casing piece joined with the next
// module of its line) it takes the merged module's recuperator wall record, where that one
// holds one. The merged module leaves the list. Works on the unit's module list; UI thread only.
#include "production/ProductionCasing.h"
#include "production/infoPannelliSezione.h"

#include <vector>

class ModuleMerge
{
public:
    ModuleMerge(std::vector<infoPannelliSezione>& modules, const ProductionCasing& casing);

    // Merges module `from` into module `into` (indexes of the list); false, nothing changed,
    // when either is outside the list or both are the same.
    bool Merge(size_t from, size_t into, bool keepCorners);
    // Shifts the records of `module` along the unit by `dx` mm: the omega profiles of the walls
    // along it (side walls, roof, floor), its drawing records but those of the two front
    // faces (their x runs across the unit) and its drawing entities.
    static void Shift(infoPannelliSezione& module, double dx);

private:
    // Adds the omega profiles, drawing records, entities and sections of `second` after those
    // of `first`, into `target`.
    static void Join(const infoPannelliSezione& first, const infoPannelliSezione& second, infoPannelliSezione& target);

    std::vector<infoPannelliSezione>& m_modules;
    ProductionCasing m_casing;
};
