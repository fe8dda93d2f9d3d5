#pragma once
// Inspection section.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CIspezione : public CBaseSectGrid
{
public:
    explicit CIspezione(ISectionUnit* unit);
    // A double door when accessory 241 has the value 655.
    bool HasDoubleDoor(bool) const override;
    // Its door reaches the sections beside it.
    bool GivesAccess(int) const override { return true; }

private:
    static constexpr int kDoubleDoorAccessory = 241;
    static constexpr int kDoubleDoorValue = 655;
};
