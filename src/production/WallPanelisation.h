#pragma once
// Covers one module wall with panels: every rectangle left between the wall's omega profiles
// and its edges becomes one panel (1.5 mm gap each side); panels too large for the panel code's
// size limits get dividing profiles, and open end walls of wide units get posts. Works on the
// records only; the unit's values come in PanelMaterials. Any thread (no shared state).
#include "production/ProductionCasing.h"
#include "production/infoPareteSezione.h"

struct PanelMaterials
{
    short matInterno = 0;
    short matEsterno = 0;
    short isolamento = 0;
    double spessoreLamInterno = 0.0;   // the unit's SPESPANEST: the construction letter
    double maxPanelSize = 0.0;         // either side of a panel, mm (0: no limit)
    double maxPanelSize2 = 0.0;        // a panel whose both sides exceed it, mm (0: no limit)
};

class WallPanelisation
{
public:
    WallPanelisation(const ProductionCasing& casing, const PanelMaterials& materials);

    // Removes the wall's panels and covers a W x H wall (mm) between its omega profiles.
    void PanelizeWall(infoPareteSezione& wall, double width, double height, double thicknessCode) const;
    // Appends a panel for an opening of w x h at (x, y) (replaces panel `replace` when >= 0,
    // keeping its bEmpty) and counts it on omega `omega` (-1 none); false when the opening is
    // smaller than the two edge gaps in either direction. `index` receives the panel's index.
    bool AddWallPanel(infoPareteSezione& wall, int omega, int replace, double w, double h, double x, double y,
                      double extraWidth, double thicknessCode, int& index) const;
    // Adds dividing profiles to the panels of a built wall that exceed the size limits; true
    // when the wall got dividers (it must be panelised again).
    bool SplitLargePanels(infoPareteSezione& wall) const;
    // Posts of an open end wall of inner width `innerWidth` over `innerHeight`: one up to
    // 2440 mm, two above, none below 1830 mm. True when posts were added.
    bool AddEndWallPosts(infoPareteSezione& wall, double innerWidth, double innerHeight) const;

    static constexpr double kPostMinWidth = 1830.0;
    static constexpr double kOnePostMaxWidth = 2440.0;

private:
    void PanelBesideVertical(infoPareteSezione& wall, int p, double width, double height, double thickness) const;
    void PanelBesideHorizontal(infoPareteSezione& wall, int p, double width, double height, double thickness) const;
    bool TooLarge(const svilPann& panel) const;
    void SplitPanel(infoPareteSezione& wall, const svilPann& panel) const;
    void AddDivider(infoPareteSezione& wall, bool horizontal, double x, double y, double length) const;

    ProductionCasing m_casing;
    PanelMaterials m_materials;
};
