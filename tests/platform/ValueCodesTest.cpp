// Value codes in texts: the same replacement for report cells and drawing block texts.
#include "platform/ValueCodes.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CodeCase
{
    const char* name;
    const char* text;
    const char* expected;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.text ? c.text : "null") << " " << (c.expected ? c.expected : "null"); }

// The resolver of these cases: code n has the value "<n>".
QString Value(int at, const QString& text)
{
    return QStringLiteral("<%1>").arg(ValueCodes::NumberAfter(text, at));
}

class ValueCodesTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ValueCodesTest, ReplacesEveryCodeAndKeepsTheRest)
{
    EXPECT_EQ(ValueCodes::Replace(QString::fromUtf8(GetParam().text), Value), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueCodesTest,
    ::testing::Values(CodeCase{"CodeAlone", "/v12", "<12>"},
                      CodeCase{"WordsAroundACode", "Portata /v9 m³/h", "Portata <9> m³/h"},
                      CodeCase{"TwoCodesLeftToRight", "/v13 /v14", "<13> <14>"},
                      CodeCase{"CodeEndsAfterItsDigits", "L=/v13mm", "L=<13>mm"},
                      CodeCase{"NoCode", "Cliente", "Cliente"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueCodesTest, AnEmptyResultBecomesOneBlankAndAValueHoldingACodeIsNotReadAgain)
{
    EXPECT_EQ(ValueCodes::Replace(QStringLiteral("/v7"), [](int, const QString&) { return QString(); }), QStringLiteral(" "));
    EXPECT_EQ(ValueCodes::Replace(QStringLiteral("/v7"), [](int, const QString&) { return QStringLiteral("/v7"); }),
              QStringLiteral("/v7"));
}

} // namespace
