#pragma once
// The omega profiles of a module wall, sortable in place with the panelisation's comparison.
#include "production/infoOmega.h"

#include <algorithm>
#include <vector>

class CSortingArray : public std::vector<infoOmega>
{
public:
    // Sorts with `less` (a strict weak order); equal profiles keep their order.
    template <class Less>
    void Sort(Less less)
    {
        std::stable_sort(begin(), end(), less);
    }
};
