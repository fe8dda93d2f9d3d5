#pragma once
// The values IUnitGeometry::GetPartValue answers for the unit part (supply or return) holding a
// position, and the two positions that name a part outright instead of a section.
namespace PartValue
{
enum Kind : int {
    kFaceVelocity = 1,   // m/s
    kAirFlow = 2,        // m³/h
    kAlt1 = 3,           // mm
    kAltezza = 4,        // mm, the part's height
    kBase = 5,           // mm, the part's width
    kBase1 = 6,          // mm
    kPartNumber = 7,     // 0 supply, 1 return
};

constexpr int kSupplyPart = 99;    // position that always means the supply part
constexpr int kReturnPart = -1;    // position that always means the return part
constexpr int kReturnPartEnd = -2; // the last section of the return part, also the return part
} // namespace PartValue
