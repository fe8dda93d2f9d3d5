/*
 * Turns a place number into letters; past 26 the prefix only grows longer in A's, unlike
 * spreadsheet columns.
 */
#include "offer/UnitPlaceLetters.h"

namespace {
constexpr int kLetters = 26;
constexpr int kFirstDoubled = kLetters + 1;
constexpr char16_t kFirstLetter = u'A';
} // namespace

namespace UnitPlaceLetters {

QString Of(int place)
{
    if (place < 1)
        return {};
    if (place < kFirstDoubled)
        return QString(QChar(kFirstLetter + (place - 1)));
    // Place 80: 53 / 26 + 1 = 3 and 53 % 26 = 1, giving "AAAB".
    const int prefix = (place - kFirstDoubled) / kLetters + 1;
    const int letter = (place - kFirstDoubled) % kLetters;
    return QString(prefix, QChar(kFirstLetter)) + QChar(kFirstLetter + letter);
}

} // namespace UnitPlaceLetters
