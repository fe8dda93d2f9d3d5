// Saves made by other processes: a saving process killed at random points always leaves the old
// or the new unit and a sound database; two processes adding units to one offer at the same
// time both succeed and never share a place. The saving process is this test program run
// again with OVU_OFFER_STORE_CHILD set ("replace" or "add", the archive folder, the offer, the
// unit row, the number of saves); it prints "saved N" after each committed save.
#include "OfferStoreFixture.h"

#include "data/StartupTables.h"
#include "support/CatalogueArchive.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace {

const char* const kChildVariable = "OVU_OFFER_STORE_CHILD";

// The process belongs to `owner`, which deletes it. The function returns without waiting, so two
// children can be started one after the other and run side by side.
QProcess* StartChild(QObject* owner, const QString& mode, const QString& folder, int idOffer, int idRow, int saves)
{
    auto* p = new QProcess(owner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Five parts joined by a bar, for example "add|folder|7|12|12". The child splits at the bar
    // and requires exactly five parts, so no part may contain one.
    env.insert(kChildVariable, QStringList{mode, folder, QString::number(idOffer), QString::number(idRow),
                                           QString::number(saves)}.join(QLatin1Char('|')));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OfferStoreChild.Saves"});
    return p;
}

// The last N of the "saved N" lines the child printed so far (-1 for none).
int LastSaved(QProcess& p, QByteArray& output)
{
    // Reading empties the process buffer, so the caller keeps `output` from call to call; a line
    // split between two reads is joined again. The whole text is scanned each time: "saved 1"
    // followed by "saved 2" gives 2, and the test framework's own lines are ignored.
    output += p.readAllStandardOutput();
    int last = -1;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("saved "))
            last = line.mid(6).trimmed().toInt();
    return last;
}

class OfferStoreProcessTest : public OfferStoreFixture
{
protected:
    // SQLite answers with the single row "ok" when it finds no damage; an empty string stands for
    // no answer and fails the comparison.
    QString IntegrityCheck()
    {
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, "PRAGMA integrity_check"));
        return q.IsEOF() ? QString() : q.GetString(1);
    }
    int TotalRows(const char* table)
    {
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
        return q.IsEOF() ? -1 : q.GetInt(1);
    }
    // As a member of the derived class it is destroyed before the fixture's archive, and a
    // QProcess still running is killed when deleted, so no child outlives the files it works on.
    QObject m_owner;
};

} // namespace

// The saving process itself; skipped unless started by one of the tests below.
TEST(OfferStoreChild, Saves)
{
    const QStringList args = qEnvironmentVariable(kChildVariable).split(QLatin1Char('|'));
    if (args.size() != 5)
        GTEST_SKIP() << "runs only as the saving process of the tests below";
    CDatabases databases;
    QString failed;
    QString error;
    ASSERT_TRUE(databases.OpenArchive(args[1], failed, error)) << error.toStdString();
    ASSERT_TRUE(CatalogueArchive::Prepare(databases, error)) << error.toStdString();
    COfferStore store(databases);
    COffer unit;
    ASSERT_TRUE(store.LoadUnit(unit, args[2].toInt(), args[3].toInt(), false));
    const bool replace = args[0] == QStringLiteral("replace");
    for (int n = 1; n <= args[4].toInt(); ++n) {
        unit.m_bNewUnit = !replace;
        // The parent reads the number back with mid(8), the length of "version " with its space,
        // so the two texts must change together.
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("version %1").arg(n); });
        ASSERT_TRUE(store.Save(unit)) << "save " << n;
        std::printf("saved %d\n", n);
        // Output to a pipe is buffered. Without the flush the parent would wait for lines already
        // printed, and a kill would lose them.
        std::fflush(stdout);
    }
    ResetStartupTables();
}

TEST_F(OfferStoreProcessTest, AKilledSaveLeavesTheOldOrTheNewUnit)
{
    COffer unit;
    FillUnit(unit, 0);
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("version 0"); });
    ASSERT_TRUE(m_store->Save(unit));
    const int idOffer = unit.Header().IDOffer;
    const int sections = unit.GetSectionCount();
    const char* const unitTables[] = {"OFFERTE_RIGHE", "OFFERTA_SEZIONI", "SEZIONE_ACCESSORI", "EXTRA_PREZZI",
                                      "[OFFERTE GLOSSARIO]", "EXTRA_GIUNZIONI", "EXTRA_ISPEZIONI"};
    // Counted while exactly one complete unit is stored. Every later state must show the same
    // counts, since a half-deleted or doubled unit would change at least one.
    std::map<std::string, int> rowsOfOneUnit;
    for (const char* table : unitTables)
        rowsOfOneUnit[table] = TotalRows(table);

    int idRow = unit.Row().IDOfferRighe;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess* child = StartChild(&m_owner, "replace", m_archive.Folder(), idOffer, idRow, 100000);
        QByteArray output;
        int saved = -1;
        while (saved < 0 && child->waitForReadyRead(20000))
            saved = LastSaved(*child, output);
        ASSERT_GE(saved, 1) << child->readAllStandardError().toStdString();
        // The upper bound is excluded, so the wait is 1 to 59 milliseconds and the kill falls at a
        // different point of a save in each round.
        QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
        child->kill();
        ASSERT_TRUE(child->waitForFinished(10000));
        // Lines printed between the last read and the kill are still waiting in the pipe.
        saved = LastSaved(*child, output);

        EXPECT_EQ(IntegrityCheck(), QStringLiteral("ok"));
        for (const char* table : unitTables)
            EXPECT_EQ(TotalRows(table), rowsOfOneUnit[table]) << table;
        COffer opened;
        ASSERT_TRUE(m_store->LoadUnit(opened, idOffer, -1, false));
        EXPECT_EQ(opened.GetSectionCount(), sections);
        const int version = opened.Row().Riferimento.mid(8).toInt();
        // The child may die after a commit but before printing it: with "saved 41" as its last
        // line, both 41 and 42 are right.
        EXPECT_TRUE(version == saved || version == saved + 1) << version << " after " << saved;
        // A replaced unit gets a new row key, so the next child must be given the one stored now.
        idRow = opened.Row().IDOfferRighe;
    }
}

TEST_F(OfferStoreProcessTest, TwoProcessesAddingUnitsToOneOfferBothSucceed)
{
    COffer unit;
    FillUnit(unit, 1);
    ASSERT_TRUE(m_store->Save(unit));
    const int idOffer = unit.Header().IDOffer;
    constexpr int kSaves = 12;
    QProcess* a = StartChild(&m_owner, "add", m_archive.Folder(), idOffer, unit.Row().IDOfferRighe, kSaves);
    QProcess* b = StartChild(&m_owner, "add", m_archive.Folder(), idOffer, unit.Row().IDOfferRighe, kSaves);
    for (QProcess* p : {a, b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        // The message is evaluated only when the check fails; otherwise the output is still unread
        // for LastSaved below.
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString() << p->readAllStandardError().toStdString();
        QByteArray output;
        EXPECT_EQ(LastSaved(*p, output), kSaves);
    }
    ASSERT_TRUE(m_store->LoadUnitList(unit));
    // One unit from this process and twelve from each child make 25, and the loop below wants
    // places 1 to 25 without gap or repeat.
    ASSERT_EQ(unit.m_unitRows.size(), size_t(1 + 2 * kSaves));
    for (size_t i = 0; i < unit.m_unitRows.size(); ++i)
        EXPECT_EQ(unit.m_unitRows[i].POSMACCHINA, int(i) + 1);
    EXPECT_EQ(IntegrityCheck(), QStringLiteral("ok"));
}
