#pragma once
// The cost breakdown of a priced unit: in detail, every priced item grouped by origin (the casing
// structure, the panels, then the bill-of-materials rows of each section in unit order); in
// summary, one row per cost item with its internal and external cost. A cost item is internal
// when the catalogue table riepilogoeco marks it so; an item it does not list is external.
// Reads the lists of the last costing handed in; keeps nothing. Any thread.
#include "offer/infoCompStrut.h"
#include "platform/Currency.h"
#include "sections/core/elemdistbase.h"
#include "sections/core/riepilogo.h"

#include <QString>
#include <array>
#include <set>
#include <vector>

class CDBCmdBase;

class CostBreakdown
{
public:
    static constexpr int kStructureRows = 16;

    struct PanelItem
    {
        QString description;
        int count = 0;
        Currency price;   // one panel
        QString note;
    };
    // What the last costing of a unit left.
    struct Inputs
    {
        const std::vector<elemdistbase>& bom;
        const std::array<infoCompStrut, kStructureRows>& structure;
        const std::vector<PanelItem>& panels;
        const std::vector<riepilogo>& costRows;
    };
    struct SummaryRow
    {
        int costItemId = 0;   // a text id; 0: no category
        Currency internalCost;
        Currency externalCost;
    };
    struct DetailRow
    {
        QString group;
        QString description;
        QString unit;
        double quantity = 0.0;
        Currency price;
        Currency amount;
        QString code;
    };

    // The ids of the internal cost items (riepilogoeco rows with interno set). False with the
    // database error when the table cannot be read; every item then counts as external.
    static bool ReadInternalItems(CDBCmdBase& catalogue, std::set<int>& internal, QString& error);

    // One row per cost item, in the order the ids first appear: bill-of-materials rows with a
    // quantity, then the casing rows with a positive quantity, price and cost item (never the
    // panels' entry), then the cost rows of the costing.
    static std::vector<SummaryRow> BuildCostSummary(const Inputs& in, const std::set<int>& internal);
    // The detail list: casing rows ("01 ..."), panels ("01-A ..."), then the bill-of-materials
    // rows with a quantity, numbered from 02 by section, a new number at each change of section.
    static std::vector<DetailRow> BuildDetail(const Inputs& in);

    // Sum of the internal and of the external costs.
    static Currency InternalTotal(const std::vector<SummaryRow>& rows);
    static Currency ExternalTotal(const std::vector<SummaryRow>& rows);
};
