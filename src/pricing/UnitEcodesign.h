#pragma once
// The Ecodesign answers of a unit's sections for the check against the ventilation-unit
// requirements (EU 1253/2014): the reference filter drops (a fine bag filter of the supply part,
// row 112 of the pressure-drop table, and a medium panel filter of the return part, row 101,
// each laid out in the unit's face for its class and asked at the face velocity through its
// filtering area, when the part has a filter of its own or a plate recovery's filter bank in
// that stream), the filter corrections of the limits by the grade of those filters (fine in the
// supply, at least medium in the return air; a coarse G4 is neither), the SFPint from the fans' input
// powers, pressures and the parts' internal drops, the 2016 limit, the minimum fan efficiency
// and the SFP category. A supply-only unit without filters has no SFPint requirement (-1: met);
// one that could not be computed (0) meets none. The heat recovery's drop counts on each air
// side with that side's own drop. Borrows the unit for one check (the unit does not change while
// it is used); keeps the figures of its last SFPint and the reference drops it laid out.
// UI thread only.
#include "offer/EcodesignSource.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <optional>
#include <vector>

class COffer;

class UnitEcodesign : public EcodesignSource
{
public:
    explicit UnitEcodesign(COffer& unit) : m_unit(unit) {}

    double GetFineFilterDp() const override;
    double GetMediumFilterDp() const override;
    // By the grade of the unit's own filters (FilterGrade): a coarse filter such as a G4 is
    // neither, though its stream counts the reference drop.
    bool HasFineFilter() const override;
    bool HasMediumFilter() const override;
    double CalcSfpInt(double fineFilterDp, double mediumFilterDp) const override;
    bool CalcSfpIntLimit() const override;
    // Efficiency test of a fan section: 2 when its own efficiency (without the compensation
    // factor of a speed control) reaches the 2018 minimum, 1 the 2016 one, else 0 (also
    // without power).
    int CheckFanEfficiencyErP(const CBaseSect& fan) const override;
    int GetFanErpYear(const CBaseSect& fan) const override;
    // The plate's Ecodesign option: its by-pass made with dampers (the check box of its page).
    bool IsPlateEcodesignOn(const CBaseSect& plate) const override;

    // Minimum fan efficiency, %, of a fan of `power` kW from 2018: 6.2 ln P + 42 up to 30 kW,
    // else 63.1; and from 2016: 6.2 ln P + 35, else 56.1.
    static double MinimumFanEfficiency(double power);
    static double MinimumFanEfficiency2016(double power);
    // SFP category of `sfp` W/(m³/s): 2 below 750 ... 6 below 4500, else 7; 1 below 500.
    static int SfpCategory(double sfp);
    // The 2016 SFPint limit, W/(m³/s), of a bidirectional unit (or of a pair of run-around
    // coils) of recovery efficiency `efficiency` %, nominal flow `qnom` m³/s and filter
    // correction `filterCorrection`; 250 for a unidirectional unit.
    static double Limit2016(bool bidirectional, bool runAround, double efficiency, double qnom, double filterCorrection);

    // Figures of the last CalcSfpInt.
    struct Figures
    {
        double sfpSupply = 0.0;       // W/(m³/s)
        double sfpExhaust = 0.0;      // W/(m³/s); 9999 when the exhaust fan has no power
        double sfpInt = 0.0;          // -1 when it cannot be stated
        double limit = 0.0;           // the last 2016 limit
        double supplyPower = 0.0;     // kW drawn by the supply and the exhaust fan; 0 without one
        double exhaustPower = 0.0;
        double supplyEfficiency = 0.0;    // their system efficiency q p / P, as a fraction
        double exhaustEfficiency = 0.0;
    };
    const Figures& LastFigures() const { return m_figures; }

private:
    // Pa of the reference filter of `part` (a bag filter of class 2 on row 112 in the supply
    // part, a panel filter of class 7 on row 101 in the return part) at the velocity of `flow`
    // m³/h through its filtering area; 0 when the part has no filter.
    double ReferenceDrop(int part, double flow) const;
    double ComputeReferenceDrop(int part, double flow) const;
    // What the reference filter of `part` at `flow` m³/h is computed from: the catalogue and its
    // revision, the site pressure, the unit size and series, and the face of the part.
    std::vector<double> ReferenceInputs(int part, double flow) const;
    // Where the reference filter of `part` stands.
    static int ReferencePosition(int part);
    // The part has a filter section, or a plate recovery whose damper of that stream holds a
    // filter bank; with `minimum`, one of that grade (FilterGrade) or finer.
    bool HasFilterIn(int part, std::optional<int> minimum = std::nullopt) const;
    double Flow(int part) const;
    int PartOf(const CBaseSect& section) const;
    // The recovery's drop on the supply and on the exhaust side, Pa: a plate's or wheel's own
    // side drops, or the drop of each run-around coil on its side.
    void RecoveryDrops(double& supply, double& exhaust) const;
    // The level split is a three-damper box that exhausts no air: the return fan's air all
    // goes on to the supply fan, and the two fans count as one.
    bool ExhaustJoinsSupply() const;
    // W/(m³/s) for the reference filters the unit lacks: 200 without a fine filter in the supply
    // air, 160 without a medium one in the return air of a unit with a return part.
    double FilterCorrection() const;

    COffer& m_unit;
    mutable Figures m_figures;
    // The reference drops, laid out once for the check the instance serves.
    mutable std::optional<double> m_fineDrop;
    mutable std::optional<double> m_mediumDrop;
};
