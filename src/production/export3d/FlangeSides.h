#pragma once
// The side each flange of a sheet-metal part bends to, from the part's "Lato pieghe" text: the
// letters P, Q, R, S stand for the flanges P1 to P4, A, B, C, D for H1 to H4, each optionally
// followed by a number; a flange whose letter is followed by a negative number bends the other
// way, every other flange (no letter, no number, or one not below 0) the usual way. Pure; any thread.
#include <QString>

#include <array>

namespace FlangeSides {

// For P1..P4, H1..H4 in this order: true when the flange bends the other way.
std::array<bool, 8> Turned(const QString& text);

} // namespace FlangeSides
