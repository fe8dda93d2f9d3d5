#pragma once
// The modules of a panelised unit as the printed offer shows them (PrintedModule), read from
// the unit's production data: none while the unit is not panelised. Only reads the unit.
// UI thread only.
#include "pricing/PrintedModule.h"

#include <vector>

class COffer;

namespace PrintedModules {

std::vector<PrintedModule> Of(const COffer& unit);

} // namespace PrintedModules
