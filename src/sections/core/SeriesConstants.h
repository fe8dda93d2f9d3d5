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

// Free height kept at the top of the casing (above a drop separator, at a side opening's end):
// 30 (Serie 1), 40 (2 and 4), 10 (3), else 3000.
int FreeHeight(int serie);
// Room between two dampers side by side on the roof, and the height allowance of a damper
// opening at a two-level split: 80 (Serie 3), 120 (4), else 60.
int DamperGap(int serie);

} // namespace SeriesConstants
