#pragma once
// The extra price items of a section: its directly priced accessories, its bought sheet-metal
// parts, the door fittings (microswitch, handles, hinges) and its formula-priced accessories,
// in that order, and the same items as rows of a data-sheet grid. The accessories are visited
// in IDAccessorio order, so that items and rows always pair up. UI thread only.
class CBaseSect;
class SheetGrid;

class AccessoryPriceItems
{
public:
    static void Build(CBaseSect& section);
    static void WriteRows(const CBaseSect& section, SheetGrid& grid);
};
