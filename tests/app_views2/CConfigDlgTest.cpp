/*
 * Fills in the options dialog by keyboard and mouse and checks what reaches the profile and the
 * running program. The fixture supplies a profile with a valid archive folder, the program's own
 * variables as targets, and a sink that records errors. OK first checks the entries: if one is
 * refused, the dialog stays open and can be corrected, otherwise it stores the values and updates
 * the targets. Cancel leaves both alone. Profile values a test wants to see in the fields must be
 * written before Open.
 */
#include "app/OptionsTestRun.h"
#include "app/views/CConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CConfigDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.archive.IsReady());
        // OK accepts just a shared folder that holds the offers database, so without this entry
        // the tests would depend on the dialog's default folder.
        run.profile->WriteProfileString("Path", "SharedMDBPathNew", run.archive.Folder());
        run.profile->WriteProfileString("Options", "AGENZIA", "AG-07");
    }

    std::unique_ptr<CConfigDlg> Open()
    {
        auto dlg = std::make_unique<CConfigDlg>(*run.profile, run.texts, run.targets, run.folders);
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }

    // A wrong name is reported here, which explains the failure if the caller then uses the null
    // pointer.
    template <class W> static W* Field(QWidget& dlg, const char* name)
    {
        W* widget = dlg.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Clears a field and types `text`, as a person would.
    static void Retype(QWidget* field, const QString& text)
    {
        // Select all and Delete work in line edits and spin boxes alike, so one helper serves both
        // kinds of field.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    static void Click(QWidget& dlg, const char* button)
    {
        QTest::mouseClick(Field<QPushButton>(dlg, button), Qt::LeftButton);
    }

    OptionsTestRun run;
};

TEST_F(CConfigDlgTest, TypingChoosingAndOkWriteTheProfile)
{
    auto dlg = Open();
    // This field starts empty and needs no clearing. The quotes and the apostrophe check that the
    // profile gives such a text back unchanged.
    QTest::keyClicks(Field<QLineEdit>(*dlg, "ditta"), "Aria \"Nord\" l'officina");
    Retype(Field<QLineEdit>(*dlg, "userName"), "Rossi");
    Retype(Field<QLineEdit>(*dlg, "pdfPath"), "/srv/pdf");
    QTest::keyClick(Field<QComboBox>(*dlg, "workLanguage"), Qt::Key_Down);   // Italiano -> English
    Retype(Field<QSpinBox>(*dlg, "topMargin"), "12");
    QTest::mouseClick(Field<QCheckBox>(*dlg, "askName"), Qt::LeftButton);
    QTest::mouseClick(Field<QCheckBox>(*dlg, "distributorRoom"), Qt::LeftButton);
    Click(*dlg, "ok");

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(dlg->isVisible());
    // The results are read through a second profile object, to see what the next start would find.
    const auto next = run.Reread();
    EXPECT_EQ(next->GetProfileString("Options", "DITTA"), "Aria \"Nord\" l'officina");
    EXPECT_EQ(next->GetProfileString("Options", "UserName"), "Rossi");
    // The folder was typed as "/srv/pdf" and is stored with a slash at its end.
    EXPECT_EQ(next->GetProfileString("Path", "PDFPath"), "/srv/pdf/");
    EXPECT_EQ(next->GetProfileString("Options", "Language"), "English");
    EXPECT_EQ(next->GetProfileInt("Options", "TopMargin", -1), 12);
    // The left margin was not touched, yet OK stores the 20 the dialog showed. A fallback of -1
    // makes a missing entry visible, since no checked value equals it.
    EXPECT_EQ(next->GetProfileInt("Options", "LeftMargin", -1), 20);
    EXPECT_EQ(next->GetProfileInt("Options", "ASKNAME", -1), 1);
    EXPECT_EQ(next->GetProfileInt("Options", "INGOMBRODISTRIBUTORE", -1), 1);
    // OK also acts on the running program: the user name changes at once, and the interface texts
    // are reopened in the chosen language, so text 29590 now reads in English.
    EXPECT_EQ(run.userName, "Rossi");
    EXPECT_EQ(run.texts.GetText(29590), "Options");
}

TEST_F(CConfigDlgTest, CancelWritesNothing)
{
    auto dlg = Open();
    QTest::keyClicks(Field<QLineEdit>(*dlg, "ditta"), "Aria Nord");
    Retype(Field<QLineEdit>(*dlg, "userName"), "Rossi");
    QTest::keyClick(Field<QComboBox>(*dlg, "workLanguage"), Qt::Key_Down);
    Click(*dlg, "cancel");

    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    const auto next = run.Reread();
    // Contains is used because reading a value could not tell a missing entry from an empty one.
    EXPECT_FALSE(next->Contains("Options", "DITTA"));
    EXPECT_FALSE(next->Contains("Options", "UserName"));
    EXPECT_FALSE(next->Contains("Options", "Language"));
    EXPECT_EQ(run.userName, "User");
    EXPECT_EQ(run.language, "Italiano");
}

TEST_F(CConfigDlgTest, AFolderWithoutTheOffersDatabaseKeepsTheDialogOpenUntilItIsMended)
{
    auto dlg = Open();
    QLineEdit* shared = Field<QLineEdit>(*dlg, "sharedPath");
    // This folder is not created, so no offers database can be found in it.
    Retype(shared, run.dir.filePath("nowhere"));
    Click(*dlg, "ok");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(run.sink.errors, QStringList{"Invalid path. Please select a path that contains OFFERTE.DB"});
    // The slash is added to the field even though the folder is refused.
    EXPECT_EQ(shared->text(), run.dir.filePath("nowhere") + "/");
    // A refused folder must not leave half of the options behind. The language entry, which a
    // successful OK writes, is still missing here.
    EXPECT_FALSE(run.Reread()->Contains("Options", "Language"));

    Retype(shared, run.archive.Folder());
    Click(*dlg, "ok");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(run.Reread()->GetProfileString("Path", "SharedMDBPathNew"), run.archive.Folder() + "/");
}

TEST_F(CConfigDlgTest, LabelsComeFromTheInterfaceTextsAndTheAgencyCodeIsOnlyShown)
{
    // The texts are switched before the dialog is built, so that its labels are made in English.
    ASSERT_TRUE(run.texts.Open("English", run.Session()));
    auto dlg = Open();
    EXPECT_EQ(dlg->windowTitle(), "Options");
    EXPECT_EQ(Field<QPushButton>(*dlg, "cancel")->text(), "&Cancel");
    QStringList labels;
    for (const QLabel* label : dlg->findChildren<QLabel*>())
        labels << label->text();
    // The last label is expected in Italian even with the English texts open.
    for (const char* text : {"User", "Working language", "Print language", "Shared archive folder", "Top margin",
                             "Offer mail", "Percorso Offerte destinazione export"})
        EXPECT_TRUE(labels.contains(text)) << text;
    QLineEdit* code = Field<QLineEdit>(*dlg, "agenzia");
    EXPECT_FALSE(code->isEnabled());
    EXPECT_EQ(code->text(), "AG-07");
    // No agency name is found for the code, so the description field shows the code itself.
    EXPECT_EQ(Field<QLineEdit>(*dlg, "agenziaDescr")->text(), "AG-07");
    // The agency's name and code share one row under one label.
    EXPECT_EQ(labels.count(run.texts.GetText(166635)), 1);
}

TEST_F(CConfigDlgTest, AStoredLanguageMissingFromTheListIsShownButMustBeChosenAgain)
{
    run.profile->WriteProfileString("Options", "StampaLang", "Deutsch");
    auto dlg = Open();
    QComboBox* print = Field<QComboBox>(*dlg, "printLanguage");
    EXPECT_EQ(print->currentText(), "Deutsch");
    // The stored language is shown as the current text without joining the two listed ones, so it
    // cannot be picked again once another is chosen.
    EXPECT_EQ(print->count(), 2);
    Click(*dlg, "ok");
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(run.sink.errors.size(), 1);
    EXPECT_TRUE(run.sink.errors.first().contains("Deutsch"));

    // Moving down selects a listed language. The test does not fix which one and compares the
    // profile with whatever the box then shows.
    QTest::keyClick(print, Qt::Key_Down);
    Click(*dlg, "ok");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(run.Reread()->GetProfileString("Options", "StampaLang"), print->currentText());
}

TEST(CConfigDlgClosedTest, WithoutTheLanguageDatabaseTheDialogEndsAsCancelled)
{
    RecordingSink sink;
    CDBCmdBase closed("language");
    QTemporaryDir dir;
    Profile profile(dir.filePath("OVU.conf"));
    QString user = "User", mail, language = "Italiano";
    CLanguage texts;
    int skip = 0;
    // The targets refer to the local variables above, which must therefore outlive the dialog.
    OptionsTargets targets{user, mail, language, texts, skip, closed, {}};
    CConfigDlg dlg(profile, texts, targets, WorkingFolders(dir.path(), dir.path(), dir.path()));
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    // The closed database is to be reported once, not again for each language list that cannot be
    // filled.
    EXPECT_EQ(sink.errors.size(), 1);
}

} // namespace
