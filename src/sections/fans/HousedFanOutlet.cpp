#include "sections/fans/HousedFanOutlet.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/JointEntities.h"

#include <algorithm>

namespace {

constexpr int kSideWall = HousedFanDrawing::kSideWall;
constexpr int kPlanWall = HousedFanDrawing::kPlanWall;
constexpr double kDuctAboveJoint = JointEntities::kJointSpan;   // mm of duct between joint and roof

} // namespace

double HousedFanOutlet::MouthRise(const HousedFanDrawing::Values& v)
{
    const double stand = v.supportHeight + v.profileHeight + v.mountHeight;
    return (v.motorPosition == HousedFanDrawing::kMotorAtEndOutlet ? v.outletHeight : v.housingA) + stand;
}

double HousedFanOutlet::MouthTop(const HousedFanDrawing::Values& v)
{
    return HousedFanDrawing::SideBase(v) + MouthRise(v);
}

double HousedFanOutlet::MouthAcross(const HousedFanDrawing::Values& v)
{
    const double P = v.casing.P;
    double z = (v.casing.innerWidth - v.outletWidth) / 2.0 + P;
    if (HousedFanDrawing::ShiftedAcross(v))
        z += P + (v.axisHeight + HousedFanDrawing::kHighFrameClearance - HousedFanDrawing::SideRoom(v));
    return z;
}

double HousedFanOutlet::BandEnd(const HousedFanDrawing::Values& v)
{
    return v.casing.P + v.start + v.lengthToNext;
}

void HousedFanOutlet::Draw(CadEntityWriter& out, const HousedFanDrawing::Values& v)
{
    if (HousedFanDrawing::IsVertical(v.motorPosition))
        DrawVerticalJoints(out, v);
    else
        DrawBands(out, v);
}

// The joint ends at the end of the fan's run; the second one follows it after a joint's
// allowance of the base rails and a profile.
void HousedFanOutlet::DrawBands(CadEntityWriter& out, const HousedFanDrawing::Values& v)
{
    const double sideTop = MouthTop(v);
    const double across = MouthAcross(v);
    const double planTop = v.rightHand ? across + v.outletWidth : v.casing.frameWidth - across;
    const double end = BandEnd(v);
    const int bands = v.secondBand ? 2 : 1;
    for (int i = 0; i < bands; ++i) {
        const double xEnd = end + i * (v.railAllowance + v.casing.P);
        JointEntities::DrawFlexibleJoint(out, kSideWall, v.outletHeight, sideTop, xEnd);
        JointEntities::DrawFlexibleJoint(out, kPlanWall, v.outletWidth, planTop, xEnd);
    }
}

// The joint stands a joint and a duct below the roof, centred on the section; the second one
// rises from it after the rails' allowance and a profile, neither beyond the roof.
void HousedFanOutlet::DrawVerticalJoints(CadEntityWriter& out, const HousedFanDrawing::Values& v)
{
    const DrawingCasing& c = v.casing;
    const double B = std::min<double>(v.diameter, std::min(c.innerWidth, c.innerHeight));
    const double X = v.start + (v.length + B) / 2.0;
    const double roof = c.F + c.innerHeight;
    const double Y0 = roof - JointEntities::kJointSpan - kDuctAboveJoint;
    const int joints = v.secondBand ? 2 : 1;
    for (int i = 0; i < joints; ++i) {
        const double from = Y0 + i * (v.railAllowance + c.P);
        const int top = JointEntities::FanJointTop(from, roof, c.innerHeight, c.serie, true);
        JointEntities::DrawFanFrame2(out, X, from, B, roof, top, true);
    }
}

void HousedFanOutlet::DrawFrontOutline(CadEntityWriter& out, const HousedFanDrawing::Values& v)
{
    if (!v.endsLevel || HousedFanDrawing::IsTopOrBottom(v.motorPosition))
        return;
    const double top = MouthTop(v);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.Rect(kFrontWall, MouthAcross(v), top - v.outletHeight, v.outletWidth, top);
}
