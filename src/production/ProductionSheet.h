#pragma once
// The production sheet of a unit: a drawing made from the drawing template with the side view
// (view face 1) of every module of the unit's panelisation, lower and upper rows as the
// panelisation placed them (module lengths plus twice the panel profile width per gap), each
// row from x 0, so that the return row of a stacked unit lines up at the junction: the
// module frame, the panels and omega profiles of its side wall, the module dimension chain
// (module length, then its sections) below the unit, and every drawing entity its sections put
// into the module's `cadObjects`, offset to the module's position (x from the outer edge of its
// start profile, y from its row). Around the drawing the
// smallest title block that holds it is placed, and its title area is filled with the unit's
// values, one table block per section ("SEZ<kind>") and the construction table.
// The unit must be panelised (EnsurePanelised). Problems that leave the sheet usable
// (a missing block or layer) are collected in Problems(); the sheet is still made.
// Borrows the unit and only reads it; UI thread only (texts, font metrics).
#include "platform/cad/CadBlockTexts.h"
#include "production/CatalogueBlockPlacer.h"
#include "production/ProductionCasing.h"
#include "production/infoPannelliSezione.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CBaseSect;
class COffer;
class CadDrawing;
class ProductionDrawingBuilder;

struct ProductionSheetSources
{
    QString cadFolder;                                   // the drawing template and the block libraries
    CatalogueBlockPlacer::FindBlockFile findBlockFile;   // the FILEDWG row of a block
    QString moduleText;                                  // the word before a module's number ("Modulo")
    // The value codes of a title-area block: the unit's for a null section, else the section's.
    std::function<CadBlockTextValues(const CBaseSect* section)> blockValues;
    bool printRendering = false;                         // drawn for the printed offer
};

class ProductionSheet
{
public:
    static constexpr const char* kTemplateFile = "template.dxf";
    static constexpr int kSideViewFace = 1;              // "Laterale DX"
    static constexpr double kDimensionSpacing = 120.0;   // mm between dimension lines
    static constexpr double kFrameMargin = 400.0;        // mm between the drawing and the title block's frame

    ProductionSheet(const COffer& unit, ProductionSheetSources sources);

    // Panelises a unit that is not panelised yet; false with the panelisation's own message.
    static bool EnsurePanelised(COffer& unit, QString& error);
    // The sheet; null with `error` when the unit is not panelised or has no casing, or the
    // template cannot be read.
    std::unique_ptr<CadDrawing> Build(QString& error);
    const QStringList& Problems() const { return m_problems; }

    // The start x of the lower and the upper row of modules: the smallest start of a module of
    // each row (0 for a row without modules).
    static std::pair<double, double> ComputeStartPositions(const std::vector<infoPannelliSezione>& modules);
    // The distance of the first dimension line below the unit in the side views, mm.
    static double GetBottomDimensionOffset(bool printRendering) { return printRendering ? 300.0 : 200.0; }
    // "Modulo 2 " in the side views (1 and 3) for module index 1; empty in the other views.
    static QString GetModuleDimensionPrefix(const QString& moduleText, int moduleIndex, int viewFace);
    // The dimension text height: 70, 63 below 8 sections, 58 below 5, plus 10 above 4000 mm of
    // unit length and 10 more above 7000 mm.
    static double DimensionTextHeight(int sectionCount, double unitLength);

private:
    void DrawModule(ProductionDrawingBuilder& builder, const infoPannelliSezione& module, int index);
    void DrawFrame(double x0, double y, double length, double span, double p1, double p2);
    void DrawPanels(const infoPareteSezione& wall, double x, double y);
    void DrawOmegas(ProductionDrawingBuilder& builder, const infoPareteSezione& wall, double x, double y);
    void DrawDimensionChain(ProductionDrawingBuilder& builder, const infoPannelliSezione& module, int index,
                            double x0, double y, double p1, double p2);
    void PlaceTitleBlock(CatalogueBlockPlacer& placer);
    CadBlockTextValues BlockValues(const CBaseSect* section) const;
    void AddOnLayer(const char* layer, std::unique_ptr<CadEntity> entity);
    void Problem(const QString& message);

    const COffer& m_unit;
    ProductionSheetSources m_sources;
    CadDrawing* m_drawing = nullptr;   // the sheet being built
    ProductionCasing m_casing;         // of the unit, while the sheet is built
    std::pair<double, double> m_rowStarts;   // the panelisation's start of the lower and upper row
    QStringList m_problems;
};
