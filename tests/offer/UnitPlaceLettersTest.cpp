// The letters naming a unit's place in its offer (offer numbers, file names, the unit list).
#include "offer/UnitPlaceLetters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Checks a table of unit places against their letters, including places below 1, which give an
// empty text.
struct LetterCase
{
    int place;
    const char* letters;
};

void PrintTo(const LetterCase& c, std::ostream* os) { *os << "place " << c.place; }

class UnitPlaceLettersTest : public ::testing::TestWithParam<LetterCase>
{
};

TEST_P(UnitPlaceLettersTest, NamesThePlaceOfTheUnit)
{
    EXPECT_EQ(UnitPlaceLetters::Of(GetParam().place), QString::fromLatin1(GetParam().letters));
}

// These are not spreadsheet columns: the last letter cycles through A to Z, with one A in front
// for each full 26 passed. Place 53 has passed two, so it is AAA, not BA.
INSTANTIATE_TEST_SUITE_P(Places, UnitPlaceLettersTest,
                         ::testing::Values(LetterCase{-1, ""}, LetterCase{0, ""}, LetterCase{1, "A"},
                                           LetterCase{26, "Z"}, LetterCase{27, "AA"}, LetterCase{28, "AB"},
                                           LetterCase{30, "AD"}, LetterCase{52, "AZ"}, LetterCase{53, "AAA"},
                                           LetterCase{79, "AAAA"}));

} // namespace
