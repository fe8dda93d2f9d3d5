// The bill-of-materials work table: rows kept per unit row and per program session, texts
// stored as they stand, and a failed write reported with nothing changed.
#include "pricing/BillOfMaterialsTable.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

namespace {

// Only the description, quantity and price vary between rows. The unit's id is not set here: it
// comes from the second argument of Save.
elemdistbase Row(const QString& descr, double qty, double price)
{
    elemdistbase row;
    row.IDDescrizione = -1;
    row.IDGruppo = "G1";
    row.IDSezione = 21;
    row.Descr = descr;
    row.Qta = qty;
    row.UM = "N.";
    row.CodArt = "ART-1";
    row.Prezzo = Currency::FromDouble(price);
    row.NomeSezione = "Fan";
    return row;
}

class BillOfMaterialsTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString(); }
    // Tables made in one test share this database, so only their session name can keep their rows
    // apart.
    CDBCmdBase& Catalogue() { return m_archive.Databases().m_dbMacchine; }

    TestArchive m_archive;
    // No table is handed this sink, yet a failed Save reports to it, so it has to exist before the
    // call.
    RecordingSink m_sink;
};

TEST_F(BillOfMaterialsTableTest, RowsAreKeptPerSessionAndUnit)
{
    BillOfMaterialsTable mine(Catalogue(), "session-a");
    BillOfMaterialsTable theirs(Catalogue(), "session-b");
    ASSERT_TRUE(mine.Save(5, 10, {Row("Motor", 1, 420.5), Row("Belt", 2, 12.25)}));
    // Same unit number 10 as the other session: Load takes only that number, so a mix-up of
    // sessions would show here.
    ASSERT_TRUE(theirs.Save(6, 10, {Row("Coil", 1, 900)}));
    ASSERT_TRUE(mine.Save(5, 11, {Row("Filter", 4, 30)}));
    // Rewriting my unit 10 leaves the other session's unit 10 and my unit 11 alone.
    ASSERT_TRUE(mine.Save(5, 10, {Row("Motor 2", 1, 450)}));
    // Two rows were saved first and one afterwards: 1 proves that Save replaces, where appending
    // would give 3.
    const auto rows = mine.Load(10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Descr, "Motor 2");
    EXPECT_EQ(rows[0].Prezzo, Currency::FromDouble(450));
    EXPECT_EQ(theirs.Load(10).size(), 1u);
    EXPECT_EQ(mine.Load(11).size(), 1u);
}

TEST_F(BillOfMaterialsTableTest, TextsAreStoredWhole)
{
    BillOfMaterialsTable table(Catalogue(), "s");
    // Both kinds of quote, since either could end a literal or a name if the text were pasted into
    // the SQL.
    const QString descr = "Door 'A' with \"quick\" lock";
    // 1.125 is exact in binary and has three decimals, so rounding to two on the way would show.
    ASSERT_TRUE(table.Save(1, 2, {Row(descr, 1.125, 3)}));
    const auto rows = table.Load(2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Descr, descr);
    EXPECT_DOUBLE_EQ(rows[0].Qta, 1.125);
    EXPECT_EQ(rows[0].IDOfferRighe, 2);
}

TEST_F(BillOfMaterialsTableTest, EmptyBillLeavesNoRows)
{
    BillOfMaterialsTable table(Catalogue(), "s");
    ASSERT_TRUE(table.Save(1, 2, {Row("Motor", 1, 3)}));
    // An empty list must still delete the old rows, not return early.
    ASSERT_TRUE(table.Save(1, 2, {}));
    EXPECT_TRUE(table.Load(2).empty());
}

TEST_F(BillOfMaterialsTableTest, FailureIsReportedAndRolledBack)
{
    BillOfMaterialsTable table(Catalogue(), "s");
    ASSERT_TRUE(table.Save(1, 2, {Row("Motor", 1, 3)}));
    // A row the table refuses (its trigger aborts) after the old rows were deleted.
    ASSERT_TRUE(Catalogue().ExecuteSQL("CREATE TRIGGER refuse BEFORE INSERT ON [DISTINTA BASE] WHEN NEW.DESCR = 'bad' "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // RAISE(ABORT) undoes only the refused insert. The deletion of "Motor" and any insert of
    // "Belt" are undone only if Save rolls its transaction back.
    EXPECT_FALSE(table.Save(1, 2, {Row("Belt", 1, 3), Row("bad", 1, 3)}));
    EXPECT_FALSE(m_sink.errors.isEmpty());
    const auto rows = table.Load(2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Descr, "Motor");
}

TEST(BillOfMaterialsSession, SameForTheRun)
{
    // Checked first because two empty names would also compare equal below.
    EXPECT_FALSE(BillOfMaterialsTable::CurrentSession().isEmpty());
    EXPECT_EQ(BillOfMaterialsTable::CurrentSession(), BillOfMaterialsTable::CurrentSession());
}

} // namespace
