#include "sections/core/ProfileEntities.h"

#include "sections/core/CadEntityWriter.h"

#include <QtMath>

#include <algorithm>

namespace {
constexpr int kSideWall = 1;
constexpr int kRoof = 4;
constexpr double kTubeWidth = 30.0;    // mm, a lamp's tube
constexpr double kCap = 10.0;          // mm, the lamp's end caps
constexpr double kHolder = 15.0;       // mm, half the holder's side in plan
constexpr double kTextHeight = 100.0;  // mm
constexpr double kTextOffset = 150.0;  // mm beside the first lamp
constexpr double kBallast = 300.0;     // mm, the lamps' ballast box in the side view
constexpr double kHalfTurn = 2.0 * ProfileEntities::kQuarterTurn;
} // namespace

void ProfileEntities::DrawProfileShape(CadEntityWriter& out, int wall, double x, double y, bool vertical, bool panel,
                                       double size)
{
    out.Rect(wall, x, y, size, y + size);
    if (!panel)
        return;
    if (vertical)
        out.Line(wall, x + size / 2.0, y, x + size / 2.0, y + size);
    else
        out.Line(wall, x, y + size / 2.0, x + size, y + size / 2.0);
}

void ProfileEntities::DrawRoundedProfile(CadEntityWriter& out, int wall, double x, double y, double width, double height)
{
    const double r = std::min({kCornerRadius, width / 2.0, height / 2.0});
    const auto arc = [&](double cx, double cy, double start) {
        infoOggettiCad e = out.Make(wall, kArc);
        e.Coord1 = cx;
        e.Coord3 = cy;
        e.Coord2 = cx + r;
        e.Coord4 = cy;
        e.Valore2 = qRadiansToDegrees(start);   // the drawing reads the arc's angles in degrees
        e.Valore3 = qRadiansToDegrees(start + kQuarterTurn);
        out.Add(e);
    };
    out.Line(wall, x + r, y, x + width - r, y);
    out.Line(wall, x + width, y + r, x + width, y + height - r);
    out.Line(wall, x + width - r, y + height, x + r, y + height);
    out.Line(wall, x, y + height - r, x, y + r);
    arc(x + width - r, y + r, -kQuarterTurn);
    arc(x + width - r, y + height - r, 0.0);
    arc(x + r, y + height - r, kQuarterTurn);
    arc(x + r, y + r, kHalfTurn);
}

void ProfileEntities::DrawGermicidalLamps(CadEntityWriter& out, const GermicidalLamp& lamps, double x, double base,
                                          double innerWidth, double innerHeight)
{
    if (lamps.count < 1 || lamps.size1 <= 0.0)
        return;
    out.NewObject();
    const double length = lamps.size1;
    const double y0 = base + (innerHeight - length) / 2.0;
    const double tubeX = x - kTubeWidth / 2.0;
    out.Rect(kSideWall, tubeX, y0, kTubeWidth, y0 + length);
    out.Rect(kSideWall, tubeX, y0 - kCap, kTubeWidth, y0);
    out.Rect(kSideWall, tubeX, y0 + length, kTubeWidth, y0 + length + kCap);
    out.Rect(kSideWall, tubeX - kBallast / 2.0 + kTubeWidth / 2.0, y0 + length + kCap, kBallast, y0 + length + kCap + kTubeWidth);
    const double pitch = innerWidth / (lamps.count + 1);
    for (int i = 1; i <= lamps.count; ++i) {
        const double y = base + pitch * i;
        out.Rect(kRoof, x - kHolder, y - kHolder, 2.0 * kHolder, y + kHolder);
    }
    infoOggettiCad text = out.Make(kSideWall, kText);
    text.Testo1 = QStringLiteral("LAMPG H%1").arg(length, 0, 'f', 0);
    text.Coord1 = x + kTextOffset;
    text.Coord4 = y0 + length / 2.0;
    text.Coord2 = kTextHeight;
    out.Add(text);
}
