#pragma once
// Casing constants of a unit by its series (Serie 1 to 4) and panel-thickness code
// (SpessorePannelli 1 to 4), in mm, as the section geometry, module and damper rules read them.
namespace SeriesConstants {

// Frame-profile width of a panel: 40 (Serie 1 and 3), 50 (2), 60 (4), else 0.
int PanelProfileWidth(int serie);
// Series clearance: 15 (Serie 1), 20 (2 and 4), 5 (3), else 1500.
int Clearance(int serie);
// Corner size: 40 (Serie 3), 60 (4), else 30.
int CornerSize(int serie);
// Double panel thickness: 70, 100, 50, 120 for codes 1 to 4, else 60.
int DoublePanelThickness(int code);
// Panel thickness: 35, 50, 25, 60 for codes 1 to 4, else 30.
int PanelThickness(int code);

// Stands for the unit's own frame profile where a profile width is asked for.
inline constexpr double kUnitProfile = -1.0;
// The profile offset: how far the panels stand in from the module's outer face beside a frame
// profile `profile` mm wide (kUnitProfile: the series' own). A joint profile (36, and 40 on
// Serie 4) gives its own width; else, on a series other than 3 and 4, for a panel of type 0 to
// 3 (the faces' codes: the four side faces) on the inner side, half the double panel in whole
// mm less the clearance; else the series' profile width. Every figure that stands beside a
// frame profile (casing height, panel starts, drawn frames, cut lists) takes it from here.
double ProfileOffset(int serie, int panelThicknessCode, double profile, int panelType, bool inner);
// The side face's panel type.
inline constexpr int kSidePanelType = 1;
// The offset beside the unit's own profile on the inner side of a side face: where the frame,
// the panels and the components stand in from the casing's outer face, top and bottom.
double UnitProfileOffset(int serie, int panelThicknessCode);

// Free height kept at the top of the casing (above a drop separator, at a side opening's end):
// 30 (Serie 1), 40 (2 and 4), 10 (3), else 3000.
int FreeHeight(int serie);
// Room between two dampers side by side on the roof, and the height allowance of a damper
// opening at a two-level split: 80 (Serie 3), 120 (4), else 60.
int DamperGap(int serie);

} // namespace SeriesConstants
