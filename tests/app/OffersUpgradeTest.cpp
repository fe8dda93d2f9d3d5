// The in-process upgrade of the offers database: backup, one transaction, VERSIONE, the lock
// file, and the start-up request that marks the upgrade done only when it succeeded.
#include "app/OffersUpgrade.h"
#include "app/VersionTestSupport.h"
#include "platform/Profile.h"
#include "support/RecordingSink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

using namespace VersionTestSupport;

namespace {

// Started again with OVU_TEST_HOLD_LOCK naming a lock file, this program becomes the "other
// process": it takes the lock, says "locked" and keeps the lock until its standard input closes.
const bool g_lockHolder = [] {
    const QByteArray path = qgetenv("OVU_TEST_HOLD_LOCK");
    if (path.isEmpty())
        return false;
    QLockFile lock(QString::fromLocal8Bit(path));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        std::_Exit(2);
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    lock.unlock();
    std::_Exit(0);
}();

QString Query(const QString& file, const QString& sql)
{
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("upgrade_test_read"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            QStringList rows;
            if (q.exec(sql)) {
                while (q.next())
                    rows << q.value(0).toString();
            }
            value = rows.join(QLatin1Char('|'));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("upgrade_test_read"));
    return value;
}

const QString kVersionSql = QStringLiteral("SELECT VERSIONE FROM VERSIONE");
const QString kOffersSql = QStringLiteral("SELECT DESCR FROM OFFERTE ORDER BY PROGR");

// 2.0.0.0 -> 2.0.0.5 -> 2.0.1.0, adding a column and filling it.
std::vector<OffersMigrationStep> GoodSteps()
{
    return {{"2.0.0.0", "2.0.0.5", {"ALTER TABLE OFFERTE ADD COLUMN NOTE TEXT NOT NULL DEFAULT ''"}},
            {"2.0.0.5", "2.0.1.0", {"UPDATE OFFERTE SET NOTE = 'migrated'",
                                    "CREATE INDEX IX_OFFERTE_DESCR ON OFFERTE (DESCR)"}}};
}

// The same first step, then a second step that breaks after a good statement.
std::vector<OffersMigrationStep> BrokenSteps()
{
    return {{"2.0.0.0", "2.0.0.5", {"ALTER TABLE OFFERTE ADD COLUMN NOTE TEXT NOT NULL DEFAULT ''"}},
            {"2.0.0.5", "2.0.1.0", {"UPDATE OFFERTE SET DESCR = 'overwritten'",
                                    "INSERT INTO NO_SUCH_TABLE (X) VALUES (1)"}}};
}

class OffersUpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(MakeOffersDatabase(file, QStringLiteral("2.0.0.0"), error)) << error.toStdString();
        original = FileHash(file);
        offersBefore = Query(file, kOffersSql);
    }

    OffersUpgrade Upgrade(std::vector<OffersMigrationStep> steps, const char* language = "English") const
    {
        return OffersUpgrade(file, QString::fromLatin1(language), QStringLiteral("2.0.1.0"), std::move(steps));
    }

    void ExpectUnchanged() const
    {
        EXPECT_EQ(FileHash(file), original) << "the offers database was changed";
        EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.0.0"));
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("offerte.db"));
    QString backup = dir.filePath(QStringLiteral("offerteBkp.db"));
    QByteArray original;
    QString offersBefore;
    RecordingSink sink;
};

TEST_F(OffersUpgradeTest, UpgradesInPlaceAfterAVerifiedBackup)
{
    const OffersUpgrade::Result result = Upgrade(GoodSteps()).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.fromVersion, QStringLiteral("2.0.0.0"));
    EXPECT_EQ(result.backupFile, backup);
    EXPECT_EQ(FileHash(backup), original) << "the backup is not the database as it was";
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.0"));
    EXPECT_EQ(Query(file, kOffersSql), offersBefore) << "offers lost or altered";
    EXPECT_EQ(Query(file, QStringLiteral("SELECT DISTINCT NOTE FROM OFFERTE")), QStringLiteral("migrated"));
    EXPECT_FALSE(QFileInfo::exists(OffersUpgrade::LockFileOf(file)));
    EXPECT_TRUE(sink.shown.isEmpty());
}

TEST_F(OffersUpgradeTest, ReplacesAnOlderBackup)
{
    QString error;
    ASSERT_TRUE(MakeOffersDatabase(backup, QStringLiteral("1.0.0.0"), error));
    ASSERT_TRUE(Upgrade(GoodSteps()).Run().ok);
    EXPECT_EQ(FileHash(backup), original);
}

TEST_F(OffersUpgradeTest, AFailureHalfWayLeavesTheDatabaseAsItWasAndKeepsTheBackup)
{
    const OffersUpgrade::Result result = Upgrade(BrokenSteps()).Run();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("NO_SUCH_TABLE"))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(backup)) << "the message does not name the backup";
    ExpectUnchanged();
    EXPECT_EQ(Query(file, kOffersSql), offersBefore);
    EXPECT_EQ(FileHash(backup), original);
    EXPECT_FALSE(QFileInfo::exists(OffersUpgrade::LockFileOf(file)));
}

TEST_F(OffersUpgradeTest, RefusesWhileAnotherProcessHoldsTheLock)
{
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OVU_TEST_HOLD_LOCK"), OffersUpgrade::LockFileOf(file));
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(holder.waitForStarted(10000));
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("locked"));

    const OffersUpgrade::Result refused = Upgrade(GoodSteps()).Run();
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(OffersUpgrade::LockFileOf(file))) << refused.error.toStdString();
    ExpectUnchanged();
    EXPECT_FALSE(QFileInfo::exists(backup)) << "a backup was made without the lock";

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_TRUE(Upgrade(GoodSteps()).Run().ok) << "the lock was not free after its holder ended";
}

TEST_F(OffersUpgradeTest, RefusesWhileAnotherConnectionWrites)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("upgrade_test_writer"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    QSqlQuery(db).exec(QStringLiteral("INSERT INTO OFFERTE (PROGR, DESCR) VALUES (4, 'pending')"));
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.0"), GoodSteps()).Run();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("upgrade_test_writer"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("in use"))) << result.error.toStdString();
    ExpectUnchanged();
}

TEST_F(OffersUpgradeTest, RefusesADatabaseInWriteAheadLogMode)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {"PRAGMA journal_mode=WAL", "CREATE TABLE VERSIONE (VERSIONE TEXT)",
                                    "INSERT INTO VERSIONE VALUES ('2.0.0.0')"}, error)) << error.toStdString();
    const OffersUpgrade::Result result = Upgrade(GoodSteps()).Run();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("write-ahead"))) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.0.0"));
    EXPECT_FALSE(QFileInfo::exists(backup));
}

TEST_F(OffersUpgradeTest, ADatabaseAtTheTargetIsLeftAlone)
{
    QString error;
    ASSERT_TRUE(MakeOffersDatabase(file, QStringLiteral("2.0.1.0"), error));
    const QByteArray before = FileHash(file);
    const OffersUpgrade::Result result = Upgrade(GoodSteps()).Run();
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(FileHash(file), before);
    EXPECT_FALSE(QFileInfo::exists(backup));
}

struct RefusedCase { const char* name; QStringList statements; const char* error; };

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.error ? c.error : "null"); }

class OffersUpgradeRefusedTest : public OffersUpgradeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(OffersUpgradeRefusedTest, SaysWhyAndChangesNothing)
{
    QString error;
    if (!GetParam().statements.isEmpty()) {
        ASSERT_TRUE(MakeDatabase(file, GetParam().statements, error)) << error.toStdString();
        original = FileHash(file);
    }
    const OffersUpgrade::Result result = Upgrade(GoodSteps(), "Italiano").Run();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().error))) << result.error.toStdString();
    EXPECT_EQ(FileHash(file), original);
    EXPECT_FALSE(QFileInfo::exists(backup));
}

INSTANTIATE_TEST_SUITE_P(Table, OffersUpgradeRefusedTest, ::testing::Values(
    RefusedCase{"UnknownVersion", {"CREATE TABLE VERSIONE (VERSIONE TEXT)", "INSERT INTO VERSIONE VALUES ('1.9.0.0')"},
                "Nessun aggiornamento noto dalla versione 1.9.0.0 alla versione 2.0.1.0"},
    RefusedCase{"NewerVersion", {"CREATE TABLE VERSIONE (VERSIONE TEXT)", "INSERT INTO VERSIONE VALUES ('2.1.0.0')"},
                "Nessun aggiornamento noto dalla versione 2.1.0.0"},
    RefusedCase{"NoVersionTable", {"CREATE TABLE OFFERTE (PROGR INTEGER)"}, "(-21)"},
    RefusedCase{"EmptyVersionTable", {"CREATE TABLE VERSIONE (VERSIONE TEXT)"}, "(-22)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffersUpgradeTest, AMissingDatabaseIsNotCreated)
{
    ASSERT_TRUE(QFile::remove(file));
    const OffersUpgrade::Result result = Upgrade(GoodSteps()).Run();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("does not exist")));
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(OffersUpgradeTest, AsksBeforeUpgradingAndReportsAFailure)
{
    sink.answers = {false, true, true};
    EXPECT_FALSE(Upgrade(GoodSteps()).UpgradeOffersDatabase());
    ASSERT_EQ(sink.questions.size(), 1);
    EXPECT_EQ(sink.questions[0], QStringLiteral("VERSION CHECKING: Operation needed: offer database will be updated. "
                                                "\n Do you confirm the operation?"));
    ExpectUnchanged();

    EXPECT_FALSE(Upgrade(BrokenSteps()).UpgradeOffersDatabase());
    ASSERT_EQ(sink.shown.size(), 1);
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors[0].startsWith(QStringLiteral("VERSION CHECKING: Database update failed.\n\n")));
    ExpectUnchanged();

    EXPECT_TRUE(Upgrade(GoodSteps()).UpgradeOffersDatabase());
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.0"));
}

// The start-up request: Options Overwritten 1 with Updated 0 asks for the upgrade.
struct RequestCase
{
    const char* name;
    int overwritten;
    int updated;          // -1: absent
    bool brokenSteps;
    OffersUpgrade::RequestOutcome outcome;
    int updatedAfter;     // -1: still absent
    const char* versionAfter;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.overwritten << " " << c.updated << " " << c.brokenSteps; }

class UpgradeRequestTest : public OffersUpgradeTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(UpgradeRequestTest, MarksTheUpgradeDoneOnlyOnSuccess)
{
    const RequestCase& c = GetParam();
    Profile profile(dir.filePath(QStringLiteral("OVU.conf")));
    profile.WriteProfileInt("Options", "Overwritten", c.overwritten);
    if (c.updated >= 0)
        profile.WriteProfileInt("Options", "Updated", c.updated);
    const OffersUpgrade upgrade = Upgrade(c.brokenSteps ? BrokenSteps() : GoodSteps());
    EXPECT_EQ(upgrade.RunRequested(profile), c.outcome);
    EXPECT_EQ(profile.Contains("Options", "Updated"), c.updatedAfter >= 0);
    if (c.updatedAfter >= 0) {
        EXPECT_EQ(profile.GetProfileInt("OPTIONS", "UPDATED", 99), c.updatedAfter);
    }
    EXPECT_EQ(Query(file, kVersionSql), QString::fromLatin1(c.versionAfter));
    const bool failed = c.outcome == OffersUpgrade::RequestOutcome::Failed;
    EXPECT_EQ(sink.Said(QStringLiteral("Database update failed.")), failed);
}

INSTANTIATE_TEST_SUITE_P(Table, UpgradeRequestTest, ::testing::Values(
    RequestCase{"UpdatedAbsent", 1, -1, false, OffersUpgrade::RequestOutcome::NotRequested, -1, "2.0.0.0"},
    RequestCase{"NotOverwritten", 0, 0, false, OffersUpgrade::RequestOutcome::NotRequested, 0, "2.0.0.0"},
    RequestCase{"AlreadyUpdated", 1, 1, false, OffersUpgrade::RequestOutcome::NotRequested, 1, "2.0.0.0"},
    RequestCase{"Requested", 1, 0, false, OffersUpgrade::RequestOutcome::Upgraded, 1, "2.0.1.0"},
    RequestCase{"RequestedButFails", 1, 0, true, OffersUpgrade::RequestOutcome::Failed, 0, "2.0.0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffersUpgradeTest, StartUpRequestTellsTheUserInTheirLanguage)
{
    Profile profile(dir.filePath(QStringLiteral("OVU.conf")));
    profile.WriteProfileInt("Options", "Overwritten", 1);
    profile.WriteProfileInt("Options", "Updated", 0);
    EXPECT_EQ(Upgrade(GoodSteps(), "Italiano").RunRequested(profile), OffersUpgrade::RequestOutcome::Upgraded);
    ASSERT_FALSE(sink.shown.isEmpty());
    EXPECT_EQ(sink.shown[0],
              QString::fromUtf8("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n "
                                "Premere ok per procedere con l'operazione"));
}

TEST(OffersUpgradeNames, BackupAndLockLieBesideTheDatabase)
{
    EXPECT_EQ(OffersUpgrade::BackupFileOf("/srv/archivi/offerte.db"), QStringLiteral("/srv/archivi/offerteBkp.db"));
    EXPECT_EQ(OffersUpgrade::LockFileOf("/srv/archivi/offerte.db"), QStringLiteral("/srv/archivi/offerte.db.lock"));
}

} // namespace

// An archive of 2.0.1 whose inner parts (Crea 1) follow their owners' keys, as they were
// written then: the built-in steps name each part's owner and number once, and leave the
// sections of the unit without an owner. Unit 7 ends on a box with its two parts, unit 8 holds
// a section with one part.
TEST_F(OffersUpgradeTest, TheBuiltInStepsGiveStoredInnerPartsTheirOwner)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.0')"),
        QStringLiteral("CREATE TABLE OFFERTA_SEZIONI (IDSezOfferta INTEGER PRIMARY KEY, IDOfferRighe INTEGER NOT NULL, "
                       "IDSezione INTEGER NOT NULL, Posizione SMALLINT NOT NULL, Crea SMALLINT NOT NULL DEFAULT 0, "
                       "MTOP INTEGER NOT NULL DEFAULT 0, DOUBLEUNIT SMALLINT NOT NULL DEFAULT 0)"),
        QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea) VALUES "
                       "(10, 7, 10, 0, 0), (11, 7, 8, 1, 0), (12, 7, 6, 1, 1), (13, 7, 6, 1, 1), "
                       "(14, 8, 15, 0, 0), (15, 8, 4, 0, 1), (16, 8, 16, 1, 0)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.1")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, QStringLiteral("SELECT IDSezOfferta || ':' || COALESCE(IDSEZOWNER, 0) || ':' || PARTE "
                                         "FROM OFFERTA_SEZIONI ORDER BY IDSezOfferta")),
              QStringLiteral("10:0:0|11:0:0|12:11:2|13:11:3|14:0:0|15:14:2|16:0:0"));
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.1"));
}

struct PendingCase { const char* name; const char* stored; OffersUpgrade::RequestOutcome outcome; const char* after; };

class OffersPendingUpgradeTest : public OffersUpgradeTest, public ::testing::WithParamInterface<PendingCase> {};

// A later build of the same release brings its databases up at start-up without asking; a
// database of another release is left to the version check, one at the target alone.
TEST_P(OffersPendingUpgradeTest, RunsOnlyWithinTheRelease)
{
    const PendingCase& c = GetParam();
    QString error;
    ASSERT_TRUE(MakeOffersDatabase(file, QString::fromLatin1(c.stored), error)) << error.toStdString();
    const std::vector<OffersMigrationStep> steps{
        {"2.0.0.0", "2.0.1.0", {}}, {"2.0.1.0", "2.0.1.1", {"ALTER TABLE OFFERTE ADD COLUMN NOTE TEXT"}}};
    const OffersUpgrade upgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.1"), steps);
    EXPECT_EQ(upgrade.RunPending(), c.outcome);
    EXPECT_EQ(Query(file, kVersionSql), QString::fromLatin1(c.after));
    EXPECT_TRUE(sink.shown.isEmpty()) << sink.shown.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OffersPendingUpgradeTest,
    ::testing::Values(PendingCase{"BelowWithinTheRelease", "2.0.1.0", OffersUpgrade::RequestOutcome::Upgraded, "2.0.1.1"},
                      PendingCase{"AnotherRelease", "2.0.0.0", OffersUpgrade::RequestOutcome::NotRequested, "2.0.0.0"},
                      PendingCase{"AtTheTarget", "2.0.1.1", OffersUpgrade::RequestOutcome::NotRequested, "2.0.1.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// An archive of the previous version holding a water coil: the built-in step adds the second
// connection column and the stored row keeps its values with no second connection (its coil
// takes it from the next rating).
TEST_F(OffersUpgradeTest, TheBuiltInStepsGiveWaterCoilsTheirSecondConnection)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.2')"),
        QStringLiteral("CREATE TABLE SEZIONE_BATTERIE (IDBatteria INTEGER PRIMARY KEY, IDOffer INTEGER NOT NULL, "
                       "IDSezOfferta INTEGER NOT NULL, RANGHI SMALLINT, COLLIN VARCHAR(10), FUORITUTTO INTEGER)"),
        QStringLiteral("INSERT INTO SEZIONE_BATTERIE (IDBatteria, IDOffer, IDSezOfferta, RANGHI, COLLIN, FUORITUTTO) "
                       "VALUES (1, 3, 12, 4, '3/4\"', 0)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.3")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.3"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT RANGHI || ':' || COLLIN || ':' || COALESCE(COLLOUT, 'none') "
                                         "FROM SEZIONE_BATTERIE")),
              QStringLiteral("4:3/4\":none"));
}

// An archive of the version before the stored humidifier selection: the built-in step adds the
// column and the steam row keeps its settings with no selection (its section chooses again).
TEST_F(OffersUpgradeTest, TheBuiltInStepsGiveSteamHumidifiersTheirStoredSelection)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.3')"),
        QStringLiteral("CREATE TABLE SEZIONE_UMIDVAPORE (IDUmidVapore INTEGER PRIMARY KEY, IDOffer INTEGER NOT NULL, "
                       "IDSezOfferta INTEGER NOT NULL, portataVapore DOUBLE PRECISION, voltaggio SMALLINT)"),
        QStringLiteral("INSERT INTO SEZIONE_UMIDVAPORE (IDUmidVapore, IDOffer, IDSezOfferta, portataVapore, voltaggio) "
                       "VALUES (1, 3, 12, 48.5, 0)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.4")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.4"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT portataVapore || ':' || COALESCE(SELEZIONE, 'none') FROM SEZIONE_UMIDVAPORE")),
              QStringLiteral("48.5:none"));
}

// An archive of the version before the kept section results: the built-in step adds the results
// table and the unit row's treatment column; the stored rows stay as they were, with no kept
// result (their sections calculate again when they are opened).
TEST_F(OffersUpgradeTest, TheBuiltInStepsKeepSectionResultsAndTheTreatmentWithTheUnit)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.4')"),
        QStringLiteral("CREATE TABLE OFFERTE_RIGHE (IDOfferRighe INTEGER PRIMARY KEY, Portata INTEGER)"),
        QStringLiteral("CREATE TABLE OFFERTA_SEZIONI (IDSezOfferta INTEGER PRIMARY KEY, IDOfferRighe INTEGER)"),
        QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOfferRighe, Portata) VALUES (7, 8000)"),
        QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDSezOfferta, IDOfferRighe) VALUES (12, 7)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.5")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.5"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT Portata || ':' || COALESCE(TRATTAMENTO, 'none') FROM OFFERTE_RIGHE")),
              QStringLiteral("8000:none"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RISULTATI")), QStringLiteral("0"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('SEZIONE_RISULTATI')")),
              QStringLiteral("IDRisultato,IDOfferRighe,IDSezOfferta,RISULTATO,CATALOGO"));
}

// An archive of the version before the check's liquid form was kept: the built-in step adds the
// column, null on the stored coils (their form is told from the stored quantity when they load).
TEST_F(OffersUpgradeTest, TheBuiltInStepsKeepTheCheckLiquidFormOfCoils)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.5')"),
        QStringLiteral("CREATE TABLE SEZIONE_BATTERIE (IDBatteria INTEGER PRIMARY KEY, IDOffer INTEGER NOT NULL, "
                       "IDSezOfferta INTEGER NOT NULL, PORTATALIQVER DOUBLE PRECISION)"),
        QStringLiteral("INSERT INTO SEZIONE_BATTERIE (IDBatteria, IDOffer, IDSezOfferta, PORTATALIQVER) "
                       "VALUES (1, 3, 12, 45.0)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.6")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.6"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT PORTATALIQVER || ':' || COALESCE(TIPOPORTLIQVER, 'none') "
                                         "FROM SEZIONE_BATTERIE")),
              QStringLiteral("45.0:none"));
}

// An archive of the version whose fan rows named the second and third makers 1 and 2: the
// built-in step names them 2 and 3, and leaves the first maker's rows and every other column.
TEST_F(OffersUpgradeTest, TheBuiltInStepsNameTheFanMakersByTheirCodes)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.6')"),
        QStringLiteral("CREATE TABLE SEZIONE_VENTILATORI (IDVentilatore INTEGER PRIMARY KEY, IDSezOfferta INTEGER, "
                       "modello VARCHAR(20), MARCAVENT INTEGER)"),
        QStringLiteral("INSERT INTO SEZIONE_VENTILATORI (IDVentilatore, IDSezOfferta, modello, MARCAVENT) VALUES "
                       "(1, 10, 'RDH E2-0450', 0), (2, 11, 'GR35C', 1), (3, 12, 'K3G500', 2), (4, 13, NULL, NULL)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.7")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.7"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT IDSezOfferta || ':' || COALESCE(modello, '-') || ':' || "
                                         "COALESCE(MARCAVENT, 'none') FROM SEZIONE_VENTILATORI ORDER BY IDVentilatore")),
              QStringLiteral("10:RDH E2-0450:0|11:GR35C:2|12:K3G500:3|13:-:none"));
}

// An archive whose fan rows held the options in tipo, the unit's split in orientamento and the
// fan type in TIPOVENT: the built-in step moves the options to dittamotore, reads the motor type
// from the stored poles, clears the turned-round flag and marks the rows with stand-by fans.
TEST_F(OffersUpgradeTest, TheBuiltInStepsGiveTheFanRowsColumnsTheirMeaning)
{
    QString error;
    ASSERT_TRUE(MakeDatabase(file, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('2.0.1.7')"),
        QStringLiteral("CREATE TABLE SEZIONE_VENTILATORI (IDVentilatore INTEGER PRIMARY KEY, poli VARCHAR(10), "
                       "dittamotore INTEGER, tipo INTEGER, orientamento INTEGER, TIPOVENT INTEGER, NUMSTANDBY INTEGER)"),
        // a housed fan on a four-pole motor, split; a plug fan wall with two stand-by fans
        QStringLiteral("INSERT INTO SEZIONE_VENTILATORI (IDVentilatore, poli, dittamotore, tipo, orientamento, TIPOVENT, "
                       "NUMSTANDBY) VALUES (1, '4', NULL, 7, 1, 147, 0), (2, NULL, NULL, 4, 0, 650, 2)"),
    }, error)) << error.toStdString();
    const OffersUpgrade::Result result =
        OffersUpgrade(file, QStringLiteral("English"), QStringLiteral("2.0.1.8")).Run();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(Query(file, kVersionSql), QStringLiteral("2.0.1.8"));
    EXPECT_EQ(Query(file, QStringLiteral("SELECT dittamotore || ':' || tipo || ':' || orientamento || ':' || TIPOVENT || ':' "
                                         "|| NUMSTANDBY FROM SEZIONE_VENTILATORI ORDER BY IDVentilatore")),
              QStringLiteral("7:1:0:0:1|4:-1:0:1:2"));
}
