/*
 * Works through the sheet that edits the language tables as a user would, with clicks and keys,
 * and then reads the database to see what was stored. Open shows the sheet and sets the grid that
 * Cell and TypeInto rely on, so it has to be called first. Rows are addressed by text id instead
 * of position, and Stored queries the table directly, past the model. The last test needs none of
 * this and opens the sheet on a closed database.
 */
#include "app/OptionsTestRun.h"
#include "app/views/CArLinguaggi.h"
#include "app/views/CArchiviSheet.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CArchiviSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.archive.IsReady());
        // Text 99001 exists in both languages and 99002 in Italian alone. Typing an English text
        // for the first therefore changes a row, while for the second it has to add one.
        ASSERT_TRUE(run.Session().ExecuteSQL("INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (-2, 99001, 'Primo')"));
        ASSERT_TRUE(run.Session().ExecuteSQL("INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (-2, 99002, 'Secondo')"));
        ASSERT_TRUE(run.Session().ExecuteSQL("INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (-2, 99001, 'First')"));
    }

    std::unique_ptr<CArchiviSheet> Open(const QString& language)
    {
        auto sheet = std::make_unique<CArchiviSheet>(run.Session(), run.texts, language);
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        // The grid belongs to the sheet, so this pointer is good for as long as the caller keeps
        // the returned sheet.
        grid = sheet->findChild<QTableView*>("grid");
        return sheet;
    }

    // Finds the row through the id column, which can be read from the model although the view
    // hides it. The index is looked up afresh on each call because a model reset would invalidate
    // a kept one. An unknown id gives an invalid index.
    QModelIndex Cell(int id, int column) const
    {
        const QAbstractItemModel* model = grid->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, LanguageTextsModel::ColId).data().toInt() == id)
                return model->index(row, column);
        }
        return QModelIndex();
    }

    // Double-clicks the cell, replaces its text and presses Enter.
    void TypeInto(const QModelIndex& cell, const QString& text)
    {
        // The click lands on a point of the viewport, so the cell must be scrolled into view
        // before its rectangle is taken.
        grid->scrollTo(cell);
        const QPoint centre = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Selecting everything first makes the typed text replace the old one instead of being
        // added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits through the event queue and deletes its editor later.
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions pending here, so they are sent by hand.
        // Otherwise the next call could find the old editor in the viewport and type into that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A table name cannot be bound as a parameter, so it is put into the statement, while the id
    // is bound. The "<no row>" marker tells a missing row from one with an empty text.
    QString Stored(const char* table, int id)
    {
        DbQuery row;
        run.Session().OpenQuery(row, QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(table), {id});
        return row.IsEOF() ? QStringLiteral("<no row>") : row.GetString(1);
    }

    OptionsTestRun run;
    QTableView* grid = nullptr;
};

TEST_F(CArchiviSheetTest, TheGridShowsTwoTextColumnsAndATextTypedWithQuotesIsStoredExactly)
{
    auto sheet = Open("Italiano");
    EXPECT_EQ(sheet->windowTitle(), "Gestione archivi");
    EXPECT_TRUE(grid->isColumnHidden(LanguageTextsModel::ColGroup));
    EXPECT_TRUE(grid->isColumnHidden(LanguageTextsModel::ColId));
    // The count includes the two hidden columns: group, id, Italian and English.
    EXPECT_EQ(grid->model()->columnCount(), 4);

    // The text holds both kinds of quotes, which would end an SQL literal early if it were pasted
    // into the statement.
    const QString typed = QStringLiteral("Valvola 3/4\" con l'attacco \"rapido\"");
    TypeInto(Cell(99001, LanguageTextsModel::ColEnglish), typed);
    EXPECT_EQ(Stored("English", 99001), typed);
    TypeInto(Cell(99002, LanguageTextsModel::ColEnglish), "Second");
    EXPECT_EQ(Stored("English", 99002), "Second");
}

TEST_F(CArchiviSheetTest, ChoosingAThirdLanguageAddsItsColumnAndAnUnreadableOneKeepsTheGrid)
{
    ASSERT_TRUE(run.AddLanguage("Deutsch", {{99001, "Erster"}}));
    ASSERT_TRUE(run.Session().ExecuteSQL("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (9, 'Klingon')"));
    auto sheet = Open("Italiano");
    QComboBox* languages = sheet->findChild<QComboBox*>("languages");
    // The four entries are Italiano, English, Deutsch and Klingon. The last has a row in LINGUAGGI
    // but no table of its own.
    ASSERT_EQ(languages->count(), 4);
    EXPECT_EQ(languages->currentText(), "Italiano");

    QTest::keyClick(languages, Qt::Key_End);   // the last listed: Klingon, which has no table
    // The failed choice gives one error, and the box returns to Italiano so that it agrees with
    // the columns still on show.
    EXPECT_EQ(run.sink.errors.size(), 1);
    EXPECT_EQ(languages->currentText(), "Italiano");
    EXPECT_EQ(grid->model()->columnCount(), 4);

    // The two steps start from Italiano, so they also rely on the box having gone back after the
    // failed choice.
    QTest::keyClick(languages, Qt::Key_Down);
    QTest::keyClick(languages, Qt::Key_Down);   // English, then Deutsch
    ASSERT_EQ(languages->currentText(), "Deutsch");
    EXPECT_EQ(grid->model()->columnCount(), 5);
    EXPECT_EQ(grid->model()->headerData(LanguageTextsModel::ColThird, Qt::Horizontal).toString(), "Deutsch");
    EXPECT_EQ(Cell(99001, LanguageTextsModel::ColThird).data().toString(), "Erster");
    // Deutsch was created with text 99001 alone, so this entry has to add a row to the third
    // table.
    TypeInto(Cell(99002, LanguageTextsModel::ColThird), "Zweiter");
    EXPECT_EQ(Stored("Deutsch", 99002), "Zweiter");
}

TEST_F(CArchiviSheetTest, FindSelectsTheNextCellHoldingTheText)
{
    auto sheet = Open("English");
    // The search text is in lower case and the stored one is "Secondo", so the match must ignore
    // case. It is found in the Italian column although the sheet was opened for English.
    QTest::keyClicks(sheet->findChild<QLineEdit*>("findText"), "secondo");
    QTest::mouseClick(sheet->findChild<QPushButton*>("find"), Qt::LeftButton);
    EXPECT_EQ(grid->currentIndex(), Cell(99002, LanguageTextsModel::ColItaliano));
    EXPECT_EQ(sheet->findChild<QPushButton*>("find")->text(), "Trova");
}

TEST(CArchiviSheetClosedTest, WithoutTheLanguageDatabaseTheSheetClosesAtOnce)
{
    RecordingSink sink;
    CDBCmdBase closed("language");
    CLanguage texts;
    CArchiviSheet sheet(closed, texts, "Italiano");
    // Nobody presses a button here, so exec has to return by itself; a sheet that stayed open
    // would hang the test.
    EXPECT_EQ(sheet.exec(), QDialog::Rejected);
    EXPECT_FALSE(sink.errors.isEmpty());
}

} // namespace
