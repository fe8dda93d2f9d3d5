#pragma once
// A panel of the production drawing drawn as the template's parametric panel symbol instead of
// lines (the profile option Options PANNELLIPAR): the symbol "PAN", or "PAN50" for a double panel
// thickness above 70 mm (50 mm panels), is the panel's cross-section; its parameter "LEN" is the
// panel's length along the wall. The symbol keeps its parameters in the reference's property
// "$SYMBOLPARAMETER" (rows of name and value, "LEN" first at the symbol's own length); when its
// length is set the symbol is drawn to it: stretched along its length, its thickness kept.
// Placed turned like the face it lies on, filling the panel's place. On the layer "PANNELLIP".
// Borrows the drawing and the placer; UI thread only.
#include "production/CatalogueBlockPlacer.h"

#include <QPointF>
#include <QString>

class CadProperties;

class ParametricPanel
{
public:
    static constexpr const char* kLayer = "PANNELLIP";
    static constexpr const char* kParameters = "$SYMBOLPARAMETER";
    static constexpr const char* kLength = "LEN";

    static QString SymbolName(double doublePanelThickness);
    // Writes `length` ("%.1f mm") into every row named "LEN" of every symbol parameter table of
    // `properties` (a property whose name contains "$SYMBOLPARAMETER"); other rows and tables
    // without such a row keep their values.
    static void SetSymbolLength(CadProperties& properties, double length);
    // The length a reference's parameter table gives; 0 without one.
    static double SymbolLength(const CadProperties& properties);

    ParametricPanel(CadDrawing& drawing, CatalogueBlockPlacer& placer, double doublePanelThickness);

    // The symbol of a panel `length` long (its absolute value), turned by `rotation` radians
    // (0 along x, a quarter turn either way along y), with the lower-left corner of its extents
    // on `corner`. Nothing for a length of 0; null with the message given when the symbol
    // cannot be placed.
    CadEntity* Insert(QPointF corner, double length, double rotation);

private:
    CadDrawing& m_drawing;
    CatalogueBlockPlacer& m_placer;
    QString m_symbol;
};
