#pragma once
// The kinds of a unit's sections in unit order, for tests that compare a unit's layout.
#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"

#include <vector>

inline std::vector<int> SectionKinds(const COffer& unit)
{
    std::vector<int> kinds;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        kinds.push_back(unit.GetSectionAt(i)->GetKind());
    return kinds;
}
