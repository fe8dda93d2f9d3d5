#pragma once
// Places named blocks of the block libraries in a production drawing: the catalogue table
// FILEDWG names, for every block, the library file (in the drawing folder) and the layer of
// its references. A catalogue block is placed with the lower-left corner of its extents on the
// requested point; an omega block is aligned by one of six modes and, beside an ordinary wall
// panel, gets its panel drawn by the caller's panel routine. Problems go to the report (a
// message box or the diagnostic log, as the caller decides); nothing is placed then.
// Borrows the drawing and the library cache; UI thread only.
#include "data/DrawingFileRow.h"
#include "platform/cad/CadBlockLibrary.h"
#include "platform/cad/CadDrawing.h"

#include <QString>

#include <functional>

struct CatalogueBlockRequest
{
    QString name;
    double x = 0.0;
    double y = 0.0;          // without the drawing's y shift
    QPointF scale{1.0, 1.0};
    double rotation = 0.0;   // radians
};

// The wall panel an omega borders, and how its panel is drawn beside it.
struct OmegaPanel
{
    double width = 0.0;      // the panel's `x`
    bool empty = false;
    int door = 0;            // 0 = no door
    double halfThickness = 0.0;   // half the unit's panel thickness, used in modes 1 and 5
    double clearance = 0.0;       // the view clearance of the unit's series
    std::function<void(double x, double y, double rotation, double length, int mode)> drawPanel;
};

class CatalogueBlockPlacer
{
public:
    using FindBlockFile = std::function<const DrawingFileRow*(const QString& name)>;
    using Report = std::function<void(const QString& message)>;

    CatalogueBlockPlacer(CadDrawing& drawing, CadBlockLibrary& libraries, FindBlockFile findBlockFile,
                         QString drawingFolder, int yShift, Report report);

    CadEntity* InsertCatalogueBlock(const CatalogueBlockRequest& request);
    CadEntity* InsertOmegaBlock(const CatalogueBlockRequest& request, int mode, const OmegaPanel* panel);
    // The library file of a FILEDWG row inside the drawing folder; empty when the name would
    // lead out of it.
    QString LibraryPath(const QString& fileName) const;

private:
    CadEntity* Place(const CatalogueBlockRequest& request, const DrawingFileRow& row);
    void ReportProblems(const QStringList& problems) const;

    CadDrawing& m_drawing;
    CadBlockLibrary& m_libraries;
    FindBlockFile m_findBlockFile;
    QString m_folder;
    int m_yShift;
    Report m_report;
};
