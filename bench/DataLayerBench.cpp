// Data layer: keyed look-ups on a loaded table and inserts in one transaction, on a copy of
// the demo archive's offers database.
#include "data/CDatabases.h"
#include "data/DemoArchive.h"
#include "platform/CDBCmdBase.h"

#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A private copy of the archive with an extra BENCH table. The session is declared after the
// directory and so is destroyed first, before the temporary files are removed.
struct Fixture
{
    QTemporaryDir dir;
    CDBCmdBase session{"bench"};

    Fixture()
    {
        QString error;
        DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error);
        CDatabases::OpenOne(session, dir.path(), "prezzi", false, error);
        session.ExecuteSQL("CREATE TABLE IF NOT EXISTS BENCH (ID INTEGER PRIMARY KEY AUTOINCREMENT, CODE TEXT, PRICE NUMERIC)");
    }
};

void BM_KeyedLookupsFromLoadedTable(benchmark::State& state)
{
    Fixture f;
    // One transaction around the filling gives a single commit for the 1000 rows; this part is not
    // timed.
    f.session.BeginTransaction();
    for (int i = 0; i < 1000; ++i)
        f.session.ExecuteSQL("INSERT INTO BENCH (CODE, PRICE) VALUES (?, ?)", {QString("C%1").arg(i), i * 1.5});
    f.session.CommitTransaction();
    QHash<QString, double> index;
    DbQuery q;
    f.session.OpenQuery(q, "SELECT CODE, PRICE FROM BENCH");
    // Result columns are numbered from 1 here: CODE is 1 and PRICE is 2.
    for (; !q.IsEOF(); q.MoveNext())
        index.insert(q.GetString(1), q.GetDouble(2));
    QStringList keys;
    // 7919 and 1000 share no factor, so each of the 1000 codes comes up exactly once in a
    // scattered order: C0, C919, C838 and so on.
    for (int i = 0; i < 1000; ++i)
        keys << QString("C%1").arg((i * 7919) % 1000);
    // The timed part touches just the hash index; no SQL runs in it. Each pass makes 1000
    // look-ups.
    for (auto _ : state) {
        double sum = 0;
        for (const QString& k : keys)
            sum += index.value(k);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_KeyedLookupsFromLoadedTable);

void BM_ThousandInsertsInOneTransaction(benchmark::State& state)
{
    Fixture f;
    // One pass covers begin, 1000 inserts with their new ID read back, and commit. The rows stay,
    // so the table grows by 1000 with every pass.
    for (auto _ : state) {
        f.session.BeginTransaction();
        for (int i = 0; i < 1000; ++i)
            f.session.InsertAndGetMaxId("INSERT INTO BENCH (CODE, PRICE) VALUES (?, ?)", {QString("C%1").arg(i), 2.5}, "ID");
        f.session.CommitTransaction();
    }
}
BENCHMARK(BM_ThousandInsertsInOneTransaction)->Unit(benchmark::kMillisecond);

} // namespace
