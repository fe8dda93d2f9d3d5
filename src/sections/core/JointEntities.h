#pragma once
// The production-drawing entities of flexible joints and of the fan's support frame: the
// horizontal joint that ends at a section's end (130 mm of 45-degree strokes between two
// 5 mm flanges), the fan frame with its corner brackets and fins, and the vertical joint at a
// fan outlet with its flanges and the duct above it. Lines and rectangles only; every routine
// writes through the section's entity writer. Keeps nothing.
class CadEntityWriter;

class JointEntities
{
public:
    static constexpr double kJointSpan = 130.0;    // mm between the flanges' outer faces
    static constexpr double kStroke = 21.21;       // mm, one 45-degree stroke along the joint
    static constexpr double kFlangeThickness = 5.0;
    static constexpr double kFlangeOverhang = 30.0;
    static constexpr double kBracket = 30.0;       // mm, the frame's corner brackets
    static constexpr double kBracketFoot = 20.0;

    // The joint of height `b` on `wall` whose end flange stands at `xEnd` (truncated to whole
    // mm), its top edge at `yTop`.
    static void DrawFlexibleJoint(CadEntityWriter& out, int wall, int b, double yTop, double xEnd);

    // The fan frame of width `W` at `x` from `y1` to `y2`: with `selector` 1 on the side walls 1
    // and 3, with fins of damper depth `finDepth`; otherwise on the roof (wall 4), `depth` deep
    // from `P` + y1 with `P` the panel profile width.
    struct FanFrame
    {
        double x = 0.0;
        double W = 0.0;
        double y1 = 0.0;
        double y2 = 0.0;
        int selector = 1;
        double depth = 0.0;
        double P = 0.0;
        double finDepth = 0.0;
    };
    static void DrawFanFrame1(CadEntityWriter& out, const FanFrame& frame);

    // The vertical joint of width `B` rising from (X, Y0) on walls 1 and 3, up to `h` (see
    // FanJointTop), with a flange at each end; a fan section (`fan`) also gets the duct
    // rectangle from the joint's top up to `Hlim` when a limit is given.
    static void DrawFanFrame2(CadEntityWriter& out, double X, double Y0, double B, double Hlim, int h, bool fan);
    // The vertical joint's upper end: without a limit (`Hlim` 0) the inner height plus 40
    // (Serie 1 and 3), 50 (2), 60 (4) or 0; with one, the smaller of Y0 + 130 and the limit for a
    // fan section, else the limit; whole mm.
    static int FanJointTop(double Y0, double Hlim, double innerHeight, int serie, bool fan);

private:
    static void LineOnSides(CadEntityWriter& out, double x1, double y1, double x2, double y2);
    static void RectOnSides(CadEntityWriter& out, double x, double y, double width, double y2);
    static void Brackets(CadEntityWriter& out, int wall, double x, double W, double y1, double y2, double footLength);
};
