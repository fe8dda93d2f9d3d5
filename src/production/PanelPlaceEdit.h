#pragma once
// Takes a panel out of its place in a module wall, or puts one back at an empty place, as the
// engineer picks it in the production drawing: the unit's panel list and texts follow, and the
// layout its next save stores is the edited one. A place given by indexes outside the unit's
// modules, walls or panels, or already in the state asked for, changes nothing and says why.
// UI thread only.
#include <QString>

class COffer;

namespace PanelPlaceEdit {

// The drawing's tags of a panel place: its module (index in the unit's module list), its
// wall (1 to 6) and its index among the wall's panels.
inline constexpr const char* kModuleTag = "MODULO";
inline constexpr const char* kWallTag = "PARETE";
inline constexpr const char* kPanelTag = "PANNELLO";
// The tag of an omega profile drawn on the viewed wall: its index in the wall's list (with the
// module and wall tags above).
inline constexpr const char* kOmegaTag = "OMEGA";
// The panel index of an end wall built without panels, as a whole: the inlet and the outlet end.
inline constexpr int kInletEndWall = -2;
inline constexpr int kOutletEndWall = -3;

// `empty` true takes the panel out, false puts it back. False with `error` when nothing changed.
bool SetPlaceEmpty(COffer& unit, int module, int wall, int panel, bool empty, QString& error);
// The door kind of the panel cycles: plain, door, removable door, plain again; on a side wall
// the section under the panel takes the door (its size, start, side and kind), as the panel
// dialog gives it, so that it is stored and reopened with the unit. An empty place has no
// panel to make a door of: false with `error`, as for a place outside the unit.
bool CycleDoor(COffer& unit, int module, int wall, int panel, QString& error);
// End wall `wall` (1 or 3) of module `module`, built without panels, gets its panels: the
// wall counts as built and is panelised between its profiles. False with `error` for a wall
// that is no end wall or has its panels already.
bool AddEndWallPanels(COffer& unit, int module, int wall, QString& error);

} // namespace PanelPlaceEdit
