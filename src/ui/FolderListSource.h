#pragma once
// What the folder pane lists of a unit: the panel list and the module list of its production
// data (none before it was panelised) and the units of its offer as the unit combo box names
// them. Stateless.
#include "ui/FolderListInput.h"

class COffer;

namespace FolderListSource {

FolderListInput FromUnit(const COffer& unit);

} // namespace FolderListSource
