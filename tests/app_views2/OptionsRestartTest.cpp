// Start-up, the options dialog confirmed with OK, shut-down and the next start: what OK writes
// must be what start-up accepts, and a templates folder start-up cannot use falls back to the
// archive folder with a message instead of ending the program.
#include "app/CStartup.h"
#include "app/OptionsTargets.h"
#include "app/StartupUi.h"
#include "app/views/CConfigDlg.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "exchange/CCloudSetup.h"
#include "platform/Profile.h"
#include "support/RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A user who cancels every start-up question.
class NoUserUi : public StartupUi
{
public:
    // An empty name means that no file was chosen.
    QString ChooseCatalogueFile(const QString&) override { return {}; }
    VersionCheck::DialogRunner VersionDialog() override
    {
        // Takes the check through its open and close steps without showing a window, so start-up
        // cannot stop and wait for a click.
        return [](VersionCheck& check, bool viewOnly) {
            check.Open(viewOnly);
            check.OnClose();
        };
    }
};

// The start-ups of one test share the profile and the database objects, which is how a second
// start sees what the first one and the options dialog left behind.
class OptionsRestartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QString error;
        ASSERT_TRUE(DemoArchive::Install(OVU_ARCHIVE_DIR, Path("install/demo-archive"), true, error));
        // The shared files are linked from the source tree instead of copied. The link lies in the
        // folder that Folders names first, next to the archive installed above.
        ASSERT_TRUE(QFile::link(QStringLiteral(OVU_SOURCE_DIR "/share"), Path("install/share")));
        QDir().mkpath(Path("data"));
        QDir().mkpath(Path("docs"));
    }

    QString Path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    WorkingFolders Folders() const { return WorkingFolders(Path("install"), Path("data"), Path("docs")); }
    // Each call gives a new start-up object over the same members, so an earlier one must be shut
    // down before the next runs.
    CStartup MakeStartup() { return CStartup(m_profile, Folders(), m_databases, m_cloud, m_ui); }

    // Opens the options dialog on the started program and presses OK; the dialog's result.
    int PressOkInOptions(const QString& templateFolder = {})
    {
        QString userName = QStringLiteral("User");
        QString userEMail;
        QString language = QStringLiteral("Italiano");
        int skipDefaultValues = 0;
        CLanguage texts;
        // Reads from the language database that start-up opened, so a successful Run has to come
        // before this function.
        texts.Open(language, m_databases.m_dbLanguage);
        OptionsTargets run{userName, userEMail, language, texts, skipDefaultValues, m_databases.m_dbLanguage, {}};
        CConfigDlg dialog(m_profile, texts, run, Folders());
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // With no argument the field keeps what start-up put into the profile, which is the case
        // the first test is about.
        if (!templateFolder.isEmpty()) {
            auto* edit = dialog.findChild<QLineEdit*>("templatePath");
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, templateFolder);
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
        // A result of -1 means that OK was refused and the dialog is still open, which keeps it
        // apart from QDialog::Rejected, whose value is 0. It is taken before close, since closing
        // an open dialog rejects it.
        const int result = dialog.isVisible() ? -1 : dialog.result();
        dialog.close();
        return result;
    }

    RecordingSink m_sink;
    QTemporaryDir m_root;
    // The profile's path is built from `m_root`, which must therefore be declared before it.
    Profile m_profile{QDir(m_root.path()).filePath("OVU.conf")};
    CDatabases m_databases;
    CCloudSetup m_cloud;
    NoUserUi m_ui;
};

} // namespace

TEST_F(OptionsRestartTest, OkWithNothingChangedLetsTheNextStartOpenEverything)
{
    {
        CStartup first = MakeStartup();
        ASSERT_TRUE(first.Run()) << m_sink.errors.join("\n").toStdString();
        ASSERT_EQ(PressOkInOptions(), QDialog::Accepted) << m_sink.errors.join("\n").toStdString();
        // Shutting down releases the shared databases, so that the second start has to open them
        // again from what the profile says.
        first.Shutdown();
    }
    CStartup second = MakeStartup();
    EXPECT_TRUE(second.Run()) << m_sink.errors.join("\n").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("\n").toStdString();
    EXPECT_TRUE(m_databases.m_dbTemplate.IsOpen());
    // Comparing QDir objects instead of strings makes a slash at the end of either path
    // irrelevant.
    EXPECT_EQ(QDir(second.TemplateFolder()), QDir(Path("data/archivi")));
    second.Shutdown();
}

TEST_F(OptionsRestartTest, OkRefusesATemplatesFolderWithoutItsDatabase)
{
    CStartup first = MakeStartup();
    ASSERT_TRUE(first.Run());
    const QString empty = Path("no-templates");
    // The folder is created, so the refusal is due to the missing database and not to a missing
    // folder.
    QDir().mkpath(empty);
    EXPECT_EQ(PressOkInOptions(empty), -1) << "the dialog closed on a folder start-up refuses";
    EXPECT_EQ(m_sink.errors, QStringList{"Invalid template path. Please select a path that contains TEMPLATE.DB"});
    // The refused folder was not stored, and the first start had written no templates entry of its
    // own either.
    EXPECT_FALSE(m_profile.Contains("Path", "TemplatePath"));
    first.Shutdown();
}

TEST_F(OptionsRestartTest, AStartWithATemplatesFolderItCannotUseFallsBackToTheArchiveFolder)
{
    // What the options dialog used to write on OK.
    m_profile.WriteProfileString("Path", "TemplatePath", "./TEMPLATE/");
    CStartup startup = MakeStartup();
    // Run has to succeed although the folder is unusable. The user learns of it through a message,
    // which is recorded apart from the errors.
    ASSERT_TRUE(startup.Run()) << m_sink.errors.join("\n").toStdString();
    EXPECT_TRUE(m_databases.m_dbTemplate.IsOpen());
    EXPECT_EQ(QDir(startup.TemplateFolder()), QDir(Path("data/archivi")));
    ASSERT_FALSE(m_sink.messages.isEmpty());
    EXPECT_TRUE(m_sink.messages.join("\n").contains("templates database was not found"))
        << m_sink.messages.join("\n").toStdString();
    // Start-up also replaces the bad entry in the profile, so the next start finds the archive
    // folder there and has no need to fall back again.
    EXPECT_EQ(QDir(m_profile.GetProfileString("Path", "TemplatePath")), QDir(Path("data/archivi")));
    startup.Shutdown();
}
