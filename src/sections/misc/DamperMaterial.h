#pragma once

#include <QString>

// A damper's material by the unit's damper material code (1 to 5): the blade text and article
// code the damper rows of the bill of materials name, the text id of its printed material and of
// the short-description group (galvanised or aluminium dampers); a heated damper (type 6) has
// its own blade, code and material text. Empty texts and id 0 for an unknown code. A plain value.
struct DamperMaterial
{
    static constexpr int kHeatedDamperType = 6;

    const char* blade = "";
    const char* code = "";
    int textId = 0;
    int groupTextId = 0;

    static DamperMaterial Of(int materialCode, int damperType);

    // The printed material text `materialText` with its first "(V1)" replaced by the text of the
    // unit's damper material option (0 to 2) in the print language; an unknown option leaves it.
    static QString WithOption(QString materialText, int option);
};
