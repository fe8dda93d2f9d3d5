#include "exchange/TransferValuesLine.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Kind = TransferToken::Kind;

struct SplitCase
{
    const char* name;
    int version;
    const char* line;
    std::vector<std::pair<Kind, QString>> tokens;   // empty: the line is refused
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.version << " " << (c.line ? c.line : "null"); }

class ValuesLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ValuesLineTest, SplitsByTheVersionsGrammar)
{
    const SplitCase& c = GetParam();
    std::vector<TransferToken> tokens;
    QString error;
    const bool ok = TransferValuesLine::Split(QString::fromUtf8(c.line), c.version, tokens, error);
    if (c.tokens.empty()) {
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    ASSERT_EQ(tokens.size(), c.tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].kind, c.tokens[i].first) << i;
        EXPECT_EQ(tokens[i].text, c.tokens[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ValuesLineTest,
    ::testing::Values(
        SplitCase{"CommaInsideTextIsOneValue", 14, "'Rossi, Bianchi',7,-215",
                  {{Kind::Text, "Rossi, Bianchi"}, {Kind::Number, "7"}, {Kind::Number, "-215"}}},
        SplitCase{"DoubledQuote", 14, "'l''impianto',''", {{Kind::Text, "l'impianto"}, {Kind::Text, ""}}},
        SplitCase{"DatesAndReals", 14, "#03-05-2023#,# 3- 5-2023#,1.235,0.0",
                  {{Kind::Date, "03-05-2023"}, {Kind::Date, " 3- 5-2023"}, {Kind::Number, "1.235"}, {Kind::Number, "0.0"}}},
        SplitCase{"BackslashIsPlainBefore015", 14, "'a\\nb'", {{Kind::Text, "a\\nb"}}},
        SplitCase{"EscapesFrom015", 15, "'a\\nb\\\\c\\rd'", {{Kind::Text, "a\nb\\c\rd"}}},
        SplitCase{"ExplicitNullFrom015", 15, "NULL,1e-300,#2023-03-05T14:30:15.250#",
                  {{Kind::Null, ""}, {Kind::Number, "1e-300"}, {Kind::Date, "2023-03-05T14:30:15.250"}}},
        SplitCase{"NullIsNoWordBefore015", 14, "NULL", {}},
        SplitCase{"UnclosedQuote", 14, "'Rossi,7", {}},
        SplitCase{"ParenthesisOutsideText", 14, "1,(SELECT 2)", {}},
        SplitCase{"SemicolonOutsideText", 14, "1;DROP TABLE OFFERTE", {}},
        SplitCase{"DoubleQuoteOutsideText", 14, "\"x\"", {}},
        SplitCase{"TextFollowedByGarbage", 14, "'a'b,1", {}},
        SplitCase{"UnknownEscape", 15, "'a\\tb'", {}},
        SplitCase{"EmptyValue", 14, "1,,2", {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

} // namespace
