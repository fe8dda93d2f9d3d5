#pragma once
// Shows in a humidifier view's title what a choice in its accessory grid means: once the grid
// has stored the choice and made its coupled choices, the section composes its message (lamps
// refused on a large size, the pack's slow face, its pump and base frame) and the title shows
// it, highlighted; a choice without a message clears the former one. A choice that changes what
// the fans overcome (the separator, the pack's depth) tells the fan views of the section's part.
// UI thread only.
class CBaseView;
class CUmidificatore;
class IOvuDocument;

class HumidifierAccessoryMessages
{
public:
    // From now on every choice in `grid` of `section` (borrowed; it must outlive the grid)
    // sets the section's message, which the grid's title then shows.
    static void Connect(CBaseView& grid, CUmidificatore& section, IOvuDocument* doc);
};
