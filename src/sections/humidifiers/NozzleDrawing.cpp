#include "sections/humidifiers/NozzleDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/SectionBlockRecord.h"

namespace {
constexpr double kCollectorLip = 16.8;   // mm, where the collector's run meets the near ramp
} // namespace

int NozzleDrawing::Pitch(const Values& v)
{
    return v.nozzlesPerRamp > 0 ? static_cast<int>(v.fieldHeight / v.nozzlesPerRamp) : 0;
}

double NozzleDrawing::NozzleHeight(const Values& v, int k)
{
    const int p = Pitch(v);
    return v.fieldBase + p / 2 + k * p;
}

void NozzleDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    if (v.nozzlesPerRamp < 1 || v.ramps < 1)
        return;
    DrawRow(out, v, v.firstRow, false);
    if (v.twoRows) {
        DrawRow(out, v, v.secondRow, true);
        DrawCollector(out, v);
    }
    if (v.pump)
        DrawPump(out, v);
}

void NozzleDrawing::DrawRow(CadEntityWriter& out, const Values& v, double x, bool second)
{
    // A nozzle stands centred on its height; the second row sprays towards the first.
    const auto nozzle = [&](int wall, double y) {
        SectionBlockRecord block{kNozzleBlock, wall, x, y};
        block.inPlace = second;
        block.placement.alignY = SectionBlockPlacement::kMiddle;
        block.placement.mirror = second;
        out.Block(block);
    };
    for (int k = 0; k < v.nozzlesPerRamp; ++k)
        nozzle(kSideWall, NozzleHeight(v, k));
    const double width = second ? -kRampWidth : kRampWidth;
    out.Rect(kSideWall, x, NozzleHeight(v, v.nozzlesPerRamp - 1) + kRampEndGap, width, NozzleHeight(v, 0) - kRampEndGap);
    for (int j = 1; j <= v.ramps; ++j)
        nozzle(kPlanWall, v.rampStart + v.rampShare / 2.0 + (j - 1) * v.rampShare);
}

void NozzleDrawing::DrawCollector(CadEntityWriter& out, const Values& v)
{
    const double w = v.rampStart;
    const double run = v.firstRow - v.secondRow + kRampWidth;   // from the second row's pipe to the first row
    if (v.connectionsOnFirstSide) {
        out.Rect(kPlanWall, v.secondRow, w + kCollectorWidth, -kRampWidth, v.collectorFar);
        out.Rect(kPlanWall, v.secondRow - kRampWidth, w + kCollectorLip, run, w + kCollectorWidth);
    } else {
        out.Rect(kPlanWall, v.secondRow, v.collectorFar, -kRampWidth, w + kCollectorWidth);
        out.Rect(kPlanWall, v.secondRow - kRampWidth, v.collectorFar + kRampWidth, run, v.collectorFar);
    }
}

void NozzleDrawing::DrawPump(CadEntityWriter& out, const Values& v)
{
    out.Block(kSideWall, kPumpBlock, v.pumpX, v.pumpSideY);
    SectionBlockRecord plan{kPumpBlock, kPlanWall, v.pumpX, v.pumpPlanY};
    plan.placement.alignY = SectionBlockPlacement::kMiddle;   // centred on its axis across the unit
    out.Block(plan);
}
