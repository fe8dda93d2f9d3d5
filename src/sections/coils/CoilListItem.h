#pragma once
// One entry of a coil view's tube or fin list: its text id and its item data, which packs the
// material code in the high 16 bits and the thickness in micrometres in the low 16 bits.
// A plain value.
struct CoilListItem
{
    int textId = 0;
    int data = 0;

    static constexpr int Pack(int material, int micrometres) { return (material << 16) | micrometres; }
    int Material() const { return data >> 16; }
    double Thickness() const { return (data & 0xFFFF) / 1000.0; }   // mm
    bool operator==(const CoilListItem&) const = default;
};
