// The database combo box on a fresh demo archive: it shows the rows of a query and gives the
// key of the row the user chooses.
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "ui/views/CDAOCombo.h"

#include <QDateTime>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CDAOComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(combo.AttachDataSource(Catalogue()));
    }

    CDBCmdBase& Catalogue() { return archive.Databases().m_dbMacchine; }

    TestArchive archive;
    RecordingSink sink;
    CDAOCombo combo;
};

TEST_F(CDAOComboTest, ShowsTheRowsOfTheQueryAndGivesTheKeyOfTheChosenOne)
{
    const QString sql = QStringLiteral("SELECT IDMACCHINA, SIGLA, HMACCHINA FROM MACCHINE WHERE IDMACCHINA > ? ORDER BY IDMACCHINA");
    DbQuery reference;
    ASSERT_TRUE(Catalogue().OpenQuery(reference, sql, {0}));
    QList<qint64> keys;
    QStringList names;
    QList<double> heights;
    for (; !reference.IsEOF(); reference.MoveNext()) {
        keys << reference.GetInt64(1);
        names << reference.GetString(2);
        heights << reference.GetDouble(3);
    }
    ASSERT_GE(keys.size(), 2);

    ASSERT_TRUE(combo.OpenQuery(sql, {0}));
    combo.FillFromRowset();
    ASSERT_EQ(combo.count(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(combo.itemText(i), names.at(i));
    EXPECT_EQ(combo.currentIndex(), 0);

    combo.show();
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.GetSelectedItemData(), keys.at(1));
    EXPECT_EQ(combo.GetSelectedText(), names.at(1));
    EXPECT_DOUBLE_EQ(combo.GetSelectedColumnValue(3).toDouble(), heights.at(1));
    EXPECT_EQ(combo.GetSelectedColumnValue(9).toDouble(), CDAOCombo::kNoValue);

    EXPECT_EQ(combo.SelectItemData(keys.last()), keys.size() - 1);
    EXPECT_EQ(combo.SelectItemData(999999), -1);
    EXPECT_EQ(combo.GetSelectedItemData(), -1);
    EXPECT_TRUE(combo.GetSelectedText().isEmpty());
    EXPECT_EQ(combo.GetSelectedColumnValue(2).toDouble(), CDAOCombo::kNoValue);
}

TEST_F(CDAOComboTest, ValuesReachTheQueryAsBoundParameters)
{
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE WHERE SIGLA = ?"),
                                {QStringLiteral("x' OR '1'='1")}));
    combo.FillFromRowset();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(CDAOComboTest, AFailedQueryIsReportedAndLeavesTheListEmpty)
{
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE")));
    combo.FillFromRowset();
    ASSERT_GT(combo.count(), 0);
    EXPECT_FALSE(combo.OpenQuery(QStringLiteral("SELECT NOCOLUMN FROM NOTABLE")));
    EXPECT_FALSE(sink.errors.isEmpty());
    combo.FillFromRowset();
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(CDAOComboTest, ColumnFormatsPutPrefixAndSuffixAroundTheValues)
{
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT 7, 12.5, 2")));
    combo.FillFromRowset({2, 3}, {QStringLiteral(" ; kW"), QStringLiteral("; pezzi")});
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("  12.50  kW 2  pezzi "));
    EXPECT_EQ(combo.GetSelectedItemData(), 7);
    combo.FillFromRowset({2}, {QStringLiteral(";")});
    EXPECT_EQ(combo.itemText(0), QStringLiteral("12.50  "));
}

TEST_F(CDAOComboTest, SelectsByNumberAndByText)
{
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT 1, '3 mm' UNION ALL SELECT 2, '  2.00 mm panel' UNION ALL SELECT 3, 'Zinc'")));
    combo.FillFromRowset();
    EXPECT_EQ(combo.SelectNumber(2.0), 1);
    EXPECT_EQ(combo.SelectNumber(4.0), -1);
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setEditable(true);
    combo.SelectStringOrSetText(QStringLiteral("Zinc"));
    EXPECT_EQ(combo.currentIndex(), 2);
    combo.SelectStringOrSetText(QStringLiteral("zinc"));   // case matters: not in the list
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("zinc"));
}

TEST(CDAOComboTextTest, ColumnTypesBecomeTexts)
{
    CDAOCombo combo;
    const QVariantList row = {QVariant(QMetaType::fromType<QDateTime>()),
                              QDateTime(QDate(2024, 3, 15), QTime(9, 5, 7)), 3.14159, qint64(42), QStringLiteral("Zinc"),
                              true};
    EXPECT_EQ(combo.GetColumnText(1, row), QStringLiteral("#12-31-88#"));
    EXPECT_EQ(combo.GetColumnText(2, row), QStringLiteral("03-15-2024 09:05:07"));
    EXPECT_EQ(combo.GetColumnText(3, row), QStringLiteral("3.14"));
    EXPECT_EQ(combo.GetColumnText(4, row), QStringLiteral("42"));
    EXPECT_EQ(combo.GetColumnText(5, row), QStringLiteral("Zinc"));
    EXPECT_EQ(combo.GetColumnText(6, row), QStringLiteral("true"));   // its own value, never a stale text
    EXPECT_TRUE(combo.GetColumnText(7, row).isEmpty());
}

TEST_F(CDAOComboTest, TwoRowsWithTheSameKeyGiveTheFirst)
{
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT 5, 'first', 1.5 UNION ALL SELECT 5, 'second', 2.5")));
    combo.FillFromRowset();
    EXPECT_EQ(combo.SelectItemData(5), 0);
    EXPECT_DOUBLE_EQ(combo.GetSelectedColumnValue(3).toDouble(), 1.5);
}

TEST_F(CDAOComboTest, ASecondDataSourceKeepsTheFirstSession)
{
    ASSERT_TRUE(combo.AttachDataSource(archive.Databases().m_dbLanguage));
    ASSERT_TRUE(combo.OpenQuery(QStringLiteral("SELECT IDMACCHINA, SIGLA FROM MACCHINE")));
    combo.FillFromRowset();
    EXPECT_GT(combo.count(), 0);
}

}
