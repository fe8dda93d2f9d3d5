#include "data/CPrezzi.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

namespace {

class CPrezziTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        CDBCmdBase& prices = m_archive.Databases().m_dbPrezzi;
        ASSERT_TRUE(prices.ExecuteSQL(
            "INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, PESO) VALUES (?, ?, ?, ?)",
            {"TEST-QUOTE", "Raccordo 1\" l'anello", 12.3456, 0.75}));
    }

    RecordingSink m_sink;
    TestArchive m_archive;
};

} // namespace

TEST_F(CPrezziTest, ReadsTypedColumnsByPosition)
{
    CPrezzi prices(m_archive.Databases());
    ASSERT_TRUE(prices.Open("SELECT CODINTERNO, DESCRIZIONE, PREZZO, PESO FROM PREZZI WHERE CODINTERNO = ?",
                            CPrezzi::Prices, {"test-quote"}));   // codes compare without regard to case
    EXPECT_EQ(prices.GetString(2), QStringLiteral("Raccordo 1\" l'anello"));
    EXPECT_EQ(prices.GetCurrency(3).TenThousandths(), 123456);
    EXPECT_DOUBLE_EQ(prices.GetDouble(4), 0.75);
}

TEST_F(CPrezziTest, EmptyResultIsFalseWithoutAMessage)
{
    CPrezzi prices(m_archive.Databases());
    EXPECT_FALSE(prices.Open("SELECT * FROM PREZZI WHERE CODINTERNO = ?", CPrezzi::Prices, {"NO-SUCH"}));
    EXPECT_TRUE(m_sink.errors.isEmpty());
}

TEST_F(CPrezziTest, PositionOutsideTheResultIsNoAmount)
{
    CPrezzi prices(m_archive.Databases());
    ASSERT_TRUE(prices.Open("SELECT PREZZO FROM PREZZI WHERE CODINTERNO = 'TEST-QUOTE'", CPrezzi::Prices));
    // A money column that cannot be read is no price of 0: the caller reports it.
    const Currency outside = prices.GetCurrency(5);
    EXPECT_TRUE(outside.IsInvalidPrice());
    EXPECT_EQ(outside.TenThousandths(), 0);
    EXPECT_EQ(prices.GetString(0), QString());
    EXPECT_EQ(prices.GetDouble(9), 0.0);
}

TEST_F(CPrezziTest, AnySelectorButOneQueriesTheCatalogue)
{
    CPrezzi catalogue(m_archive.Databases());
    EXPECT_TRUE(catalogue.Open("SELECT VERSIONE FROM VERSIONE", 2));
    // The price list is not in the catalogue.
    EXPECT_FALSE(catalogue.Open("SELECT * FROM PREZZI", 7));
    EXPECT_FALSE(m_sink.errors.isEmpty());
}

TEST_F(CPrezziTest, CatalogueTextCannotWrite)
{
    CPrezzi prices(m_archive.Databases());
    EXPECT_FALSE(prices.Open("DELETE FROM PREZZI", CPrezzi::Prices));
    CPrezzi check(m_archive.Databases());
    EXPECT_TRUE(check.Open("SELECT COUNT(*) FROM PREZZI WHERE CODINTERNO = 'TEST-QUOTE'", CPrezzi::Prices));
    EXPECT_EQ(check.GetDouble(1), 1.0);
}
