#pragma once
// The air data of a mixing box as its editor page keeps them: the box's air flow and sizing
// air flow, its two design air states, and its place in a three-damper arrangement (the part
// it plays and the boxes linked to it, borrowed from the same unit; null when absent).
// A plain value held by the box.
class CCamereMiscela;

struct MixingBoxAir
{
    // The parts of a three-damper box: the box itself lets the exhaust air out, its first link
    // carries the recirculated air, its second link takes the outdoor air in.
    static constexpr int kExhaustRole = 1;
    static constexpr int kRecirculatedRole = 2;
    static constexpr int kOutdoorRole = 3;

    double airFlow = 0.0;        // m³/h
    double sizingFlow = 0.0;     // m³/h
    double temp1 = 0.0;          // first design state, °C
    double humidity1 = 0.0;      // %
    double temp2 = 0.0;          // second design state, °C
    double humidity2 = 0.0;      // %
    int role = 0;                // in a three-damper box, one of the roles above; 0 elsewhere
    CCamereMiscela* link1 = nullptr;
    CCamereMiscela* link2 = nullptr;
    CCamereMiscela* parent = nullptr;
    int damperOption = -1;       // 6: damper-frame option chosen, -1 none
    bool stored = false;         // the flows were read from the box's stored row, 0 m³/h included

    bool operator==(const MixingBoxAir&) const = default;
};
