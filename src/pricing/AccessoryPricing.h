#pragma once
// Prices of the casing items a section carries for its unit's size: drop eliminators and flow
// straighteners of item types 1 to 17, each from the separator price grid of its material list
// (type 1, 6, 13, 14, 17: list 10; 5: list 11; 15: list 13; others list 3) and the discount of
// its type. The sections reach it through their unit values (SectionUnitValues::accessoryPrice).
// Reads the read-only catalogue and price sessions. UI thread.
#include "offer/COfferteRigheRowAccessor.h"
#include "platform/Currency.h"

#include <QString>

class CDatabases;

class AccessoryPricing
{
public:
    AccessoryPricing(CDatabases& databases, const COfferteRigheRowAccessor& row) : m_databases(databases), m_row(row) {}

    // The item of `type` (0: none, price 0) with `size` (the bends of a drop eliminator), sized by
    // the separator row `separatorRow` (1 to 5) of the unit size; its size text goes into
    // `text`. The invalid price when the grid has no row for it.
    Currency Price(int type, int size, int separatorRow, QString& text) const;

    // The material list of the separator price grid for item `type`.
    static int ListCode(int type);
    // The price factor of item `type`: 1 less the discount of each [SCONTI] column of its type.
    static double DiscountFactor(int type);

private:
    CDatabases& m_databases;
    const COfferteRigheRowAccessor& m_row;
};
