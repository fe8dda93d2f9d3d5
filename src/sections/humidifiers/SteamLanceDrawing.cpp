#include "sections/humidifiers/SteamLanceDrawing.h"

#include "sections/core/CadEntityWriter.h"

#include <algorithm>

namespace {

constexpr int kHeadMark = 3;          // the head's axis mark
constexpr int kRunNumber = 4;         // dimension from the distributor's start to the head
constexpr int kHeightNumber = 2;      // dimension of a height or a length
const char* const kDimensionLayer = "QUOTEESECUTIVO";

} // namespace

std::vector<double> SteamLanceDrawing::LanceHeights(int count, double base, double height, double fixed)
{
    const int n = std::max(count, 1);
    const double single = fixed >= 0.0 ? base + fixed - kRise : base + height / 2.0 - kRise;
    std::vector<double> heights(static_cast<size_t>(n), single);
    if (n > 1) {
        heights[0] = base + height / 3.0 - kRise;
        heights[1] = base + 2.0 * height / 3.0 - kRise;
    }
    return heights;
}

void SteamLanceDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    for (const Lance& lance : v.lances)
        DrawLance(out, v, lance);
}

void SteamLanceDrawing::DrawLance(CadEntityWriter& out, const Values& v, const Lance& l)
{
    const int owner = out.GetSectionNo();
    const QString layer = QString::fromLatin1(kDimensionLayer);
    const auto box = [&](int wall, double x, double y1, double width, double y2) {
        out.SetSectionNo(-1);
        out.SetLayer(CadEntityWriter::kDefaultLayer);
        out.Rect(wall, x, y1, width, y2);
        out.SetSectionNo(owner);
    };
    const double half = kHeadSize / 2.0;
    box(kSideWall, l.x - half, l.y - half, kHeadSize, l.y + half);
    infoOggettiCad mark = out.Make(kSideWall, kHeadMark);
    mark.Coord1 = mark.Coord2 = l.x;
    mark.Coord3 = l.y;
    mark.Coord4 = l.y + kDiameter / 2.0;
    out.Add(mark);
    out.SetLayer(layer);
    out.DimensionAlong(kSideWall, v.start, l.x, l.y + kDiameter / 2.0 - kHeadOffset, -1.0, kRunNumber);
    out.Dimension(kSideWall, l.x, v.halfPanel, l.y, -1.0, kHeightNumber);
    const double flangeLow = v.nearSide ? -kFlangeDepth : v.flangeWall;
    box(kPlanWall, l.x - half, flangeLow, kHeadSize, flangeLow + kFlangeDepth);
    // On the far side the lance mirrors the near side's: from the far wall inwards.
    const double from = v.nearSide ? -kWallEntry : v.flangeWall + kWallEntry - l.length;
    box(kPlanWall, l.x - kDiameter / 2.0, from, kDiameter, from + l.length);
    out.SetLayer(layer);
    if (v.nearSide)
        out.Dimension(kPlanWall, l.x, 0.0, l.length - kWallEntry, -1.0, kHeightNumber);
    else
        out.Dimension(kPlanWall, l.x, v.flangeWall, v.flangeWall + kWallEntry - l.length, -1.0, kHeightNumber);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
}
