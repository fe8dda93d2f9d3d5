// The frame's offer commands driven as a user would: Save with the information sheet stores
// the unit exactly as typed, Open finds it and brings it back, a modified unit is never dropped
// without asking (New, Open, switching unit, closing), a failed save or load changes nothing,
// save as template lists the template and writes its picture, deleting a unit (a template's
// picture with it), the unit combo box.
#include "OfferCommandsFixture.h"

#include "data/CLanguage.h"
#include "offer/storage/TemplateCatalogue.h"
#include "offer/views/COpenOfferDlg.h"
#include "platform/CDBCmdBase.h"
#include "platform/Profile.h"
#include "sections/core/SectionPictureNames.h"
#include "ui/UnitPictureWriter.h"
#include "ui/views/COvuView.h"
#include "app/views/CWorkspaceBar1.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// The apostrophe would end an SQL string literal and the ampersand marks a shortcut key in Qt menu
// and button texts, so a missing escape shows up as a changed customer.
const QString kCustomer = QStringLiteral("O'Brien \"Nord\" & Co.");   // quotes stay as typed
// The line break, double quotes, semicolon and percent sign have to come back unchanged as well.
const QString kNotes = QStringLiteral("Line one\nline \"two\"; it's 100%");

// Comparing two of these lists checks the number, the kinds and the order of the sections at once;
// lengths, settings and prices are not compared.
QStringList SectionKinds(const COffer& unit)
{
    QStringList kinds;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        kinds << QString::number(unit.GetSectionAt(i)->GetKind());
    return kinds;
}

class OfferCommandsTest : public OfferCommandsFixture
{
};

} // namespace

TEST_F(OfferCommandsTest, SaveStoresWhatTheSheetHoldsAndReportsOnlyAfterTheCommit)
{
    MakeUnit(QStringLiteral("AHU 1"));
    // The sheet's reference replaces the "AHU 1" given by MakeUnit, so both the stored row and the
    // combo box must show "AHU 1 - roof".
    m_sheetEdits = {{"customer", kCustomer}, {"place", "Città di Castello"}, {"validity", "90 days"},
                    {"notes", kNotes}, {"unitReference", "AHU 1 - roof"}, {"commissionNumber", "C-7"}};
    ASSERT_TRUE(SaveThroughCommand());
    EXPECT_EQ(m_sheetsShown, 1);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Unit saved."));

    const COffer& saved = Unit();
    ASSERT_GT(saved.Header().IDOffer, 0);
    const auto stored = Reload(saved.Header().IDOffer);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Header().Cliente, kCustomer);
    EXPECT_EQ(stored->Header().LOCALITA, QStringLiteral("Città di Castello"));
    // The fixture's counter starts at 1 for each test and the number dialog puts "T-" before it.
    EXPECT_EQ(stored->Header().PROGRS, QStringLiteral("T-1"));
    EXPECT_EQ(stored->Header().DataOfferta.date(), QDate::currentDate());
    EXPECT_EQ(stored->Row().Validita, QStringLiteral("90 days"));
    // A missing value reads as an empty string here, which differs from the typed notes and so
    // fails the comparison.
    EXPECT_EQ(stored->Row().Note.value_or(QString()), kNotes);
    EXPECT_EQ(stored->Row().Riferimento, QStringLiteral("AHU 1 - roof"));
    EXPECT_EQ(stored->Row().NComm.value_or(QString()), QStringLiteral("C-7"));
    EXPECT_EQ(SectionKinds(*stored), SectionKinds(saved));
    EXPECT_EQ(m_frame->OfferCombo()->currentText(), QStringLiteral("T-1/A - AHU 1 - roof"));
}

TEST_F(OfferCommandsTest, OpenFindsTheSavedOfferAndReloadsItIdentically)
{
    MakeUnit(QStringLiteral("AHU 1"));
    m_sheetEdits = {{"customer", kCustomer}, {"notes", kNotes}};
    ASSERT_TRUE(SaveThroughCommand());
    // The expected values are copied now, because the New command below leaves the document with
    // an empty unit.
    const int idOffer = Unit().Header().IDOffer;
    const QString user = Unit().Header().Oper;   // the list shows the offers of their writer
    const QStringList kinds = SectionKinds(Unit());
    m_frame->Commands().Execute(ID_FILE_NEW);
    ASSERT_EQ(Unit().GetSectionCount(), 0);

    // The real open dialog is accepted without picking a row, so its own selection counts. The
    // archive starts without offers, which leaves the offer just saved as the one to find. A
    // dialog that can't open or isn't accepted gives -1, no offer.
    m_commands->SetOpenSheet([this, user](bool templateMode, QWidget*) -> qint64 {
        COpenOfferDlg dialog(Offers(), Templates(), g_Language, user, templateMode);
        if (!dialog.Open())
            return -1;
        dialog.accept();
        return dialog.result() == QDialog::Accepted ? dialog.IdOffer() : -1;
    });
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_OPEN));
    EXPECT_EQ(Unit().Header().IDOffer, idOffer);
    EXPECT_EQ(Unit().Header().Cliente, kCustomer);
    EXPECT_EQ(Unit().Row().Note.value_or(QString()), kNotes);
    EXPECT_EQ(SectionKinds(Unit()), kinds);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_frame->StatusPane(ID_INDICATOR_OFFER_ID)->text(), QString::number(idOffer));
    EXPECT_EQ(m_frame->StatusPane(ID_INDICATOR_CUSTOMER)->text(), kCustomer);
}

TEST_F(OfferCommandsTest, FailedSaveIsReportedAndLeavesTheUnitModified)
{
    MakeUnit(QStringLiteral("AHU 1"));
    // The save breaks while the sections are being written. In SQLite, RAISE(FAIL) stops the
    // statement but undoes nothing written earlier in the transaction, so the count of 0 offers
    // below shows that the save itself leaves no header behind.
    ASSERT_TRUE(Offers().ExecuteSQL(
        "CREATE TRIGGER refuse BEFORE INSERT ON OFFERTA_SEZIONI BEGIN SELECT RAISE(FAIL, 'disk full'); END"));
    EXPECT_FALSE(SaveThroughCommand());
    EXPECT_FALSE(m_sink.errors.isEmpty());
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_NE(m_frame->statusBar()->currentMessage(), QStringLiteral("Unit saved."));
    EXPECT_EQ(Count(Offers(), "SELECT COUNT(*) FROM OFFERTE"), 0);
    // The unit in memory must also stay a new one, with id -1, or another try would address an
    // offer that was not stored.
    EXPECT_EQ(Unit().Header().IDOffer, -1);
    EXPECT_TRUE(Unit().m_bNewOffer);
}

TEST_F(OfferCommandsTest, CancelledSheetSavesNothing)
{
    MakeUnit(QStringLiteral("AHU 1"));
    // The sheet is still built and filled, but the callback returns false before accept(), so the
    // typed values are not confirmed.
    m_sheetAccepts = false;
    EXPECT_FALSE(SaveThroughCommand());
    EXPECT_EQ(Count(Offers(), "SELECT COUNT(*) FROM OFFERTE"), 0);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(OfferCommandsTest, FailedLoadLeavesTheUnitAsItWas)
{
    MakeUnit(QStringLiteral("Keep me"));
    // With the flag cleared there are no unsaved changes to ask about, and the refusal below comes
    // from the load itself.
    m_doc->SetModifiedFlag(false);
    const COffer* before = &Unit();
    EXPECT_FALSE(m_commands->OnFileOpen(987654));
    EXPECT_TRUE(m_sink.errors.contains(QStringLiteral("Can't open selected offer")));
    // Comparing addresses proves that the document still holds the same object, not a reloaded or
    // equal one.
    EXPECT_EQ(&Unit(), before);
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Keep me"));
    EXPECT_EQ(Unit().GetSectionCount(), 3);
}

TEST_F(OfferCommandsTest, SwitchingUnitAsksAndLoadsTheChosenUnit)
{
    const int idOffer = MakeOfferOfTwoUnits();
    ASSERT_GT(idOffer, 0);
    QComboBox* combo = m_frame->OfferCombo();
    m_frame->UpdateCommandStates();
    EXPECT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("T-1/A - Unit A"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("T-1/B - Unit B"));
    EXPECT_EQ(combo->currentIndex(), 0);

    EXPECT_FALSE(m_commands->OnOfferComboSelChange(0));   // the unit in memory: nothing happens
    EXPECT_TRUE(m_sink.questions.isEmpty());

    // The unit is unmodified at this point, yet switching asks all the same; a "no" must leave
    // both the unit and the selected entry alone.
    m_sink.answers = {false};
    EXPECT_FALSE(m_commands->OnOfferComboSelChange(1));
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Unit A"));
    EXPECT_EQ(combo->currentIndex(), 0);

    m_sink.answers = {true};
    EXPECT_TRUE(m_commands->OnOfferComboSelChange(1));
    // last() takes the question of this second try; its text names the entry to be loaded, not the
    // unit being left.
    EXPECT_EQ(m_sink.questions.last(), QStringLiteral(": Load the unit\nT-1/B - Unit B ?"));
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Unit B"));
    EXPECT_EQ(Unit().Header().IDOffer, idOffer);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(OfferCommandsTest, DeletingAUnitKeepsTheOfferUntilItsLastUnitGoes)
{
    const int idOffer = MakeOfferOfTwoUnits();
    ASSERT_GT(idOffer, 0);
    m_sink.answers = {true};
    ASSERT_TRUE(m_frame->Commands().Execute(ID_DELETE_MACHINE));
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = %1").arg(idOffer)), 1);
    EXPECT_EQ(Unit().Header().IDOffer, idOffer);   // an empty unit of the same offer
    EXPECT_FALSE(Unit().m_bNewOffer);
    EXPECT_EQ(Unit().GetSectionCount(), 0);
    ASSERT_EQ(m_frame->OfferCombo()->count(), 1);
    // The letter follows the place in the list, not the unit: Unit B was T-1/B and becomes T-1/A
    // once Unit A is gone.
    EXPECT_EQ(m_frame->OfferCombo()->itemText(0), QStringLiteral("T-1/A - Unit B"));

    m_sink.answers = {true};
    // Index 0 loads this time, unlike in the switching test, because the unit in memory is the
    // empty one left by the deletion and not the listed Unit B.
    ASSERT_TRUE(m_commands->OnOfferComboSelChange(0));
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Unit B"));
    m_sink.answers = {false};
    EXPECT_FALSE(m_commands->OnDeleteMachine());
    m_sink.answers = {true};
    // Unit B is the offer's last unit, so its deletion takes the offer's header along: the count
    // drops to 0, the id returns to -1 and the combo box empties.
    ASSERT_TRUE(m_commands->OnDeleteMachine());
    EXPECT_EQ(Count(Offers(), "SELECT COUNT(*) FROM OFFERTE"), 0);
    EXPECT_EQ(Unit().Header().IDOffer, -1);
    EXPECT_EQ(m_frame->OfferCombo()->count(), 0);
}

TEST_F(OfferCommandsTest, SaveAsTemplateListsTheTemplate)
{
    // This command switches the document to template mode; it comes before MakeUnit so that the
    // unit being built and saved is a template's.
    m_frame->Commands().Execute(ID_RESET_UNIT);
    ASSERT_TRUE(Unit().m_bTemplateMode);
    MakeUnit(QStringLiteral("ignored"));
    // The sheet's reference wins over the "ignored" passed to MakeUnit, so the template's unit is
    // listed as "Roof unit".
    m_sheetEdits = {{"customer", "Template \"roof\""}, {"unitReference", "Roof unit"}};
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_SAVE_AS_TEMPLATE));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("Template saved."));

    std::vector<TemplateOffer> templates;
    QString error;
    ASSERT_TRUE(TemplateCatalogue::Load(Templates(), templates, error)) << error.toStdString();
    // Searching by customer text keeps the test independent of other templates in the catalogue
    // and of their order.
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [](const TemplateOffer& t) { return t.m_strCliente == "Template \"roof\""; });
    ASSERT_NE(found, templates.end());
    ASSERT_EQ(found->m_units.size(), 1u);
    EXPECT_EQ(found->m_units[0].m_strRiferimento, QStringLiteral("Roof unit"));
    // The template goes to its own database; the offers must gain no row from it.
    EXPECT_EQ(Count(Offers(), "SELECT COUNT(*) FROM OFFERTE"), 0);
    // Template units are listed by their place in the template, counted from 0.
    EXPECT_EQ(m_frame->OfferCombo()->currentText(), QStringLiteral("TMP0 - Roof unit"));

    // The template bar's open brings the template back, still in template mode.
    m_frame->Commands().Execute(ID_FILE_NEW);
    const qint64 idTemplate = found->m_nIdOffer;
    // The id is given out only when the sheet is asked for in template mode, so an ordinary open
    // request would get -1 and the next check would fail.
    m_commands->SetOpenSheet([idTemplate](bool templateMode, QWidget*) { return templateMode ? idTemplate : -1; });
    ASSERT_TRUE(m_commands->OnOpenFromTemplateBar());
    EXPECT_TRUE(Unit().m_bTemplateMode);
    EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Roof unit"));
    EXPECT_EQ(Unit().GetSectionCount(), 3);
    EXPECT_EQ(m_frame->OfferCombo()->currentText(), QStringLiteral("TMP0 - Roof unit"));
}

TEST_F(OfferCommandsTest, ATemplateUnitSavedHasItsPictureAndLosesItWhenDeleted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Pictures go to a temporary folder, which QTemporaryDir removes with its contents at the end
    // of the test.
    Profile::App().WriteProfileString(QStringLiteral("Path"), QStringLiteral("TemplatePath"), folder.path() + QLatin1Char('/'));
    // SetUp gives the frame no unit view, so this test adds one for the unit whose picture is to
    // be written.
    m_frame->SetUnitView(new COvuView(m_doc.get(), SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR))));
    m_frame->Commands().Execute(ID_RESET_UNIT);
    MakeUnit(QStringLiteral("ignored"));
    m_sheetEdits = {{"customer", "Template with picture"}, {"unitReference", "Roof unit"}};
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_SAVE_AS_TEMPLATE));
    // The file name is derived from the unit's row id, so the path can be built only after the
    // save has given that id, and must be kept before the deletion replaces the unit.
    const QString picture =
        QDir(folder.path()).filePath(UnitPictureWriter::TemplateFileName(Unit().Row().IDOfferRighe));
    ASSERT_TRUE(QFile::exists(picture)) << picture.toStdString();
    m_sink.answers = {true};
    ASSERT_TRUE(m_commands->OnDeleteMachine());
    EXPECT_FALSE(QFile::exists(picture));
}

TEST_F(OfferCommandsTest, ProductionModeNeedsItsServerAndTogglesBack)
{
    EXPECT_FALSE(m_commands->OnToggleProductionMode());   // no server: refused
    EXPECT_FALSE(m_commands->IsProductionMode());
    m_commands->SetProductionStart([] { return true; });
    // The return value is the mode after the call: true when production mode goes on, false when
    // the second call ends it. That second false is thus no refusal, as the palette coming back
    // confirms.
    EXPECT_TRUE(m_commands->OnToggleProductionMode());
    EXPECT_TRUE(m_frame->Palette()->isHidden());
    EXPECT_FALSE(m_commands->OnToggleProductionMode());
    EXPECT_FALSE(m_frame->Palette()->isHidden());
}

TEST_F(OfferCommandsTest, NewOfferMessageStartsTheStartSheet)
{
    int sheets = 0;
    m_commands->SetStartSheet([&sheets](COvuDoc& doc, QWidget*) {
        ++sheets;
        // Replacing the offer with null leaves the document with a usable unit, which the last
        // check of this test reads.
        doc.ReplaceOffer(nullptr);
        return true;
    });
    // The message is handled before SendMessage returns, so the sheet's counter can be checked at
    // once.
    EXPECT_EQ(m_frame->SendMessage(WM_OVU_NEW_OFFER, 0, 0), 1);
    EXPECT_EQ(sheets, 1);
    EXPECT_FALSE(Unit().m_bTemplateMode);
}
