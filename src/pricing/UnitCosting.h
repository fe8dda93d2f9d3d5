#pragma once
// The costing of a unit: the price of every section (each section's own price calculation),
// the priced structure components (their quantity in the unit times their price) and the
// packing; the casing from the records of the unit's panelisation (UnitCasingPrice: frame,
// panels, base frame, technical compartment) and the roof with its pallet; the unit's labour
// (the sections' labour-time rows, the casing's assembly time raised for draining bottoms, the
// technical compartment's hours) at the labour rate times the labour factor; the cost times the
// price multiplier, rounded up to the next ten; the extra price lines; the three discounts; the
// offer's currency; and the transport price to the offer's region. Also the unit's weight (its
// sections and its casing) and its bill of materials, rebuilt from the sections' rows in unit
// order; for a unit that asks for it (ECO), the Ecodesign check over the sections' answers
// (UnitEcodesign); the sound power leaving the unit (UnitSoundLevels); its Eurovent energy class
// (UnitEurovent). A section, structure item, multiplier row, discount or exchange
// rate that cannot be used makes the whole price invalid with the reason, never a silent zero.
// Pricing never changes the unit's inputs.
// Works on one unit for one call. UI thread only.
#include "offer/UnitPrice.h"
#include "pricing/PriceDatabaseState.h"
#include "sections/core/SectionPriceWork.h"
#include "sections/core/elemdistbase.h"

#include <functional>
#include <vector>

class CBaseSect;
class COffer;
struct PriceMultipliers;

class UnitCosting
{
public:
    // Told the name of each section while it is priced.
    using Progress = std::function<void(const QString& sectionName)>;

    explicit UnitCosting(COffer& unit, Progress progress = {}) : m_unit(unit), m_progress(std::move(progress)) {}
    // The change counters of the catalogue and price databases the costing reads (PriceUnit
    // reads them once for the price and for the sections' kept work).
    UnitCosting(COffer& unit, PriceDatabaseState databases) : m_unit(unit), m_databases(std::move(databases)) {}

    // Prices the unit; the bill of materials goes into `bom` (emptied first).
    UnitPrice Calc(std::vector<elemdistbase>& bom);
    // Prices the unit and keeps the costing in it (COffer::SetCosting). True, and the unit
    // priced, only for a valid price; otherwise the reason is in GetUnitPrice().error.
    static bool PriceUnit(COffer& unit);

private:
    // Hands every section the sheet prices and sizes its sheet-metal parts from their formulas,
    // before the panelisation weighs the modules and the sections are priced.
    void SizeSheetMetal(UnitPrice& price);
    // Hands every section the unit row its bill-of-materials rows belong to and the number of
    // identical units the row offers (each row's quantity is multiplied by it).
    void GiveOfferRow(CBaseSect& section) const;
    void PriceSections(UnitPrice& price, std::vector<elemdistbase>& bom);
    // What a section's price work reads beside its formulas' unit values: its own revision and
    // its inner parts', the unit's own revision, the catalogue's and the databases', its place,
    // validity and module ends, and its next section on either side with its revision; written
    // into `context` (its storage reused from section to section).
    void PriceContext(const CBaseSect& section, int index, std::vector<double>& context) const;
    // The section's price, hours and cost totals: kept from the last costing while what it read
    // stands (the cost totals it added then are added again), else computed and kept.
    SectionPriceWork::Outcome SectionWork(CBaseSect& section, bool kept);
    void PriceStructure(UnitPrice& price);
    // The roof sheet over the unit and its pallet, for a unit with a roof (Costruzione).
    void PriceRoofAndPallet(UnitPrice& price);
    // `roof` with the sheet over the technical compartment added, for a unit that has one; its
    // sheet, pallets and area (m²) are added to `detail`'s.
    Currency AddCompartmentRoof(const Currency& roof, UnitPrice::RoofDetail& detail);
    // Shares the roof's `roofWeight` kg out evenly over the modules it covers (all but the
    // technical compartment), as their production weights.
    void ShareRoofWeight(double roofWeight);
    // Frame, corners, gasket and panels from the production records of the panelisation.
    void PriceCasing(UnitPrice& price);
    void AddCostRow(UnitPrice& price, int id, const Currency& amount) const;
    // The cost totals: the sections' own (kept by the unit while they were priced), the casing
    // materials, the sections' carpentry, the roof and pallet, the labour, and the rest.
    void FillCategories(UnitPrice& price) const;
    // The unit as this costing priced it, for the cost detail's heading.
    UnitPrice::Heading Heading() const;
    void PriceLabour(UnitPrice& price, const PriceMultipliers& factors) const;
    void PriceOffer(UnitPrice& price) const;
    void ApplyDiscountsAndCurrency(UnitPrice& price) const;
    void PriceTransport(UnitPrice& price) const;
    void CheckEcodesign(UnitPrice& price) const;
    double CasingMinutes() const;
    // kg of the casing: frame, corner and joint pieces, panels, the base frame, the roof sheet and
    // the technical compartment's sheet, as their blocks weighed them.
    double CasingWeight() const;
    // The casing's weights as its blocks weighed them, for the cost detail.
    void KeepCasingWeights(UnitPrice& price) const;
    static void Fail(UnitPrice& price, const QString& reason);
    static void Add(UnitPrice& price, std::vector<UnitPrice::Line>& lines, const UnitPrice::Line& line);

    COffer& m_unit;
    Progress m_progress;
    PriceDatabaseState m_databases;   // read once per costing, before the sections' work
    std::vector<bool> m_kept;      // by section index: its price work of the last costing stands
    double m_sectionHours = 0.0;   // h of the sections' labour-time rows and accessories
    double m_extraMinutes = 0.0;   // further casing work (the roof's pallets, the base frame's pieces)
    double m_casingMinutes = 0.0;  // frame and base-frame assembly and panel handling
    double m_techCompartmentHours = 0.0;
    double m_techCompartmentWeight = 0.0;   // kg
    Currency m_materials;          // casing materials: structure items but the roof and pallet
    Currency m_roofAndPallet;
    Currency m_carpentry;          // the priced sections' carpentry sheets
};
