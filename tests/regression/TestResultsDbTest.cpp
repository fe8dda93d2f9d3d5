// The results database: a failing statement in the middle of a run's rows rolls the whole run
// back and refuses every later row (nothing is stored half), and a valid test moves with a
// promotion.
#include "regression/RegressionArchive.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

TestUnitResult UnitWithSections(int idRow, int kinds)
{
    TestUnitResult u;
    u.idOffer = 1;
    u.idRow = idRow;
    u.price = 1000.0;
    for (int k = 0; k < kinds; ++k) {
        TestSectionResult s;
        s.kind = k == kinds - 1 ? 99 : 6;
        s.progr = k;
        s.valid = true;
        u.sections.push_back(s);
    }
    return u;
}

int Count(TestResultsDb& db, const QString& table, int idTest)
{
    QSqlQuery q(db.Session().Database());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE IDTEST = ?").arg(table));
    q.addBindValue(idTest);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

TEST(TestResultsDbTest, AFailedRowRollsTheRunsRowsBackAndRefusesTheRest)
{
    RegressionArchive world;
    ASSERT_TRUE(world.IsReady()) << world.Error().toStdString();
    TestResultsDb& db = world.Results();
    ASSERT_TRUE(db.Session().ExecuteSQL(QStringLiteral(
        "CREATE TRIGGER injected BEFORE INSERT ON [TEST ROWS - SEZIONI] WHEN NEW.IDSEZ = 99 "
        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")));
    const int run = db.CreateRun(QStringLiteral("v"), QStringLiteral("-1"), QString(), 0, 0);
    ASSERT_GE(run, 0);
    ASSERT_TRUE(db.BeginResults());
    TestUnitResult fine = UnitWithSections(1, 1);
    fine.sections[0].kind = 6;
    EXPECT_TRUE(db.WriteUnit(run, fine));
    EXPECT_FALSE(db.WriteUnit(run, UnitWithSections(2, 3)));   // its third section fails
    EXPECT_FALSE(db.WriteUnit(run, UnitWithSections(3, 1)));   // refused after the failure
    db.AbortResults();
    EXPECT_EQ(Count(db, QStringLiteral("TEST ROWS"), run), 0);
    EXPECT_EQ(Count(db, QStringLiteral("TEST ROWS - SEZIONI"), run), 0);
    EXPECT_EQ(Count(db, QStringLiteral("TEST MAIN"), run), 1);   // the run row itself stays
}

TEST(TestResultsDbTest, APromotionMovesTheValidTest)
{
    RegressionArchive world;
    ASSERT_TRUE(world.IsReady()) << world.Error().toStdString();
    TestResultsDb& db = world.Results();
    const int first = db.CreateRun(QStringLiteral("v"), QStringLiteral("-1"), QString(), 0, 0);
    const int second = db.CreateRun(QStringLiteral("v"), QStringLiteral("-1"), QString(), 0, 0);
    EXPECT_EQ(db.ValidTest(QStringLiteral("-1")), -1);
    ASSERT_TRUE(db.Promote(-1, first));
    EXPECT_EQ(db.ValidTest(QStringLiteral("-1")), first);
    ASSERT_TRUE(db.Promote(first, second));
    EXPECT_EQ(db.ValidTest(QStringLiteral("-1")), second);
    EXPECT_EQ(db.ValidTest(QStringLiteral("56")), -1);   // another customer has none
    const std::vector<TestResultsDb::Run> runs = db.Runs(QStringLiteral("-1"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].idTest, second);   // newest first
    EXPECT_EQ(runs[0].result, 1);
    EXPECT_EQ(runs[1].status, 0);   // the former valid test is no longer one
}

} // namespace
