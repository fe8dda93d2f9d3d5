#include "app/LanguageTextsModel.h"
#include "app/OptionsTestRun.h"

#include <gtest/gtest.h>

namespace {

class LanguageTextsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.archive.IsReady());
        // Two interface texts of this test in two groups, one print text, none in English for 99002.
        ASSERT_TRUE(Exec("INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (-2, 99001, 'Primo')"));
        ASSERT_TRUE(Exec("INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (-3, 99002, 'Secondo')"));
        ASSERT_TRUE(Exec("INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (-3, 171499, 'Stampa')"));
        ASSERT_TRUE(Exec("INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (-2, 99001, 'First')"));
    }

    bool Exec(const QString& sql) { return run.Session().ExecuteSQL(sql); }

    int RowOf(int id) const
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, LanguageTextsModel::ColId).data().toInt() == id)
                return row;
        }
        return -1;
    }

    QString Cell(int id, int column) const { return model.index(RowOf(id), column).data().toString(); }

    QString Stored(const QString& table, int id)
    {
        DbQuery row;
        run.Session().OpenQuery(row, QStringLiteral("SELECT DESCR FROM \"%1\" WHERE IDDESCR = ?").arg(table), {id});
        return row.IsEOF() ? QStringLiteral("<no row>") : row.GetString(1);
    }

    OptionsTestRun run;
    LanguageTextsModel model{run.Session()};
};

TEST_F(LanguageTextsModelTest, ItalianoShowsTheInterfaceTextsWithTheirEnglishWordingByGroupAndId)
{
    ASSERT_TRUE(model.Load("Italiano"));
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(LanguageTextsModel::ColItaliano, Qt::Horizontal).toString(), "Italiano");
    EXPECT_EQ(model.headerData(LanguageTextsModel::ColEnglish, Qt::Horizontal).toString(), "English");
    EXPECT_EQ(RowOf(171499), -1);                 // texts of printed documents are not listed
    EXPECT_LT(RowOf(99002), RowOf(99001));        // group -3 before group -2
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColEnglish), "First");
    EXPECT_EQ(Cell(99002, LanguageTextsModel::ColEnglish), "");
    EXPECT_EQ(Cell(29500, LanguageTextsModel::ColItaliano), "Utente");
    EXPECT_FALSE(model.flags(model.index(0, LanguageTextsModel::ColId)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, LanguageTextsModel::ColEnglish)) & Qt::ItemIsEditable);
}

TEST_F(LanguageTextsModelTest, AThirdLanguageAddsAColumnHeadedByItsNameEmptyWhereItLacksTheId)
{
    ASSERT_TRUE(run.AddLanguage("Deutsch", {{99001, "Erster"}}));
    ASSERT_TRUE(model.Load("Deutsch"));
    EXPECT_EQ(model.TextColumnCount(), 3);
    EXPECT_EQ(model.headerData(LanguageTextsModel::ColThird, Qt::Horizontal).toString(), "Deutsch");
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColThird), "Erster");
    EXPECT_EQ(Cell(99002, LanguageTextsModel::ColThird), "");
    ASSERT_TRUE(model.Load("English"));
    EXPECT_EQ(model.TextColumnCount(), 2);
}

TEST_F(LanguageTextsModelTest, AnEditedTextIsStoredExactlyAsTyped)
{
    ASSERT_TRUE(model.Load("Italiano"));
    const QString typed = QStringLiteral("Attacco Ø 1\"G, l'aria \"secca\" -- ''; DROP TABLE English;");
    ASSERT_TRUE(model.setData(model.index(RowOf(99001), LanguageTextsModel::ColEnglish), typed));
    EXPECT_EQ(Stored("English", 99001), typed);
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColEnglish), typed);
    ASSERT_TRUE(model.Load("Italiano"));
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColEnglish), typed);
}

TEST_F(LanguageTextsModelTest, ATextForAnIdTheLanguageLacksAddsItsRowAndAClearedCellStoresAnEmptyText)
{
    ASSERT_TRUE(run.AddLanguage("Deutsch", {}));
    ASSERT_TRUE(model.Load("Deutsch"));
    ASSERT_TRUE(model.setData(model.index(RowOf(99002), LanguageTextsModel::ColThird), "Zweiter"));
    EXPECT_EQ(Stored("Deutsch", 99002), "Zweiter");
    DbQuery group;
    run.Session().OpenQuery(group, "SELECT IDGRUPPO FROM Deutsch WHERE IDDESCR = 99002");
    EXPECT_EQ(group.GetInt(1), -3);   // the Italian text's group

    ASSERT_TRUE(model.setData(model.index(RowOf(99001), LanguageTextsModel::ColItaliano), ""));
    EXPECT_EQ(Stored("Italiano", 99001), "");
}

TEST_F(LanguageTextsModelTest, ARefusedEditIsReportedAndTheCellKeepsItsText)
{
    ASSERT_TRUE(Exec("CREATE TRIGGER no_edit BEFORE UPDATE ON English BEGIN SELECT RAISE(ABORT, 'texts locked'); END"));
    ASSERT_TRUE(model.Load("Italiano"));
    EXPECT_FALSE(model.setData(model.index(RowOf(99001), LanguageTextsModel::ColEnglish), "Changed"));
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColEnglish), "First");
    EXPECT_EQ(Stored("English", 99001), "First");
    ASSERT_FALSE(run.sink.errors.isEmpty());
    EXPECT_TRUE(run.sink.errors.join("\n").contains("texts locked"));
}

// Names come from LINGUAGGI or the user; only a listed name with a table reaches the SQL text.
TEST_F(LanguageTextsModelTest, ALanguageWithoutItsTableIsRefusedAndTheGridKeepsItsTexts)
{
    ASSERT_TRUE(model.Load("English"));
    const int rows = model.rowCount();
    ASSERT_TRUE(Exec("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (8, 'English\" t1 ON 1=1; DROP TABLE Italiano; --')"));
    for (const char* language : {"Klingon", "English\" t1 ON 1=1; DROP TABLE Italiano; --"})
        EXPECT_FALSE(model.Load(language)) << language;
    EXPECT_EQ(run.sink.errors.size(), 2);
    EXPECT_EQ(model.Language(), "English");
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(Stored("Italiano", 99001), "Primo");
}

TEST_F(LanguageTextsModelTest, ALanguageNamedWithQuotesIsReadFromItsOwnTable)
{
    ASSERT_TRUE(run.AddLanguage("Lingua \"nostra\"", {{99001, "Nostro"}}));
    ASSERT_TRUE(model.Load("Lingua \"nostra\"")) << run.sink.errors.join("\n").toStdString();
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColThird), "Nostro");
    ASSERT_TRUE(model.setData(model.index(RowOf(99001), LanguageTextsModel::ColThird), "Vostro"));
    EXPECT_EQ(Stored("Lingua \"\"nostra\"\"", 99001), "Vostro");
}

TEST_F(LanguageTextsModelTest, FindGoesOnFromTheCurrentCellAndWrapsRound)
{
    ASSERT_TRUE(Exec("UPDATE English SET DESCR = 'Secondo anche qui' WHERE IDDESCR = 99001"));
    ASSERT_TRUE(model.Load("Italiano"));
    const QModelIndex first = model.Find("SECONDO", QModelIndex());
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first, model.index(RowOf(99002), LanguageTextsModel::ColItaliano));
    const QModelIndex second = model.Find("secondo", first);
    EXPECT_EQ(second, model.index(RowOf(99001), LanguageTextsModel::ColEnglish));
    EXPECT_EQ(model.Find("secondo", second), first);
    EXPECT_FALSE(model.Find("nowhere at all", first).isValid());
}

} // namespace
