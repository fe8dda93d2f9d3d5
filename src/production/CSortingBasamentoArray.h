#pragma once
// A list of base-frame pieces for production: a module's list, or the unit's merged list
// (BaseFrameList) with the modules each piece occurs in. A plain value.
#include "production/BasamentoInfo.h"

#include <vector>

class CSortingBasamentoArray : public std::vector<BasamentoInfo>
{
public:
    // Orders the cross pieces (Traverso set) by Quota1, then Quota2, among the places they
    // hold; the other pieces keep their places, and equal pieces their order.
    void Sort();
    // Rebuilds the list from one module's pieces, in order, then sorts it.
    void BuildModuleList(const std::vector<infoBasamento>& pieces);
    // Adds a piece of module `module` to the merged list: a piece of no length is left out;
    // an equal piece already listed takes its count and the module, else it is appended.
    void AddMerged(const BasamentoInfo& piece, short module);
};
