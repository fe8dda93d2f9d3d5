#pragma once
// Cell and bag filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriACellaTasca : public CFiltri
{
public:
    static constexpr int kLargestDoorMachine = 14;   // larger machine sizes: no door of its own

    explicit CFiltriACellaTasca(ISectionUnit* unit);
    static constexpr int kWithdrawalAccessory = 292;
    static constexpr int kSideWithdrawal = 796;   // cells drawn out sideways on rails
    // Its own door up to machine size 14 unless the previous section's door serves it.
    bool HasInspectionAccess(int) const override { return HasOwnDoor(kLargestDoorMachine); }
};
