#pragma once
// One module in which a listed base-frame piece or profile occurs, with its count there.
struct profModulo
{
    short Modulo = 0;       // index of the module in the unit's module list
    short Quantita = 0;     // occurrences of the piece in that module
    int Num = -1;
    short Num2 = -1;

    bool operator==(const profModulo&) const = default;
};
