/*
 * Runs start-up from end to end in temporary folders and checks which databases it opens, copies
 * or upgrades, what it writes to the profile and what it reports or asks. A test first bends the
 * starting state (profile entries, missing or altered database files, scripted dialog answers),
 * then makes a CStartup and calls Run. The results are read from the shared fixture members: the
 * open databases, the profile, the sink's messages and errors, and the counters of the scripted
 * dialogs. Changes to the starting state must come before Run, and the tests that read the saved
 * row counts do so after Shutdown.
 */
#include "BuildInfo.h"
#include "app/CMyThreadJob.h"
#include "app/CStartup.h"
#include "app/StartupUi.h"
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/ParamMaps.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "exchange/CCloudSetup.h"
#include "platform/DbQuery.h"
#include "platform/Profile.h"
#include "support/RecordingSink.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the start-up dialogs. A test sets the answer fields before Run and afterwards
// reads how often, and with which path, start-up asked.
class ScriptedUi : public StartupUi
{
public:
    // With the answer left unset this plays a user who cancels the file dialog.
    QString ChooseCatalogueFile(const QString& tried) override
    {
        asked << tried;
        return answer;
    }
    VersionCheck::DialogRunner VersionDialog() override
    {
        // The runner captures this object, so it must not outlive it; the fixture keeps it as a
        // member for the whole test. Open comes before the choice, as with a real dialog: the
        // check is shown first, then either updated or closed.
        return [this](VersionCheck& check, bool viewOnly) {
            ++versionDialogs;
            check.Open(viewOnly);
            if (updateFromDialog)
                check.OnUpdateDatabase();   // then "Continue..."
            else
                check.OnClose();
        };
    }
    QString answer;
    bool updateFromDialog = false;
    int versionDialogs = 0;
    QStringList asked;
};

// A run of start-up in temporary folders: the installation folder holds the built demo
// archive, the data folder starts empty, the profile is a temporary file.
class StartupTest : public ::testing::Test
{
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so no test runs on a
    // half-installed archive.
    void SetUp() override
    {
        // When the folder could not be created its path is empty, and Path() would then give paths
        // relative to the working directory.
        ASSERT_TRUE(m_root.isValid());
        QString error;
        ASSERT_TRUE(DemoArchive::Install(OVU_ARCHIVE_DIR, Path("install/demo-archive"), true, error));
        // The installation's share/ folder is the project's.
        ASSERT_TRUE(QFile::link(QStringLiteral(OVU_SOURCE_DIR "/share"), Path("install/share")));
        // Just the bare folder is made: data/archivi has to come from start-up itself, which the
        // first-start test checks.
        QDir().mkpath(Path("data"));
        QDir().mkpath(Path("docs"));
    }

    // Joins the text as it stands, so a trailing slash is kept. Path("data/archivi/") can
    // therefore have a file name appended directly, and it compares equal to the catalogue folder,
    // which also ends in a slash.
    QString Path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }

    // Every start-up made in one test works on the same profile, databases and scripted dialogs,
    // so a second one meets what the first left behind.
    CStartup MakeStartup()
    {
        return CStartup(m_profile, WorkingFolders(Path("install"), Path("data"), Path("docs")), m_databases,
                        m_cloud, m_ui);
    }

    // An archive of our own elsewhere, without the databases named in `missing`.
    QString BrokenArchive(const QStringList& missing)
    {
        // The archive is installed whole and the named files are then deleted. An empty list thus
        // gives a complete archive outside the data folder, which the version and catalogue tests
        // alter by hand.
        const QString folder = Path("shared-archive");
        QString error;
        DemoArchive::Install(OVU_ARCHIVE_DIR, folder, true, error);
        for (const QString& name : missing)
            QFile::remove(QDir(folder).filePath(DemoArchive::FileName(name)));
        // This entry turns start-up away from the data folder, so it has to be written before Run.
        m_profile.WriteProfileString("Path", "SharedMDBPathNew", folder + "/");
        return folder;
    }

    RecordingSink m_sink;
    // Declared ahead of the profile, whose initialiser needs this path. Members are destroyed in
    // reverse order, so the folder is removed after the databases and the profile are gone.
    QTemporaryDir m_root;
    Profile m_profile{QDir(m_root.path()).filePath("OVU.conf")};
    CDatabases m_databases;
    CCloudSetup m_cloud;
    ScriptedUi m_ui;
};

} // namespace

TEST_F(StartupTest, FirstStartCreatesTheArchiveAndOpensEverything)
{
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run()) << m_sink.errors.join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(Path("data/archivi/macchine.db")));
    EXPECT_EQ(startup.CatalogueFolder(), Path("data/archivi/"));
    // The offers and templates hold customer data: the user's copies are the user's alone.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Masking with the group and other bits must leave nothing: one such bit on either file fails
    // the test, while the owner's bits are ignored.
    for (const char* file : {"offerte.db", "template.db"})
        EXPECT_EQ(QFile::permissions(Path("data/archivi/") + file) & others, QFileDevice::Permissions()) << file;
    // The catalogue is the counterpart: it stays readable to others, so the restriction is not
    // applied to the archive as a whole.
    EXPECT_TRUE(QFile::permissions(Path("data/archivi/macchine.db")) & QFileDevice::ReadOther);
    for (CDBCmdBase* s : {&m_databases.m_dbMacchine, &m_databases.m_dbOfferte, &m_databases.m_dbTemplate,
                          &m_databases.m_dbPrezzi, &m_databases.m_dbLanguage})
        EXPECT_TRUE(s->IsOpen()) << s->Name().toStdString();
    EXPECT_EQ(g_Language.LanguageName(), QStringLiteral("Italiano"));
    EXPECT_TRUE(m_ui.asked.isEmpty());
    EXPECT_EQ(m_profile.GetProfileString("Settings", "Version"), QStringLiteral("Rel. 3.0.7.1 15-02-2023"));

    startup.Shutdown();
    // The default of -99 tells a missing entry from a real count: 0 means that the number was
    // written and that the archive holds no offers.
    EXPECT_EQ(m_profile.GetProfileInt("Options", "NOFFERTE", -99), 0);
    EXPECT_EQ(m_profile.GetProfileInt("Options", "NMACCHINE", -99), 0);
    EXPECT_FALSE(m_databases.m_dbOfferte.IsOpen());
}

// The archive a new user starts with holds the sample offer of the current year, by the
// default operator, with its four units; the tests' archive has none.
TEST_F(StartupTest, FirstStartGivesTheUserTheSampleOffer)
{
    // The sample has to lie in the installation's demo archive before Run, since the first start
    // fills the user's archive from there.
    ASSERT_TRUE(QFile::copy(OVU_ARCHIVE_DIR "/offerte-esempio.db", Path("install/demo-archive/offerte-esempio.db")));
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run()) << m_sink.errors.join("\n").toStdString();
    DbQuery q;
    ASSERT_TRUE(m_databases.m_dbOfferte.OpenQuery(
        q, QStringLiteral("SELECT ANNO, Oper, (SELECT COUNT(*) FROM OFFERTE_RIGHE r WHERE r.IDOffer = o.IDOffer) "
                          "FROM OFFERTE o")));
    ASSERT_FALSE(q.IsEOF());
    // Columns count from 1 in the order of the SELECT: year, operator, then the number of unit
    // rows from the subquery.
    EXPECT_EQ(q.GetInt(1), QDate::currentDate().year());
    EXPECT_EQ(q.GetString(2), QStringLiteral("User"));
    EXPECT_EQ(q.GetInt(3), 4);
    // One step past the first row must reach the end, which proves that there is exactly one
    // offer.
    q.MoveNext();
    EXPECT_TRUE(q.IsEOF());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    EXPECT_EQ(QFile::permissions(Path("data/archivi/offerte.db")) & others, QFileDevice::Permissions());
    startup.Shutdown();
}

// The inner block destroys the first start-up before the second is made, as two separate runs of
// the program would. A fresh copy of the tests' archive holds no offers, so a count of 1 at the
// end shows that the inserted row survived.
TEST_F(StartupTest, SecondStartKeepsTheUsersArchive)
{
    {
        CStartup first = MakeStartup();
        ASSERT_TRUE(first.Run());
        ASSERT_TRUE(m_databases.m_dbOfferte.ExecuteSQL(
            "INSERT INTO OFFERTE (ANNO, PROGR, Cliente) VALUES (2026, 1, 'Rossi')"));
        first.Shutdown();
    }
    CStartup second = MakeStartup();
    ASSERT_TRUE(second.Run());
    second.Shutdown();
    EXPECT_EQ(m_profile.GetProfileInt("Options", "NOFFERTE", -99), 1);
}

// The database is named without its extension, as BrokenArchive expects it; the message need only
// be a part of the reported error.
struct MissingDatabaseCase { const char* database; const char* message; };

// Lets GoogleTest print a failing case by its database name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const MissingDatabaseCase& c) { return os << c.database; }

// WithParamInterface adds GetParam() to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one from StartupTest.
class MissingDatabaseTest : public StartupTest, public ::testing::WithParamInterface<MissingDatabaseCase> {};

TEST_P(MissingDatabaseTest, EndsStartUpWithItsMessage)
{
    BrokenArchive({QString::fromLatin1(GetParam().database)});
    CStartup startup = MakeStartup();
    EXPECT_FALSE(startup.Run());
    ASSERT_FALSE(m_sink.errors.isEmpty());
    EXPECT_TRUE(m_sink.errors.last().contains(GetParam().message)) << m_sink.errors.last().toStdString();
    // The catalogue file is present in all of these cases, yet a failed start must not leave it
    // open.
    EXPECT_FALSE(m_databases.m_dbMacchine.IsOpen());
}

// The catalogue is not in this list because its absence leads to a question for the user first, as
// the next test shows.
INSTANTIATE_TEST_SUITE_P(Databases, MissingDatabaseTest, ::testing::Values(
    MissingDatabaseCase{"offerte", "Unable to open OFFERTE MDB"},
    MissingDatabaseCase{"prezzi", "Unable to open PREZZI.MDB"},
    MissingDatabaseCase{"language", "Unable to open LANGUAGE.MDB"}));

TEST_F(StartupTest, MissingCatalogueAsksForTheArchiveAndCancelEnds)
{
    BrokenArchive({"macchine"});
    CStartup startup = MakeStartup();
    EXPECT_FALSE(startup.Run());
    // Exactly one question: after a cancel start-up ends rather than asking again.
    ASSERT_EQ(m_ui.asked.size(), 1);
    EXPECT_TRUE(m_ui.asked.first().endsWith("macchine.db"));
    EXPECT_TRUE(m_sink.errors.first().startsWith("Unable to find "));
}

TEST_F(StartupTest, ChosenCatalogueFileGivesItsFolderWhateverItsName)
{
    BrokenArchive({"macchine"});
    const QString other = Path("other");
    QString error;
    ASSERT_TRUE(DemoArchive::Install(OVU_ARCHIVE_DIR, other, true, error));
    // The test creates no file of this name. Only the folder of the answer counts, and the
    // databases are opened there under their usual names.
    m_ui.answer = QDir(other).filePath("a-copy-of-the-catalogue.db");
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run()) << m_sink.errors.join("\n").toStdString();
    EXPECT_EQ(startup.CatalogueFolder(), other + "/");
    // The chosen folder replaces the broken one in the same profile entry that BrokenArchive
    // wrote.
    EXPECT_EQ(m_profile.GetProfileString("Path", "SharedMDBPathNew"), other + "/");
}

TEST_F(StartupTest, ArchiveElsewhereIsNeverFilledFromTheDemo)
{
    // All six databases are removed, so the folder is empty before Run and any file in it
    // afterwards would have been put there by start-up. An empty data folder, by contrast, is
    // filled on the first start.
    const QString folder = BrokenArchive({"macchine", "offerte", "template", "prezzi", "language", "glossario"});
    CStartup startup = MakeStartup();
    EXPECT_FALSE(startup.Run());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

namespace {

// Writes through a connection of its own, so it is to be called before Run opens the same file. An
// ASSERT needs a void function and leaves only this helper, not the calling test.
void SetOffersVersion(const QString& offersFile, const QString& version)
{
    CDBCmdBase offers("offers-version");
    DataSource source;
    QString error;
    ASSERT_TRUE(OpenDataSource(offersFile, source, error));
    ASSERT_TRUE(offers.OpenSession(source));
    ASSERT_TRUE(offers.ExecuteSQL("UPDATE VERSIONE SET VERSIONE = ?", {version}));
}

// Makes the offers database as the 2.0.1 builds left it, whose section rows had no owner
// columns and whose water coils had no second connection column, at `version`.
void MakeEarlierOffers(const QString& offersFile, const QString& version)
{
    SetOffersVersion(offersFile, version);
    CDBCmdBase offers("offers-earlier");
    DataSource source;
    QString error;
    ASSERT_TRUE(OpenDataSource(offersFile, source, error));
    ASSERT_TRUE(offers.OpenSession(source));
    // The order matters. Foreign keys go off first, because with them on SQLite deletes the rows
    // of a table before dropping it, which can fail on or cascade to rows that refer to them. The
    // section rows are then copied into a table without the owner columns, and only after that is
    // the old table dropped and its name reused. The remaining statements take single columns and
    // the results table away.
    for (const char* sql : {"PRAGMA foreign_keys = OFF",
                            "CREATE TABLE EARLIER_SEZIONI (IDSezOfferta INTEGER PRIMARY KEY, IDOfferRighe INTEGER NOT NULL, "
                            "IDSezione INTEGER NOT NULL, Posizione SMALLINT NOT NULL, Crea SMALLINT NOT NULL DEFAULT 0, "
                            "MTOP INTEGER NOT NULL DEFAULT 0, DOUBLEUNIT SMALLINT NOT NULL DEFAULT 0)",
                            "INSERT INTO EARLIER_SEZIONI SELECT IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, "
                            "MTOP, DOUBLEUNIT FROM OFFERTA_SEZIONI",
                            "DROP TABLE OFFERTA_SEZIONI", "ALTER TABLE EARLIER_SEZIONI RENAME TO OFFERTA_SEZIONI",
                            "ALTER TABLE SEZIONE_BATTERIE DROP COLUMN COLLOUT",
                            "ALTER TABLE SEZIONE_UMIDVAPORE DROP COLUMN SELEZIONE", "DROP TABLE SEZIONE_RISULTATI",
                            "ALTER TABLE OFFERTE_RIGHE DROP COLUMN TRATTAMENTO",
                            "ALTER TABLE SEZIONE_BATTERIE DROP COLUMN TIPOPORTLIQVER"})
        ASSERT_TRUE(offers.ExecuteSQL(sql)) << sql;
}

} // namespace

TEST_F(StartupTest, AnArchiveOfAnEarlierBuildOfTheReleaseIsBroughtUpWithoutADialog)
{
    const QString folder = BrokenArchive({});
    MakeEarlierOffers(QDir(folder).filePath("offerte.db"), "2.0.1.0");
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run()) << m_sink.shown.join("\n").toStdString();
    EXPECT_EQ(m_ui.versionDialogs, 0);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("offerteBkp.db")));
    ASSERT_TRUE(m_databases.m_dbOfferte.OpenQuery("SELECT VERSIONE FROM VERSIONE"));
    EXPECT_EQ(m_databases.m_dbOfferte.Command().GetString(1), QStringLiteral(OVU_DB_VERSION_TEXT));
    // SQLite rejects a query that names an unknown column, so this succeeds only if the upgrade
    // put back the two columns that MakeEarlierOffers took out.
    EXPECT_TRUE(m_databases.m_dbOfferte.OpenQuery("SELECT IDSEZOWNER, PARTE FROM OFFERTA_SEZIONI"));
}

TEST_F(StartupTest, OffersBehindTheirVersionAndDialogClosedEndsStartUp)
{
    const QString folder = BrokenArchive({});
    // Only the version number is set back while the tables stay current, so the number alone is
    // enough to bring up the dialog. The scripted dialog closes without updating, and Run gives
    // up.
    SetOffersVersion(QDir(folder).filePath("offerte.db"), "2.0.0.0");
    CStartup startup = MakeStartup();
    EXPECT_FALSE(startup.Run());
    EXPECT_EQ(m_ui.versionDialogs, 1);
}

TEST_F(StartupTest, OffersUpgradedFromTheVersionDialogLetStartUpGoOn)
{
    const QString folder = BrokenArchive({});
    MakeEarlierOffers(QDir(folder).filePath("offerte.db"), "2.0.0.0");
    // Run reaches the scripted dialog, which starts the update; the sink answers the question that
    // follows, and start-up then goes on with the upgraded file. Both answers must be set before
    // Run.
    m_ui.updateFromDialog = true;
    m_sink.answers = {true};   // yes, update the offers database
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run()) << m_sink.shown.join("\n").toStdString();
    EXPECT_EQ(m_ui.versionDialogs, 1);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("offerteBkp.db")));
    ASSERT_TRUE(m_databases.m_dbOfferte.OpenQuery("SELECT VERSIONE FROM VERSIONE"));
    EXPECT_EQ(m_databases.m_dbOfferte.Command().GetString(1), QStringLiteral(OVU_DB_VERSION_TEXT));
}

TEST_F(StartupTest, MatchingVersionsShowNoDialog)
{
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run());
    EXPECT_EQ(m_ui.versionDialogs, 0);
}

TEST_F(StartupTest, LoadsTheCatalogueAndTheParameters)
{
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run());
    EXPECT_EQ(GetParamText("USOINTERNO"), QStringLiteral("TSO11"));
    EXPECT_GE(GetParamNumber("COMPANY"), 0.0);
    EXPECT_TRUE(CCatalogue::Instance().HasLabourPrice());
    EXPECT_EQ(m_cloud.Partition().size(), 5);
}

TEST_F(StartupTest, IncompleteCatalogueEndsStartUpNamingTheTable)
{
    const QString folder = BrokenArchive({});
    {
        // The block ends this separate session before start-up opens the same file.
        CDBCmdBase catalogue("catalogue");
        DataSource source;
        QString error;
        ASSERT_TRUE(OpenDataSource(QDir(folder).filePath("macchine.db"), source, error));
        ASSERT_TRUE(catalogue.OpenSession(source));
        // The table stays in place and loses just some of its rows, so the check has to look at
        // the contents and not merely at whether the table exists.
        ASSERT_TRUE(catalogue.ExecuteSQL("DELETE FROM ATTENUAZIONI_SEZ WHERE IDATT > 10"));
    }
    CStartup startup = MakeStartup();
    EXPECT_FALSE(startup.Run());
    ASSERT_FALSE(m_sink.errors.isEmpty());
    EXPECT_TRUE(m_sink.errors.last().contains("ATTENUAZIONI_SEZ")) << m_sink.errors.last().toStdString();
}

TEST_F(StartupTest, ProbesTheFanSelectionLibraryOnAWorkerThread)
{
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run());
    ASSERT_NE(startup.FanServiceJob(), nullptr);
    // The worker may still be running when Run returns, so its answer and state are read only
    // after the join. The accessor gives a pointer to const, hence the cast.
    const_cast<CMyThreadJob*>(startup.FanServiceJob())->Join();
    EXPECT_EQ(startup.FanServiceJob()->FanServiceAnswered(), 1);
    EXPECT_EQ(startup.FanServiceJob()->GetState(), 0);
    EXPECT_TRUE(m_sink.messages.isEmpty()) << m_sink.messages.join("\n").toStdString();
}

TEST_F(StartupTest, MissingPlugFanDataIsToldAndStartUpGoesOn)
{
    // The folder does not exist. Unlike a missing database this is reported as a message rather
    // than an error, and Run still succeeds.
    m_profile.WriteProfileString("Path", "PATHEBM", Path("nowhere/"));
    CStartup startup = MakeStartup();
    ASSERT_TRUE(startup.Run());
    ASSERT_FALSE(m_sink.messages.isEmpty());
    EXPECT_TRUE(m_sink.messages.first().startsWith("EBM fan error, data file not found in "));
}
