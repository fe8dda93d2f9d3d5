#pragma once
// The plug fan's casing rules that follow from its installation length and impeller: its plug
// length Lp (the length its door panel is cut to), the bulkhead opening the impeller looks
// through, and the panel length the section's door and panel divisions take. Stateless; all
// lengths in mm.

class PlugFanRules
{
public:
    // Lp: the installation length in whole centimetres plus 12 cm (11 cm for 580 to 589 mm).
    static double PlugLength(int installationLength);
    // The bulkhead opening by impeller diameter; 0 for a size the table does not hold.
    static double BulkheadOpening(int diameter);

    // The section's place in its module and deck, which the panel lengths read.
    struct Place
    {
        double length = 0.0;        // L, the section's length
        double corner = 0.0;        // c, the unit's corner size
        double plugLength = 0.0;    // Lp
        bool plug = false;
        bool upperDeck = false;
        bool startsModule = false;
        bool endsModule = false;
        bool outletOffset = true;   // the fan keeps its outlet offset (half the impeller)
    };
    // The door panel length the catalogue formulas read (LENPORTA).
    static double DoorPanelLength(const Place& place);
    // The panel length of the section's panel divisions; a door longer than the fan leaves room
    // for from its start (L, less c where a section follows in the module) takes that room less
    // the profile at the fan's start.
    static double DivisionPanelLength(const Place& place);

private:
    // 610 - c, or the whole section when that would leave less than 150 mm beside it.
    static double StandardDoorPanel(const Place& place);
};
