#pragma once
// What the Ecodesign check of a unit asks of the costing's Ecodesign routines and of the fan
// and plate heat-recovery sections: the reference filter pressure drops, the SFPint, the 2016
// limit, the fan efficiency test, a fan's ErP year and a plate recovery's Ecodesign option.
// The costing implements it; tests use small fakes. UI thread only.
class CBaseSect;

class EcodesignSource
{
public:
    virtual ~EcodesignSource() = default;

    // Pressure drops of the reference fine and medium filters, Pa; 0 when the unit has none.
    virtual double GetFineFilterDp() const = 0;
    virtual double GetMediumFilterDp() const = 0;
    // The unit has a filter of the reference filter's grade in the supply air (fine) or in the
    // return air (medium or finer); without one the limits take the filter correction. By
    // default: a reference drop is counted.
    virtual bool HasFineFilter() const { return GetFineFilterDp() != 0.0; }
    virtual bool HasMediumFilter() const { return GetMediumFilterDp() != 0.0; }
    // SFPint of the unit, W/(m³/s); -1 for a supply-only unit without filters, which has none.
    virtual double CalcSfpInt(double fineFilterDp, double mediumFilterDp) const = 0;
    // The 2016 requirements on SFPint are met.
    virtual bool CalcSfpIntLimit() const = 0;
    // Efficiency test of a fan section: 0 failed, 1 the 2016 level, 2 the 2018 level.
    virtual int CheckFanEfficiencyErP(const CBaseSect& fan) const = 0;
    // ErP year chosen for a fan section: 2015, or -99 for none.
    virtual int GetFanErpYear(const CBaseSect& fan) const = 0;
    // The Ecodesign option of a plate heat recovery is ticked.
    virtual bool IsPlateEcodesignOn(const CBaseSect& plate) const = 0;
};
