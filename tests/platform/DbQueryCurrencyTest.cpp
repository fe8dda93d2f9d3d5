// Money read from a database column: a value that is no amount must not pass for a real zero.
#include "platform/DbQuery.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

// The expected count is checked for rejected values too: they must carry 0 ten-thousandths, so
// only the status tells them from a real zero.
struct MoneyCase { const char* name; QVariant value; Currency::Status status; qint64 tenThousandths; };

std::ostream& operator<<(std::ostream& os, const MoneyCase& c) { return os << c.name; }

class ToCurrencyTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(ToCurrencyTest, GivesTheAmountOrMarksItNotValid)
{
    const MoneyCase& c = GetParam();
    const Currency amount = DbQuery::ToCurrency(c.value);
    EXPECT_EQ(amount.GetStatus(), c.status);
    EXPECT_EQ(amount.TenThousandths(), c.tenThousandths);
    // Null and Invalid both have to count as an invalid price; Valid is the one status that does
    // not.
    EXPECT_EQ(amount.IsInvalidPrice(), c.status != Currency::Status::Valid);
}

// Blanks around a number are accepted, but text of blanks alone is Invalid, not Null. A typed
// variant without a value and a variant without a type both give Null.
INSTANTIATE_TEST_SUITE_P(Columns, ToCurrencyTest, ::testing::Values(
    MoneyCase{"decimal_text", QVariant(QStringLiteral(" 12.3456 ")), Currency::Status::Valid, 123456},
    MoneyCase{"real", QVariant(45.0), Currency::Status::Valid, 450000},
    MoneyCase{"integer", QVariant(7), Currency::Status::Valid, 70000},
    MoneyCase{"zero", QVariant(QStringLiteral("0")), Currency::Status::Valid, 0},
    MoneyCase{"null", QVariant(QMetaType(QMetaType::Double)), Currency::Status::Null, 0},
    MoneyCase{"absent", QVariant(), Currency::Status::Null, 0},
    MoneyCase{"text", QVariant(QStringLiteral("n.d.")), Currency::Status::Invalid, 0},
    MoneyCase{"blank_text", QVariant(QStringLiteral("  ")), Currency::Status::Invalid, 0},
    MoneyCase{"not_finite", QVariant(qInf()), Currency::Status::Invalid, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToCurrency, AnInvalidAmountStaysInvalidInASum)
{
    // The second operand is Null with an amount of 0, so a sum built from amounts alone would pass
    // for a genuine 10.
    const Currency sum = DbQuery::ToCurrency(QVariant(10.0)) + DbQuery::ToCurrency(QVariant(QMetaType(QMetaType::Double)));
    EXPECT_TRUE(sum.IsInvalidPrice());
}

} // namespace
