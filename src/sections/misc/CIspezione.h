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
    // In an ordinary module: with its panel flag the division offset is the 580 mm door panel,
    // then the base divisions and the door reinforcements, with no end profile. The special
    // module of a split is only marked incomplete.
    void CalcPanelDivisions(IPanelModule& module) override;

private:
    static constexpr int kDoubleDoorAccessory = 241;
    static constexpr int kDoubleDoorValue = 655;
    static constexpr double kDoorPanelLength = 580.0;   // mm
};
