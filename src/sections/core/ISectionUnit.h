#pragma once
// What a section asks of the unit that holds it, beside its geometry (IUnitGeometry) and its
// formula variables (IUnitFormulaValues): whether a unit size is chosen, whether the unit is
// being loaded or its production data edited, the catalogue machine of the unit, the unit's
// section list, the prices of its parts from the unit's price grids while the unit is priced
// (null otherwise), and the one change a section makes to its unit: the unit's price no longer
// holds. The unit (COffer) implements it and hands itself to each section it builds; tests
// implement it with small fakes. Borrowed by the sections; UI thread only.
#include "sections/core/IUnitFormulaValues.h"

class CBaseSect;
class IPartPrices;

class ISectionUnit : public IUnitFormulaValues
{
public:
    virtual bool IsSizeChosen() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsProductionMode() const = 0;
    virtual int GetMachineId() const = 0;                      // IDMacchina of the unit row
    virtual int GetSectionCount() const = 0;
    virtual CBaseSect* GetSectionAt(int index) const = 0;      // 0-based; null outside
    virtual void InvalidatePrice() = 0;
    virtual const IPartPrices* GetPartPrices() const { return nullptr; }
};
