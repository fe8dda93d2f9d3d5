/*
 * Turns the gathered measurements into block, line and profile calls on the writer, for a side
 * view and a plan. Draw runs the side view, the plan and the partitions in turn; each works its
 * positions out afresh from the same Values, so nothing passes between them. Both views take their
 * x from FanX, which keeps the fan block and its ring line aligned across them. Side-view heights
 * build up from SideBase: base profile, mount, then fan.
 */
#include "sections/fans/PlugFanDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/ProfileEntities.h"
#include "sections/core/SeriesConstants.h"

namespace {

double SideBase(const PlugFanDrawing::Values& v) { return v.casing.F + v.casing.k; }

} // namespace

// Both mounts stand on the base rails: the first one rail allowance, a profile and a corner in
// from the outlet offset, the second the installation length further on less its support.
std::pair<double, double> PlugFanDrawing::MountPositions(const Values& v)
{
    const double R = v.mountOffset;
    const double Q = v.supportWidth;
    const double from = v.outletOffset + v.start + kBaseRailDistance;
    double x1 = from + v.casing.P + kMountInset - R / 2.0 + v.casing.corner;
    double x2 = v.installLength - kMountInset - R + from - Q / 2.0;
    // Each reduction takes one outletOffset back. With an offset of 200, one reduction cancels the
    // 200 already in the starting point, and both together put the mounts 200 mm further towards
    // the start.
    const int reductions = (v.beforeLongPlenum ? 1 : 0) + (v.plenumBeside ? 1 : 0);
    x1 -= reductions * v.outletOffset;
    x2 -= reductions * v.outletOffset;
    return {x1, x2};
}

double PlugFanDrawing::FanX(const Values& v)
{
    double x = v.outletOffset + v.start + v.casing.P;
    // Only a mirrored, unstacked picture steps in by a second P; otherwise the step is the
    // clearance k, plus half a corner without an EC motor. With P 50, k 5, corner 50, offset 200
    // and start 0, a non-EC fan gets 250 + 30 = 280, then 230 if its section does not end the
    // module.
    if (v.mirrored && !v.stacked)
        x += v.casing.P;
    else
        x += v.ec ? v.casing.k : (2.0 * v.casing.k + v.casing.corner) / 2.0;
    if (!v.endsModule && (!v.mirrored || v.stacked))
        x -= v.casing.corner;
    if (v.plenumBeside)
        x -= v.outletOffset;
    return x;
}

double PlugFanDrawing::OnOwnFrameY(const DrawingCasing& casing, bool gr, double height)
{
    const double centred = casing.F + casing.k + (casing.innerHeight - SeriesConstants::FreeHeight(casing.serie)) / 2.0;
    return gr ? centred - height / 2.0 : centred;
}

double PlugFanDrawing::FanSideY(const Values& v)
{
    // This must stay the opposite of HasMounts: a fan placed on its own frame gets no mounts, and
    // the others stand on the stack that DrawSideView draws.
    if (v.gr || v.ec)
        return OnOwnFrameY(v.casing, v.gr, v.fanHeight);
    return SideBase(v) + v.profileHeight + v.mountHeight;
}

double PlugFanDrawing::FanPlanY(const Values& v)
{
    double y = v.casing.innerWidth / 2.0 + v.casing.P;
    const double d = (v.casing.supplyInnerWidth - v.fanWidth) / 2.0;
    // The shift grows as the side gap d shrinks. With a gap of 50 and P 50 the fan moves 70 - 50 +
    // 50 = 70 mm; from a gap of 70 on it stays centred.
    if (v.highBaseFrame && kHighFrameClearance > d)
        y += kHighFrameClearance - d + v.casing.P;
    // The left hand mirrors the finished y across the frame width, so the high-frame shift changes
    // side with it.
    return v.rightHand ? y : v.casing.frameWidth - y;
}

std::vector<double> PlugFanDrawing::WallCentres(int count, double length, double doublePanel)
{
    std::vector<double> centres;
    if (count < 1)
        return centres;
    const double pitch = length / count;
    // Two fans over 2000 mm with a double panel of 50 stand at 525 and 1525.
    for (int i = 0; i < count; ++i)
        centres.push_back(doublePanel / 2.0 + pitch / 2.0 + i * pitch);
    return centres;
}

std::vector<double> PlugFanDrawing::BlockYs(const DrawingCasing& casing, int rows, int columns, bool sideView,
                                            bool eachRow, double single)
{
    // In plan a wall's column centres replace the single y, so neither the hand nor the high-frame
    // shift moves them.
    if (!IsWallLayout(rows, columns) || (sideView && !eachRow))
        return {single};
    return sideView ? WallCentres(rows, casing.outerHeight, casing.T) : WallCentres(columns, casing.outerWidth, casing.T);
}

QString PlugFanDrawing::MountBlockName(int mountType, int height, int offset)
{
    // The two block families order their numbers differently: height 50 and offset 30 give
    // AMM_M_5030_L but AMM_G_3050_L.
    return mountType == kSpringMounts ? QStringLiteral("AMM_M_%1%2_L").arg(height).arg(offset)
                                      : QStringLiteral("AMM_G_%1%2_L").arg(offset).arg(height);
}

void PlugFanDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    DrawSideView(out, v);
    DrawPlan(out, v);
    DrawPartitions(out, v);
}

double PlugFanDrawing::PartitionX(const Values& v)
{
    double s = v.length + v.start - v.panelLength + v.casing.corner + v.casing.k;
    // This corner and the stacked one below add up, so a mirrored stacked section at a deck start
    // without offset loses two.
    if (v.startsLevel && v.outletOffset == 0)
        s -= v.casing.corner;
    if (v.mirrored) {
        if (v.stacked)
            s -= v.casing.corner;
        return v.startsLevel ? s + v.casing.k : s;
    }
    return v.endsLevel ? s + v.casing.k : s;
}

// The partitions in plan, each as wide as the panel profile inside its side wall: the first
// along the door's wall (the near one for the right hand), the second along the other.
void PlugFanDrawing::DrawPartitions(CadEntityWriter& out, const Values& v)
{
    if (v.panelLength <= 0.0)
        return;
    const double width = v.casing.P;
    const double nearWall = v.casing.P;
    const double farWall = v.casing.frameWidth - 2.0 * v.casing.P;
    ProfileEntities::DrawRoundedProfile(out, kPlanWall, PartitionX(v), v.rightHand ? nearWall : farWall, v.panelLength,
                                        width);
    // The second profile starts at the bare panel start, without the corner and clearance that
    // PartitionX adds.
    if (v.secondPartition)
        ProfileEntities::DrawRoundedProfile(out, kPlanWall, v.length + v.start - v.panelLength,
                                            v.rightHand ? farWall : nearWall, v.panelLength, width);
}

void PlugFanDrawing::DrawSideView(CadEntityWriter& out, const Values& v)
{
    const double base = SideBase(v);
    const auto [x1, x2] = MountPositions(v);
    if (HasMounts(v)) {
        const QString mount = MountBlockName(v.mountType, v.mountHeight, v.mountOffset);
        const double y = base + v.profileHeight;
        out.Block(kSideWall, mount, x1, y);
        out.Block(kSideWall, mount, x2, y);
        // Without drawn profiles the mounts still stand profileHeight above the base.
        if (!v.baseFrameCarriesProfiles) {
            const QString profile = BaseProfileName(v.profileHeight);
            const double shift = (v.supportWidth - v.mountOffset) / 2.0;
            out.Block(kSideWall, profile, x1 - shift, base);
            out.Block(kSideWall, profile, x2 - shift, base);
        }
    }
    const double x = FanX(v);
    if (!v.sideBlock.isEmpty()) {
        for (const double y : BlockYs(v.casing, v.rows, v.columns, true, v.ec || v.permanentMagnet, FanSideY(v)))
            out.Block(kSideWall, v.sideBlock, x, y);
    }
    // The ring line is drawn even when the fan has no block name.
    out.Line(kSideWall, x, base, x, v.sectionHeight - base);
}

void PlugFanDrawing::DrawPlan(CadEntityWriter& out, const Values& v)
{
    const double x = FanX(v);
    if (!v.planBlock.isEmpty()) {
        for (const double y : BlockYs(v.casing, v.rows, v.columns, false, v.ec || v.permanentMagnet, FanPlanY(v)))
            out.Block(kPlanWall, v.planBlock, x, y);
    }
    out.Line(kPlanWall, x, v.casing.P, x, v.casing.innerWidth + v.casing.P);
}
