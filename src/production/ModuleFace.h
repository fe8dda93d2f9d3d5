#pragma once
// The faces of a module as the production drawing numbers them (0 inlet front, 1 right side,
// 2 outlet front, 3 left side, 4 top, 5 bottom; the wall of face f is wall f + 1), the sheet
// axes a face is seen in, and the four faces drawn edge-on around a viewed face. Plain values.
#include <array>

namespace ModuleFace {

inline constexpr int kInletFront = 0;
inline constexpr int kRightSide = 1;
inline constexpr int kOutletFront = 2;
inline constexpr int kLeftSide = 3;
inline constexpr int kTop = 4;
inline constexpr int kBottom = 5;
inline constexpr int kCount = 6;

// The edges of a viewed face: where an adjacent face is drawn edge-on.
enum class Edge { Above, Below, Start, End };

struct Neighbour
{
    int face;
    Edge edge;
};

inline bool IsSide(int face) { return face == kRightSide || face == kLeftSide; }
inline bool IsPlan(int face) { return face == kTop || face == kBottom; }
inline bool IsFront(int face) { return face == kInletFront || face == kOutletFront; }
inline int WallOf(int face) { return face + 1; }

// Around a side view: the top above, the bottom below, the fronts at the start and the end;
// around a plan view: the left side above, the right side below, the fronts at the ends;
// around a front view: the top above, the bottom below, the left and right sides beside it.
inline std::array<Neighbour, 4> Neighbours(int viewFace)
{
    if (IsPlan(viewFace))
        return {{{kLeftSide, Edge::Above}, {kRightSide, Edge::Below}, {kInletFront, Edge::Start}, {kOutletFront, Edge::End}}};
    if (IsFront(viewFace))
        return {{{kTop, Edge::Above}, {kBottom, Edge::Below}, {kLeftSide, Edge::Start}, {kRightSide, Edge::End}}};
    return {{{kTop, Edge::Above}, {kBottom, Edge::Below}, {kInletFront, Edge::Start}, {kOutletFront, Edge::End}}};
}

// Whether the wall of `face` runs along the shared edge with its first axis (its panels' and
// profiles' x) or with its second (their y), seen around `viewFace`: the edge is the dimension
// the two faces share (the unit's length, width or height).
inline bool EdgeAlongFirstAxis(int viewFace, int face)
{
    if (IsFront(face))             // width along its x, height along its y
        return IsPlan(viewFace);
    if (IsSide(face))              // length along x, height along y
        return IsPlan(viewFace);
    return IsSide(viewFace);       // top and bottom: length along x, width along y
}

} // namespace ModuleFace
