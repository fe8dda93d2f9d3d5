#pragma once
// The texts the frame shows of the unit after every recalculation: the information bar items
// (size code, air flow, overall dimensions, customer; the weight and the Ecodesign result of the
// unit's last valid costing) and the entries of the toolbar's unit
// combo box ("<offer number>/<letters> - <reference>", or "TMP<n> - <reference>" for
// templates). Stateless.
#include <QString>
#include <vector>

class CInfoBarModel;
class COffer;

class UnitInfoTexts
{
public:
    struct ComboEntry
    {
        QString text;
        int idOfferRighe = -1;
    };

    // Writes the size, air-flow, dimensions, customer, weight and Ecodesign items; nothing while
    // the unit loads.
    static void Fill(const COffer& unit, CInfoBarModel& bar);
    static QString AirFlowText(const COffer& unit);
    static QString SizeText(const COffer& unit);
    static QString DimensionsText(const COffer& unit);
    // "<kg>kg" of a priced unit, whole kilograms; empty without a price.
    static QString WeightText(const COffer& unit);
    // One entry per unit of the offer, in list order; `selected` becomes the entry of the unit
    // being edited, -1 when none matches.
    static std::vector<ComboEntry> ComboEntries(const COffer& unit, int& selected);

private:
    static void FillEcodesign(const COffer& unit, CInfoBarModel& bar);
};
