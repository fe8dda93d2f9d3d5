#pragma once
// The casing constants the panelisation works with, by the unit's series (1 to 4) and panel
// thickness code, mm. A series outside 1 to 4 has no casing: Make answers none, so that no
// module, panel or price is ever built from placeholder values. A plain value; any thread.
#include "sections/core/SeriesConstants.h"

#include <optional>

class COffer;

struct ProductionCasing
{
    static constexpr double kPanelEdgeGap = 1.5;          // each side of a panel, both directions
    static constexpr double kTechCompartmentProfile = 25.0;
    static constexpr int kTechCompartmentThickness = 3;   // 25 mm panels

    int serie = 0;
    int thicknessCode = 0;
    double profileWidth = 0.0;      // full frame profile: 40 (series 1, 3), 50 (2), 60 (4)
    double jointWidth = 0.0;        // joint profile: 36 (2), 40 (4), else 0
    double clearance = 0.0;         // 15 (1), 20 (2, 4), 5 (3)
    double corner = 0.0;            // 30, 40 (3), 60 (4)
    double doublePanel = 0.0;       // twice the panel thickness: 70, 100, 50, 120 (codes 1-4), else 60
    double heightAllowance = 0.0;   // 30 (1), 40 (2, 4), 10 (3): wall height over the module height

    static constexpr double kUnitProfile = SeriesConstants::kUnitProfile;

    // The unit's profile offset (SeriesConstants::ProfileOffset) beside a frame profile
    // `profile` mm wide. Panel types are numbered as the faces (ModuleFace): a viewed face
    // passes its own; the roof's and floor's panels drawn edge-on are of type 1, the walls'
    // drawn edge-on of type 4.
    double ProfileOffset(double profile, int panelType, bool inner) const;
    // The series' profile's inner offset on a side face: the frame of a side or front view
    // spans the module height less twice it and twice the clearance, and so do the frame's
    // height pieces in the cut list, in the module's weight and in the component list.
    double FrameOffset() const;
    // The offsets of the roof's and floor's panels (type 1, inner side) and of the walls'
    // panels (type 4) beside the profile `profile`.
    double ProfileOffsetOf(double profile) const;
    double WallProfileOffsetOf(double profile) const;

    static std::optional<ProductionCasing> Make(int serie, int thicknessCode);
    static std::optional<ProductionCasing> Of(const COffer& unit);
};
