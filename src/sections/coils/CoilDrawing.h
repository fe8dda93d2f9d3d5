#pragma once
// The coil itself in the production drawing of its module, for every coil kind: where the coil
// stands inside its section, its frame in the elevation (view 1) and in the plan (view 4) with
// the flanges at the frame's corners, the liquid connections (pipes, their bands and circles in
// the plan, the connection circles in the elevation, one pair per stacked coil), the "ELET" block
// of an electric heater, the closing lines towards the section before it, and the guide rails
// of a coil that has a partition at its outlet ("GUIDA_BATTERIA_FR<width>" under a cooling coil,
// "GUIDA_BATTERIA" with its bands under a heating coil). A prepared-only coil is drawn dashed and
// without connections. Reads the coil and its unit only; each call adds its entities to the
// module. UI thread only.
#include <QString>

class CBatteriaSect;
class CadEntityWriter;
class IUnitGeometry;

class CoilDrawing
{
public:
    static constexpr int kElevation = 1;         // view of the side wall
    static constexpr int kPlan = 4;              // view of the roof
    static constexpr double kElectricDepth = 150.0;   // mm an electric heater is drawn with
    static constexpr double kFrameGap = 1.5;     // mm between the coil and its closing line
    static constexpr double kTick = 12.0;        // mm of the tick at a flange's or closing line's end
    static inline const QString kElectricBlock = QStringLiteral("ELET");
    static inline const QString kHeatingRailBlock = QStringLiteral("GUIDA_BATTERIA");
    // The rail block under a cooling coil for the size class width `width` (40, 50 or 60 mm).
    static QString CoolingRailBlock(double width);

    CoilDrawing(const CBatteriaSect& coil, const IUnitGeometry& unit);

    // Adds the coil's entities and blocks for a section starting at `sectionStart` mm of its module.
    void Add(CadEntityWriter& out, double sectionStart) const;

    // mm from the section start to the coil's frame.
    double DrawX() const;
    // mm of the rail block's x offset: 73.5 for the first rail, else 18.5 for the second, else 55.
    static double RailBlockOffset(bool first, bool second);
    // mm from the casing to the cooling coil's rail: 46, 56 or 66 for unit sizes up to 12, 13 to
    // 16 and above.
    double RailInset() const;

private:
    // The frame of the coil in one view, its flanges, connections and closing lines.
    void DrawView(CadEntityWriter& out, double sectionStart, bool elevation) const;
    void DrawConnections(CadEntityWriter& out, double x1, double y1, double y2, bool elevation) const;
    void DrawFlanges(CadEntityWriter& out, double x1, double y1, double y2, bool elevation) const;
    void DrawClosingLines(CadEntityWriter& out, double x1, double y1, double y2, bool elevation) const;
    void DrawRails(CadEntityWriter& out, double sectionStart) const;
    double Depth() const;                  // mm along the air flow
    double ElevationY() const;             // y of the frame's base in the elevation, before the panel
    double PlanY() const;                  // the same in the plan
    double FinnedHeight() const;           // mm, the face height until rated
    double FinnedLength() const;           // mm, the face width until rated
    double FlangeLength(bool elevation, int corner) const;
    bool IsElectric() const;
    bool IsCooling() const;

    const CBatteriaSect& m_coil;
    const IUnitGeometry& m_unit;
};
