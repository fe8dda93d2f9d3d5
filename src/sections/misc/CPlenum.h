#pragma once
// Plenum: beside a fan (kind 24) or chosen by the user (kind 16). Its door reaches the
// sections beside it.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CPlenum : public CBaseSectGrid
{
public:
    CPlenum(ISectionUnit* unit, int kind);
    bool GivesAccess(int) const override { return true; }
    // 1 for the plenum the user chose, 2 for a fan's plenum.
    int GetPlenumFlag() const override { return m_nPlenumType; }
    // The base divisions; in an ordinary module the end profile and door reinforcements of
    // 580 mm. A plenum where the unit splits (accessory 232 at 616) marks the module and closes
    // it across the top (ordinary module) or the bottom (the split's module) with one profile.
    void CalcPanelDivisions(IPanelModule& module) override;
    // At the split: the first unmarked top (bottom, in the split's module) panel of the
    // supply part's inner width by the plenum's length gets its mark.
    void MarkModulePanels(IPanelModule& module) override;

private:
    static constexpr int kUserPlenumType = 1;
    static constexpr int kFanPlenumType = 2;
    // The split module's length across the plenum, mm: the plenum's length, less two panel
    // clearances with the split flag.
    double SplitPanelLength(bool splitFlag) const;

    static constexpr int kSplitAccessory = 232;
    static constexpr int kSplitHere = 616;
    static constexpr double kReinforcementLength = 580.0;   // mm
    static constexpr int kTopWall = 4;
    static constexpr int kBottomWall = 5;
    static constexpr int kMarked = 1;   // the panel the split replaces
    int m_nPlenumType;
};
