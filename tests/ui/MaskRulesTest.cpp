// Which characters a masked field takes at which position, with the day/month and hour/minute
// ranges of "0" positions; and the fixed form of a date field's text.
#include "ui/DateFieldText.h"
#include "ui/MaskRules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Verdict = MaskRules::Verdict;

struct MaskCase
{
    const char* name;
    const char* mask;
    const char* literal;
    bool dateMode;
    const char* shadow;
    int position;
    char c;
    Verdict verdict;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.mask ? c.mask : "null") << " " << (c.literal ? c.literal : "null") << " " << c.dateMode; }

class MaskRulesTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskRulesTest, DecidesTheTypedCharacter)
{
    const auto& c = GetParam();
    const MaskRules rules(QString::fromLatin1(c.mask), QString::fromLatin1(c.literal), c.dateMode);
    EXPECT_EQ(rules.Check(QLatin1Char(c.c), c.position, QString::fromLatin1(c.shadow)), c.verdict);
}

constexpr const char* kDate = "00/00/0000";
constexpr const char* kDateLiteral = "__/__/____";
constexpr const char* kTime = "00:00";
constexpr const char* kTimeLiteral = "__:__";

INSTANTIATE_TEST_SUITE_P(
    Ranges, MaskRulesTest,
    ::testing::Values(
        MaskCase{"DayTensUpTo3", kDate, kDateLiteral, true, "01/01/2024", 0, '3', Verdict::Accept},
        MaskCase{"DayTens4Dropped", kDate, kDateLiteral, true, "01/01/2024", 0, '4', Verdict::RefuseSilently},
        MaskCase{"Day31", kDate, kDateLiteral, true, "30/01/2024", 1, '1', Verdict::Accept},
        MaskCase{"Day32Dropped", kDate, kDateLiteral, true, "30/01/2024", 1, '2', Verdict::RefuseSilently},
        MaskCase{"Day29", kDate, kDateLiteral, true, "20/01/2024", 1, '9', Verdict::Accept},
        MaskCase{"Day00", kDate, kDateLiteral, true, "01/01/2024", 1, '0', Verdict::Accept},
        MaskCase{"MonthTensUpTo1", kDate, kDateLiteral, true, "01/01/2024", 3, '1', Verdict::Accept},
        MaskCase{"MonthTens2Dropped", kDate, kDateLiteral, true, "01/01/2024", 3, '2', Verdict::RefuseSilently},
        MaskCase{"Month12", kDate, kDateLiteral, true, "01/10/2024", 4, '2', Verdict::Accept},
        MaskCase{"Month13Dropped", kDate, kDateLiteral, true, "01/10/2024", 4, '3', Verdict::RefuseSilently},
        MaskCase{"Month09", kDate, kDateLiteral, true, "01/00/2024", 4, '9', Verdict::Accept},
        MaskCase{"YearAnyDigit", kDate, kDateLiteral, true, "01/01/2024", 6, '9', Verdict::Accept},
        MaskCase{"LetterBeeps", kDate, kDateLiteral, true, "01/01/2024", 0, 'a', Verdict::Refuse},
        MaskCase{"BeyondTheMaskBeeps", kDate, kDateLiteral, true, "01/01/2024", 10, '1', Verdict::Refuse},
        MaskCase{"NeverSetField", kDate, kDateLiteral, true, "", 1, '9', Verdict::Accept},
        MaskCase{"Hour47", kTime, kTimeLiteral, false, "40:00", 1, '7', Verdict::Accept},
        MaskCase{"Hour48Dropped", kTime, kTimeLiteral, false, "40:00", 1, '8', Verdict::RefuseSilently},
        MaskCase{"HourTens5Dropped", kTime, kTimeLiteral, false, "00:00", 0, '5', Verdict::RefuseSilently},
        MaskCase{"Hour39", kTime, kTimeLiteral, false, "30:00", 1, '9', Verdict::Accept},
        MaskCase{"Minute59", kTime, kTimeLiteral, false, "00:50", 4, '9', Verdict::Accept},
        MaskCase{"MinuteTens6Dropped", kTime, kTimeLiteral, false, "00:00", 3, '6', Verdict::RefuseSilently}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Classes, MaskRulesTest,
    ::testing::Values(
        MaskCase{"HashDigit", "#", "_", false, "", 0, '5', Verdict::Accept},
        MaskCase{"HashBlank", "#", "_", false, "", 0, ' ', Verdict::Accept},
        MaskCase{"HashK", "#", "_", false, "", 0, 'k', Verdict::Accept},
        MaskCase{"HashM", "#", "_", false, "", 0, 'm', Verdict::Accept},
        MaskCase{"HashOtherLetter", "#", "_", false, "", 0, 'x', Verdict::Refuse},
        MaskCase{"AmpersandAnyPrintable", "&", "_", false, "", 0, '%', Verdict::Accept},
        MaskCase{"NineBlank", "9", "_", false, "", 0, ' ', Verdict::Accept},
        MaskCase{"NineLetter", "9", "_", false, "", 0, 'a', Verdict::Refuse},
        MaskCase{"QuestionLetter", "?", "_", false, "", 0, 'Q', Verdict::Accept},
        MaskCase{"QuestionDigit", "?", "_", false, "", 0, '1', Verdict::Refuse},
        MaskCase{"UpperALetterOrDigit", "A", "_", false, "", 0, '7', Verdict::Accept},
        MaskCase{"UpperABlank", "A", "_", false, "", 0, ' ', Verdict::Refuse},
        MaskCase{"LLetter", "L", "_", false, "", 0, 'z', Verdict::Accept},
        MaskCase{"LDigit", "L", "_", false, "", 0, '3', Verdict::Refuse},
        MaskCase{"LowerABlank", "a", "_", false, "", 0, ' ', Verdict::Accept},
        MaskCase{"LowerAPunctuation", "a", "_", false, "", 0, '-', Verdict::Refuse},
        MaskCase{"UnknownMaskCharacter", "x", "_", false, "", 0, 'x', Verdict::Refuse}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaskRulesValidCharsTest, ValidCharactersPassEveryPosition)
{
    MaskRules rules(QStringLiteral("99"), QStringLiteral("__"), false);
    rules.SetValidChars(QStringLiteral("-"));
    EXPECT_EQ(rules.Check(QLatin1Char('-'), 1, QString()), Verdict::Accept);
    EXPECT_EQ(rules.Check(QLatin1Char('+'), 1, QString()), Verdict::Refuse);
}

struct DateTextCase
{
    const char* text;
    int year, month, day;   // 0: an invalid date
};

void PrintTo(const DateTextCase& c, std::ostream* os) { *os << (c.text ? c.text : "null") << " " << c.year << " " << c.month << " " << c.day; }

class DateFieldTextTest : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(DateFieldTextTest, ReadsOnlyTheFixedForm)
{
    const auto& c = GetParam();
    const QDate parsed = DateFieldText::Parse(QString::fromLatin1(c.text));
    if (c.year == 0) {
        EXPECT_FALSE(parsed.isValid()) << c.text;
    } else {
        EXPECT_EQ(parsed, QDate(c.year, c.month, c.day)) << c.text;
        EXPECT_EQ(DateFieldText::Format(parsed), QString::fromLatin1(c.text).trimmed());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DateFieldTextTest,
                         ::testing::Values(DateTextCase{"15/03/2023", 2023, 3, 15}, DateTextCase{"01/12/2024", 2024, 12, 1},
                                           DateTextCase{"29/02/2024", 2024, 2, 29}, DateTextCase{"29/02/2023", 0, 0, 0},
                                           DateTextCase{"31/04/2024", 0, 0, 0}, DateTextCase{"00/00/2024", 0, 0, 0},
                                           DateTextCase{"12/31/2024", 0, 0, 0}, DateTextCase{"15/03/", 0, 0, 0},
                                           DateTextCase{"", 0, 0, 0}));

TEST(DateFieldTextFormatTest, NullDateGivesAnEmptyText)
{
    EXPECT_TRUE(DateFieldText::Format(QDate()).isEmpty());
    EXPECT_EQ(DateFieldText::Format(QDate(2024, 1, 5)), QStringLiteral("05/01/2024"));
}

}
