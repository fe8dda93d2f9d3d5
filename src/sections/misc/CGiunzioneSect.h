#pragma once
// Junction section: where the unit's parts are joined. Its length is that of its profiles by
// the unit's series; its one price item is the junction price of the machine size
// ([PREZZI PLENUM]). Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CGiunzioneSect : public CBaseSectGrid
{
public:
    explicit CGiunzioneSect(ISectionUnit* unit);
    // A junction adds no weight of its own to the unit.
    double GetWeight() override { return 0.0; }
    // 72 mm in series 2, 80 mm in series 4, else two panel profiles; -1 while not loaded.
    double GetLength() const override;
    // The price of the machine size's junction; the invalid price when the price list has none.
    void BuildPriceItems() override;

    // A junction divides no panels and never asks for another junction behind it.
    int PanelDivisionAnswer(int) const override { return 0; }
    bool CheckNextSectionLimit(double, int, int) const override { return false; }

    // The junction length of `serie`, mm.
    static double LengthOfSerie(int serie);
};
