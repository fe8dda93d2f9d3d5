// The number of a new offer: proposed one above the year's largest, refused when another offer
// of the same year already carries it.
#include "offer/storage/OfferNumber.h"
#include "offer/SavedOffers.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

class OfferNumberTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString(); }
    CDBCmdBase& Offers() { return archive.Databases().m_dbOfferte; }
    TestArchive archive;
};

TEST_F(OfferNumberTest, ProposesOneAboveTheLargestNumberOfTheYear)
{
    QString error;
    EXPECT_EQ(OfferNumber::Propose(Offers(), 2026, error), 1);   // a year without offers
    ASSERT_GT(SaveOffer(Offers(), {.anno = 2026, .progr = 3, .progrs = "3"}), 0);
    ASSERT_GT(SaveOffer(Offers(), {.anno = 2026, .progr = 11, .progrs = "11/B"}), 0);
    ASSERT_GT(SaveOffer(Offers(), {.anno = 2025, .progr = 40, .progrs = "40"}), 0);
    EXPECT_EQ(OfferNumber::Propose(Offers(), 2026, error), 12);
    EXPECT_EQ(OfferNumber::Propose(Offers(), 2025, error), 41);
    EXPECT_EQ(OfferNumber::Propose(Offers(), 2024, error), 1);
}

struct CheckCase
{
    const char* name;
    int year;
    QString text;
    OfferNumber::Verdict verdict;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.year << " " << c.text.toStdString(); }

class OfferNumberCheckTest : public OfferNumberTest, public ::testing::WithParamInterface<CheckCase>
{
protected:
    void SetUp() override
    {
        OfferNumberTest::SetUp();
        ASSERT_GT(SaveOffer(Offers(), {.anno = 2026, .progr = 3, .progrs = "3"}), 0);
        ASSERT_GT(SaveOffer(Offers(), {.anno = 2026, .progr = 4, .progrs = "15/A"}), 0);
        ASSERT_GT(SaveOffer(Offers(), {.anno = 2025, .progr = 9, .progrs = "9"}), 0);
    }
};

TEST_P(OfferNumberCheckTest, RefusesANumberUsedInTheSameYear)
{
    const CheckCase& c = GetParam();
    QString error;
    EXPECT_EQ(OfferNumber::Check(Offers(), c.year, c.text, error), c.verdict);
}

using V = OfferNumber::Verdict;
INSTANTIATE_TEST_SUITE_P(
    Numbers, OfferNumberCheckTest,
    ::testing::Values(
        CheckCase{"FreeNumber", 2026, "5", V::Free},
        CheckCase{"UsedNumber", 2026, "3", V::Used},
        CheckCase{"UsedNumberWithBlanks", 2026, " 3 ", V::Used},
        CheckCase{"UsedTextAnyCase", 2026, "15/a", V::Used},
        CheckCase{"NumberUsedAsProgrOfATextNumber", 2026, "4", V::Used},
        CheckCase{"SameNumberOtherYear", 2026, "9", V::Free},
        CheckCase{"UsedLastYearFreeThisYear", 2025, "3", V::Free},
        CheckCase{"Empty", 2026, "  ", V::Empty},
        CheckCase{"TooLong", 2026, QString(26, u'7'), V::TooLong},
        CheckCase{"LongestAllowed", 2026, QString(25, u'7'), V::Free},
        CheckCase{"QuoteIsPlainText", 2026, "3' OR '1'='1", V::Free}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OfferNumber, StoredWholeNumberIsTheTypedOneOrTheProposal)
{
    EXPECT_EQ(OfferNumber::ProgrFor("7", 12), 7);
    EXPECT_EQ(OfferNumber::ProgrFor(" 8 ", 12), 8);
    EXPECT_EQ(OfferNumber::ProgrFor("15/A", 12), 12);
    EXPECT_EQ(OfferNumber::ProgrFor("0", 12), 12);
    EXPECT_EQ(OfferNumber::ProgrFor("-3", 12), 12);
}

} // namespace
