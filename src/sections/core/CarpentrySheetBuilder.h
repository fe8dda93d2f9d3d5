#pragma once
// Prices the sheet-metal parts of a section and adds its carpentry rows to the bill of
// materials: one row per material and thickness ("CARPENTERIA LAM ZN    15/10"), one per
// component part, all marked "LAMDB". UI thread only (it evaluates material formulas).
#include "platform/Currency.h"

#include <QString>

class CBaseSect;

class CarpentrySheetBuilder
{
public:
    // The total of the priced parts; the invalid price (noted on the section) when the section
    // has no unit, a material formula fails, a sheet has no price or a component row has no
    // whole piece.
    static Currency Build(CBaseSect& section, int defaultMaterial);
    // The suffix of a material code in the row text ("ZN", "AL", ...; empty when unknown).
    static QString MaterialSuffix(int material);
    // "CARPENTERIA LAM %s    %2d/10" with the suffix and the thickness in tenths of a mm.
    static QString MaterialRowText(int material, double thickness);
    // Density of a material code (kg/dm³): aluminium 2.7, material 8 8.53, steels 7.85.
    static double Density(int material);
};
