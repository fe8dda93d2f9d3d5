// The offer-number dialog, the glossary picker and the template tree on a test archive.
#include "offer/SavedOffers.h"
#include "offer/views/CDlgNumeroOfferta.h"
#include "offer/views/CDlgEditDesc.h"
#include "pricing/views/CDlgSelGlossario.h"
#include "offer/views/CTemplateTree.h"
#include "data/CLanguage.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class OfferDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(texts.Open("Italiano", archive.Databases().m_dbLanguage));
    }

    template <class W> static W* Field(QWidget& w, const char* name)
    {
        W* child = w.findChild<W*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void Show(QWidget& w)
    {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    static void Retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    CDBCmdBase& Offers() { return archive.Databases().m_dbOfferte; }

    TestArchive archive;
    CLanguage texts;
    RecordingSink sink;
};

// ---- offer number ------------------------------------------------------------------------

TEST_F(OfferDialogsTest, NumberDialogProposesTheNextNumberAndRefusesAUsedOne)
{
    ASSERT_GT(SaveOffer(Offers(), {.anno = 2026, .progr = 7, .progrs = "7"}), 0);
    ASSERT_GT(SaveOffer(Offers(), {.anno = 2026, .progr = 8, .progrs = "8/R"}), 0);
    CDlgNumeroOfferta dlg(Offers(), texts, 2026, QString());
    Show(dlg);
    QLineEdit* number = Field<QLineEdit>(dlg, "number");
    EXPECT_EQ(number->text(), "9");

    Retype(number, "7");
    QTest::mouseClick(Field<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());                         // refused: the dialog stays
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].contains("7")) << sink.messages[0].toStdString();
    EXPECT_TRUE(sink.messages[0].contains("2026"));

    Retype(number, "8/r");
    QTest::mouseClick(Field<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(sink.messages.size(), 2);

    Retype(number, "");
    QTest::mouseClick(Field<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(sink.messages.size(), 3);

    Retype(number, "12");
    QTest::mouseClick(Field<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Number(), "12");
    EXPECT_EQ(dlg.Progr(), 12);
}

TEST_F(OfferDialogsTest, NumberDialogKeepsAGivenNumberAndTextNumbersGetTheProposal)
{
    CDlgNumeroOfferta dlg(Offers(), texts, 2026, "A-1");
    Show(dlg);
    QLineEdit* number = Field<QLineEdit>(dlg, "number");
    EXPECT_EQ(number->text(), "A-1");
    EXPECT_EQ(number->maxLength(), 25);
    QTest::mouseClick(Field<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Number(), "A-1");
    EXPECT_EQ(dlg.Progr(), 1);
}

TEST_F(OfferDialogsTest, NumberDialogCancelReturnsNothing)
{
    CDlgNumeroOfferta dlg(Offers(), texts, 2026, QString());
    Show(dlg);
    QTest::mouseClick(Field<QPushButton>(dlg, "cancel"), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(dlg.Number().isEmpty());
}

// ---- glossary picker ---------------------------------------------------------------------

int RowOf(QTableView* grid, const QString& descr)
{
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, CGlossaryModel::Descrizione).data().toString() == descr)
            return r;
    return -1;
}

TEST_F(OfferDialogsTest, PickingAGlossaryItemReturnsItsPriceWithCents)
{
    CDlgSelGlossario dlg(archive.Databases().m_dbGlossario, texts, false);
    ASSERT_TRUE(dlg.IsReady());
    Show(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Selezione voce da glossario");
    QTableView* grid = Field<QTableView>(dlg, "glossary");
    EXPECT_TRUE(grid->isColumnHidden(CGlossaryModel::Prezzo));
    EXPECT_TRUE(grid->isColumnHidden(CGlossaryModel::Testo));
    EXPECT_FALSE(Field<QPushButton>(dlg, "deleteRow")->isVisible());

    const int row = RowOf(grid, "Supporti antivibranti a molla");
    ASSERT_GE(row, 0);
    const QRect cell = grid->visualRect(grid->model()->index(row, CGlossaryModel::Descrizione));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Descr(), "Supporti antivibranti a molla");
    EXPECT_EQ(dlg.Price(), Currency(212, 7500));          // 212.75, not cut to 212
    EXPECT_TRUE(dlg.Text().contains("molla"));
}

// Runs `act` on the description editor once it is shown modally by the next click.
void WhenEditorShows(std::function<void(CDlgEditDesc&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* editor = qobject_cast<CDlgEditDesc*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        act(*editor);
    });
}

TEST_F(OfferDialogsTest, PickModeShowsTheTextReadOnlyAndWritesNothingBack)
{
    CDlgSelGlossario dlg(archive.Databases().m_dbGlossario, texts, false);
    Show(dlg);
    QTableView* grid = Field<QTableView>(dlg, "glossary");
    grid->selectRow(0);
    const QString before = grid->model()->index(0, CGlossaryModel::Testo).data().toString();
    bool readOnly = false;
    QString shown;
    WhenEditorShows([&](CDlgEditDesc& editor) {
        QTextEdit* edit = editor.findChild<QTextEdit*>("editor");
        readOnly = edit->isReadOnly();
        shown = edit->toPlainText();
        editor.accept();
    });
    QTest::mouseClick(Field<QPushButton>(dlg, "showText"), Qt::LeftButton);
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains("rtf1"));                 // shown as text, not as its RTF source
    EXPECT_EQ(grid->model()->index(0, CGlossaryModel::Testo).data().toString(), before);
}

TEST_F(OfferDialogsTest, MaintenanceEditsPriceAndTextAndDeletesRows)
{
    CDBCmdBase& glossary = archive.Databases().m_dbGlossario;
    CDlgSelGlossario dlg(glossary, texts, true);
    Show(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Glossario");
    QTableView* grid = Field<QTableView>(dlg, "glossary");
    EXPECT_FALSE(grid->isColumnHidden(CGlossaryModel::Prezzo));
    const int row = RowOf(grid, "Trasporto franco cantiere");
    ASSERT_GE(row, 0);
    const QModelIndex price = grid->model()->index(row, CGlossaryModel::Prezzo);
    grid->setCurrentIndex(price);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "437,25");
    QTest::keyClick(editor, Qt::Key_Return);
    WhenEditorShows([](CDlgEditDesc& editor) {
        QTextEdit* edit = editor.findChild<QTextEdit*>("editor");
        EXPECT_FALSE(edit->isReadOnly());
        edit->selectAll();
        QTest::keyClicks(edit, "Nuovo testo");
        QTest::mouseClick(editor.findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    QTest::mouseClick(Field<QPushButton>(dlg, "showText"), Qt::LeftButton);

    DbQuery q;
    ASSERT_TRUE(glossary.OpenQuery(q, "SELECT PREZZO, TESTO FROM GLOSSARIO WHERE DESCRIZIONE = ?",
                                   {"Trasporto franco cantiere"}));
    ASSERT_FALSE(q.IsEOF());
    EXPECT_DOUBLE_EQ(q.GetDouble(1), 437.25);
    EXPECT_TRUE(q.GetString(2).startsWith("{\\rtf1")) << q.GetString(2).toStdString();
    EXPECT_TRUE(q.GetString(2).contains("Nuovo testo")) << q.GetString(2).toStdString();

    const int before = grid->model()->rowCount();
    QTest::mouseClick(Field<QPushButton>(dlg, "deleteRow"), Qt::LeftButton);
    EXPECT_EQ(grid->model()->rowCount(), before - 1);
    ASSERT_TRUE(glossary.OpenQuery(q, "SELECT COUNT(*) FROM GLOSSARIO WHERE DESCRIZIONE = ?",
                                   {"Trasporto franco cantiere"}));
    EXPECT_EQ(q.GetInt(1), 0);
}

TEST_F(OfferDialogsTest, UnreadableGlossaryCancelsThePicker)
{
    ASSERT_TRUE(archive.Databases().m_dbGlossario.ExecuteSQL("DROP TABLE GLOSSARIO"));
    CDlgSelGlossario dlg(archive.Databases().m_dbGlossario, texts, false);
    EXPECT_FALSE(dlg.IsReady());
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_FALSE(sink.errors.isEmpty());
}

// ---- template tree -----------------------------------------------------------------------

TEST_F(OfferDialogsTest, TemplateTreeKeepsWholeKeysAndSkipsNoOffer)
{
    CDBCmdBase& t = archive.Databases().m_dbTemplate;
    ASSERT_TRUE(t.ExecuteSQL("INSERT INTO sqlite_sequence (name, seq) VALUES ('OFFERTE_RIGHE', 70000)"));
    const qint64 beta = SaveOffer(t, {.progr = 1, .progrs = "TMP1", .cliente = "Beta"});
    const qint64 alfa = SaveOffer(t, {.progr = 2, .progrs = "TMP2", .cliente = "Alfa"});
    SaveOffer(t, {.progr = 3, .progrs = "TMP3", .cliente = "Alfa"});
    const qint64 unit = SaveUnit(t, beta, {.riferimento = "Ospedale", .posRipresa = 5});
    const qint64 noReturn = SaveUnit(t, beta, {.riferimento = "Cucina", .posRipresa = -1});
    ASSERT_GT(unit, 65535);

    CTemplateTree tree(texts);
    ASSERT_TRUE(tree.FillTemplates(t));
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    EXPECT_EQ(CTemplateTree::ChoiceOf(tree.topLevelItem(0)).kind, CTemplateTree::Kind::NoTemplate);
    QTreeWidgetItem* root = tree.topLevelItem(1);
    EXPECT_EQ(root->text(0), "Modelli");
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->text(0), "Alfa");
    EXPECT_EQ(CTemplateTree::ChoiceOf(root->child(0)).idOffer, alfa);
    EXPECT_EQ(root->child(1)->text(0), "Alfa");          // same customer, an item of its own
    QTreeWidgetItem* betaItem = root->child(2);
    EXPECT_TRUE(betaItem->isExpanded());
    ASSERT_EQ(betaItem->childCount(), 2);
    EXPECT_EQ(betaItem->child(0)->text(0), "Cucina");
    tree.setCurrentItem(betaItem->child(1));
    const CTemplateTree::Choice choice = tree.CurrentChoice();
    EXPECT_EQ(choice.kind, CTemplateTree::Kind::Unit);
    EXPECT_EQ(choice.idOffer, beta);
    EXPECT_EQ(choice.idOfferRighe, unit);
    EXPECT_EQ(choice.posRipresa, 5);
    EXPECT_EQ(CTemplateTree::ChoiceOf(betaItem->child(0)).idOfferRighe, noReturn);
    EXPECT_EQ(CTemplateTree::ChoiceOf(betaItem->child(0)).posRipresa, -1);
}

TEST_F(OfferDialogsTest, EmptyTemplateDatabaseGivesTwoRootsOnly)
{
    CTemplateTree tree(texts);
    ASSERT_TRUE(tree.FillTemplates(archive.Databases().m_dbTemplate));
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(tree.currentItem(), nullptr);
}

} // namespace
