#pragma once
// The casing block of a unit's costing over the production records of its last panelisation:
// the frame profiles, end, corner and joint pieces and the gasket from the profile cut list and
// the modules; the panels by area from the panel list, each line at the price row of its own
// panel code; the base frame from the modules' base-frame pieces (BaseFrameCost); and the sheet
// of the technical compartment with its assembly hours ([PLENUM] TMONTAGGIOVT). The quantities and weights go into the unit's casing structure rows, where
// the cost breakdown reads them. A row with a quantity but no price, a panel code the price
// table lacks or a missing drain price make the result invalid with the name of what is missing.
// A unit without production records prices no casing. Works on one unit for one call; UI thread.
#include "offer/UnitPrice.h"
#include "pricing/CasingCost.h"
#include "pricing/KeptPriceRows.h"
#include "pricing/SectionAssemblyTime.h"

#include <QHash>
#include <QString>
#include <vector>

class COffer;
class UnitProductionData;

class UnitCasingPrice
{
public:
    struct Result
    {
        std::vector<UnitPrice::Line> lines;   // one per priced casing row, then the panels
        Currency materials;                   // everything of the lines
        Currency panels;                      // the panels' share
        Currency techCompartment;             // the technical compartment's sheet
        double minutes = 0.0;                 // casing assembly and panel handling
        double panelMinutes = 0.0;            // within minutes: the panels' handling
        double baseFrameMinutes = 0.0;        // within minutes: the base frame's assembly
        double techCompartmentWidth = 0.0;    // mm of its sheet's module and frame
        double techCompartmentLength = 0.0;   // mm
        double extraMinutes = 0.0;            // further work on the base frame's pieces
        double techCompartmentHours = 0.0;    // h of assembling the technical compartment
        double techCompartmentWeight = 0.0;   // kg of its sheet
        QString error;                        // why the casing cannot be priced; empty when it can
    };

    // With `databases`, the state the costing read its databases in: the rows read at every
    // costing (the casing times of the unit's size, the panel codes' rows) are kept on this
    // thread while that state stands, and read afresh under any other.
    explicit UnitCasingPrice(COffer& unit, const PriceDatabaseState* databases = nullptr)
        : m_unit(unit), m_databases(databases)
    {
    }

    Result Calc();
    // Empties the casing rows' quantities and weights, so that nothing of an earlier costing is
    // read where this one does not price the casing (the roof row keeps its own quantity).
    void ClearCasingRows();

private:
    void PriceFrame(const UnitProductionData& data, Result& result);
    void PricePanels(const UnitProductionData& data, Result& result);
    static std::vector<UnitPrice::Line> PanelCodeLines(const UnitProductionData& data,
                                                       const std::vector<CasingCost::PanelLine>& lines,
                                                       const CasingCost::Panels& panels);
    void PriceBaseFrame(const UnitProductionData& data, Result& result);
    void PriceTechCompartment(UnitProductionData& data, Result& result);
    // Adds a priced casing line for structure row `index`, or fails the result when it has no price.
    void AddRowLine(int index, const Currency& cost, bool priced, Result& result) const;
    // The [COMPONENTI STRUTTURA] row of `code` (price column 15, column 7: kg per m² of a panel or
    // thickness of a sheet), read once per call, or kept while the databases stand.
    bool ComponentRow(const QString& code, Currency& price, double& weight);
    // The unit size's casing times, read once per call, or kept while the databases stand.
    SectionAssemblyTime::Values CasingTimes() const;
    // Minutes of column `column` (1-based) of the unit size's casing times ([DATISEZIONI] kind 100).
    double CasingTime(int column) const;

    COffer& m_unit;
    const PriceDatabaseState* m_databases;   // null: nothing is kept
    QHash<QString, KeptPriceRows::ComponentRow> m_panelRows;   // without `m_databases`
    SectionAssemblyTime::Values m_casingTimes{};   // read once per costing
};
