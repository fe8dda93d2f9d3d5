#pragma once
// The casing block of a unit's costing over the production records of its last panelisation:
// the frame profiles, end, corner and joint pieces and the gasket from the profile cut list and
// the modules, and the panels by area from the panel list, each line at the price row of its
// own panel code. The quantities and weights go into the unit's casing structure rows, where
// the cost breakdown reads them. A row with a quantity but no price, a panel code the price
// table lacks or a missing drain price make the result invalid with the name of what is missing.
// A unit without production records prices no casing. Works on one unit for one call; UI thread.
#include "offer/UnitPrice.h"
#include "pricing/CasingCost.h"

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
        double minutes = 0.0;                 // casing assembly and panel handling
        QString error;                        // why the casing cannot be priced; empty when it can
    };

    explicit UnitCasingPrice(COffer& unit) : m_unit(unit) {}

    Result Calc();

private:
    void PriceFrame(const UnitProductionData& data, Result& result);
    void PricePanels(const UnitProductionData& data, Result& result);
    // The panel row of `code` (price per m², kg per m²), read once per call.
    bool PanelRow(const QString& code, Currency& price, double& weight);
    void ClearCasingRows();

    COffer& m_unit;
    struct PanelPrice
    {
        bool found = false;
        Currency price;
        double weight = 0.0;
    };
    QHash<QString, PanelPrice> m_panelRows;
};
