#include "sections/core/JointEntities.h"

#include "sections/core/CadEntityWriter.h"

#include <algorithm>

namespace {
constexpr int kSideWall = 1;
constexpr int kOtherSideWall = 3;
constexpr int kRoof = 4;
constexpr double kJointLineStart = 125.0;   // mm before the end: the joint's straight edge lines
constexpr double kJointLineEnd = 102.0;
constexpr double kEdgeOffset = 2.5;         // mm, short edge lines of the vertical joint
constexpr double kEdgeLength = 5.0;
constexpr double kOutletFlangeOverhang = 32.5;
constexpr double kOutletFlangeThickness = 3.0;
} // namespace

void JointEntities::DrawFlexibleJoint(CadEntityWriter& out, int wall, int b, double yTop, double xEnd)
{
    const double X = static_cast<int>(xEnd);
    const double Y = yTop;
    const double Yb = yTop - b;
    const double p = kStroke;
    double x = X - kJointSpan;
    while (x < X) {
        if (X - x <= p) {
            out.Line(wall, x, Y, X, Y - (X - x));
            break;
        }
        out.Line(wall, x, Y, x + p, Y - p);
        out.Line(wall, x, Yb, x + p, Yb + p);
        out.Line(wall, x + p, Yb + p, x + p, Y - p);
        x += p;
        if (X - x <= p) {
            out.Line(wall, x, Y, X, Y - (X - x));
            break;
        }
        out.Line(wall, x, Y - p, x + p, Y);
        out.Line(wall, x, Yb + p, x + p, Yb);
        x += p;
    }
    out.Line(wall, X - kJointLineStart, Y, X - kJointLineEnd, Y);
    out.Line(wall, X - kJointLineStart, Yb, X - kJointLineEnd, Yb);
    out.Rect(wall, X - kJointSpan, Yb - kFlangeOverhang, kFlangeThickness, Y + kFlangeOverhang);
    out.Rect(wall, X, Yb - kFlangeOverhang, -kFlangeThickness, Y + kFlangeOverhang);
}

void JointEntities::LineOnSides(CadEntityWriter& out, double x1, double y1, double x2, double y2)
{
    out.Line(kSideWall, x1, y1, x2, y2);
    out.Line(kOtherSideWall, x1, y1, x2, y2);
}

void JointEntities::RectOnSides(CadEntityWriter& out, double x, double y, double width, double y2)
{
    out.Rect(kSideWall, x, y, width, y2);
    out.Rect(kOtherSideWall, x, y, width, y2);
}

// The eight bracket lines of a frame from y1 to y2; on the roof the lower uprights reach
// `footLength` above y1, on the side walls they end at y1 (footLength 0).
void JointEntities::Brackets(CadEntityWriter& out, int wall, double x, double W, double y1, double y2, double footLength)
{
    const double a = kBracket;
    const double f = kBracketFoot;
    const auto line = [&](double x1, double ya, double x2, double yb) {
        if (wall == kRoof)
            out.Line(kRoof, x1, ya, x2, yb);
        else
            LineOnSides(out, x1, ya, x2, yb);
    };
    line(x, y2, x, y2 + a);
    line(x, y2 + a, x + f, y2 + a);
    line(x + W - f, y2 + a, x + W, y2 + a);
    line(x + W - f, y1 - a, x + W, y1 - a);
    line(x, y1 - a, x + f, y1 - a);
    line(x, y1 - a, x, y1 + footLength);
    line(x + W, y1 - a, x + W, y1 + footLength);
    line(x + W, y2, x + W, y2 + a);
}

void JointEntities::DrawFanFrame1(CadEntityWriter& out, const FanFrame& fr)
{
    out.NewObject();
    if (fr.selector == 1) {
        RectOnSides(out, fr.x, fr.y1, fr.W, fr.y2);
        const int height = static_cast<int>(std::abs(fr.y2 - fr.y1));
        out.AddFinsVertical(kSideWall, height, fr.finDepth, fr.x, fr.y1);
        out.AddFinsVertical(kOtherSideWall, height, fr.finDepth, fr.x, fr.y1);
        Brackets(out, kSideWall, fr.x, fr.W, fr.y1, fr.y2, 0.0);
        return;
    }
    const double Y1 = fr.P + fr.y1;
    const double Y2 = Y1 + fr.depth;
    out.Rect(kRoof, fr.x, Y1, fr.W, Y2);
    Brackets(out, kRoof, fr.x, fr.W, Y1, Y2, kBracket);
}

int JointEntities::FanJointTop(double Y0, double Hlim, double innerHeight, int serie, bool fan)
{
    if (Hlim == 0.0) {
        const double allowance = serie == 1 || serie == 3 ? 40.0 : serie == 2 ? 50.0 : serie == 4 ? 60.0 : 0.0;
        return static_cast<int>(innerHeight + allowance);
    }
    return static_cast<int>(fan ? std::min<double>(static_cast<int>(Y0 + kJointSpan), Hlim) : Hlim);
}

void JointEntities::DrawFanFrame2(CadEntityWriter& out, double X, double Y0, double B, double Hlim, int h, bool fan)
{
    const double p = kStroke;
    const double top = h;
    double y = Y0;
    while (y < top) {
        if (top - y <= p) {
            LineOnSides(out, X, y, X - (top - y), top);
            break;
        }
        LineOnSides(out, X, y, X - p, y + p);
        LineOnSides(out, X - B, y, X - B + p, y + p);
        LineOnSides(out, X - B + p, y + p, X - p, y + p);
        y += p;
        if (top - y <= p) {
            LineOnSides(out, X, y, X - (top - y), top);
            break;
        }
        LineOnSides(out, X - p, y, X, y + p);
        LineOnSides(out, X - B + p, y, X - B, y + p);
        y += p;
    }
    LineOnSides(out, X + kEdgeOffset, Y0, X + kEdgeOffset, Y0 + kEdgeLength);
    LineOnSides(out, X - B - kEdgeOffset, Y0, X - B - kEdgeOffset, Y0 + kEdgeLength);
    const double flangeX = X - B - kOutletFlangeOverhang;
    const double flangeWidth = B + 2.0 * kOutletFlangeOverhang;
    RectOnSides(out, flangeX, Y0 - kOutletFlangeThickness, flangeWidth, Y0);
    RectOnSides(out, flangeX, top - kOutletFlangeThickness, flangeWidth, top);
    if (fan && Hlim > top)
        RectOnSides(out, X - B, top, B, Hlim);
}
