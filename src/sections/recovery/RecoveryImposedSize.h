#pragma once
// A dimension of the exchanger that the user may impose on the selection (the plate pack's
// length or side, the wheel's diameter): its caption, whether the user imposes it and its value.
// While not imposed the value is the chosen exchanger's own figure. A plain value.
struct RecoveryImposedSize
{
    int captionTextId = 0;
    bool fixed = false;
    int size = 0;   // mm
};
