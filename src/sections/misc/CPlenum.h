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

private:
    static constexpr int kUserPlenumType = 1;
    static constexpr int kFanPlenumType = 2;
    int m_nPlenumType;
};
