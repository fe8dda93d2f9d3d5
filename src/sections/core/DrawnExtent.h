#pragma once
// The rectangle a section's drawing covers in one view of the production drawing, mm, y
// upwards. A plain value.
struct DrawnExtent
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    // The smallest rectangle holding both.
    void Merge(const DrawnExtent& other);
    bool operator==(const DrawnExtent&) const = default;
};

inline void DrawnExtent::Merge(const DrawnExtent& other)
{
    left = left < other.left ? left : other.left;
    bottom = bottom < other.bottom ? bottom : other.bottom;
    right = right > other.right ? right : other.right;
    top = top > other.top ? top : other.top;
}
