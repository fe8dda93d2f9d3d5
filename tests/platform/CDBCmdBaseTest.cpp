#include "platform/CDBCmdBase.h"
#include "platform/DbRow.h"
#include "platform/ReadSnapshot.h"
#include "platform/SqliteHandle.h"
#include "platform/SqlScript.h"
#include "support/RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A small SQLite file with one keyed table, made the way the archive builder makes databases.
class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = QDir(m_dir.path()).filePath("t.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "setup");
            db.setDatabaseName(m_file);
            ASSERT_TRUE(db.open());
            QString error;
            ASSERT_TRUE(SqlScript::Run(db,
                "CREATE TABLE RIGHE (ID @AUTOKEY@, DESCR TEXT NOT NULL, QTA INTEGER CHECK (QTA >= 0));"
                "CREATE TABLE [OFFERTE GLOSSARIO] (ID @AUTOKEY@, TESTO TEXT);", SqlDialect::SQLite, error))
                << error.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("setup");
        ASSERT_TRUE(Open(m_session));
    }

    bool Open(CDBCmdBase& session, bool readOnly = false)
    {
        DataSource source;
        QString error;
        if (!OpenDataSource(m_file, source, error))
            return false;
        source.readOnly = readOnly;
        return session.OpenSession(source);
    }

    int CountRows()
    {
        CDBCmdBase probe("probe");
        if (!Open(probe) || !probe.OpenQuery("SELECT COUNT(*) FROM RIGHE"))
            return -1;
        return probe.Command().GetInt(1);
    }

    RecordingSink m_sink;
    QTemporaryDir m_dir;
    QString m_file;
    CDBCmdBase m_session{"test"};
};

} // namespace

TEST_F(SessionTest, TextIsStoredExactlyAsGiven)
{
    const QStringList texts{QStringLiteral("Ø 1\" G"), QStringLiteral("l'unità ''doppia''"),
                            QStringLiteral("\"quoted\" ; DROP TABLE RIGHE; --"), QStringLiteral("ünïcödé € °C"), QStringLiteral("clef \U0001D11E, outside the 16-bit plane")};
    for (const QString& text : texts)
        ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {text, 1}));
    ASSERT_TRUE(m_session.OpenQuery("SELECT DESCR FROM RIGHE ORDER BY ID"));
    QStringList back;
    for (DbQuery& q = m_session.Command(); !q.IsEOF(); q.MoveNext())
        back << q.GetString(1);
    EXPECT_EQ(back, texts);
}

TEST_F(SessionTest, InsertReturnsTheKeyOfThisVeryInsert)
{
    CDBCmdBase other("other");
    ASSERT_TRUE(Open(other));
    const qint64 first = m_session.InsertAndGetMaxId("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"a", 1}, "ID");
    // Another user's later insert must not change what we were told.
    const qint64 theirs = other.InsertAndGetMaxId("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"b", 1}, "ID");
    const qint64 second = m_session.InsertAndGetMaxId("INSERT INTO [OFFERTE GLOSSARIO] (TESTO) VALUES (?)", {"g"}, "ID");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(theirs, 2);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(m_session.OpenQuery("SELECT DESCR FROM RIGHE WHERE ID = ?", {first}));
    EXPECT_EQ(m_session.Command().GetString(1), QStringLiteral("a"));
}

TEST_F(SessionTest, FailedStatementInATransactionRollsEverythingBack)
{
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES ('before', 1)"));
    ASSERT_TRUE(m_session.BeginTransaction());
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES ('in', 1)"));
    // The check constraint fails: the insert reports -1 and aborts the whole transaction.
    EXPECT_EQ(m_session.InsertAndGetMaxId("INSERT INTO RIGHE (DESCR, QTA) VALUES ('bad', -5)", {}, "ID"), -1);
    EXPECT_FALSE(m_session.InTransaction());
    EXPECT_EQ(CountRows(), 1);
    EXPECT_FALSE(m_sink.errors.isEmpty());
}

TEST_F(SessionTest, ExecuteFailureLeavesTheTransactionToTheCaller)
{
    ASSERT_TRUE(m_session.BeginTransaction());
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES ('in', 1)"));
    EXPECT_FALSE(m_session.ExecuteSQL("INSERT INTO NOSUCHTABLE VALUES (1)"));
    EXPECT_TRUE(m_session.InTransaction());
    ASSERT_TRUE(m_session.AbortTransaction());
    EXPECT_EQ(CountRows(), 0);
}

TEST_F(SessionTest, CommittedRowsAreSeenByOthersOnlyAfterCommit)
{
    ASSERT_TRUE(m_session.BeginTransaction());
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES ('x', 1)"));
    ASSERT_TRUE(m_session.CommitTransaction());
    EXPECT_EQ(CountRows(), 1);
}

TEST_F(SessionTest, EmptyResultIsNotAFailure)
{
    ASSERT_TRUE(m_session.OpenQuery("SELECT * FROM RIGHE WHERE ID = ?", {42}));
    EXPECT_TRUE(m_session.Command().IsEOF());
    // Outside the result a column reads as zero / empty.
    EXPECT_EQ(m_session.Command().GetInt(1), 0);
    EXPECT_EQ(m_session.Command().GetString(7), QString());
}

TEST_F(SessionTest, ClosedSessionRefusesSilently)
{
    CDBCmdBase closed("closed");
    const int before = m_sink.errors.size();
    EXPECT_FALSE(closed.ExecuteSQL("DELETE FROM RIGHE"));
    EXPECT_FALSE(closed.OpenQuery("SELECT 1"));
    EXPECT_EQ(closed.InsertAndGetMaxId("INSERT INTO RIGHE (DESCR) VALUES ('a')", {}, "ID"), -1);
    EXPECT_EQ(m_sink.errors.size(), before);
}

TEST_F(SessionTest, ReadOnlySessionCannotWrite)
{
    CDBCmdBase reader("reader");
    ASSERT_TRUE(Open(reader, true));
    EXPECT_FALSE(reader.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES ('x', 1)"));
    EXPECT_TRUE(reader.OpenQuery("SELECT COUNT(*) FROM RIGHE"));
}

// A read-only session reads its file through a mapping of it; kept open, it still reads what
// another session commits meanwhile (another program may change the catalogue during a run),
// also after the file has grown past what was mapped at first, and when rows are deleted.
TEST_F(SessionTest, AReadOnlySessionMapsItsFileAndReadsWhatOthersCommit)
{
    CDBCmdBase reader("reader");
    ASSERT_TRUE(Open(reader, true));
    DbQuery mapped;
    ASSERT_TRUE(reader.OpenQuery(mapped, "PRAGMA mmap_size"));
    EXPECT_GT(mapped.GetInt64(1), 0);
    mapped.Close();
    const auto rows = [&reader] {
        DbQuery q;
        return reader.OpenQuery(q, "SELECT COUNT(*), COALESCE(SUM(LENGTH(DESCR)), 0) FROM RIGHE")
                   ? std::make_pair(q.GetInt(1), q.GetInt(2))
                   : std::make_pair(-1, -1);
    };
    EXPECT_EQ(rows(), std::make_pair(0, 0));
    const QString longText(3000, QLatin1Char('x'));   // each row on pages of its own
    ASSERT_TRUE(m_session.BeginTransaction());
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {longText, i}));
    ASSERT_TRUE(m_session.CommitTransaction());
    EXPECT_EQ(rows(), std::make_pair(200, 200 * 3000));
    ASSERT_TRUE(m_session.ExecuteSQL("DELETE FROM RIGHE WHERE QTA >= ?", {100}));
    EXPECT_EQ(rows(), std::make_pair(100, 100 * 3000));
    EXPECT_EQ(m_sink.errors, QStringList());
}

// The session holds its connection's handle; closing it, or a failed opening, leaves no
// connection of its name behind, and the session opens again under a new name.
TEST_F(SessionTest, ClosingOrAFailedOpeningLeavesNoConnectionBehind)
{
    CDBCmdBase reader("reader");
    ASSERT_TRUE(Open(reader, true));
    const QString first = reader.ConnectionName();
    EXPECT_TRUE(QSqlDatabase::contains(first));
    reader.Close();
    EXPECT_FALSE(QSqlDatabase::contains(first));
    EXPECT_FALSE(reader.Database().isValid());

    DataSource missing;
    missing.file = QDir(m_dir.path()).filePath("missing.db");
    missing.readOnly = true;
    const QStringList before = QSqlDatabase::connectionNames();
    EXPECT_FALSE(reader.OpenSession(missing));
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
    EXPECT_FALSE(QFile::exists(missing.file));

    ASSERT_TRUE(Open(reader, true));
    EXPECT_NE(reader.ConnectionName(), first);
    EXPECT_TRUE(reader.OpenQuery("SELECT COUNT(*) FROM RIGHE"));
    m_sink.errors.clear();   // the failed opening was reported
}

// Statements with values are prepared once per text and kept; a query that still reads its rows
// keeps its statement, so a second query of the same text gets one of its own.
TEST_F(SessionTest, TwoOpenQueriesOfOneTextEachReadTheirOwnRows)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {QString("r%1").arg(i), i % 2}));
    const QString sql = QStringLiteral("SELECT DESCR FROM RIGHE WHERE QTA = ? ORDER BY ID");
    for (int round = 0; round < 2; ++round) {
        DbQuery even;
        DbQuery odd;
        ASSERT_TRUE(m_session.OpenQuery(even, sql, {0}));
        ASSERT_TRUE(m_session.OpenQuery(odd, sql, {1}));
        QStringList read;
        for (; !even.IsEOF() || !odd.IsEOF(); even.MoveNext(), odd.MoveNext())
            read << even.GetString(1) << odd.GetString(1);
        EXPECT_EQ(read, QStringList({"r0", "r1", "r2", "r3"})) << "round " << round;
    }
}

// Names are found as QSqlRecord::indexOf finds them: any case, the first column of a name.
TEST_F(SessionTest, ColumnsByNameAreTheFirstOfTheirNameInAnyCase)
{
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", 7}));
    DbQuery q;
    ASSERT_TRUE(m_session.OpenQuery(q, "SELECT DESCR AS b, QTA AS B, ID FROM RIGHE WHERE QTA = ?", {7}));
    EXPECT_EQ(q.ColumnIndex("B"), 1);
    EXPECT_EQ(q.ColumnIndex("b"), 1);
    EXPECT_EQ(q.ColumnIndex("id"), 3);
    EXPECT_EQ(q.ColumnIndex("nothing"), 0);
    EXPECT_EQ(q.GetString("B"), "one");
}

// A reader's list of columns is resolved once per kept statement: each later run of that
// statement finds the same positions, another statement its own, and a "*" statement whose
// table was made again with its columns in another order finds where they now are.
TEST_F(SessionTest, AListOfColumnsIsResolvedOncePerKeptStatementAndFollowsItsSchema)
{
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", 7}));
    static const QStringList names = {"QTA", "descr", "NOTHING"};
    const QString all = QStringLiteral("SELECT * FROM RIGHE WHERE QTA = ?");
    DbQuery q;
    ASSERT_TRUE(m_session.OpenQuery(q, all, {7}));
    const std::vector<int>* first = &q.Positions(names);
    EXPECT_EQ(*first, (std::vector<int>{3, 2, 0}));
    q.Close();
    EXPECT_TRUE(q.Positions(names).empty()) << "a closed query has no columns";
    ASSERT_TRUE(m_session.OpenQuery(q, all, {7}));
    EXPECT_EQ(&q.Positions(names), first) << "the kept statement's positions are found again, not looked up";

    DbQuery listed;
    ASSERT_TRUE(m_session.OpenQuery(listed, "SELECT QTA, DESCR FROM RIGHE WHERE QTA = ?", {7}));
    EXPECT_EQ(listed.Positions(names), (std::vector<int>{1, 2, 0}));
    listed.Close();
    q.Close();

    ASSERT_TRUE(m_session.ExecuteSQL("DROP TABLE RIGHE"));
    ASSERT_TRUE(m_session.ExecuteSQL("CREATE TABLE RIGHE (QTA INTEGER, ID INTEGER PRIMARY KEY, DESCR TEXT)"));
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"two", 7}));
    ASSERT_TRUE(m_session.OpenQuery(q, all, {7}));
    const std::vector<int>& moved = q.Positions(names);
    EXPECT_EQ(moved, (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(q.GetString(moved[1]), "two");
    EXPECT_EQ(q.GetInt(moved[0]), 7);
}

// A row read by the places of a reader's list gives what a read by each name gives: a column
// in another case, a null value and a name the result lacks (a column an older archive has not)
// alike; so does a place past the list, and a closed query reads every place as absent.
TEST_F(SessionTest, ARowReadByPlaceReadsWhatEachNameReads)
{
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", QVariant()}));
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"two", 2}));
    static const QStringList names = {"descr", "QTA", "ID", "NOTA"};
    const QString all = QStringLiteral("SELECT * FROM RIGHE ORDER BY ID");
    const auto expectSameAsByName = [&](const DbQuery& q) {
        const DbRow row(q, names);
        for (int place = 0; place < names.size(); ++place) {
            const QString& name = names[place];
            EXPECT_EQ(row.Value(place), q.Value(name)) << name.toStdString();
            EXPECT_EQ(row.IsNull(place), q.Value(name).isNull()) << name.toStdString();
            EXPECT_EQ(row.GetString(place), q.GetString(name)) << name.toStdString();
            EXPECT_EQ(row.GetInt(place), q.GetInt(name)) << name.toStdString();
        }
        EXPECT_FALSE(row.Value(static_cast<int>(names.size())).isValid()) << "a place past the list";
    };
    // Both rows of the first run, then the kept statement's next run.
    for (int run = 0; run < 2; ++run) {
        DbQuery q;
        ASSERT_TRUE(m_session.OpenQuery(q, all));
        for (; !q.IsEOF(); q.MoveNext())
            expectSameAsByName(q);
    }
    DbQuery q;
    ASSERT_TRUE(m_session.OpenQuery(q, all));
    const DbRow first(q, names);
    EXPECT_EQ(first.GetString(0), "one");
    EXPECT_TRUE(first.IsNull(1));
    EXPECT_EQ(first.Position(3), 0) << "NOTA is not a column of this table";
    q.Close();
    const DbRow closed(q, names);
    EXPECT_EQ(closed.Position(0), 0);
    EXPECT_TRUE(closed.IsNull(0));
    EXPECT_EQ(closed.GetString(0), QString());
}

// A kept statement of "SELECT *" shows a column added after it was first run.
TEST_F(SessionTest, AKeptStatementFollowsAnAddedColumn)
{
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", 1}));
    const QString sql = QStringLiteral("SELECT * FROM RIGHE WHERE QTA = ?");
    DbQuery q;
    ASSERT_TRUE(m_session.OpenQuery(q, sql, {1}));
    EXPECT_EQ(q.ColumnCount(), 3);
    q.Close();
    ASSERT_TRUE(m_session.ExecuteSQL("ALTER TABLE RIGHE ADD COLUMN NOTA TEXT DEFAULT 'n'"));
    ASSERT_TRUE(m_session.OpenQuery(q, sql, {1}));
    EXPECT_EQ(q.ColumnCount(), 4);
    EXPECT_EQ(q.GetString("NOTA"), "n");
}

// A query reads each stored kind as the Qt driver reads it (the readers convert from those
// types: money kept as text, NULL prices, blobs), and binds values the way the driver binds them.
TEST_F(SessionTest, QueriesReadAndBindValuesAsTheQtDriverDoes)
{
    ASSERT_TRUE(m_session.ExecuteSQL("CREATE TABLE MIX (I INTEGER, R REAL, T TEXT, N NUMERIC, B BLOB, Z TEXT)"));
    const QVariantList stored{qint64(1) << 40, 2.5, QStringLiteral("ünï € 1,5"), QStringLiteral("12.30"),
                              QByteArray("\x00\x01bin", 5), QVariant()};
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO MIX VALUES (?, ?, ?, ?, ?, ?)", stored));
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO MIX VALUES (7, 0.1, 'x', 3, NULL, 'seven')"));
    QSqlQuery plain(m_session.Database());
    plain.setForwardOnly(true);
    ASSERT_TRUE(plain.exec("SELECT * FROM MIX ORDER BY rowid"));
    DbQuery ours;
    ASSERT_TRUE(m_session.OpenQuery(ours, "SELECT * FROM MIX ORDER BY rowid"));
    int rows = 0;
    for (; plain.next(); ours.MoveNext(), ++rows) {
        ASSERT_FALSE(ours.IsEOF()) << "row " << rows;
        for (int c = 0; c < 6; ++c) {
            const QVariant theirs = plain.value(c);
            const QVariant mine = ours.Value(c + 1);
            EXPECT_EQ(mine.typeId(), theirs.typeId()) << "row " << rows << " column " << c;
            EXPECT_EQ(mine.isNull(), theirs.isNull()) << "row " << rows << " column " << c;
            EXPECT_EQ(mine, theirs) << "row " << rows << " column " << c;
        }
    }
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(ours.IsEOF());
    struct Bound
    {
        const char* sql;
        QVariant value;
        int rows;
    };
    const Bound cases[] = {{"SELECT COUNT(*) FROM MIX WHERE I = ?", QVariant(qint64(1) << 40), 1},
                           {"SELECT COUNT(*) FROM MIX WHERE I = ?", QVariant(7), 1},
                           {"SELECT COUNT(*) FROM MIX WHERE I = ?", QVariant(7u), 1},
                           {"SELECT COUNT(*) FROM MIX WHERE R = ?", QVariant(2.5), 1},
                           {"SELECT COUNT(*) FROM MIX WHERE T = ?", QVariant(QStringLiteral("ünï € 1,5")), 1},
                           {"SELECT COUNT(*) FROM MIX WHERE I = ?", QVariant(true), 0},
                           {"SELECT COUNT(*) FROM MIX WHERE ? IS NULL", QVariant(QString()), 2},
                           {"SELECT COUNT(*) FROM MIX WHERE ? IS NULL", QVariant(), 2},
                           {"SELECT COUNT(*) FROM MIX WHERE B = ?", QVariant(QByteArray("\x00\x01bin", 5)), 1}};
    for (const Bound& c : cases) {
        ASSERT_TRUE(m_session.OpenQuery(ours, c.sql, {c.value})) << c.sql;
        EXPECT_EQ(ours.GetInt(1), c.rows) << c.sql << " with " << c.value.toString().toStdString();
    }
}

// A query whose values do not match its "?" fails with a message instead of running unbound.
TEST_F(SessionTest, AQueryWithTheWrongNumberOfValuesFails)
{
    DbQuery q;
    EXPECT_FALSE(m_session.OpenQuery(q, "SELECT DESCR FROM RIGHE WHERE QTA = ? AND ID = ?", {1}));
    EXPECT_FALSE(q.IsOpen());
    EXPECT_FALSE(m_session.LastError().isEmpty());
}

// Queries inside a read snapshot: a write transaction cannot begin there, a "*" statement still
// follows a column the session itself added, and the lock is gone once the snapshot ends, so
// that another session can write.
TEST_F(SessionTest, AReadSnapshotReadsRefusesWritesAndReleasesItsLock)
{
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", 1}));
    const QString sql = QStringLiteral("SELECT * FROM RIGHE WHERE QTA = ?");
    {
        const ReadSnapshot snapshot(m_session);
        EXPECT_FALSE(m_session.BeginTransaction());
        EXPECT_FALSE(m_session.BeginRead());
        DbQuery q;
        ASSERT_TRUE(m_session.OpenQuery(q, sql, {1}));
        EXPECT_EQ(q.ColumnCount(), 3);
        q.Close();
        ASSERT_TRUE(m_session.ExecuteSQL("ALTER TABLE RIGHE ADD COLUMN NOTA TEXT DEFAULT 'n'"));
        ASSERT_TRUE(m_session.OpenQuery(q, sql, {1}));
        EXPECT_EQ(q.ColumnCount(), 4);
    }
    CDBCmdBase other("other");
    ASSERT_TRUE(Open(other));
    ASSERT_TRUE(other.BeginTransaction());
    ASSERT_TRUE(other.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"two", 2}));
    EXPECT_TRUE(other.CommitTransaction());
    EXPECT_EQ(CountRows(), 2);
    EXPECT_TRUE(m_session.BeginTransaction());
    EXPECT_TRUE(m_session.AbortTransaction());
    EXPECT_EQ(m_sink.errors, QStringList());
}

// The data version read first inside a snapshot serves the whole snapshot (nothing another
// connection commits can reach it before the snapshot ends); once it has ended, a commit of
// another connection moves the version again, inside a new snapshot too.
TEST_F(SessionTest, ASnapshotKeepsItsFirstDataVersionAndACommitAfterItIsSeen)
{
    CDBCmdBase reader("reader");
    ASSERT_TRUE(Open(reader, true));
    const qint64 before = ReadSnapshot::DataVersion(reader);
    ASSERT_GE(before, 0);
    {
        const ReadSnapshot snapshot(reader);
        EXPECT_EQ(ReadSnapshot::DataVersion(reader), before);
        EXPECT_EQ(ReadSnapshot::DataVersion(reader), before);
    }
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", 1}));
    const qint64 after = ReadSnapshot::DataVersion(reader);
    EXPECT_NE(after, before);
    {
        const ReadSnapshot snapshot(reader);
        EXPECT_EQ(ReadSnapshot::DataVersion(reader), after);
    }
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"two", 2}));
    {
        const ReadSnapshot snapshot(reader);
        EXPECT_NE(ReadSnapshot::DataVersion(reader), after);
    }
    EXPECT_EQ(m_sink.errors, QStringList());
}

// The file's version, read without a lock, moves with every commit to the file: the reader's
// own, another session's and another program's; inside the reader's snapshot it is the one the
// snapshot reads. A session in a write transaction cannot tell it (its changes need not be in the
// file yet). The own change count follows the session's own writes only.
TEST_F(SessionTest, TheFileVersionMovesWithEveryCommitToTheFile)
{
    CDBCmdBase reader("reader");
    ASSERT_TRUE(Open(reader, true));
    const QByteArray first = SqliteHandle::FileVersion(reader.Database());
    ASSERT_EQ(first.size(), 16);
    EXPECT_EQ(SqliteHandle::FileVersion(reader.Database()), first);
    EXPECT_EQ(SqliteHandle::FileVersion(m_session.Database()), first);

    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"one", 1}));
    const QByteArray afterOwn = SqliteHandle::FileVersion(reader.Database());
    EXPECT_NE(afterOwn, first);
    EXPECT_EQ(SqliteHandle::FileVersion(m_session.Database()), afterOwn);
    EXPECT_EQ(SqliteHandle::OwnChanges(m_session.Database()), 1);
    EXPECT_EQ(SqliteHandle::OwnChanges(reader.Database()), 0);

    ASSERT_TRUE(m_session.BeginTransaction());
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {"two", 2}));
    EXPECT_TRUE(SqliteHandle::FileVersion(m_session.Database()).isEmpty());
    EXPECT_EQ(SqliteHandle::FileVersion(reader.Database()), afterOwn);
    ASSERT_TRUE(m_session.CommitTransaction());
    const QByteArray afterTransaction = SqliteHandle::FileVersion(reader.Database());
    EXPECT_NE(afterTransaction, afterOwn);
    {
        const ReadSnapshot snapshot(reader);
        ASSERT_GE(ReadSnapshot::DataVersion(reader), 0);
        EXPECT_EQ(SqliteHandle::FileVersion(reader.Database()), afterTransaction);
    }
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "another program");
        other.setDatabaseName(m_file);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("UPDATE RIGHE SET QTA = QTA + 1"));
        other.close();
    }
    QSqlDatabase::removeDatabase("another program");
    EXPECT_NE(SqliteHandle::FileVersion(reader.Database()), afterTransaction);
    EXPECT_EQ(SqliteHandle::OwnChanges(reader.Database()), 0);
    EXPECT_EQ(m_sink.errors, QStringList());
}

// Where the file's header cannot tell of a commit, no version is told: a database in
// write-ahead-log mode, in memory, an empty file, a closed session, a connection that is not
// SQLite.
TEST_F(SessionTest, NoFileVersionIsToldWhereTheHeaderCannotTellOfACommit)
{
    const auto withConnection = [](const QString& file, const std::function<void(QSqlDatabase&)>& prepare) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "told");
        db.setDatabaseName(file);
        QByteArray version = "not opened";
        if (db.open()) {
            prepare(db);
            version = SqliteHandle::FileVersion(db);
            db.close();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("told");
        return version;
    };
    const QString wal = QDir(m_dir.path()).filePath("wal.db");
    EXPECT_EQ(withConnection(wal, [](QSqlDatabase& db) {
                  QSqlQuery q(db);
                  ASSERT_TRUE(q.exec("PRAGMA journal_mode = WAL"));
                  ASSERT_TRUE(q.exec("CREATE TABLE T (A INTEGER)"));
                  ASSERT_TRUE(q.exec("INSERT INTO T VALUES (1)"));
              }),
              QByteArray());
    EXPECT_EQ(withConnection(":memory:", [](QSqlDatabase& db) { ASSERT_TRUE(QSqlQuery(db).exec("CREATE TABLE T (A INTEGER)")); }),
              QByteArray());
    EXPECT_EQ(withConnection(QDir(m_dir.path()).filePath("empty.db"), [](QSqlDatabase&) {}), QByteArray());
    CDBCmdBase closed("closed");
    EXPECT_TRUE(SqliteHandle::FileVersion(closed.Database()).isEmpty());
    EXPECT_EQ(SqliteHandle::OwnChanges(closed.Database()), -1);
    EXPECT_TRUE(SqliteHandle::FileVersion(QSqlDatabase()).isEmpty());
}

TEST(DataSource, MissingFileIsAnErrorAndNoFileIsCreated)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("macchine.db");
    DataSource source;
    QString error;
    EXPECT_FALSE(OpenDataSource(file, source, error));
    EXPECT_TRUE(error.contains("macchine.db"));
    EXPECT_FALSE(QFile::exists(file));
}

TEST(DataSource, DataLinkFileNamesAServerAndRefusesPasswordsInIt)
{
    QTemporaryDir dir;
    const QString link = QDir(dir.path()).filePath("testDB.udl");
    QFile f(link);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# test results\nhost = 127.0.0.1\nport=5433\ndatabase=offertetest\nuser=ovu\n");
    f.close();
    DataSource source;
    QString error;
    ASSERT_TRUE(OpenDataSource(link, source, error)) << error.toStdString();
    EXPECT_EQ(source.dialect, SqlDialect::PostgreSQL);
    EXPECT_EQ(source.port, 5433);
    EXPECT_EQ(source.database, QStringLiteral("offertetest"));

    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("password=secret\n");
    f.close();
    EXPECT_FALSE(OpenDataSource(link, source, error));
    EXPECT_FALSE(error.contains("secret"));
}

TEST(DataSource, PasswordFileMustBePrivate)
{
    QTemporaryDir dir;
    const QString secret = QDir(dir.path()).filePath("pw");
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("s3cret\n");
    f.close();
    DataSource source;
    source.dialect = SqlDialect::PostgreSQL;
    source.passwordFile = secret;
    QString error;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_TRUE(ReadDataSourcePassword(source, error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    error.clear();
    EXPECT_EQ(ReadDataSourcePassword(source, error), QStringLiteral("s3cret"));
    EXPECT_TRUE(error.isEmpty());
}
