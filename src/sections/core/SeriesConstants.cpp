/*
 * Looks up casing measures by series or thickness code and derives the profile offset from them.
 * The functions hold no state, and an unknown code gets the default branch's figure instead of an
 * error.
 */
#include "sections/core/SeriesConstants.h"

namespace SeriesConstants {

int PanelProfileWidth(int serie)
{
    switch (serie) {
    case 1: case 3: return 40;
    case 2: return 50;
    case 4: return 60;
    default: return 0;
    }
}

int Clearance(int serie)
{
    switch (serie) {
    case 1: return 15;
    case 2: case 4: return 20;
    case 3: return 5;
    default: return 1500;
    }
}

int CornerSize(int serie)
{
    switch (serie) {
    case 3: return 40;
    case 4: return 60;
    default: return 30;
    }
}

int DoublePanelThickness(int code)
{
    switch (code) {
    case 1: return 70;
    case 2: return 100;
    case 3: return 50;
    case 4: return 120;
    default: return 60;
    }
}

int PanelThickness(int code)
{
    switch (code) {
    case 1: return 35;
    case 2: return 50;
    case 3: return 25;
    case 4: return 60;
    default: return 30;
    }
}

double ProfileOffset(int serie, int panelThicknessCode, double profile, int panelType, bool inner)
{
    constexpr double kJointProfile = 36.0;
    constexpr double kSerie4Joint = 40.0;
    constexpr int kLastHalfPanelType = 3;
    // The comparison is exact, so a width of 36.5 is no joint profile and goes on to the rules
    // below.
    if (profile == kJointProfile || (serie == 4 && profile == kSerie4Joint))
        return profile;
    const bool halfPanel = panelType >= 0 && panelType <= kLastHalfPanelType;
    // Whole-number arithmetic: Serie 1 with thickness code 1 gives 70 / 2 - 15 = 20, Serie 2 with
    // code 2 gives 100 / 2 - 20 = 30.
    if (serie != 3 && serie != 4 && halfPanel && inner)
        return DoublePanelThickness(panelThicknessCode) / 2 - Clearance(serie);
    return PanelProfileWidth(serie);
}

double UnitProfileOffset(int serie, int panelThicknessCode)
{
    // kUnitProfile is negative and so matches no joint width; Serie 3 and 4 therefore give their
    // profile width, 40 and 60.
    return ProfileOffset(serie, panelThicknessCode, kUnitProfile, kSidePanelType, true);
}

int FreeHeight(int serie)
{
    switch (serie) {
    case 1: return 30;
    case 2: case 4: return 40;
    case 3: return 10;
    default: return 3000;
    }
}

int DamperGap(int serie) { return serie == 3 ? 80 : serie == 4 ? 120 : 60; }

} // namespace SeriesConstants
