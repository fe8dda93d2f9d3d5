#pragma once
// Places the library blocks the sections put in a module of the production drawing, each by its
// placement (SectionBlockPlacement): the catalogue block is inserted at the module's origin and
// moved so that the edge its alignment names stands on its anchor, along the unit and across it:
// a share of the module's length and height past the module's origin, or of a block placed
// before it (its reference), plus the record's own offsets. Then it is mirrored about its own
// middle, scaled to its target size and moved up by its repeat step as the placement asks, and
// put on its layer. The block's place as it finally stands (its lower-left corner and size) is
// what a later block placed against it reads. The offsets count once: a block anchored across
// the unit stands its y above its anchor (not twice its y).
// Problems (a block the catalogue or the library lacks, a missing layer) go to the report;
// nothing is placed then. Borrows the drawing and the catalogue placer; UI thread only.
#include "production/CatalogueBlockPlacer.h"
#include "sections/core/SectionBlockRecord.h"

#include <QRectF>
#include <QSizeF>

#include <functional>

class LibraryBlockPlacer
{
public:
    using Report = std::function<void(const QString& message)>;

    LibraryBlockPlacer(CadDrawing& drawing, CatalogueBlockPlacer& placer, Report report);

    // `block` for a module whose outer start corner stands at `origin` and whose face is
    // `module` long and high; `reference` is the place of the block it is placed against (null
    // for none: a placement that asks for one is reported and left out). Null when nothing was
    // placed; `placed` then keeps its value.
    CadEntity* Insert(const SectionBlockRecord& block, QPointF origin, QSizeF module, const QRectF* reference,
                      QRectF& placed);

private:
    double Along(const SectionBlockRecord& block, double x0, double length, const QRectF* reference, double width) const;
    double Across(const SectionBlockRecord& block, double y0, double height, const QRectF* reference,
                  double blockHeight) const;
    void Problem(const QString& message) const;

    CadDrawing& m_drawing;
    CatalogueBlockPlacer& m_placer;
    Report m_report;
};
