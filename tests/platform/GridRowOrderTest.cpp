// The order in which the grids put their rows when the user sorts them by a column.
#include "platform/GridRowOrder.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct OrderCase
{
    const char* a;
    const char* b;
    int sign;
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << '"' << c.a << "\" vs \"" << c.b << '"'; }

class GridRowOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GridRowOrderTest, Compares)
{
    const int r = GridRowOrder::Compare(QString::fromUtf8(GetParam().a), QString::fromUtf8(GetParam().b));
    // Just the sign of the result counts: (r > 0) - (r < 0) turns 7 into 1 and -7 into -1, so
    // Compare may return any magnitude.
    EXPECT_EQ((r > 0) - (r < 0), GetParam().sign) << GetParam().a << " / " << GetParam().b;
}

// Whole numbers in either decimal notation compare by value, and a number goes before text. Digits
// inside text compare as characters, so "fan 1000" precedes "fan 999".
INSTANTIATE_TEST_SUITE_P(Keys, GridRowOrderTest,
                         ::testing::Values(OrderCase{"9", "10", -1}, OrderCase{"100", "20", 1},
                                           OrderCase{"-3,5", "-3.4", -1}, OrderCase{"1.25", "1,25", 0},
                                           OrderCase{"Filtro", "filtro", 0}, OrderCase{"abc", "ABD", -1},
                                           OrderCase{"5", "abc", -1}, OrderCase{"", "a", -1},
                                           OrderCase{"Ventilatore plug fan 1000", "Ventilatore plug fan 999", -1}));

TEST(GridRowOrderSortTest, StableWithNumbersFirst)
{
    const std::vector<int> order = GridRowOrder::SortedPositions({"b", "A", "a", "10", "9", "x"});
    // The result lists input positions, not texts: 9 is at 4 and 10 at 3. "A" and "a" are equal,
    // so they keep their input order, 1 then 2.
    EXPECT_EQ(order, (std::vector<int>{4, 3, 1, 2, 0, 5}));
}

} // namespace
