// The program itself, started as a user would start it, on archives in temporary folders.
#include "data/DemoArchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// `errors` holds both output streams joined, not just standard error. `finished` is false when the
// run had to be ended by force, and `exitCode` says nothing useful then.
struct ProgramRun { int exitCode; QString errors; bool finished; };

// Home, configuration and data folders all lie under the temporary folder, so a run neither reads
// nor changes the settings of whoever runs the tests.
ProgramRun RunProgram(const QTemporaryDir& home, const QStringList& arguments = {}, int timeoutMs = 20000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("OVU_NONINTERACTIVE", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.remove("OVU_PROFILE");   // the program reads the profile under its own home
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    p.setProcessEnvironment(env);
    p.start(OVU_PROGRAM, arguments);
    const bool finished = p.waitForFinished(timeoutMs);
    // A program still waiting for a user reaches the time limit. It is killed and then waited for,
    // so that its output can be read and no process outlives the test, while `finished` keeps the
    // earlier answer.
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput()), finished};
}

// Points the program's profile at an archive folder missing the given databases.
void WriteBrokenArchive(const QTemporaryDir& home, const QStringList& missing)
{
    const QString archive = home.path() + "/shared";
    QString error;
    DemoArchive::Install(OVU_ARCHIVE_DIR, archive, true, error);
    // The whole archive is installed first and the named databases are deleted from it. An empty
    // list therefore leaves a complete archive, which the last test uses as its starting point.
    for (const QString& name : missing)
        QFile::remove(QDir(archive).filePath(DemoArchive::FileName(name)));
    // This is the folder RunProgram passes as XDG_CONFIG_HOME, so both calls must be given the
    // same `home`.
    QDir().mkpath(home.path() + "/config/Tessora");
    QFile profile(home.path() + "/config/Tessora/OVU.conf");
    profile.open(QIODevice::WriteOnly);
    profile.write(QString("[Path]\nSharedMDBPathNew=%1/\n").arg(archive).toUtf8());
}

} // namespace

TEST(OvuProgram, PrintsItsVersion)
{
    QTemporaryDir home;
    // No archive or profile has been written at this point, so the version has to be printed
    // without them.
    const ProgramRun run = RunProgram(home, {"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("OVU 2.0.1.0")) << run.errors.toStdString();
}

struct BrokenArchiveCase { const char* missing; const char* message; };

// GoogleTest prints the parameter with this operator when a case fails, so the report names the
// database instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const BrokenArchiveCase& c) { return os << c.missing; }

class OvuBrokenArchive : public ::testing::TestWithParam<BrokenArchiveCase> {};

TEST_P(OvuBrokenArchive, EndsWithItsMessageAndAFailureStatus)
{
    QTemporaryDir home;
    WriteBrokenArchive(home, {QString::fromLatin1(GetParam().missing)});
    const ProgramRun run = RunProgram(home);
    // This comes before the exit code check, because a killed program could also show a nonzero
    // code and pass for one that ended by itself.
    ASSERT_TRUE(run.finished) << "the program kept running";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(GetParam().message)) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Archives, OvuBrokenArchive, ::testing::Values(
    BrokenArchiveCase{"macchine", "Unable to find "},
    BrokenArchiveCase{"offerte", "Unable to open OFFERTE MDB"},
    BrokenArchiveCase{"template", "Unable to open TEMPLATE MDB"},
    BrokenArchiveCase{"prezzi", "Unable to open PREZZI.MDB"}));

TEST(OvuProgram, OffersBehindTheirVersionEndStartUpWithoutAUser)
{
    QTemporaryDir home;
    WriteBrokenArchive(home, {});
    {
        const QString connection = "behind";
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(home.path() + "/shared/offerte.db");
        ASSERT_TRUE(db.open());
        // The statement has no WHERE, so every row of the table gets the older version.
        QSqlQuery(db).exec("UPDATE VERSIONE SET VERSIONE = '2.0.0.0'");
        db.close();
        // Qt expects no QSqlDatabase object to refer to a connection when it is removed. The
        // handle is emptied first, and the query above was a temporary that is already gone.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
    const ProgramRun run = RunProgram(home);
    ASSERT_TRUE(run.finished) << "the program kept running";
    EXPECT_NE(run.exitCode, 0);
}
