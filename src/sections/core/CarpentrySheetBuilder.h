#pragma once
// Prices the sheet-metal parts of a section and adds its carpentry rows to the bill of
// materials: one row per material and thickness ("CARPENTERIA LAM ZN    15/10"), one per
// component part, all marked "LAMDB". UI thread only (it evaluates material formulas).
#include "platform/Currency.h"
#include "sections/core/SheetMetalFigures.h"
#include "sections/core/SheetMetalRow.h"

#include <QString>
#include <optional>
#include <vector>

class CBaseSect;
struct CQuotaLamiera;

class CarpentrySheetBuilder
{
public:
    // The total of the priced parts; the invalid price (noted on the section) when the section
    // has no unit, a material formula fails, a sheet has no price or a component row has no
    // whole piece.
    static Currency Build(CBaseSect& section, int defaultMaterial);
    // The figures of the section's sheet-metal parts that have pieces, as the last Build priced
    // them (a part whose material formula fails has material 0), then the working times of the
    // parts by cost centre.
    static SheetMetalFigures Figures(const CBaseSect& section);
    // The cost-detail rows of `figures`: for a part its name and size, then "N°… - mq … Mat:…
    // Thick …mm …kg SFR.… molt …(sheet+part€)", or for a part bought as an article "€ … - Qty …
    // PRICECOD:… … kg"; for a working time "CC <cost centre>", "… min"; a heading alone.
    static std::vector<SheetMetalRow> Rows(const SheetMetalFigures& figures);
    // The suffix of a material code in the row text ("ZN", "AL", ...; empty when unknown).
    static QString MaterialSuffix(int material);
    // "CARPENTERIA LAM %s    %2d/10" with the suffix and the thickness in tenths of a mm.
    static QString MaterialRowText(int material, double thickness);
    // Density of a material code (kg/dm³): aluminium 2.7, material 8 8.53, steels 7.85.
    static double Density(int material);

private:
    static SheetMetalRow PartRow(const SheetMetalFigures::Part& part);
    // One carpentry row being built: a material and thickness, or one component part.
    struct CarpentryRow
    {
        Currency price;
        QString um;
        QString component;     // part code of a component row; empty for a material row
        double thickness = 0.0;
        double quantity = 0.0; // kg for a material row, pieces for a component row
        int material = 0;
        int textId = 0;
        int subgroup = 0;
    };

    // The material code of a part (its formula; -1 and -2 the unit's two materials, -1 first
    // `defaultMaterial` when set) and its thickness, mm; empty when the formula fails.
    static std::optional<int> PartMaterial(const CBaseSect& section, const CQuotaLamiera& part, int defaultMaterial);
    static double PartThickness(const CQuotaLamiera& part, int material);
    // Prices one part (stored on it) and gives its row; empty when it cannot be priced (noted).
    static std::optional<CarpentryRow> PricePart(CBaseSect& section, CQuotaLamiera& part, int defaultMaterial);
    // Adds a sheet to the row of its material and thickness; a component part gets its own row.
    static void Merge(std::vector<CarpentryRow>& rows, const CarpentryRow& row, bool ownRow);
    // Appends the bill-of-materials row; false when a component row has no whole piece.
    static bool WriteRow(CBaseSect& section, const CarpentryRow& row);
};
