#pragma once
// The blade text and article code of a damper by the unit's damper material code (1 to 5), as
// the damper rows of the bill of materials name them; a heated damper (type 6) has its own.
// Empty texts for an unknown code. A plain value.
struct DamperMaterial
{
    static constexpr int kHeatedDamperType = 6;

    const char* blade = "";
    const char* code = "";

    static DamperMaterial Of(int materialCode, int damperType);
};
