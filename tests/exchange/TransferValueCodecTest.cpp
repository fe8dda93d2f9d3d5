#include "exchange/TransferValueCodec.h"
#include "exchange/TransferValuesLine.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

TransferToken TokenOf(const QString& text, int version)
{
    std::vector<TransferToken> tokens;
    QString error;
    EXPECT_TRUE(TransferValuesLine::Split(text, version, tokens, error)) << error.toStdString();
    return tokens.empty() ? TransferToken{} : tokens.front();
}

struct ExactCase
{
    const char* name;
    TransferKind kind;
    QVariant value;
    const char* written;
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.written ? c.written : "null"); }

class ExactEncodingTest : public ::testing::TestWithParam<ExactCase> {};

// Version 015 writes every value so that reading it gives the same value back.
TEST_P(ExactEncodingTest, WritesAndReadsTheSameValue)
{
    const ExactCase& c = GetParam();
    const TransferColumn column{QStringLiteral("C"), c.kind};
    const QString written = TransferValueCodec::Encode(c.value, column, false);
    EXPECT_EQ(written, QString::fromUtf8(c.written));
    QVariant read;
    QString error;
    ASSERT_TRUE(TransferValueCodec::Decode(TokenOf(written, 15), column, 15, read, error)) << error.toStdString();
    EXPECT_EQ(read.isNull(), c.value.isNull());
    if (c.value.isNull())
        return;
    switch (c.kind) {
    case TransferKind::Real:
    case TransferKind::Money:
        EXPECT_EQ(read.toDouble(), c.value.toDouble());
        break;
    case TransferKind::Date:
        EXPECT_EQ(read.toDateTime(), c.value.toDateTime());
        break;
    case TransferKind::Text:
        EXPECT_EQ(read.toString(), c.value.toString());
        break;
    default:
        EXPECT_EQ(read.toLongLong(), c.value.toLongLong());
    }
}

const QDateTime kStamp(QDate(2023, 3, 5), QTime(14, 30, 15, 250));

INSTANTIATE_TEST_SUITE_P(
    Values, ExactEncodingTest,
    ::testing::Values(
        ExactCase{"SmallIntMinimum", TransferKind::Integer16, -32768, "-32768"},
        ExactCase{"IntegerMaximum", TransferKind::Integer32, std::numeric_limits<qint32>::max(), "2147483647"},
        ExactCase{"BigIntUnsigned32", TransferKind::Integer64, qint64(4294967295LL), "4294967295"},
        ExactCase{"IntegerNull", TransferKind::Integer32, QVariant(QMetaType(QMetaType::Int)), "NULL"},
        ExactCase{"RealShortest", TransferKind::Real, 1.23456, "1.23456"},
        ExactCase{"RealTenth", TransferKind::Real, 0.1, "0.1"},
        ExactCase{"RealLargest", TransferKind::Real, std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        ExactCase{"RealSubnormal", TransferKind::Real, 5e-324, "5e-324"},
        ExactCase{"RealNull", TransferKind::Real, QVariant(QMetaType(QMetaType::Double)), "NULL"},
        ExactCase{"MoneyToTheTenThousandth", TransferKind::Money, 1234.5678, "1234.5678"},
        ExactCase{"MoneyHalf", TransferKind::Money, 12.5, "12.5"},
        ExactCase{"MoneyNegative", TransferKind::Money, -0.0001, "-0.0001"},
        ExactCase{"DateWithTime", TransferKind::Date, kStamp, "#2023-03-05T14:30:15.250#"},
        ExactCase{"DateNull", TransferKind::Date, QVariant(QMetaType(QMetaType::QDateTime)), "NULL"},
        ExactCase{"TextQuotesAndComma", TransferKind::Text, QStringLiteral("l'ala, \"est\""), "'l''ala, \"est\"'"},
        ExactCase{"TextLineBreaksAndBackslash", TransferKind::Text, QStringLiteral("a\r\nb\\"), "'a\\r\\nb\\\\'"},
        ExactCase{"TextAccentsAndInch", TransferKind::Text, QStringLiteral("Città Ø 12\""), "'Città Ø 12\"'"},
        ExactCase{"TextNull", TransferKind::Text, QVariant(QMetaType(QMetaType::QString)), "NULL"}),
    [](const ::testing::TestParamInfo<ExactCase>& info) { return info.param.name; });

struct LegacyCase
{
    const char* name;
    TransferKind kind;
    const char* written;   // as an installation of version 014 writes it
    QVariant expected;     // null QVariant: read as null; invalid: refused
    bool refused = false;
};

void PrintTo(const LegacyCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.written ? c.written : "null") << " " << c.refused; }

class LegacyDecodingTest : public ::testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyDecodingTest, ReadsWhatVersion014Wrote)
{
    const LegacyCase& c = GetParam();
    const TransferColumn column{QStringLiteral("C"), c.kind};
    QVariant read;
    QString error;
    const bool ok = TransferValueCodec::Decode(TokenOf(QString::fromUtf8(c.written), 14), column, 14, read, error);
    ASSERT_EQ(ok, !c.refused) << error.toStdString();
    if (c.refused)
        return;
    EXPECT_EQ(read.isNull(), c.expected.isNull());
    if (c.kind == TransferKind::Date && !c.expected.isNull()) {
        EXPECT_EQ(read.toDateTime(), c.expected.toDateTime());
    } else if (!c.expected.isNull()) {
        EXPECT_EQ(read.toString(), c.expected.toString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, LegacyDecodingTest,
    ::testing::Values(
        LegacyCase{"DateMonthFirst", TransferKind::Date, "#03-05-2023#", QDateTime(QDate(2023, 3, 5), QTime(0, 0))},
        LegacyCase{"TimeStampBlankPadded", TransferKind::Date, "# 3- 5-2023#", QDateTime(QDate(2023, 3, 5), QTime(0, 0))},
        LegacyCase{"NullDate", TransferKind::Date, "#12-31-88#", QVariant(QMetaType(QMetaType::QDateTime))},
        LegacyCase{"UnconvertibleDate", TransferKind::Date, "#Invalid DateTime#", QVariant(QMetaType(QMetaType::QDateTime))},
        LegacyCase{"DateOutOfCalendar", TransferKind::Date, "#13-40-2023#", QVariant(), true},
        LegacyCase{"RealThreeDecimals", TransferKind::Real, "1.235", 1.235},
        LegacyCase{"MoneyFiveDecimals", TransferKind::Money, "12.50000", 12.5},
        LegacyCase{"BooleanTrue", TransferKind::Integer16, "-1", -1},
        LegacyCase{"SmallIntOutOfRange", TransferKind::Integer16, "40000", QVariant(), true},
        LegacyCase{"TextForNumber", TransferKind::Integer32, "'12'", QVariant(), true},
        LegacyCase{"NumberForText", TransferKind::Text, "12", QVariant(), true}),
    [](const ::testing::TestParamInfo<LegacyCase>& info) { return info.param.name; });

TEST(ReferenceColumns, AreTheFourLinkNamesInAnyCase)
{
    EXPECT_TRUE(TransferValueCodec::IsReferenceColumn("IDSezOfferta"));
    EXPECT_TRUE(TransferValueCodec::IsReferenceColumn("idofferrighe"));
    EXPECT_TRUE(TransferValueCodec::IsReferenceColumn("IDOFFERTA"));
    EXPECT_FALSE(TransferValueCodec::IsReferenceColumn("IDMacchina"));
    EXPECT_EQ(TransferValueCodec::Encode(57, {QStringLiteral("IDOFFER"), TransferKind::Integer32}, true), "-57");
}

} // namespace
