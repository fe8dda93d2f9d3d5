#pragma once
// Draws one module of the production drawing seen from one of its six faces: the viewed face
// in place (its corner blocks, frame profiles, omega profiles, panels, the sections' fins on it)
// and the four faces around it edge-on (their panels as strips of the panel thickness, their
// omega profiles as the unit's omega block "OM<profile><thickness>", their joints as lines)
// with the chain of their panel dimensions, and the base-frame section under the side and
// front views. Writes into the drawing only; problems (a missing block or layer) go to the
// report. Borrows the drawing, the builder and the block placer; UI thread only.
#include "production/CatalogueBlockPlacer.h"
#include "production/LibraryBlockPlacer.h"
#include "production/ModuleFace.h"
#include "production/ParametricPanel.h"
#include "production/ProductionCasing.h"
#include "production/infoPannelliSezione.h"
#include "sections/core/DrawnExtent.h"
#include "sections/core/SectionBlockRecord.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class GraphicGroups;
class ProductionDrawingBuilder;

// Where the viewed face of a module stands on the sheet.
struct FaceFrame
{
    double x0 = 0.0;       // outer edge of the start profile
    double y = 0.0;        // the row's y
    double length = 0.0;   // between the profiles: the end profile starts at x0 + p1 + length
    double span = 0.0;     // across the row, between the clearances
    double p1 = 0.0;       // start and end profile widths
    double p2 = 0.0;
    // The module drawn the other way (the upper row of a stacked unit): every x along the row
    // of its panels, omega profiles and panel chains turned about this axis
    // (SectionMirroring::RunsMirrored, ModuleAxis).
    std::optional<double> mirrorAxis;
    double viewY = 0.0;    // the base of its wall view on the sheet (the view's x starts at 0)
};

// How much further out the panel chains above and below a face stand: beyond the sections'
// drawings that reach past the module there (and, in the plan views, beside the technical
// compartment), mm.
struct ChainClearance
{
    double above = 0.0;
    double below = 0.0;
};

// Where the panel chain of a face drawn edge-on stands: the y given to its dimensions, as a
// distance out from the viewed face's edge, and their placement code
// (ProductionDrawingBuilder::kChainBelow or kChainAbove).
struct ChainPlace
{
    double distance = 0.0;
    int code = 0;
};

struct ModuleFaceUnit
{
    int panelThicknessCode = 0;   // the unit's SpessorePannelli
    double baseFrameHeight = 0.0; // mm; 0 without a base frame
    int baseFrameKind = 0;        // the unit's Basamento: 2 and 3 are folded sheet
    // The leading number of the unit's model text (before its first "-"); 0 when it has none.
    // A model up to 350 has a base frame with folded short ends in the side and plan views.
    int modelNumber = 0;
    // Options PANNELLIPAR: outside the front views the panels around the viewed face are the
    // parametric panel symbols (ParametricPanel), which also carry the frame: no frame lines and
    // no joint lines there.
    bool parametricPanels = false;
    // How far below the base frame the bottom face's chain stands, mm: more when the sheet is
    // rendered for print (ProductionSheet::GetBottomDimensionOffset).
    double bottomDimensionOffset = 0.0;
    // The height of the supply part's modules on the lower row, mm: a taller module keeps its
    // roof chain close above it.
    double supplyHeight = 0.0;
    // The unit's roof code (Costruzione): with code 20 the roof's panel chain across the roof
    // profiles stands half the double panel less 5 mm higher in the side views.
    int roofCode = 0;
    // What the parametric panels' places read of the unit: stacked, its inner height and width
    // (the supply part's) and its length, mm.
    bool stacked = false;
    double innerHeight = 0.0;
    double innerWidth = 0.0;
    double length = 0.0;
};

// A place of a panel chain along the edge, in the wall's own axis: a profile that crosses the
// edge, or the chain's start or end; a plain joint's link has its line moved (JointShift).
struct ChainBreak
{
    double at = 0.0;
    bool joint = false;
};

// A profile that runs along the edge of a roof or floor seen from the side: the chain links
// the place the chain has reached before it to its start (plus the clearance).
struct AlongLink
{
    double start = 0.0;
    bool joint = false;
};

class ModuleFaceDrawer
{
public:
    using Report = std::function<void(const QString& message)>;

    // The panel chains run along the rows only: the roof's above and the floor's below a side
    // view, the left side's above and the right side's below a plan view. The end walls of the
    // side and plan views and the walls around a front view are seen cut and carry none.
    // A chain above gives its points this far out and has its line one placement offset further
    // (kChainAbove); a chain below has its line this far out and its extension lines reaching
    // one placement offset back towards the face (kChainBelow), mm:
    // - plan views: the left side's points at the wall (beyond the sections' reach), the right
    //   side's line one chain offset below it;
    // - side views: the roof's points the roof chain offset above the module's top (beyond the
    //   sections' reach and one spacing); only the near offset above a module standing on
    //   another, or one taller than the supply part, when no section reaches above it (and
    //   higher by the roof code, RoofRaise); the floor's line the floor panels' offset beside
    //   the module's start profile (ProductionCasing::ProfileOffsetOf), the clearance and the
    //   floor gap below the module's bottom, and the base frame and the bottom dimension offset
    //   below a lower module.
    static constexpr double kChainOffset = 300.0;
    static constexpr double kRoofChainOffset = 350.0;
    static constexpr double kRoofChainNear = 25.0;
    static constexpr double kFloorChainGap = 50.0;
    // The profile kinds (TIPOPROFILO) the panel chains read: kind 2 (the door reinforcements,
    // the technical compartment's posts) is neither drawn edge-on nor linked; across the roof
    // and the floor of a side view a profile of kind 3 or more has no link (kind 12 has one)
    // and a joint of such a kind is drawn as its omega block, a kind 7 stands 25 mm towards
    // the sheet's left and a kind 9 on the floor seen from the right side 15 mm lower.
    static constexpr int kUnlinkedKind = 2;
    static constexpr int kFirstBlockKind = 3;
    static constexpr int kFirstFarKind = 1;   // across the roof or floor, drawn wherever across it
    static constexpr int kLinkedBlockKind = 12;
    static constexpr int kShiftedKind = 7;
    static constexpr int kLoweredKind = 9;
    static constexpr double kKindShift = 25.0;
    static constexpr double kKindDrop = 15.0;
    static constexpr int kRaisedRoofCode = 20;
    static constexpr double kRaisedRoofInset = 5.0;

    ModuleFaceDrawer(CadDrawing& drawing, ProductionDrawingBuilder& builder, CatalogueBlockPlacer& placer,
                     const ProductionCasing& casing, ModuleFaceUnit unit, Report report);

    // The panels of the viewed face carry the tags of their place (PanelPlaceEdit), so that a
    // panel picked in the drawing is known; an empty place is drawn dashed.
    void DrawViewedFace(const infoPannelliSezione& module, int moduleIndex, int face, const FaceFrame& frame);
    // The library blocks the sections placed in view `face` (the fan, its mounts and base
    // profiles, filter cells), for the module whose outer start corner stands at `origin`, each
    // by its placement (LibraryBlockPlacer) and tagged with its section ("IDSECTION"); a block
    // that is not in place stands against the front of the section's element its row code names
    // (SectionBlockRecord). A block the library lacks, or whose element or reference is missing,
    // is reported and left out. Returns the rectangle each section's blocks cover.
    // A block of a graphic group goes to `groups`.
    std::map<int, DrawnExtent> DrawSectionBlocks(const infoPannelliSezione& module, int face, QPointF origin,
                                                 GraphicGroups& groups);
    void DrawNeighbours(const infoPannelliSezione& module, int viewFace, const FaceFrame& frame,
                        ChainClearance clearance = {});
    // The base frame's section under the module, top at the frame's y (side and front views).
    void DrawBaseFrame(const FaceFrame& frame, int face);
    // The base frame seen from below on the floor face: its outline and rails, and its active
    // reinforcements, tagged with their module (and reinforcement index) so that a span or a
    // bar picked in the drawing is known (ReinforcementEdit).
    void DrawBaseFramePlan(const infoPannelliSezione& module, int moduleIndex, const FaceFrame& frame);

    // "OM<profile width><panel thickness>": 40, 50, 40, 60 by series 1 to 4 (else 0); 35, 50,
    // 25, 60 mm by panel-thickness code 1 to 4 (else 30).
    static QString OmegaBlockName(int serie, int thicknessCode);
    // The corner blocks of the start and the end corners of `face`.
    static std::pair<QString, QString> CornerBlockNames(const ProductionCasing& casing, int face, double p1, double p2);
    // Half the double panel less the clearance in the faces 0 to 3 of series 1 and 2, else the
    // profile width (the start profile in the plan faces): the frame's corner offset.
    static double CornerOffset(const ProductionCasing& casing, int face, double p1);
    // The y the panel chain of the face at `edge` is given: its points above the viewed face,
    // its line below it; none where that face carries no chain.
    std::optional<double> ChainY(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge,
                                 const FaceFrame& f, ChainClearance clearance) const;
    static double OuterEnd(const FaceFrame& f) { return f.x0 + f.p1 + f.length + f.p2; }
    double Top(const FaceFrame& f, int face) const;

private:
    const QRectF* ReferenceOf(SectionBlockRecord& block, size_t index, const std::vector<std::optional<QRectF>>& placed,
                              const std::vector<QRectF>& elements) const;
    void DrawCorners(int face, const FaceFrame& f);
    void DrawProfiles(int face, const FaceFrame& f);
    void DrawPanels(const infoPareteSezione& wall, int moduleIndex, QPointF origin, const FaceFrame& frame);
    void DrawEmptyEndWall(int wall, int moduleIndex, int face, QPointF origin, const FaceFrame& frame);
    void DrawOmegas(const infoPareteSezione& wall, int moduleIndex, QPointF origin, const FaceFrame& frame);
    void DrawFins(const infoPannelliSezione& module, int face, QPointF origin);
    // Where the chain of the neighbour at `edge` stands (kChainOffset and the rest above); none
    // where the face carries no chain.
    std::optional<ChainPlace> ChainOf(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge,
                                      ChainClearance clearance) const;
    double RoofChainDistance(const infoPannelliSezione& module, double reach) const;
    // How much higher the roof's chain across its profiles stands for the unit's roof code.
    double RoofRaise() const;
    // How much further out (away from the module) a plain joint's line across the roof or the
    // floor of a side view stands: the roof's raise of its code on the roof; on the floor one
    // floor profile offset back towards the module.
    double JointLineLift(const infoPannelliSezione& module, ModuleFace::Edge edge) const;
    // How much further out than the chain a link ending at a plain joint stands: the floor's
    // profile offset below the floor of a side view, the walls' above the left side of a plan
    // view, else 0.
    double JointShift(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge) const;
    // `at` turns (along the edge, away from the face) into the sheet.
    void DrawChain(ChainPlace chain, double jointShift, const FaceFrame& f, std::vector<ChainBreak> breaks,
                   const std::vector<std::pair<double, double>>& removed,
                   const std::function<QPointF(double, double)>& at);
    void DrawAlongLinks(ChainPlace chain, double jointShift, const FaceFrame& f, std::vector<ChainBreak> breaks,
                        const std::vector<AlongLink>& links, const std::function<QPointF(double, double)>& at);
    void AddChainLink(ChainPlace chain, QPointF from, QPointF to);
    void DrawNeighbour(const infoPannelliSezione& module, int viewFace, ModuleFace::Neighbour n, const FaceFrame& f,
                       ChainClearance clearance);
    // One piece of a panel seen edge-on as the parametric symbol filling `place` (on the sheet),
    // `along` beyond the start of its panel row.
    void DrawParametricPanel(const infoPannelliSezione& module, int viewFace, ModuleFace::Edge edge, const FaceFrame& f,
                             const QRectF& place, double along);
    CadEntity* AddOnLayer(const char* layer, std::unique_ptr<CadEntity> entity);
    CadEntity* InsertBlock(const QString& name, QPointF at, double rotation, const char* layer);

    CadDrawing& m_drawing;
    ProductionDrawingBuilder& m_builder;
    CatalogueBlockPlacer& m_placer;
    ProductionCasing m_casing;
    ModuleFaceUnit m_unit;
    Report m_report;
    ParametricPanel m_parametricPanels;
    LibraryBlockPlacer m_blocks;
};
