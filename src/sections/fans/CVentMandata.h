#pragma once
// Fan section. Its door reaches the sections beside it; the unit can be split (drawn on a
// second row) at it.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CVentMandata : public CBaseSectGrid
{
public:
    explicit CVentMandata(ISectionUnit* unit);
    bool GivesAccess(int) const override { return true; }
    // 1: the unit is split at this fan; 0: it is not.
    int GetFanSplitOption() const override { return m_nSplitOption; }
    void SetFanSplitOption(int option) { m_nSplitOption = option; }

private:
    int m_nSplitOption = 0;
};
