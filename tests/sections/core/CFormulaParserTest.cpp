#include "FormulaTestSupport.h"
#include "sections/core/CFormulaParser.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// ---------------------------------------------------------------------------------------------
// Arithmetic, precedence and the number scanner: the values the program's users rely on.
// `error` says whether the parser must be left in its error state (the value is kept anyway).

struct WorkedCase { const char* formula; double value; bool error; };

std::ostream& operator<<(std::ostream& os, const WorkedCase& c) { return os << '"' << c.formula << '"'; }

class WorkedValues : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedValues, GiveTheProgramsValue)
{
    const WorkedCase& c = GetParam();
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 99;
    QString text;
    const double v = parser.Calculation(QString::fromUtf8(c.formula), position, text);
    EXPECT_DOUBLE_EQ(v, c.value);
    EXPECT_EQ(parser.HasError(), c.error) << text.toStdString();
    EXPECT_EQ(text.isEmpty(), !c.error) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Powers, WorkedValues, ::testing::Values(
    WorkedCase{"2^3^2", 64, false},          // (2^3)^2: the exponent is a factor, not a power
    WorkedCase{"-2^2", 4, false},            // the sign binds tighter than "^"
    WorkedCase{"2^-1", 0.5, false},
    WorkedCase{"(-2)^2", 4, false},
    WorkedCase{"(-8)^(1/3)", -8, true},      // root of a negative number: the base stays
    WorkedCase{"0^0.5", 0, true},
    WorkedCase{"(-2)^-1", -2, true},         // |exponent| <= 1 on a base <= 0
    WorkedCase{"0^-2", 0, true},             // would be infinite: treated as a division by zero
    WorkedCase{"2*3^2", 18, false}));

INSTANTIATE_TEST_SUITE_P(Precedence, WorkedValues, ::testing::Values(
    WorkedCase{"1/0", 1, true},              // the left value stays
    WorkedCase{"10-2-3", 5, false},
    WorkedCase{"8/2/2", 2, false},
    WorkedCase{"3 = 3", 1, false},
    WorkedCase{"1+2=3", 1, false},           // 1+(2=3)
    WorkedCase{"2=2*3", 3, false},           // (2=2)*3
    WorkedCase{"2#3", 1, false},
    WorkedCase{"1<2+3", 1, false},
    WorkedCase{"1<2<3", 0, false},           // 1<(2<3) = 1<1
    WorkedCase{"5>2", 1, false},
    WorkedCase{"0 & (1+2)", 0, false},
    WorkedCase{"1 & 0 + 1", 1, false},       // 1 & (0+1)
    WorkedCase{"1 + 1 & 0", 0, false},       // (1+1) & 0
    WorkedCase{"0|1", 1, false},
    WorkedCase{"2|0", 1, false},
    WorkedCase{"0|0", 0, false}));

INSTANTIATE_TEST_SUITE_P(Numbers, WorkedValues, ::testing::Values(
    WorkedCase{".5", 0.5, false},
    WorkedCase{"5.", 5, false},
    WorkedCase{"+5", 5, false},              // no unary plus: 0 + 5
    WorkedCase{"1e3", 1, true},              // no exponent notation: stops at the "e"
    WorkedCase{"\t 12.25 \n", 12.25, false}));

INSTANTIATE_TEST_SUITE_P(Functions, WorkedValues, ::testing::Values(
    WorkedCase{"abs(-2)", 2, false},
    WorkedCase{"ABS 5", 5, false},
    WorkedCase{"Abs(3-5)*2", 4, false},
    WorkedCase{"SQR(16)", 4, false},
    WorkedCase{"SQR(-4)", -4, false},
    WorkedCase{"LOG(100)", 2, false},
    WorkedCase{"LN(-1)", -1, false},
    WorkedCase{"LN(0)", -INFINITY, true},    // not a finite number
    WorkedCase{"EXP(0)", 1, false},
    WorkedCase{"EXP(50)", 50, false},
    WorkedCase{"COS(0)+SIN(0)", 1, false},
    WorkedCase{"TAN(0)", 0, false},
    WorkedCase{"INT(-2.7)", -2, false},
    WorkedCase{"INT(2.7)", 2, false},
    WorkedCase{"INT(3000000000)", 3000000000.0, true},
    WorkedCase{"MAX(2;5)*2", 10, false},
    WorkedCase{"max(7;1+1)", 7, false},
    WorkedCase{"IF(1>0;7;9)", 7, false},
    WorkedCase{"IF(2=3;7;9)+1", 10, false},
    WorkedCase{"IF(1;-1.5;9)", -1.5, false},
    WorkedCase{"IF(1;2*3;9)", 2, true},      // then/else are numbers, not expressions
    WorkedCase{"IF(1/0;4;9)", 4, true},      // an error inside an argument is not lost
    WorkedCase{"MAX(1;2", 2, true},
    WorkedCase{"IF(1;2)", 0, true},
    WorkedCase{"MAX 3", 0, true}));

INSTANTIATE_TEST_SUITE_P(Malformed, WorkedValues, ::testing::Values(
    WorkedCase{"(1+2]", 3, true},            // a ")" missing inside the text is an error
    WorkedCase{".", 0, true},                // a dot without digits is no number
    WorkedCase{"2*X+1", 0, true},            // unknown name
    WorkedCase{"ABSOLUTE(1)", 0, true},
    WorkedCase{"3)", 3, true},
    WorkedCase{"2*?", 0, true},              // a text placeholder with no text
    WorkedCase{"1\x01+2", 1, true}));

// ---------------------------------------------------------------------------------------------
// Forms the program always read without an error: a catalogue may rely on them, so they give
// their value with a warning and leave the price valid.

struct LenientCase { const char* formula; double value; };

std::ostream& operator<<(std::ostream& os, const LenientCase& c) { return os << '"' << c.formula << '"'; }

class LenientForms : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientForms, GiveTheirValueWithAWarningAndNoError)
{
    const LenientCase& c = GetParam();
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 99;
    QString text;
    const double v = parser.Calculation(QString::fromUtf8(c.formula), position, text);
    EXPECT_DOUBLE_EQ(v, c.value);
    EXPECT_FALSE(parser.HasError()) << text.toStdString();
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(parser.WarningText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AsTheProgramReadThem, LenientForms, ::testing::Values(
    LenientCase{"(1+2", 3},                  // the closing ")" missing at the end
    LenientCase{"2*((1+2)", 6},
    LenientCase{"1.2.3", 1.2},               // the longest valid prefix
    LenientCase{"1..5", 1},
    LenientCase{"1 2", 1},                   // a blank inside a number ends it
    LenientCase{"2*(3+1.5.5", 9},
    LenientCase{"   ", 0},                   // a formula of blanks
    // An operand missing reads as 0 and consumes nothing.
    LenientCase{"--5", -5},                  // -0 - 5: not the -(-5) it looks like
    LenientCase{"(--3)", -3},
    LenientCase{"5+", 5},
    LenientCase{"1+", 1},
    LenientCase{"(1+)", 1},
    LenientCase{"2*+3", 3},                  // 2*0 + 3
    LenientCase{"4 5+", 4}));

TEST(CFormulaParser, AnOrdinaryFormulaGivesNoWarning)
{
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    parser.Calculation(QStringLiteral("1.2.3"), position, text);
    EXPECT_DOUBLE_EQ(parser.Calculation(QStringLiteral("(1+2)*1.5"), position, text), 4.5);
    EXPECT_TRUE(parser.WarningText().isEmpty());
    EXPECT_DOUBLE_EQ(parser.Calculation(QString(), position, text), 0.0);
    EXPECT_TRUE(parser.WarningText().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Several errors in one formula: the first one is reported, a later one is often its consequence.

struct FirstErrorCase { const char* formula; const char* first; const char* later; };

std::ostream& operator<<(std::ostream& os, const FirstErrorCase& c) { return os << '"' << c.formula << '"'; }

class SeveralErrors : public ::testing::TestWithParam<FirstErrorCase> {};

TEST_P(SeveralErrors, KeepTheFirst)
{
    const FirstErrorCase& c = GetParam();
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    parser.Calculation(QString::fromUtf8(c.formula), position, text);
    EXPECT_TRUE(parser.HasError());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.first))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8(c.later))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(InOneFormula, SeveralErrors, ::testing::Values(
    FirstErrorCase{"1/0+(-1)^0.5", "Division durch Null", "keine Wurzel"},
    FirstErrorCase{"(-1)^0.5+1/0", "keine Wurzel", "Division durch Null"},
    FirstErrorCase{"1/0+X", "Division durch Null", "unknown name"},
    FirstErrorCase{"(-4)^0.5*LN(0)", "keine Wurzel", "finite"},
    FirstErrorCase{"MAX(1/0;Y)+Z", "Division durch Null", "\"Z\""}));

TEST(CFormulaParser, TrailingTextReportsWhereParsingStopped)
{
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    EXPECT_DOUBLE_EQ(parser.Calculation("1+)", position, text), 1.0);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(text, QStringLiteral("Error an Position 3 gefunden!"));
    EXPECT_TRUE(parser.HasError());

    EXPECT_DOUBLE_EQ(parser.Calculation("1/0", position, text), 1.0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(text, QStringLiteral(" (Division durch Null)"));

    EXPECT_DOUBLE_EQ(parser.Calculation("(-8)^(1/3)", position, text), -8.0);
    EXPECT_EQ(text, QStringLiteral(" (keine Wurzel aus neg. Zahl)"));

    // The next evaluation starts clean.
    EXPECT_DOUBLE_EQ(parser.Calculation("2+2", position, text), 4.0);
    EXPECT_FALSE(parser.HasError());
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST(CFormulaParser, AnEmbeddedNulIsTextNotTheEnd)
{
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    QString formula = QStringLiteral("1+2");
    formula.insert(1, QChar(0));
    EXPECT_DOUBLE_EQ(parser.Calculation(formula, position, text), 1.0);
    EXPECT_EQ(position, 2);
}

TEST(CFormulaParser, LengthIsBoundedBySixteenBitPositions)
{
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    // 1 + 0 + 0 ... exactly 65,534 characters: accepted, and a fault at its very end is found.
    QString longest = QStringLiteral("1") + QStringLiteral("+0").repeated((CFormulaParser::kMaxLength - 1) / 2);
    ASSERT_EQ(longest.size(), CFormulaParser::kMaxLength - 1);
    longest += QLatin1Char(')');
    EXPECT_DOUBLE_EQ(parser.Calculation(longest, position, text), 1.0);
    EXPECT_EQ(position, CFormulaParser::kMaxLength);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error an Position 65534 gefunden")));

    EXPECT_DOUBLE_EQ(parser.Calculation(longest + QLatin1Char('1'), position, text), 0.0);
    EXPECT_TRUE(parser.HasError());
    EXPECT_TRUE(text.contains(QStringLiteral("65535"))) << text.toStdString();
}

TEST(CFormulaParser, DeepNestingIsRefusedNotACrash)
{
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    const int n = 20000;
    parser.Calculation(QString(n, QLatin1Char('(')) + QLatin1Char('1') + QString(n, QLatin1Char(')')), position, text);
    EXPECT_TRUE(parser.HasError());
    EXPECT_TRUE(text.contains(QStringLiteral("nested"))) << text.toStdString();
    parser.Calculation(QStringLiteral("1<").repeated(n) + QLatin1Char('1'), position, text);
    EXPECT_TRUE(parser.HasError());
    parser.Calculation(QStringLiteral("MAX(1;").repeated(2000) + QLatin1Char('1'), position, text);
    EXPECT_TRUE(parser.HasError());
    // Ordinary nesting is well within the bound.
    EXPECT_DOUBLE_EQ(parser.Calculation(QString(40, QLatin1Char('(')) + QLatin1Char('1') + QString(40, QLatin1Char(')')),
                                        position, text), 1.0);
    EXPECT_FALSE(parser.HasError());
}

} // namespace
