#pragma once
// The labour of a section: the minutes of its labour-time rows and chosen accessories, and the
// labour of its sheet-metal component parts from the catalogue's component times, at the
// labour price of the price list. UI thread only (it evaluates catalogue formulas).
#include <optional>

class CBaseSect;

class SectionLabour
{
public:
    // Labour hours of the labour-time rows and accessories; 0 for a section that is not valid;
    // empty when a formula has no usable value.
    static std::optional<double> SumAccessoryTotals(CBaseSect& section);
    // Sheet-metal labour in hours at the labour price (its cost divided by that price); with
    // `record`, the labour rows are kept and the matching bill-of-materials rows gain their
    // labour. Empty when the price list has no positive labour price or a formula fails.
    static std::optional<double> SheetMetalLabour(CBaseSect& section, bool record);
};
