#pragma once
// Prices of the parts of a section that depend on the unit's size: droplet separators (by the
// catalogue's separator size of the unit size, else the supply face plus 80 mm) and dampers and
// mixing-box parts (by material, damper type and size), each from its price grid with the
// grid's rounding rules, the part count of oversized faces and the discount of its material.
// Reads the read-only catalogue and price sessions and the program's discount table. UI thread.
#include "offer/COfferteRigheRowAccessor.h"
#include "platform/Currency.h"

#include <QString>
#include <map>
#include <tuple>
#include <vector>

class CDatabases;
struct PanelDivisionInfo;

class SeparatorPricing
{
public:
    SeparatorPricing(CDatabases& databases, const COfferteRigheRowAccessor& row) : m_databases(databases), m_row(row) {}

    // With `height` -1 to -5 and `width` -1: the separator of section kind -height, material list
    // `listCode` and `type` bends, its size written into `text` when the catalogue lists it.
    // Otherwise the damper of `height` x `width` mm of material `listCode` and damper `type`
    // (`damper`, when given, of damper type 6 prices as a heavy damper). The invalid price (the
    // reason logged) when the price grid has no row for the part.
    Currency CalcSeparatorPrice(int listCode, int type, QString& text, const PanelDivisionInfo* damper, double height,
                                double width) const;
    // Why the last price was invalid; empty after a valid one.
    const QString& LastError() const { return m_strLastError; }

private:
    struct GridQuery
    {
        QString table;
        QString typeColumn;
        int mat = 0;
        int typeValue = 0;
        int height = 0;
        int width = 0;        // rounded width of one part, mm
        int count = 1;
        double discount = 0.0;
    };
    GridQuery SeparatorQuery(int listCode, int type, int section, QString& text) const;
    GridQuery DamperQuery(int listCode, int type, const PanelDivisionInfo* damper, double height, double width) const;
    Currency PriceFromGrid(const GridQuery& query, bool separator) const;
    // The grid row of `query` (its columns from 1, at index column - 1); empty when the grid has none.
    const std::vector<double>& GridRow(const GridQuery& query) const;

    CDatabases& m_databases;
    const COfferteRigheRowAccessor& m_row;
    mutable QString m_strLastError;
    // The grid rows read so far, by table, type column, material, type and height: a unit's
    // costing prices the same few part sizes again and again, and its price grids stay as they
    // are while it runs.
    using GridKey = std::tuple<QString, QString, int, int, int>;
    mutable std::map<GridKey, std::vector<double>> m_gridRows;
};
