#pragma once
// The part of a coil designation that the printed offer shows (description codes 35 and 36).
// A maker-1 designation is its head (up to a blank that depends on the coil kind), a blank,
// the next word without its geometry prefix (3 characters on P60, P40 of the second maker and
// P30, 5 on P3012) and, for code 36, the following word up to its first "-". The second maker's
// designation shows its second and fourth words. With the unit's print option "Visualizza
// Geometria" every designation is shown whole. Pure functions.
#include <QString>

namespace CoilDesignationCut {

enum class Head {
    FirstBlank,              // condensing coils: the head ends at the first blank
    BlankAfterSecondDash,    // water coils: at the first blank after the second "-"
};

struct Options
{
    Head head = Head::BlankAfterSecondDash;
    int geometry = 0;         // TipoBatt
    int maker = 1;            // MARCA
    bool showGeometry = false;
    bool withNextWord = false;  // code 36
};

QString Cut(const QString& designation, const Options& options);

} // namespace CoilDesignationCut
