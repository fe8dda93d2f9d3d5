#pragma once
// The production drawing of a unit, made from the drawing template: the unit seen from one of
// the six module faces (0 inlet front, 1 right side, 2 outlet front, 3 left side, 4 top,
// 5 bottom), or the sheet of all faces one above the other. Every module shown stands where
// the panelisation placed it (each row from x 0, so that the return row of a stacked unit
// lines up at the junction; the technical compartment only in the plan views, beside the
// unit; the front views show the module at the viewed end of each row): the viewed face with
// its corner blocks, frame, omega profiles, panels and fins, the four faces around it edge-on
// with their panel chains (not on the sheet of all faces), the base-frame section, the module
// chain (module length, then its sections), the sections' own drawing entities of that face
// offset to the module, the section labels and base lines of the side views and the unit's
// overall dimensions. Around the drawing the smallest title block that holds it at 1:20 is
// placed (landscape or portrait as the drawing), and its title area is filled with the unit's
// values and its table blocks (TitleAreaLayout::UnitBlocks; only the frame's own texts with
// the offer's dimensions).
// The unit must be panelised (EnsurePanelised). Problems that leave the sheet usable
// (a missing block or layer) are collected in Problems(); the sheet is still made.
// Borrows the unit and only reads it; UI thread only (texts, font metrics).
#include "platform/cad/CadBlockTexts.h"
#include "production/BaseLineLayout.h"
#include "production/CatalogueBlockPlacer.h"
#include "production/DeckOffsets.h"
#include "production/ProductionDrawingBuilder.h"
#include "production/ModuleFaceDrawer.h"
#include "production/ProductionCasing.h"
#include "production/infoPannelliSezione.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CBaseSect;
class COffer;
class CadDrawing;

struct ProductionSheetSources
{
    QString cadFolder;                                   // the drawing template and the block libraries
    CatalogueBlockPlacer::FindBlockFile findBlockFile;   // the FILEDWG row of a block
    QString moduleText;                                  // the word before a module's number ("Modulo")
    // The value codes of a title-area block: the unit's for a null section, else the section's.
    std::function<CadBlockTextValues(const CBaseSect* section)> blockValues;
    bool printRendering = false;                         // drawn for the printed offer
    int viewFace = 1;                                    // 0 to 5, or ProductionSheet::kAllFaces
    bool titleBlock = true;                              // the title block around the drawing
    bool plan = false;                                   // a side face with the unit's plan (top face) above it
    bool techCompartmentOnly = false;                    // only the technical compartment's module (when the unit has one)
    double dimensionTextHeight = 0.0;                    // mm of the dimension texts; 0 by the unit's rule
    bool baseFramePlan = false;                          // the floor face shows the base frame with its reinforcements
    double tableScale = 0.0;                             // scale of the title area's table blocks; 0 none
    bool parametricPanels = false;                       // Options PANNELLIPAR (ModuleFaceUnit)
    QStringList hiddenLayers;                            // switched off by the user before the chains are placed
    int allowanceMode = 0;                               // 1: the plan keeps room for a steam distributor
};

class ProductionSheet
{
public:
    static constexpr const char* kTemplateFile = "template.dxf";
    static constexpr int kSideViewFace = 1;              // "Laterale DX"
    static constexpr int kAllFaces = -1;                 // the sheet of every face
    static constexpr double kViewSpacing = 300.0;        // mm between the views of the sheet of all faces
    static constexpr double kSheetScale = 20.0;          // drawing mm per paper mm
    static constexpr double kDimensionSpacing = 120.0;   // mm between dimension lines

    ProductionSheet(const COffer& unit, ProductionSheetSources sources);

    // Panelises a unit that is not panelised yet, and gives a costing's modules their drawing
    // records; false with the panelisation's own message.
    static bool EnsurePanelised(COffer& unit, QString& error);
    // The sheet; null with `error` when the unit is not panelised or has no casing, or the
    // template cannot be read.
    std::unique_ptr<CadDrawing> Build(QString& error);
    const QStringList& Problems() const { return m_problems; }

    // The distance of the first dimension line below the unit in the side views, mm.
    static double GetBottomDimensionOffset(bool printRendering) { return printRendering ? 300.0 : 200.0; }
    // "Modulo 2 " in the side views (1 and 3) for module index 1; empty in the other views.
    static QString GetModuleDimensionPrefix(const QString& moduleText, int moduleIndex, int viewFace);
    // The dimension text height: 70, 63 below 8 sections, 58 below 5, plus 10 above 4000 mm of
    // unit length and 10 more above 7000 mm.
    static double DimensionTextHeight(int sectionCount, double unitLength);
    // The title block of a drawing `width` x `height` mm: the smallest paper n (A4 = 4 up to
    // A0 = 0) that holds it at 1:20 with the title strip below (63 mm) or beside it (170 mm),
    // A0 when none does. With the offer's dimensions (`offerDimensions`) the block is n, and
    // "CartiglioVA<n>" when the drawing is not wider than high; otherwise the production
    // dimensions need two paper sizes more: "CartiglioOA<n - 2>", never below A0.
    // `sideStrip` tells which strip the drawing leaves free.
    static QString TitleBlockName(double width, double height, bool offerDimensions, bool* sideStrip = nullptr);
    // The scale (drawing mm per paper mm) at which title block `index` (A`index`, landscape
    // or upright) holds a drawing `width` x `height` mm with its title strip below or beside
    // it: 20 when it holds it at 1:20, else the first of 25, 30, 40, 50, 75, 100, 150, 200
    // and 500 that does. `sideStrip` tells which strip the drawing leaves free at that scale.
    static int FrameScale(double width, double height, int index, bool landscapeFrame, bool* sideStrip = nullptr);
    // How many spacings the module chains move towards the unit by the state of the panel
    // dimensions' layer "QUOTEPANNELLI": 2 when the drawing has none, 1 when it is switched
    // off, 0 when it is shown.
    static int PanelDimensionShift(const CadDrawing& drawing);

private:
    struct Pass;   // the tools of one drawing: builder, block placer, face drawer

    void DrawFace(Pass& pass, int face, double sheetY, bool neighbours);
    ProductionDrawingContext Context(int face);
    double BaseFrameHeight() const;
    double SupplyHeight() const;
    ModuleFaceUnit FaceUnit() const;
    double ViewGap() const;
    double WidestModule() const;
    double UpperRowOffset() const;
    // The sum of the sections' largest reaches beyond their modules' side walls above and below
    // in the plan views, the technical compartment above the lower row on connection side 0
    // counting as a reach above, mm (0 when nothing reaches past its module).
    double PlanReach(const ModuleFaceDrawer& faces) const;
    double CompartmentRoom(double p) const;
    // ModulePlacement::CrossOffset of `module` in this unit.
    double CrossOffset(const infoPannelliSezione& module) const;
    std::vector<int> ModulesShown(int face) const;
    bool StandsAtSameEnd(const infoPannelliSezione& target, const infoPannelliSezione& other, bool atStart) const;
    bool ModuleFrameOf(const infoPannelliSezione& module, int face, double sheetY, FaceFrame& frame) const;
    // A module drawn on the face: where its frame stands and how far its sections reach.
    struct DrawnModule
    {
        int index = 0;
        FaceFrame frame;
        ChainClearance reach;
    };
    std::optional<DrawnModule> DrawModule(Pass& pass, int index, int face, double sheetY);
    void ShareRowReach(std::vector<DrawnModule>& drawn) const;
    void DrawChains(Pass& pass, const DrawnModule& drawn, int face, bool neighbours);
    void MirrorSections(const infoPannelliSezione& module, int face, const FaceFrame& frame, int first);
    // The x a module of the return part turns about (its sections, and in a stacked unit its
    // panels, omega profiles and panel chains).
    double ModuleAxis(const FaceFrame& frame) const;
    bool IsLowerModule(const infoPannelliSezione& module, int face) const;
    static ChainClearance ReachOf(const infoPannelliSezione& module, int face, const FaceFrame& frame,
                                  const ModuleFaceDrawer& faces, const std::map<int, DrawnExtent>& blocks);
    void CompartmentClearance(const infoPannelliSezione& module, const FaceFrame& frame,
                              ChainClearance& clearance) const;
    // The y of the panel chains' dimension lines above and below a module's viewed face.
    struct PanelChainLines
    {
        std::optional<double> above;
        std::optional<double> below;
    };
    static PanelChainLines PanelChainLinesOf(const ModuleFaceDrawer& faces, const infoPannelliSezione& module,
                                             int face, const FaceFrame& frame, ChainClearance clearance);
    void DrawDimensionChain(ProductionDrawingBuilder& builder, const infoPannelliSezione& module, int index, int face,
                            const FaceFrame& frame, const PanelChainLines& panelChains);
    void DrawSectionLabels(ProductionDrawingBuilder& builder, int face, double sheetY, int first);
    void DrawBaseLines(int face, double sheetY);
    void DrawBaseLine(const BaseLineSegment& segment, double sheetY);
    // Half the double panel of the module's own panel code (the unit's without one), mm.
    double HalfPanel(const infoPannelliSezione& module) const;
    void DrawUnitDimensions(ProductionDrawingBuilder& builder, int face, double sheetY,
                            const std::vector<DrawnModule>& drawn);
    void DrawUpperPartChains(ProductionDrawingBuilder& builder, int face, const std::vector<DrawnModule>& drawn);
    // The junction section's link on the upper part's line: its length and the profiles either side.
    bool DrawJunctionChain(ProductionDrawingBuilder& builder, double y, const std::vector<DrawnModule>& drawn);
    // 300 mm more room on the plan from above for a steam humidifier's distributor: with the
    // allowance mode 1, on face 4, when the unit's first steam humidifier has a producer with
    // its distributor (accessory 78 at 306); else 0.
    double GetSteamDistributorAllowance(int face) const;
    double FaceHeight(int face) const;
    void StackAbove(int first, double& top);
    void PlaceTitleBlock(CatalogueBlockPlacer& placer);
    int FillTitleArea(CatalogueBlockPlacer& placer, int frameId);
    void StateFrameScale(int groupId, int scale);
    CadBlockTextValues BlockValues(const CBaseSect* section) const;
    void AddOnLayer(const char* layer, std::unique_ptr<CadEntity> entity);
    void Problem(const QString& message);

    const COffer& m_unit;
    ProductionSheetSources m_sources;
    CadDrawing* m_drawing = nullptr;   // the sheet being built
    const std::vector<infoPannelliSezione>* m_modules = nullptr;   // the unit's, while the sheet is built
    ProductionCasing m_casing;         // of the unit, while the sheet is built
    double m_baseFrameHeight = 0.0;
    std::pair<double, double> m_rowStarts;   // where the lower and the upper row start (ModulePlacement::LineOrigins)
    DeckOffsets m_deck;                // the decks' runs, worked out before the faces and kept for the sheet
    double m_planReach = 0.0;          // PlanReach of the sheet being built
    double m_lowestChainY = 0.0;       // the lowest module chain's line of the face being drawn
    double m_highestChainY = 0.0;      // the highest line of the upper row's module chains
    int m_panelShift = 0;              // PanelDimensionShift of the sheet being built
    QStringList m_problems;
};
