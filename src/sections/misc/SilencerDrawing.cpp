#include "sections/misc/SilencerDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/infoOggettiCad.h"

double SilencerDrawing::PanelThickness(int code)
{
    switch (code) {
    case 1: return 35.0;
    case 2: return 50.0;
    case 3: return 25.0;
    case 4: return 60.0;
    default: return 30.0;
    }
}

double SilencerDrawing::PackStart(const Values& v)
{
    return v.start + v.panel + (v.afterPlenum ? 0.0 : kInlet);
}

void SilencerDrawing::Hatched(CadEntityWriter& out, int wall, double x, double y, double width, double y2)
{
    infoOggettiCad e = out.Make(wall, kHatchedRectangle);
    e.Coord1 = x;
    e.Coord3 = y;
    e.Coord2 = width;
    e.Coord4 = y2;
    e.Valore1 = kHatch;
    out.Add(e);
}

void SilencerDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    const SilencerBaffles& b = v.baffles;
    const double x0 = PackStart(v);
    const double L = v.baffleLength;
    const double T = v.panel;
    if (L <= 0.0)
        return;
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.NewObject();
    // side view: the pack from the floor panel up
    Hatched(out, kSideWall, x0, T, L, T + b.height);
    out.SetLayer(QString::fromLatin1(kDimensionLayer));
    out.DimensionAlong(kSideWall, x0, x0 + L, b.height / 2.0 + T - kDimensionDrop, -1.0, kDimensionStyle);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    // plan: the side gaps, then the baffles across the width
    const double far = v.outerWidth + T;
    out.NewObject();
    out.Rect(kPlanWall, x0, T, L, T + b.sideGap);
    out.Rect(kPlanWall, x0, far - b.sideGap, L, far);
    for (int i = 0; i < b.count; ++i) {
        const double y = T + b.sideGap + i * (b.thickness + b.passage);
        Hatched(out, kPlanWall, x0, y, L, y + b.thickness);
    }
    if (!v.moduleStart)
        out.Line(kPlanWall, v.start, T, v.start, far);
    if (!v.moduleEnd)
        out.Line(kPlanWall, v.start + v.length, T, v.start + v.length, far);
}
