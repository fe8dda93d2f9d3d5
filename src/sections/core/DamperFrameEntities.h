#pragma once
// The production-drawing entities of a damper: in an end face of a section (its frame in the
// side walls with fins and corner brackets, its plan on the roof with shaft and axis, the
// damper and its opening in the end wall), in a side wall (DrawDamperPanels) or in the roof or
// floor (DrawDamperAxes). Outlines, frames, shafts and corners go on "SERRANDE", axes on
// "ASSI"; a damper behind the panels is drawn dashed. Each routine numbers one drawing object.
// With `drawOpenings` the routines also draw the panel openings around the dampers (the
// PANNELLIPAR option 0); otherwise the parametric panels leave them. A damper whose record
// lacks the offsets of its place is logged and left out whole. Works for the
// section that draws (the caller) on a damper of itself or of one of its parts; keeps nothing.
// UI thread only.
#include "sections/core/DrawingCasing.h"

#include <QString>

class CBaseSect;
class CadEntityWriter;
class IUnitGeometry;

class DamperFrameEntities
{
public:
    static constexpr int kNoHeight = -1;
    static inline const QString kDamperLayer = QStringLiteral("SERRANDE");
    static inline const QString kAxisLayer = QStringLiteral("ASSI");

    DamperFrameEntities(CBaseSect& caller, const IUnitGeometry& unit, CadEntityWriter& out, bool drawOpenings);

    // The damper of `damperSect` in an end face, its frame starting at `x`; `flag` is the
    // caller's end rule (an end-face damper of the split side).
    void DrawDamperFrame(CBaseSect& damperSect, bool flag, double x) const;
    // The damper of `damperSect` in the side wall of `side` (0 or 1) at `x`.
    void DrawDamperPanels(CBaseSect& damperSect, bool hidden, int side, double x) const;
    // The damper of `damperSect` in the roof (`wall` 4) or floor (5) at `x`, at `height` mm
    // (kNoHeight: the module's height reference).
    void DrawDamperAxes(CBaseSect& damperSect, bool flag, int wall, double x, double height) const;

private:
    static bool HasOffsets(const CBaseSect& damperSect);
    bool IsFrameExcluded(const CBaseSect& damperSect) const;
    double FrameX(const CBaseSect& damperSect, bool flag, double x, bool& endMarker) const;
    double HeightReference() const;
    void FrameOnSides(CBaseSect& damperSect, double x, double yFrom, double yTo) const;
    void FrameOpenings(const CBaseSect& damperSect, double yFrom, double yTo, bool endMarker) const;
    void FrameCorners(double x, double yFrom, double yTo) const;
    void FramePlan(const CBaseSect& damperSect, double x) const;
    void FrameEndWall(const CBaseSect& damperSect, bool flag, double yFrom) const;
    void AxesEndWalls(const CBaseSect& damperSect, bool flag, double R, double c) const;
    void AxesRoof(const CBaseSect& damperSect, bool flag, int wall, double X, double B) const;
    void LineOnSides(double x1, double y1, double x2, double y2) const;
    void LineOnEnds(double x1, double y1, double x2, double y2) const;

    CBaseSect& m_caller;
    const IUnitGeometry& m_unit;
    CadEntityWriter& m_out;
    bool m_bDrawOpenings;
    int m_nPosition;
    DrawingCasing m_c;
};
