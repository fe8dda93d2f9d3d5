#pragma once
// Base of the filter sections. A filter needs an inspection of its own for its elements to be
// changed: which one (none, on one side, in front of it, behind it) its kind decides.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CFiltri : public CBaseSectGrid
{
public:
    CFiltri(ISectionUnit* unit, int kind, int inspectionNeed = kNoInspection);
    // The filter's need does not depend on its neighbours.
    void InitInspectionNeed() override { m_nInspectionNeed = m_nOwnInspectionNeed; }
    void UpdateInspectionNeed() override { InitInspectionNeed(); }

private:
    int m_nOwnInspectionNeed;
};
