/*
 * Places a belt-driven fan, its motor, mounts and supports in a module and writes them as blocks
 * and dimensions through the CadEntityWriter. The position methods compute from Values alone: FanX
 * and MotorX build on MotorStart and MountPositions, and the drawing steps reuse these results so
 * that the parts stay aligned. The frame decides the layout. With highBaseFrame, fan and motor
 * both start from the first mount's x and are set apart across the unit; otherwise they follow
 * each other along it.
 */
#include "sections/fans/HousedFanDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/infoOggettiCad.h"
#include "sections/fans/FanWallChain.h"
#include "sections/fans/PlugFanDrawing.h"

namespace {

constexpr double kMountAllowance = 5.0;    // mm between the support's end and the first mount
constexpr double kRailInset = 25.0;        // mm the slide rails stand back from the motor start
constexpr double kRailGap = 20.0;          // mm between the housing and a motor beside it
constexpr double kTopOutletBase = 80.0;    // mm of base allowance with the outlet up or down
constexpr double kUpsideDown = -3.1415926535897;
constexpr int kPlainDimension = 12;

} // namespace

double HousedFanDrawing::MotorStart(const Values& v)
{
    // With a stand-by fan the motor position is ignored here and the fixed start applies.
    if (v.arrangement != 0)
        return kOpenStart;
    const double SB = v.railBase;
    switch (v.motorPosition) {
    case kMotorBesideOutlet:
    // Counted back from the end of the run. With lengthToNext 2000, railAllowance 130, housingA
    // 700 and railBase 500 the rails start at 670; the housing then runs from 1170 to 1870 and
    // leaves the 130 free.
    case kMotorAtEndOutlet: return v.lengthToNext - (v.railAllowance + v.housingA + SB);
    case kTopOutlet:
    case kBottomOutlet: return v.lengthToNext - (v.housingB + Clearance(v) + SB);
    case kTopOutletAtStart: return Clearance(v);
    default: return kOpenStart;
    }
}

// The pair is not sorted: on a normal frame with the outlet at the start, the first x is the
// greater one. FanX and MotorX take the first as their base on a high frame, so the two must not
// be swapped.
std::pair<double, double> HousedFanDrawing::MountPositions(const Values& v)
{
    const double w = v.start, L = v.length, L2 = v.lengthToNext, C = Clearance(v);
    const double R = v.mountOffset, Q = v.supportWidth, SB = v.railBase, PW = v.casing.P;
    const double halves = Q / 2.0 + R / 2.0;
    const bool atStart = v.motorPosition == kTopOutletAtStart;
    if (!v.highBaseFrame) {
        if (atStart) {
            const double x1 = C + w + SB + kRailGap - kRailInset + v.housingB;
            return {x1, x1 - SB - Q - R};
        }
        const double QB = IsTopOrBottom(v.motorPosition) ? kTopOutletBase : v.railAllowance + v.quotaBase;
        // With MotorStart 670, start 0, supportWidth 160 and mountOffset 40 the first is 670 + 5 +
        // 100 = 775; with lengthToNext 2000 and QB 130 the second is 2000 - 130 - 100 = 1770.
        return {MotorStart(v) + w + kMountAllowance + halves, L2 + w - QB - halves};
    }
    // The first x is measured from length, the second from lengthToNext, which differ when the
    // next section's length is added. This value stands for every position not handled below.
    double x1 = L + w - v.railAllowance - v.housingA + kMountAllowance + halves;
    if (IsTopOrBottom(v.motorPosition))
        x1 = L + w - C - v.housingB + kMountAllowance + halves;
    else if (atStart)
        x1 = C + w + halves;
    // For mountOffset 40 and supportWidth 160 this is 40 + 30 + 50 = 120.
    const double centring = R + (Q - R - kSupportInset) / 2.0 + kOpenStart;
    const double U = w + PW + L2 - centring;
    double x2 = U - C + Q / 2.0;
    if (v.motorPosition == kMotorBesideOutlet || v.motorPosition == kMotorAtEndOutlet)
        x2 = U - v.railAllowance;
    else if (atStart)
        x2 = w + C + v.housingB - centring + Q / 2.0;
    return {x1, x2};
}

double HousedFanDrawing::FanX(const Values& v)
{
    if (v.highBaseFrame)
        return MountPositions(v).first;
    if (v.motorPosition == kTopOutletAtStart)
        return v.casing.P + v.start + Clearance(v);
    // The housing begins where the rails' length ends, so a change to MotorStart moves fan and
    // motor together.
    return v.casing.P + v.start + MotorStart(v) + v.railBase;
}

double HousedFanDrawing::FanSideY(const Values& v)
{
    // These fans have no mounts of their own here, so the profile, mount and support heights are
    // not added.
    if (v.gr || v.ec)
        return PlugFanDrawing::OnOwnFrameY(v.casing, v.gr, v.housingB);
    double y = SideBase(v) + v.profileHeight + v.mountHeight + v.supportHeight;
    if (v.motorPosition == kBottomOutlet)
        y -= v.quotaBase;
    return y;
}

double HousedFanDrawing::FanPlanY(const Values& v)
{
    double y = v.casing.innerWidth / 2.0 + v.casing.P;
    // The fan moves in by what the motor and its clearance lack: axisHeight 400 with a SideRoom of
    // 350 gives 120, plus one more casing.P. HousedFanOutlet::MouthAcross adds the same shift, so
    // both must change together or the outlet leaves the fan.
    if (ShiftedAcross(v))
        y += v.axisHeight + kHighFrameClearance - SideRoom(v) + v.casing.P;
    return v.rightHand ? y : v.casing.frameWidth - y;
}

double HousedFanDrawing::MotorX(const Values& v)
{
    const double halfRails = v.railBase / 2.0;
    if (v.highBaseFrame)
        return MountPositions(v).first + halfRails;
    if (v.motorPosition == kTopOutletAtStart)
        return v.casing.P + v.start + Clearance(v) + v.housingB + kRailGap + halfRails;
    // The x is the middle of the rails, not their start: DrawSupports mirrors the supports about
    // this same point.
    return v.casing.P + v.start + MotorStart(v) - kRailInset + halfRails;
}

double HousedFanDrawing::MotorSideY(const Values& v)
{
    // With profile 40, mount 60, support 80 and rails 30 the motor is 250 above the base line,
    // while a fan on mounts is at 180.
    return SideBase(v) + 2.0 * v.profileHeight + v.mountHeight + v.supportHeight + v.railHeight;
}

double HousedFanDrawing::MotorPlanY(const Values& v)
{
    if (!v.highBaseFrame)
        return 0.0;
    const double y = ShiftedAcross(v) ? v.casing.P + kHighFrameClearance : SideRoom(v) - v.axisHeight + v.casing.P / 2.0;
    // y is one edge of the motor, so mirroring also takes off axisHeight; FanPlanY mirrors a
    // centre line and needs no such term.
    return v.rightHand ? y : v.casing.frameWidth - y - v.axisHeight;
}

std::vector<double> HousedFanDrawing::FrameFeet(const Values& v)
{
    if (!PlugFanDrawing::IsWallLayout(v.wallRows, v.wallColumns))
        return {SideBase(v)};
    std::vector<double> feet = PlugFanDrawing::WallCentres(v.wallRows, v.casing.outerHeight, v.casing.T);
    // WallCentres gives the middle of each cell; half the fan's height below it is the foot.
    for (double& y : feet)
        y -= v.fanHeight / 2.0;
    return feet;
}

void HousedFanDrawing::DrawMounts(CadEntityWriter& out, const Values& v)
{
    if (!HasMounts(v))
        return;
    const auto [x1, x2] = MountPositions(v);
    const double base = SideBase(v);
    const QString mount = PlugFanDrawing::MountBlockName(v.mountType, v.mountHeight, v.mountOffset);
    out.Block(kSideWall, mount, x1, base + v.profileHeight);
    out.Block(kSideWall, mount, x2, base + v.profileHeight);
    // The mounts keep their height above the base line even when the profiles are left out.
    if (v.baseFrameCarriesProfiles)
        return;
    const QString profile = PlugFanDrawing::BaseProfileName(v.profileHeight);
    const double shift = (v.supportWidth - v.mountOffset) / 2.0;
    out.Block(kSideWall, profile, x1 - shift, base);
    out.Block(kSideWall, profile, x2 - shift, base);
}

void HousedFanDrawing::DrawSupports(CadEntityWriter& out, const Values& v)
{
    const auto [x1, x2] = MountPositions(v);
    const double R = v.mountOffset, Q = v.supportWidth, SB = v.railBase, PW = v.casing.P, w = v.start;
    // The name carries the width less the inset: height 80 and width 160 give "CMOT80X100".
    const QString name = QStringLiteral("CMOT%1X%2").arg(v.supportHeight).arg(v.supportWidth - static_cast<int>(kSupportInset));
    const double onMounts = SideBase(v) + v.profileHeight + v.mountHeight;
    // On the high frame the blocks are inserted at the top of the mounts, on the normal one a
    // support height further up. Only this branch uses x2.
    if (v.highBaseFrame) {
        out.Block(kSideWall, name, x1 + R / 2.0, onMounts);
        out.Block(kSideWall, name, x2 + R / 2.0, onMounts);
        return;
    }
    const double y = onMounts + v.supportHeight;
    const double first = x1 - (Q - R) / 2.0;
    // Mirrors the first support about the middle of the rails, the x that MotorX returns: with the
    // middle at 945 and the first at 715, the second is 2 * 945 - 715 = 1175. A change to MotorX's
    // terms must be repeated here.
    double second = SB + 2.0 * (PW + w + MotorStart(v) - kRailInset) - first;
    if (v.motorPosition == kTopOutletAtStart) {
        const double T = PW + w + Clearance(v) + kRailGap;
        // The same mirroring with the motor behind the housing, then moved by (Q - 60) / 2 - 25,
        // which is 25 for a supportWidth of 160.
        second = 2.0 * T + 2.0 * v.housingB + SB - kRailInset + (Q - kSupportInset) / 2.0 - first;
    }
    out.Block(kSideWall, name, first, y);
    out.Block(kSideWall, name, second, y);
}

// From the fan's shaft to the motor's, over the fan block's point moved by the shaft's place in
// the housing as the motor position turns it.
void HousedFanDrawing::DrawExecutiveDimension(CadEntityWriter& out, const Values& v)
{
    // The turned housing swaps or reverses the shaft's two distances. With A 700, C 300, B 650 and
    // D 280 the offset (dx, dy) is (400, 280) by default, (400, 370) beside the outlet, (370, 400)
    // for top or bottom and (280, 400) at the start.
    const double alongA = v.housingA - v.quotaC;
    const double alongB = v.housingB - v.quotaD;
    double dx = alongA, dy = v.quotaD;
    if (v.motorPosition == kMotorBesideOutlet) {
        dy = alongB;
    } else if (IsTopOrBottom(v.motorPosition)) {
        dx = alongB;
        dy = alongA;
    } else if (v.motorPosition == kTopOutletAtStart) {
        dx = v.quotaD;
        dy = alongA;
    }
    infoOggettiCad e = out.Make(kSideWall, kPlainDimension);
    // The coordinates are crossed: Coord1 and Coord4 are the fan's x and y, Coord2 and Coord3 the
    // motor's.
    e.Coord1 = FanX(v) + dx;
    e.Coord2 = MotorX(v);
    e.Coord3 = MotorSideY(v) + v.value17;
    e.Coord4 = FanSideY(v) + dy;
    e.Valore5 = kExecutiveDimensionSide;
    e.Testo = kExecutiveLayer;
    out.Add(e);
}

void HousedFanDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    DrawMounts(out, v);
    DrawSupports(out, v);
    const double fanX = FanX(v);
    // Passed to both views; the flag before it tells BlockYs which view is meant.
    const bool eachRow = v.ec || v.permanentMagnet;
    if (!v.sideFanBlock.isEmpty()) {
        for (const double y : PlugFanDrawing::BlockYs(v.casing, v.wallRows, v.wallColumns, true, eachRow, FanSideY(v)))
            out.Block(kSideWall, v.sideFanBlock, fanX, y);
    }
    if (!v.planFanBlock.isEmpty()) {
        for (const double y : PlugFanDrawing::BlockYs(v.casing, v.wallRows, v.wallColumns, false, eachRow, FanPlanY(v)))
            out.Block(kPlanWall, v.planFanBlock, fanX, y);
    }
    // The side block's name alone decides for both views and the dimension; the supports are drawn
    // without a motor too.
    if (!v.sideMotorBlock.isEmpty()) {   // a motor is chosen
        const double motorX = MotorX(v);
        out.Block(kSideWall, v.sideMotorBlock, motorX, MotorSideY(v));
        out.Block(kPlanWall, v.planMotorBlock, motorX, MotorPlanY(v), v.highBaseFrame ? kUpsideDown : 0.0);
        DrawExecutiveDimension(out, v);
    }
    DrawWallChains(out, v);
}

void HousedFanDrawing::DrawWallChains(CadEntityWriter& out, const Values& v)
{
    if (!PlugFanDrawing::IsWallLayout(v.wallRows, v.wallColumns))
        return;
    const DrawingCasing& c = v.casing;
    const double panel = c.T / 2.0;
    const double x = FanX(v);
    // The layer is set on the writer, so it goes back to the default after the chains; otherwise
    // later entities could land on the dimension layer.
    out.SetLayer(v.endsLevel ? kLevelEndLayer : kExecutiveLayer);
    FanWallChain::Draw(out, kSideWall, x, PlugFanDrawing::WallCentres(v.wallRows, c.outerHeight, c.T), v.fanHeight,
                       panel, panel + c.outerHeight);
    FanWallChain::Draw(out, kPlanWall, x, PlugFanDrawing::WallCentres(v.wallColumns, c.outerWidth, c.T), v.fanWidth,
                       panel, panel + c.outerWidth);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
}
