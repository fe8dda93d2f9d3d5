// Names of the files the printed documents go to: the price-detail file, whose parts from the
// offer and the user are cleaned and kept inside the output folder.
#include "pricing/ReportFileName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct NameCase
{
    const char* name;
    const char* user;
    const char* offerNumber;
    const char* expected;   // file name inside the folder
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.user ? c.user : "null") << " " << (c.offerNumber ? c.offerNumber : "null") << " " << (c.expected ? c.expected : "null"); }

class PriceDetailNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PriceDetailNameTest, CleansEveryPartAndStaysInTheFolder)
{
    const NameCase& c = GetParam();
    const QString path = ReportFileName::PriceDetail(QStringLiteral("/data/PDF/"), QString::fromUtf8(c.user),
                                                     QString::fromUtf8(c.offerNumber), 27, 14, QStringLiteral("PDF"));
    EXPECT_EQ(path, QStringLiteral("/data/PDF/") + QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PriceDetailNameTest,
    ::testing::Values(NameCase{"Plain", "rossi", "2026-17", "rossi2026-17AADettaglioPrezzi-14.PDF"},
                      NameCase{"SlashInTheOfferNumber", "rossi", "2026/17", "rossi2026-17AADettaglioPrezzi-14.PDF"},
                      NameCase{"UserClimbingOut", "../../etc", "5", "..-..-etc5AADettaglioPrezzi-14.PDF"},
                      NameCase{"ReservedAndControlCharacters", "a:b*c\t", "1|2", "abc12AADettaglioPrezzi-14.PDF"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(ReportFileNameTest, RefusesANameThatLeavesTheFolder)
{
    EXPECT_EQ(ReportFileName::Inside(QStringLiteral("/data/PDF"), QStringLiteral("..")), QString());
    EXPECT_EQ(ReportFileName::Inside(QStringLiteral("/data/PDF"), QStringLiteral("../x.PDF")), QString());
    EXPECT_EQ(ReportFileName::Inside(QStringLiteral("/data/PDF"), QString()), QString());
    EXPECT_EQ(ReportFileName::Inside(QStringLiteral("/data/PDF"), QStringLiteral("x.PDF")), QStringLiteral("/data/PDF/x.PDF"));
}

} // namespace

// The fan data sheet: user, offer year and number, "VENT1.PDF"; a fan of the return part
// "dVENT2.PDF"; the parts cleaned as every printed file's are.
TEST(ReportFileNameTest, NamesTheFanChartByUserYearAndOfferNumber)
{
    const QString folder = QStringLiteral("/data/PDF/");
    EXPECT_EQ(ReportFileName::FanChart(folder, QStringLiteral("AB"), 2024, QStringLiteral("0123"), false),
              QStringLiteral("/data/PDF/AB2024-0123VENT1.PDF"));
    EXPECT_EQ(ReportFileName::FanChart(folder, QStringLiteral("AB"), 2024, QStringLiteral("0123"), true),
              QStringLiteral("/data/PDF/AB2024-0123dVENT2.PDF"));
    EXPECT_EQ(ReportFileName::FanChart(folder, QStringLiteral("../x"), 2024, QStringLiteral("7/8"), false),
              QStringLiteral("/data/PDF/..-x2024-7-8VENT1.PDF"));
}
