#pragma once
// The extra price items of a section: its directly priced accessories, its bought sheet-metal
// parts, the door fittings (microswitch, handles, hinges) and its formula-priced accessories,
// in that order, and the same items as rows of a data-sheet grid. The accessories are visited
// in IDAccessorio order, so that items and rows always pair up. UI thread only.
#include <QStringList>
#include <vector>

class CBaseSect;
class SheetGrid;

class AccessoryPriceItems
{
public:
    static void Build(CBaseSect& section);
    static void WriteRows(const CBaseSect& section, SheetGrid& grid);

private:
    // The price codes of the items and where the door and microswitch items stand (-1 none).
    struct CodeList
    {
        QStringList codes;
        int doorItem = -1;
        int microswitchItem = -1;
    };
    struct BoughtPart
    {
        size_t index;              // in the section's sheet-metal parts
        bool conditionFailed;      // its condition has no usable value: priced invalid
    };

    // `accessories`: the section's accessory keys in ascending order, sorted once per pricing.
    static void CollectAccessoryCodes(CBaseSect& section, const QList<int>& accessories, CodeList& list);
    static std::vector<BoughtPart> CollectBoughtParts(CBaseSect& section, QStringList& codes);
    static void ApplyBoughtParts(CBaseSect& section, const std::vector<BoughtPart>& bought, int firstItem);
    static void AddFormulaItems(CBaseSect& section, const QList<int>& accessories);
    static void SetFittingQuantities(CBaseSect& section, const CodeList& list, bool handles, bool hinges);
    static void PricePanelParts(CBaseSect& section);
};
