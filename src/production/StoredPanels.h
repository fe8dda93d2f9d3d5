#pragma once
// The panel rows stored with a unit, in the order they were written (module, wall, panel).
// Kept as read until a production session applies them, and written back as they are when the
// unit is saved without having been edited, so that a save never loses them. A plain value.
#include "production/StoredPanel.h"

#include <vector>

struct StoredPanels
{
    std::vector<StoredPanel> panels;
    bool edited = false;        // the modules' panels replace the rows at the next save

    bool operator==(const StoredPanels&) const = default;
};
