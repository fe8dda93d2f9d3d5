#include "app/OptionsModel.h"
#include "app/OptionsTestRun.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class OptionsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.archive.IsReady()) << run.archive.Error().toStdString();
        ASSERT_TRUE(run.texts.IsOpen());
    }

    // A model loaded from the run's profile, with the archive folder as shared and templates folder.
    OptionsModel Loaded()
    {
        OptionsModel model;
        model.Load(*run.profile, run.targets);
        model.m_strSharedMDBPath = run.archive.Folder();
        model.m_strTemplatePath = run.archive.Folder();
        return model;
    }

    bool Accept(OptionsModel& model) { return model.Accept(*run.profile, run.targets, run.folders); }

    OptionsTestRun run;
};

TEST_F(OptionsModelTest, AnEmptyProfileShowsTheDialogsDefaults)
{
    run.profile->WriteProfileString("Options", "AGENZIA", "AG-07");
    run.profile->WriteProfileString("Settings", "DefMailSuffix", "@offers.example");
    OptionsModel model;
    model.Load(*run.profile, run.targets);

    EXPECT_EQ(model.m_strUserName, "User");
    EXPECT_EQ(model.m_strAgenziaDescr, "AG-07");   // the code stands in for a missing description
    EXPECT_EQ(model.m_strDefMail, "@offers.example");
    EXPECT_EQ(model.m_strSharedMDBPath, "");
    EXPECT_EQ(model.m_strPDFPath, "./PDF/");
    EXPECT_EQ(model.m_strRTFPath, "./RTF/");
    EXPECT_EQ(model.m_strTemplatePath, "");   // start-up's default: the archive folder
    EXPECT_EQ(model.m_strPathOfferDest, "EXPORT/");
    EXPECT_EQ(model.m_strExcelPath, "");
    EXPECT_FALSE(model.m_bAskName);
    EXPECT_FALSE(model.m_bPannelliPar);
    EXPECT_TRUE(model.m_bSkipDefaultValues);
    EXPECT_EQ(model.m_strWorkLanguage, "Italiano");
    EXPECT_EQ(model.m_strPrintLanguage, "Italiano");   // no print language: the interface one
    EXPECT_EQ(model.m_nTopMargin, 40);
    EXPECT_EQ(model.m_nLeftMargin, 20);
    EXPECT_EQ(model.m_nBottomMargin, 40);
    EXPECT_EQ(model.m_nRightMargin, 0);
    EXPECT_EQ(model.Languages(), (QStringList{"Italiano", "English"}));
}

TEST_F(OptionsModelTest, OkWritesEveryValueAndTheNextStartReadsThemBack)
{
    OptionsModel model = Loaded();
    model.m_strDitta = "Aria & Co. \"Nord\"";
    model.m_strUserName = "Rossi";
    model.m_strUserEMail = "rossi@example.org";
    model.m_strTel = "+39 02 1234";
    model.m_strFax = "+39 02 1235";
    model.m_strCell = "+39 333 1";
    model.m_strAgenziaDescr = "Agenzia Milano";
    model.m_strDefMail = "offerte@example.org";
    model.m_strDisegniPath = "/srv/disegni";
    model.m_strReportPath = "rpt";
    model.m_strExcelPath = "C:\\Excel";
    model.m_bAskName = true;
    model.m_bPannelliPar = true;
    model.m_bDistributorRoom = true;
    model.m_bSkipDefaultValues = false;
    model.m_nTopMargin = 15;
    model.m_nRightMargin = 5;
    ASSERT_TRUE(Accept(model)) << run.sink.errors.join("\n").toStdString();

    const auto next = run.Reread();
    EXPECT_EQ(next->GetProfileString("Options", "DITTA"), "Aria & Co. \"Nord\"");
    EXPECT_EQ(next->GetProfileString("Options", "UserName"), "Rossi");
    EXPECT_EQ(next->GetProfileString("Options", "UserEMail"), "rossi@example.org");
    EXPECT_EQ(next->GetProfileString("Options", "AGENZIADESCR"), "Agenzia Milano");
    EXPECT_FALSE(next->Contains("Options", "AGENZIA"));   // the agency code is never written here
    EXPECT_EQ(next->GetProfileString("Path", "SharedMDBPathNew"), run.archive.Folder() + "/");
    EXPECT_EQ(next->GetProfileString("Path", "DisegniPath"), "/srv/disegni/");
    EXPECT_EQ(next->GetProfileString("Path", "ReportPath"), "rpt/");
    EXPECT_EQ(next->GetProfileString("Path", "ExcelPath"), "C:/Excel/");   // names ignore case
    EXPECT_EQ(next->GetProfileString("Path", "PDFPath"), "./PDF/");
    EXPECT_EQ(next->GetProfileString("Path", "PathOfferDest"), "EXPORT/");
    EXPECT_EQ(next->GetProfileInt("Options", "ASKNAME", -5), 1);
    EXPECT_EQ(next->GetProfileInt("Options", "PANNELLIPAR", -5), 1);
    EXPECT_EQ(next->GetProfileInt("Options", "INGOMBRODISTRIBUTORE", -5), 1);
    EXPECT_EQ(next->GetProfileInt("Options", "Skip defval on reports", -5), 0);
    EXPECT_EQ(next->GetProfileInt("Options", "TopMargin", -5), 15);
    EXPECT_EQ(next->GetProfileInt("Options", "LeftMargin", -5), 20);
    EXPECT_EQ(next->GetProfileInt("Options", "BottomMargin", -5), 40);
    EXPECT_EQ(next->GetProfileInt("Options", "RightMargin", -5), 5);
    EXPECT_EQ(next->GetProfileString("Options", "Language"), "Italiano");
    EXPECT_EQ(next->GetProfileString("Options", "StampaLang"), "Italiano");
    EXPECT_EQ(run.userName, "Rossi");
    EXPECT_EQ(run.userEMail, "rossi@example.org");

    OptionsModel again;
    again.Load(*next, run.targets);
    EXPECT_EQ(again.m_strDitta, model.m_strDitta);
    EXPECT_EQ(again.m_strReportPath, "rpt/");
    EXPECT_EQ(again.m_nTopMargin, 15);
    EXPECT_FALSE(again.m_bSkipDefaultValues);
}

TEST_F(OptionsModelTest, AnAbsentSkipDefaultValuesIsShownSetAndWrittenAsOne)
{
    OptionsModel model = Loaded();
    ASSERT_TRUE(Accept(model));
    EXPECT_EQ(run.Reread()->GetProfileInt("Options", "Skip defval on reports", -5), 1);
    EXPECT_EQ(run.skipDefaultValues, 1);
}

TEST_F(OptionsModelTest, AClearedUserNameKeepsThePreviousNameButAClearedMailIsWritten)
{
    run.userEMail = "old@example.org";
    run.profile->WriteProfileString("Options", "UserName", "User");
    OptionsModel model = Loaded();
    model.m_strUserName.clear();
    model.m_strUserEMail.clear();
    ASSERT_TRUE(Accept(model));
    const auto next = run.Reread();
    EXPECT_EQ(next->GetProfileString("Options", "UserName"), "User");
    EXPECT_EQ(run.userName, "User");
    EXPECT_TRUE(next->Contains("Options", "UserEMail"));
    EXPECT_EQ(next->GetProfileString("Options", "UserEMail", "absent"), "");
    EXPECT_EQ(run.userEMail, "");
}

TEST_F(OptionsModelTest, AFolderWithoutTheOffersDatabaseIsRefusedAndNothingIsWritten)
{
    const QString userBefore = run.userName;
    for (const QString& folder : {QString(), run.dir.path(), run.dir.filePath("missing")}) {
        OptionsModel model = Loaded();
        model.m_strSharedMDBPath = folder;
        model.m_strUserName = "Bianchi";
        EXPECT_FALSE(Accept(model)) << folder.toStdString();
    }
    EXPECT_EQ(run.sink.errors.count("Invalid path. Please select a path that contains OFFERTE.DB"), 3);
    EXPECT_EQ(run.userName, userBefore);
    EXPECT_FALSE(QFile::exists(run.profile->FileName()));
}

TEST_F(OptionsModelTest, TheTemplatesFolderShownIsTheOneStartUpUsesAndOneWithoutItsDatabaseIsRefused)
{
    run.profile->WriteProfileString("Path", "SharedMDBPathNew", run.archive.Folder() + "/");
    OptionsModel model;
    model.Load(*run.profile, run.targets);
    EXPECT_EQ(model.m_strTemplatePath, run.archive.Folder() + "/");   // no value of its own: the archive folder
    ASSERT_TRUE(Accept(model)) << run.sink.errors.join("\n").toStdString();
    EXPECT_EQ(run.Reread()->GetProfileString("Path", "TemplatePath"), run.archive.Folder() + "/");

    model.m_strTemplatePath = "./TEMPLATE/";   // what the dialog once wrote: start-up cannot use it
    EXPECT_FALSE(Accept(model));
    EXPECT_EQ(run.sink.errors, QStringList{"Invalid template path. Please select a path that contains TEMPLATE.DB"});
    EXPECT_EQ(run.Reread()->GetProfileString("Path", "TemplatePath"), run.archive.Folder() + "/");
}

TEST_F(OptionsModelTest, ARelativeSharedFolderIsTestedInTheDataFolderWithItsEndingAppended)
{
    QDir().mkpath(run.dir.filePath("data/shared"));
    ASSERT_TRUE(QFile::copy(run.archive.File("offerte"), run.dir.filePath("data/shared/offerte.db")));
    OptionsModel model = Loaded();
    model.m_strSharedMDBPath = "./shared";
    ASSERT_TRUE(Accept(model)) << run.sink.errors.join("\n").toStdString();
    EXPECT_EQ(model.m_strSharedMDBPath, "./shared/");
    EXPECT_EQ(run.Reread()->GetProfileString("Path", "SharedMDBPathNew"), "./shared/");
}

struct FolderEndCase { const char* typed; const char* stored; };

std::ostream& operator<<(std::ostream& os, const FolderEndCase& c) { return os << '"' << c.typed << '"'; }

class FolderEndTest : public ::testing::TestWithParam<FolderEndCase> {};

TEST_P(FolderEndTest, AFolderEndsWithOneSeparator)
{
    EXPECT_EQ(OptionsModel::WithFolderEnd(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderEndTest, ::testing::Values(
    FolderEndCase{"PDF", "PDF/"}, FolderEndCase{"./PDF/", "./PDF/"}, FolderEndCase{".\\PDF\\", ".\\PDF\\"},
    FolderEndCase{"/srv/ovu", "/srv/ovu/"}, FolderEndCase{"", ""}));

TEST_F(OptionsModelTest, AnotherInterfaceLanguageReopensTheInterfaceTexts)
{
    ASSERT_EQ(run.texts.GetText(29500), "Utente");
    OptionsModel model = Loaded();
    model.m_strWorkLanguage = "english";   // typed in the list's field: the listed name is kept
    ASSERT_TRUE(Accept(model));
    EXPECT_EQ(run.language, "English");
    EXPECT_EQ(run.texts.LanguageName(), "English");
    EXPECT_EQ(run.texts.GetText(29500), "User");
    EXPECT_EQ(run.Reread()->GetProfileString("Options", "Language"), "English");
}

TEST_F(OptionsModelTest, ALanguageWithoutTextsIsRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(run.Session().ExecuteSQL("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (7, 'Deutsch')"));
    struct Case { const char* work; const char* print; };
    for (const Case c : {Case{"Klingon", "Italiano"}, Case{"Deutsch", "Italiano"}, Case{"Italiano", "Klingon"}}) {
        OptionsModel model = Loaded();
        model.m_strWorkLanguage = c.work;
        model.m_strPrintLanguage = c.print;
        EXPECT_FALSE(Accept(model)) << c.work << " / " << c.print;
    }
    EXPECT_EQ(run.sink.errors.size(), 3);
    EXPECT_EQ(run.language, "Italiano");
    EXPECT_EQ(run.texts.LanguageName(), "Italiano");
    EXPECT_FALSE(QFile::exists(run.profile->FileName()));
}

TEST_F(OptionsModelTest, ANewPrintLanguageBringsTheOfferTermsInThatLanguage)
{
    run.profile->WriteProfileString("Options", "StampaLang", "Italiano");
    OptionsModel model = Loaded();
    model.m_strPrintLanguage = "English";
    ASSERT_TRUE(Accept(model));
    ASSERT_EQ(run.termsReceived.size(), 1);
    EXPECT_EQ(run.termsReceived.first(),
              (QStringList{"Offer valid for 30 days", "Warranty: 12 months from delivery",
                           "Terms of delivery: ex works (demo data)",
                           "Delivery: 8 to 10 weeks from order confirmation", "Payment: to be agreed"}));
    EXPECT_EQ(run.Reread()->GetProfileString("Options", "StampaLang"), "English");
    EXPECT_EQ(run.texts.LanguageName(), "Italiano");   // the interface keeps its language

    OptionsModel unchanged = Loaded();
    ASSERT_TRUE(Accept(unchanged));
    EXPECT_EQ(run.termsReceived.size(), 1);   // the same print language leaves the terms alone
}

TEST_F(OptionsModelTest, WithoutAStoredPrintLanguageItIsComparedWithItaliano)
{
    run.language = "English";
    ASSERT_TRUE(run.texts.Open("English", run.Session()));
    OptionsModel model = Loaded();
    ASSERT_EQ(model.m_strPrintLanguage, "English");
    ASSERT_TRUE(Accept(model));
    ASSERT_EQ(run.termsReceived.size(), 1);
    EXPECT_EQ(run.termsReceived.first().value(4), "Payment: to be agreed");
}

} // namespace
