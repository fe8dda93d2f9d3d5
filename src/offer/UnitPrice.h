#pragma once
// The result of the last costing of a unit: one line per section (label and price) and per
// priced structure item, the cost with the labour, the list price after the multiplier and the
// rounding, the extra prices, the net price after the three discounts, the price in the offer's
// currency (`total`), the transport price, the weight, the Ecodesign result of a unit that asks
// for it and, for an invalid price, the reason.
// A plain value, copied field by field.
#include "platform/Currency.h"
#include "sections/core/CostCategory.h"
#include "sections/core/SectionSummaryFigures.h"
#include "sections/core/SheetMetalFigures.h"
#include "sections/core/riepilogo.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct UnitPrice
{
    static constexpr int kCostCategories = CostCategory::kCount;
    static constexpr int kMaterialsCategory = CostCategory::kMaterials;
    static constexpr int kSectionsCategory = CostCategory::kSections;   // what the others leave
    static constexpr int kRoofCategory = CostCategory::kRoof;
    static constexpr int kLabourCategory = CostCategory::kLabour;

    struct Line
    {
        QString label;
        Currency price;
        // A section's sheet-metal parts as priced and its length, size, weight, hours and drop,
        // kept as figures: the cost detail writes their rows when it is read.
        SheetMetalFigures sheetMetal{};
        std::optional<SectionSummaryFigures> summary{};
        // A cost row of the casing or the structure: its quantity in `unit` ("KG", "N.", "m",
        // "mq"; 0: none shown), the price of one unit and the article code.
        double quantity = 0.0;
        QString unit{};
        Currency unitPrice{};
        QString code{};
        // Rows that make up the line's price (the panels by panel code, their extras).
        std::vector<Line> parts{};
    };
    // What the costing priced, as the cost detail heads it: the unit's size, customer, supply
    // flow (m³/h), reference, overall width, height and length (mm) and the unit's note.
    struct Heading
    {
        QString sigla;
        QString customer;
        double flow = 0.0;
        QString reference;
        double width = 0.0;
        double height = 0.0;
        double length = 0.0;
        QString note;
    };

    // The casing blocks of the cost detail as the costing found them: the fixing sheet (the
    // unit's carpentry material, Viteria, and the price of one sheet of it at the default
    // thickness; none when the price list lacks it), the technical compartment, the roof and the
    // casing's assembly minutes.
    struct TechCompartmentDetail
    {
        int number = 0;        // its place after the sections
        double width = 0.0;    // mm: the last module's width and the compartment's frame
        double length = 0.0;   // mm
        Currency cost;         // its sheet
        double hours = 0.0;    // of its assembly
    };
    struct RoofSheet
    {
        double width = 0.0;    // mm, across the unit
        double length = 0.0;   // mm
    };
    struct RoofDetail
    {
        int material = 0;      // Costruzione
        Currency amount;       // roof sheet and pallets
        double area = 0.0;     // m², the technical compartment's roof included
        double weight = 0.0;   // kg
        double minutes = 0.0;  // the pallets' further work
        std::vector<RoofSheet> sheets;   // the unit's, then the technical compartment's
        int pallets = 0;
    };
    struct CasingDetail
    {
        int fastenerMaterial = 0;
        std::optional<Currency> fastenerSheet;
        std::optional<TechCompartmentDetail> techCompartment;
        std::optional<RoofDetail> roof;
        double structureMinutes = 0.0;   // frame, panels and base frame, and the priced structure items
        double panelMinutes = 0.0;       // within structureMinutes
        double baseFrameMinutes = 0.0;   // within structureMinutes
        double extraMinutes = 0.0;       // further casing work (the roof's pallets, the base frame's pieces)
        // kg: the casing without base frame and roof (frame, corner, joint and end pieces, panels),
        // the panels within it, and the base frame (0 without one)
        double casingWeight = 0.0;
        double panelWeight = 0.0;
        double baseFrameWeight = 0.0;
    };

    std::optional<Heading> heading;     // none for a price not made by a costing
    CasingDetail casingDetail;
    std::vector<Line> sections;
    std::vector<Line> structure;
    // The change counters of the catalogue and price databases the price was computed from
    // (UnitCosting::PriceUnit): a row written since, by this program or another, makes it old.
    std::vector<qint64> databaseState;
    double labourHours = 0.0;           // h of the unit's labour: the sections' and the casing's
    double techCompartmentHours = 0.0;  // h of assembling the technical compartment, within labourHours
    double carpentryHours = 0.0;        // h of working the sections' sheet-metal parts (priced with the sections)
    double carpentryArea = 0.0;         // m² of the sections' sheet-metal parts, whose cost is categoryCosts[kCarpentry]
    double casingHours = 0.0;           // h of the casing's assembly, within labourHours
    Currency labourRate;                // price of one hour of labour
    double labourFactor = 0.0;          // the hours are priced times this factor
    Currency labour;                    // their price at the labour rate and factor
    Currency cost;                      // sections, structure and labour
    double multiplier = 0.0;            // price multiplier applied to the cost
    Currency listPrice;                 // cost × multiplier, rounded up to the next ten
    Currency extras;                    // the unit's extra price lines
    std::vector<Line> extraLines;       // each of them, in the unit's order
    std::array<double, 3> discounts{};  // % taken off the list price and extras, in turn
    Currency netPrice;                  // list price and extras less the discounts (price-list currency)
    double exchangeRate = 0.0;          // price-list units per unit of the offer's currency; 0: its own
    Currency total = Currency::Invalid();   // the unit price in the offer's currency
    Currency transport;                 // delivery to the offer's region; not in the price
    double weight = 0.0;                // kg
    int ecodesignLevel = -1;            // 0 not compliant, 1 the 2016, 2 the 2018 requirements; -1 not asked
    double sfpInt = 0.0;                // W/(m³/s) of the Ecodesign check; 0 not computed, -1 none required (no filters)
    double sfpIntLimit = 0.0;           // W/(m³/s), the 2018 limit
    int euroventClass = -1;             // 0 A+ ... 5 E, 6 N.A.; -1 not asked
    // What the Eurovent evaluation behind euroventClass read and found: the winter design air
    // temperature (°C; none: criterion 3), the heat-recovery efficiency (%), the mixing share,
    // the criterion (1 to 3), the power ratio, the face velocities of both sides (m/s) and the
    // air ratio of the heat recovery (its return flow over the supply flow, not limited).
    std::optional<double> euroventTemperature;
    double euroventRecovery = 0.0;
    double euroventAirRatio = 0.0;
    int euroventCriterion = 0;
    double euroventPowerRatio = 0.0;
    double euroventSupplyVelocity = 0.0;
    double euroventExhaustVelocity = 0.0;
    int euroventDesignClass = -1;       // the same in the offer's design climate; -1 without one
    std::optional<double> euroventDesignPowerRatio;   // its power ratio; none without a design climate
    double euroventRecoveryAirRatio = 0.0;
    // The 18 inputs and 13 figures of the first evaluation and of the one in the design climate
    // (two decimals; see EuroventClass::InputFigures and ResultFigures), as the cost detail
    // prints them; zeros for an evaluation not made.
    std::array<std::array<double, 18>, 2> euroventInputs{};
    std::array<std::array<double, 13>, 2> euroventFigures{};
    // Sound power leaving the unit, dB per octave 63 ... 8000 Hz and the dB(A) total: supply fan
    // inlet and outlet side, return fan inlet and outlet side, the loudest fan's own outlet.
    std::array<std::array<double, 9>, 5> soundLevels{};
    // Cost by category (CostCategory), adding up to `cost`: the sections' own totals (fans,
    // drives, motors, dampers, exchangers), the casing materials, the roof and pallet, the
    // labour, and in kSectionsCategory the rest.
    std::array<Currency, kCostCategories> categoryCosts{};
    // The costing's own cost rows for the cost breakdown (roof and pallet, panels, technical
    // compartment, transport, labour).
    std::vector<riepilogo> costRows;
    QString error;                      // why the price is invalid; empty for a valid price

    bool IsValid() const { return error.isEmpty() && !total.IsInvalidPrice(); }
};
