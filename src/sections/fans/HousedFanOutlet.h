#pragma once
// The outlet of a housed fan in the production drawing of its module. A top or bottom outlet
// (motor positions 149, 150 and 619) gets the vertical flexible joint rising to the roof with its
// duct in the side views, and a second joint above it when the section has the second outlet
// band (accessory 56 at 157). Any other outlet gets the flexible joint at the end of the fan's run,
// as high as the outlet in the side view (wall 1) and as wide as it in plan (wall 4), each with a
// second joint one joint and one profile further along with the second band. At the end of its
// deck the fan's outlet mouth is outlined in the front view (wall 2), unless it opens through the
// roof or the floor (149, 150). Coordinates are mm from the module's outer start corner. Keeps
// nothing; UI thread only.
#include "sections/fans/HousedFanDrawing.h"

class CadEntityWriter;

class HousedFanOutlet
{
public:
    static constexpr int kFrontWall = 2;
    // The outline's mouth as it stands in the front view: x of its first side, its top.
    static double MouthAcross(const HousedFanDrawing::Values& v);
    static double MouthTop(const HousedFanDrawing::Values& v);
    // Where the flexible joint of a horizontal outlet ends along the unit: the end of the fan's run.
    static double BandEnd(const HousedFanDrawing::Values& v);

    static void Draw(CadEntityWriter& out, const HousedFanDrawing::Values& v);
    // The outline of the mouth in the front view, at the end of its deck only.
    static void DrawFrontOutline(CadEntityWriter& out, const HousedFanDrawing::Values& v);

private:
    // How high the mouth's top stands above the base line: on the supports, the profile and the
    // mounts, by the housing (its outlet height with the motor at the end, 176). The housing of
    // 619, turned like that of a top outlet, has its mouth at its top too: never below the floor.
    static double MouthRise(const HousedFanDrawing::Values& v);
    static void DrawBands(CadEntityWriter& out, const HousedFanDrawing::Values& v);
    static void DrawVerticalJoints(CadEntityWriter& out, const HousedFanDrawing::Values& v);
};
