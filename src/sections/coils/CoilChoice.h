#pragma once
// What a coil view's geometry, fin-pitch, tube and fin lists show: the geometry code and the
// position chosen in each list built for it (CoilGeometryLists). A plain value.
struct CoilChoice
{
    int geometry = 1;      // geometry code (CoilGeometryLists::kP60 ...)
    int pitchIndex = 1;    // 0-based in Pitches(geometry)
    int tubeIndex = 0;     // 0-based in Tubes(geometry)
    int finIndex = 0;      // 0-based in Fins(geometry, ...)
    bool operator==(const CoilChoice&) const = default;
};
