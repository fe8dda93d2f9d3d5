#pragma once
// Sums the price of a section: its extra and own price items (each price × quantity), then
// the labour of its sheet-metal parts at the labour price. Any item that cannot be priced
// makes the whole price the invalid mark (-1, -1); the reason is kept on the section. Pricing
// is headless: it never shows a window, so it may run in a job. UI thread data only.
#include "platform/Currency.h"

class CBaseSect;

class SectionPriceCalculator
{
public:
    // Builds the items and sums them, whatever the validity of the section (CBaseSect::CalcPrice
    // checks that first).
    static Currency Price(CBaseSect& section);
};
