#pragma once
// Opens a unit's production data for production mode: the unit is panelised afresh, the panels
// stored with it (edited in an earlier session) replace the computed ones when they still fit
// its modules, and the panel list and texts follow; from then on a save stores the modules'
// panels. UI thread only.
#include <QString>

class COffer;

class ProductionSession
{
public:
    // False with `error` when the unit cannot be panelised. True with a non-empty `warning` when
    // the stored panels no longer fit the unit's modules (the computed ones are kept).
    static bool Open(COffer& unit, QString& error, QString& warning);
};
