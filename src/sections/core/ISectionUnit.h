#pragma once
// What a section asks of the unit that holds it, beside its geometry (IUnitGeometry) and its
// formula variables (IUnitFormulaValues): whether a unit size is chosen, whether the unit is
// being loaded or its production data edited, the catalogue machine of the unit, the unit's
// section list, the prices of its parts from the unit's price grids while the unit is priced
// (null otherwise), and the changes a section makes to its unit: the unit's price no longer
// holds. It also tells a section its air treatment and the air that reaches it.
// The unit (COffer) implements it and hands itself to each section it builds; tests
// implement it with small fakes. Borrowed by the sections; UI thread only.
#include "platform/Currency.h"
#include "sections/core/IUnitFormulaValues.h"
#include "sections/core/TreatmentAir.h"
#include "sections/core/TreatmentSettings.h"

#include <QtGlobal>

#include <optional>

class CBaseSect;
class IPartPrices;

class ISectionUnit : public IUnitFormulaValues
{
public:
    virtual bool IsSizeChosen() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsProductionMode() const = 0;
    virtual int GetMachineId() const = 0;                      // IDMacchina of the unit row
    // The unit's size class (UnitSizeClass) by its machine and its supply air flow.
    virtual int GetSizeClass() const = 0;
    virtual int GetSectionCount() const = 0;
    virtual CBaseSect* GetSectionAt(int index) const = 0;      // 0-based; null outside
    virtual void InvalidatePrice() = 0;
    // The revision of the unit's stored state (its row, its sections and their stored fields),
    // which every change advances; 0 where the unit keeps none.
    virtual quint64 GetRevision() const { return 0; }
    // A stored field of `section` changed (CBaseSect::NoteChange): the unit's revision advances
    // and its price no longer holds; a unit ignores a section it does not hold (yet, or any more).
    virtual void NoteSectionChange(const CBaseSect&) { InvalidatePrice(); }
    // The supply air leaving the unit in `season` (°C, % RH): the committed treatment's, or a
    // coil check the user rated; a unit that keeps no treatment states ignores it.
    virtual void SetSeasonOutlet(TreatmentAir::Season, double /*temp*/, double /*humidity*/) {}
    // The liquid inlet temperature of the cooling coil's winter check (°C), kept with the unit.
    virtual void SetCoolingCheckLiquidInlet(double /*temp*/) {}
    // The unit's air treatment as it stands: its switches, checks and the coils' targets; a unit
    // that keeps no treatment gives the defaults.
    virtual TreatmentSettings GetTreatmentSettings() const { return {}; }
    // The air that reaches the section at 1-based `position` (a deck coil gives its multizone's)
    // in `season`: the season's mixture of the unit's design states handed on by the sections of
    // the supply treatment before it, each as it stands. None while the treatment is not defined,
    // for a section outside the supply treatment, and for a unit that keeps no design states.
    virtual std::optional<TreatmentAir> TreatedInlet(int /*position*/, TreatmentAir::Season) const { return std::nullopt; }
    // One stream of the unit's mixing conditions: °C, % RH and m³/h.
    struct MixingAir
    {
        double temp = 0.0;
        double humidity = 0.0;
        double flow = 0.0;
    };
    // The unit's mixing conditions: its outdoor air and its recirculated air, each in summer (the
    // first design case) and in winter (the second); the air a mixing box takes. A unit that
    // keeps no design states gives zeros.
    struct MixingConditions
    {
        MixingAir outdoorSummer, outdoorWinter, recirculatedSummer, recirculatedWinter;
    };
    virtual MixingConditions GetMixingConditions() const { return {}; }
    virtual const IPartPrices* GetPartPrices() const { return nullptr; }
    // What a section's offer description prints of the unit's quotation: how many identical
    // units are offered, whether the unit carries a calculated price, and its discount, %.
    struct QuotationTerms
    {
        int identicalUnits = 1;
        bool priced = false;
        double discountPercent = 0.0;
    };
    virtual QuotationTerms GetQuotationTerms() const { return {}; }
    // The unit's base-frame option; a section whose component needs a frame of its own asks for
    // it; a unit that keeps no such option ignores it.
    virtual void SetBaseFrameOption(int /*option*/) {}
    // The unit's inspection side (its doors) and the side of its connections, 0 or 1 as the
    // unit stores them; a section whose connections must not face its doors moves them.
    struct UnitSides
    {
        int inspection = 1;
        int connection = 0;
    };
    virtual UnitSides GetSides() const { return {}; }
    virtual void SetConnectionSide(int /*side*/) {}
    // The longest module the factory builds and ships for the unit, mm, as its last full
    // recalculation set it; -1 before one.
    virtual int GetMaxModuleLength() const { return -1; }
    // The unit's construction option (its roof code, Costruzione), 0 none.
    virtual int GetConstructionOption() const { return 0; }
    // The unit's production drawing is built of production panels (on from the unit's creation):
    // a section that draws its roof gives up its own panel length there.
    virtual bool UsesProductionPanels() const { return false; }
    // The unit's cost totals by category (CostCategory): a section adds the amounts of its fan,
    // drive, motor, damper and exchanger items when it builds its price items; the costing
    // clears them before it prices the sections. A unit that keeps no totals ignores it.
    virtual void AddToCostTotal(int /*category*/, const Currency& /*amount*/) {}
    // A heat-recovery exchanger chosen for the unit: the unit's outdoor air (winter and summer)
    // becomes `outdoorFlow` m³/h, its recirculated air `recirculatedFlow`; with `takeStates` its
    // winter outdoor and room states become the exchanger's inlet states; the unit's design air
    // states then follow. A unit that keeps no design states ignores it.
    struct RecoveryDesign
    {
        double outdoorFlow = 0.0;
        double recirculatedFlow = 0.0;
        bool takeStates = false;
        double outdoorTemp = 0.0;       // °C
        double outdoorHumidity = 0.0;   // % RH
        double roomTemp = 0.0;
        double roomHumidity = 0.0;
    };
    virtual void TakeRecoveryDesign(const RecoveryDesign& /*design*/) {}
    // The single-damper mixing boxes that carry a plate exchanger's dampers, counted back from
    // 0-based `index`: the section there and the box before it go on the upper deck, the section
    // before that opens towards them (227 = 604), the unit's length follows. Nothing unless the
    // second and fourth sections of the run are single-damper boxes.
    virtual void LinkRecuperatorDampers(int /*index*/) {}
    // The next number of the unit's filter numbering on the return (`returnPath`) or the supply
    // air path: each request takes the next one, counting from 1 since the unit's numbering was
    // last restarted (the printed offer restarts it for each unit; a production sheet's title
    // area numbers from 1 and gives the unit its numbering back). A unit that keeps no
    // numbering numbers every filter 1.
    virtual int NextFilterNumber(bool /*returnPath*/) { return 1; }
    // A plate exchanger's pack layout chosen by the user: the unit's return part over its supply
    // part (`stacked`), or the two parts in line with every section on the lower deck; the unit's
    // length, height and price follow. A unit that keeps no layout ignores it.
    virtual void TakePartsLayout(bool /*stacked*/) {}
    // How far a plate exchanger's check pass lowered the casing over the supply part below it
    // (mm: 0, 152.5 or 305); the run-end length of a mixing box beside a filter reads it.
    virtual void SetRecoveryOffset(double /*mm*/) {}
    virtual double GetRecoveryOffset() const { return 0.0; }
};
