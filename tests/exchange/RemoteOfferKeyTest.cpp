// The RowKey of a remote offer and the query filter built from checked parts.
#include "exchange/CRemoteOfferTable.h"
#include "exchange/RemoteOfferKey.h"

#include <gtest/gtest.h>

namespace {

RemoteOfferInfo Offer(const char* agency, int user, int year, int number, int key)
{
    RemoteOfferInfo info;
    info.codagenzia = QString::fromLatin1(agency);
    info.idutente = user;
    info.anno = year;
    info.progr = number;
    info.idofferta = key;
    return info;
}

} // namespace

TEST(RemoteOfferKey, BuildsAndReadsBackTheWorkedExample)
{
    QString key, error;
    ASSERT_TRUE(RemoteOfferKey::Build(Offer("0001", 12, 2023, 45, 678), key, error));
    EXPECT_EQ(key, QStringLiteral("00010001220230000450000678"));   // 0001 00012 2023 000045 0000678
    RemoteOfferInfo back;
    ASSERT_TRUE(RemoteOfferKey::Parse(key, back));
    EXPECT_EQ(back.codagenzia, QStringLiteral("0001"));
    EXPECT_EQ(back.idutente, 12);
    EXPECT_EQ(back.anno, 2023);
    EXPECT_EQ(back.progr, 45);
    EXPECT_EQ(back.idofferta, 678);
}

struct BadKey
{
    const char* name;
    RemoteOfferInfo info;
};

class RemoteOfferKeyRefuses : public ::testing::TestWithParam<BadKey> {};

TEST_P(RemoteOfferKeyRefuses, PartsOutOfTheirRange)
{
    QString key, error;
    EXPECT_FALSE(RemoteOfferKey::Build(GetParam().info, key, error));
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteOfferKeyRefuses,
                         ::testing::Values(BadKey{"QuoteInAgency", Offer("00'1", 1, 2023, 1, 1)},
                                           BadKey{"LowerCaseAgency", Offer("ab01", 1, 2023, 1, 1)},
                                           BadKey{"ShortAgency", Offer("001", 1, 2023, 1, 1)},
                                           BadKey{"UserTooLarge", Offer("0001", 100000, 2023, 1, 1)},
                                           BadKey{"FiveDigitYear", Offer("0001", 1, 20230, 1, 1)},
                                           BadKey{"NumberTooLarge", Offer("0001", 1, 2023, 1000000, 1)},
                                           BadKey{"OfferKeyTooLarge", Offer("0001", 1, 2023, 1, 10000000)},
                                           BadKey{"NegativeKey", Offer("0001", 1, 2023, 1, -1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteOfferKey, ParseRefusesAnythingButTheKeyForm)
{
    RemoteOfferInfo info;
    EXPECT_FALSE(RemoteOfferKey::Parse(QStringLiteral("0001000122023000045000067"), info));      // 25 characters
    EXPECT_FALSE(RemoteOfferKey::Parse(QStringLiteral("0001000122023000045000067'"), info));
    EXPECT_FALSE(RemoteOfferKey::Parse(QStringLiteral("00010001220230000450000678-1"), info));
}

TEST(RemoteOfferFilter, OneAgencyEveryUserOneYearSharedOnly)
{
    // Agency 0001, user -1, year 2023, shared only, partition 00056: RowKey bounds
    // 0001 00000 2023 000000 0000000 and 0001 99999 2023 999999 9999999, then the shared and date clauses.
    EXPECT_EQ(CRemoteOfferTable::Filter(QStringLiteral("00056"), QStringLiteral("0001"), -1, 2023, true),
              QStringLiteral("PartitionKey eq '00056' and RowKey ge '00010000020230000000000000' and RowKey le "
                             "'00019999920239999999999999' and shared ge 0 and dataoffer ge "
                             "datetime'2023-01-01T00:00:00Z' and dataoffer le datetime'2023-12-31T23:59:59Z'"));
}

TEST(RemoteOfferFilter, AllAgenciesSpanTheWholeKeyRangeWithoutDateClause)
{
    EXPECT_EQ(CRemoteOfferTable::Filter(QStringLiteral("00056"), QStringLiteral("-1"), -1, 2023, false),
              QStringLiteral("PartitionKey eq '00056' and RowKey ge '00000000020230000000000000' and RowKey le "
                             "'ZZZZ9999920239999999999999'"));
}
