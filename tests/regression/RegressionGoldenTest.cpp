// The regression run over the committed test offers (the sample offers of the demo archive):
// every figure equals its golden result, a serial and a parallel run agree, and a deliberate
// change of one price row is found on exactly the rows it touches.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "regression/RegressionArchive.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace {

// Lines of `a` that `b` lacks, for a readable failure.
QStringList Missing(const QStringList& a, const QStringList& b)
{
    QStringList out;
    for (const QString& line : a) {
        if (!b.contains(line))
            out << line;
    }
    return out;
}

class RegressionGolden : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(world.IsReady()) << world.Error().toStdString(); }
    // Another program's write of the test archive: its last unit row deleted.
    void RemoveLastUnitRow()
    {
        {
            QSqlDatabase edit = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit_test_offers"));
            edit.setDatabaseName(world.TestOffersFile());
            ASSERT_TRUE(edit.open());
            QSqlQuery remove(edit);
            ASSERT_TRUE(remove.exec(QStringLiteral(
                "DELETE FROM OFFERTE_RIGHE WHERE IDOfferRighe = (SELECT MAX(IDOfferRighe) FROM OFFERTE_RIGHE)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit_test_offers"));
    }
    RegressionArchive world;
};

TEST_F(RegressionGolden, EveryFigureEqualsItsGoldenResult)
{
    QString error;
    if (qEnvironmentVariableIsSet("OVU_REGENERATE_GOLDEN")) {
        const int run = world.RunTest({}, error);
        ASSERT_GE(run, 0) << error.toStdString();
        ASSERT_TRUE(world.WriteGolden(run, error)) << error.toStdString();
        GTEST_SKIP() << "golden results written to " << RegressionArchive::GoldenFile().toStdString();
    }
    const int golden = world.LoadGolden(error);
    ASSERT_GE(golden, 0) << error.toStdString() << "\nwrite them with: "
                         << RegressionArchive::RegenerateCommand().toStdString();
    const int run = world.RunTest({}, error);
    ASSERT_GE(run, 0) << error.toStdString();
    ASSERT_GT(world.Results().CountRows(run), 0);

    const QStringList expected = world.FiguresOf(golden);
    const QStringList found = world.FiguresOf(run);
    EXPECT_EQ(found, expected) << "Figures differ from the golden results "
                               << RegressionArchive::GoldenFile().toStdString() << "\n--- golden only:\n"
                               << Missing(expected, found).join('\n').toStdString() << "\n+++ this build only:\n"
                               << Missing(found, expected).join('\n').toStdString()
                               << "\nIf the change of these figures is intended, regenerate with:\n  "
                               << RegressionArchive::RegenerateCommand().toStdString();
    bool ok = false;
    EXPECT_TRUE(world.Results().Compare(golden, run, true, ok).empty());
    EXPECT_TRUE(ok);
}

TEST_F(RegressionGolden, ParallelRunGivesTheFiguresOfASerialOne)
{
    QString error;
    RegressionOptions serial;
    serial.threads = 1;
    RegressionOptions parallel;
    parallel.threads = 4;
    const int one = world.RunTest(serial, error);
    ASSERT_GE(one, 0) << error.toStdString();
    const int four = world.RunTest(parallel, error);
    ASSERT_GE(four, 0) << error.toStdString();
    EXPECT_EQ(world.FiguresOf(four), world.FiguresOf(one));
}

// A run cancelled from its progress ends as cancelled, without an error; the kept workers then
// compute the next run whole, and its progress tells, the last time, every unit done.
TEST_F(RegressionGolden, ACancelledRunEndsCancelledAndTheKeptWorkersRunTheNextWhole)
{
    RegressionWorkers workers;
    RegressionOptions options;
    options.threads = 4;
    RegressionRun cancelled(world.Source(), options);
    cancelled.UseWorkers(workers);
    ASSERT_TRUE(cancelled.Prepare(world.Archive().Databases().m_dbMacchine)) << cancelled.Error().toStdString();
    int asked = 0;
    EXPECT_EQ(cancelled.Compute([&asked](int, int, const QString&) { return ++asked > 1; }),
              RegressionRun::Outcome::Cancelled);
    EXPECT_TRUE(cancelled.Error().isEmpty()) << cancelled.Error().toStdString();

    RegressionRun next(world.Source(), options);
    next.UseWorkers(workers);
    ASSERT_TRUE(next.Prepare(world.Archive().Databases().m_dbMacchine)) << next.Error().toStdString();
    std::pair<int, int> told{-1, -1};
    ASSERT_EQ(next.Compute([&told](int done, int total, const QString&) {
        told = {done, total};
        return true;
    }),
              RegressionRun::Outcome::Done)
        << next.Error().toStdString();
    const int jobs = static_cast<int>(next.Jobs().size());
    EXPECT_EQ(told, std::make_pair(jobs, jobs));
    EXPECT_EQ(static_cast<int>(next.Results().size()), jobs);
}

// Kept workers read the texts from copies of their own, which follow a table opened again
// between two runs (Options Language): the second run's workers answer in the new language.
TEST_F(RegressionGolden, KeptWorkersTakeTheTextsOfALanguageOpenedSinceTheirLastRun)
{
    constexpr int kThreads = 3;
    constexpr int kCaptionText = 10240;   // the electric heater's name, in both demo languages
    RegressionWorkers workers;
    CDBCmdBase& language = world.Archive().Databases().m_dbLanguage;
    const auto workerTexts = [&] {
        std::mutex lock;
        QStringList texts;
        workers.Start(kThreads, world.Source().archiveFolder, world.Source().testArchiveFile, CCatalogue::Instance(),
                      [&](RegressionWorkers::Sessions* sessions, const QString& error) {
                          const std::lock_guard<std::mutex> hold(lock);
                          texts << (sessions ? sessions->printLanguage.GetText(kCaptionText) : error);
                      });
        workers.Wait();
        return texts;
    };
    const QString english = g_PrintLanguage.GetText(kCaptionText);
    EXPECT_EQ(workerTexts(), QStringList(kThreads, english));
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), language));
    const QString italian = g_PrintLanguage.GetText(kCaptionText);
    const QStringList afterReopen = workerTexts();
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), language));
    EXPECT_NE(italian, english);
    EXPECT_EQ(afterReopen, QStringList(kThreads, italian));
}

// Kept workers keep the run's session on the test archive: a unit row deleted from it since the
// last run is no longer a job of the next.
TEST_F(RegressionGolden, AKeptSessionReadsTheTestArchiveAsItIsNow)
{
    RegressionWorkers workers;
    const auto jobs = [&] {
        RegressionRun run(world.Source(), {});
        run.UseWorkers(workers);
        EXPECT_TRUE(run.Prepare(world.Archive().Databases().m_dbMacchine)) << run.Error().toStdString();
        return run.Jobs().size();
    };
    const size_t before = jobs();
    ASSERT_GT(before, 1u);
    ASSERT_NO_FATAL_FAILURE(RemoveLastUnitRow());
    EXPECT_EQ(jobs(), before - 1);
}

// Kept workers keep the time of every job of a run, for the next run's order; a test archive
// written since is other sources, whose jobs have no time until they ran.
TEST_F(RegressionGolden, KeptWorkersKeepEachJobsTimeWhileTheSourcesStayWhatTheyWere)
{
    RegressionWorkers workers;
    const auto run = [&] {
        RegressionOptions options;
        options.threads = 2;
        RegressionRun computed(world.Source(), options);
        computed.UseWorkers(workers);
        EXPECT_TRUE(computed.Prepare(world.Archive().Databases().m_dbMacchine)) << computed.Error().toStdString();
        EXPECT_EQ(computed.Compute({}), RegressionRun::Outcome::Done) << computed.Error().toStdString();
        return computed.Jobs();
    };
    const auto timesNow = [&]() -> const JobTimes& {
        return workers.TimesOn(world.Source().archiveFolder, world.Source().testArchiveFile, CCatalogue::Instance());
    };
    const auto everyJobTimed = [&](const std::vector<RegressionRun::Job>& jobs) {
        return !jobs.empty() && std::all_of(jobs.begin(), jobs.end(), [&](const RegressionRun::Job& job) {
            const auto took = timesNow().Of(job.TimeKey());
            return took && took->count() > 0;
        });
    };
    EXPECT_TRUE(timesNow().Empty());
    EXPECT_TRUE(everyJobTimed(run()));
    ASSERT_NO_FATAL_FAILURE(RemoveLastUnitRow());
    EXPECT_TRUE(timesNow().Empty());
    EXPECT_TRUE(everyJobTimed(run()));
}

} // namespace

namespace {

// The price per kW of an electric heater (demo price list, one row) is read by the electric coil
// of the sample offer's second unit only (the only section of that kind in the test offers): a
// run after a change of that row differs from one before it in that unit's price and that
// section's price, and nowhere else.
TEST_F(RegressionGolden, AChangedPriceRowShowsOnExactlyTheRowsItTouches)
{
    QString error;
    const int before = world.RunTest({}, error);
    ASSERT_GE(before, 0) << error.toStdString();
    QSqlQuery change(world.Archive().Databases().m_dbPrezzi.Database());
    ASSERT_TRUE(change.exec(QStringLiteral("UPDATE PREZZI SET PREZZO = PREZZO * 2 WHERE CODINTERNO = 'BATTELKW'")));
    ASSERT_EQ(change.numRowsAffected(), 1);
    QStringList problems;
    ASSERT_TRUE(world.Archive().ReloadCatalogue(problems)) << problems.join("; ").toStdString();
    const int after = world.RunTest({}, error);
    ASSERT_GE(after, 0) << error.toStdString();

    const QStringList changed = Missing(world.FiguresOf(after), world.FiguresOf(before));
    ASSERT_EQ(changed.size(), 2) << changed.join('\n').toStdString();
    EXPECT_TRUE(changed[0].startsWith(QStringLiteral("unit 1-2 "))) << changed[0].toStdString();
    EXPECT_TRUE(changed[1].contains(QStringLiteral("TEST ROWS - SEZIONI"))) << changed[1].toStdString();
    EXPECT_TRUE(changed[1].contains(QStringLiteral("IDSEZ=5 "))) << changed[1].toStdString();

    bool ok = false;
    const std::vector<TestResultsDb::Difference> differences = world.Results().Compare(before, after, true, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].idOffer, 1);
    EXPECT_EQ(differences[0].idRow, 2);
    EXPECT_GT(differences[0].compared.price, differences[0].reference.price);
    EXPECT_EQ(differences[0].compared.weight, differences[0].reference.weight);
}

// Another program doubles the price row of the electric heaters after the catalogue was read: the
// next run, on workers that never read it, prices at the row as it is now. The golden results
// are those of the unchanged row; the change touches exactly unit 1-2 (see above).
TEST_F(RegressionGolden, APriceRowChangedByAnotherProgramBeforeARunIsPricedAsItIsNow)
{
    // The catalogue read on the program's sessions, as its start-up reads it.
    CDatabases& app = CDatabases::App();
    QStringList problems;
    ASSERT_TRUE(CCatalogue::Instance().Load(app.m_dbMacchine, app.m_dbPrezzi, [](int) { return QString(); }, problems))
        << problems.join("; ").toStdString();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
        other.setDatabaseName(world.Archive().File(QStringLiteral("prezzi")));
        ASSERT_TRUE(other.open());
        QSqlQuery change(other);
        ASSERT_TRUE(change.exec(QStringLiteral("UPDATE PREZZI SET PREZZO = PREZZO * 2 WHERE CODINTERNO = 'BATTELKW'")));
        ASSERT_EQ(change.numRowsAffected(), 1);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another program"));
    QString error;
    const int golden = world.LoadGolden(error);
    ASSERT_GE(golden, 0) << error.toStdString();
    const int run = world.RunTest({}, error);
    ASSERT_GE(run, 0) << error.toStdString();

    bool ok = false;
    const std::vector<TestResultsDb::Difference> differences = world.Results().Compare(golden, run, true, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].idOffer, 1);
    EXPECT_EQ(differences[0].idRow, 2);
    EXPECT_GT(differences[0].compared.price, differences[0].reference.price);
}

} // namespace

namespace {

// The air flows a run tests a unit at (unit 2 of the sample offers, demo size 10: coil face
// B1 1020 x H1 630 mm). Hand calculation: v x 3600 x 1.020 x 0.630 m² = 5783.4, 6361.74 and
// 6940.08 m³/h at 2.5, 2.75 and 3.0 m/s, whole m³/h.
TEST_F(RegressionGolden, FlowFromTheCoilStepsTheFaceVelocity)
{
    struct Case
    {
        double from;
        double to;
        std::vector<int> flows;
    };
    const Case cases[] = {{2.5, 3.0, {5783, 6361, 6940}}, {3.0, 2.5, {}}, {2.5, 2.5, {5783}}};
    for (const Case& c : cases) {
        RegressionOptions options;
        options.flowFromCoil = true;
        options.velocityFrom = c.from;
        options.velocityTo = c.to;
        options.filterUnitId = 2;
        RegressionRun run(world.Source(), options);
        ASSERT_TRUE(run.Prepare(world.Archive().Databases().m_dbMacchine)) << run.Error().toStdString();
        ASSERT_EQ(run.Compute({}), RegressionRun::Outcome::Done) << run.Error().toStdString();
        std::vector<int> flows;
        for (const TestUnitResult& r : run.Results()) {
            EXPECT_EQ(r.idMacchina, 10);
            flows.push_back(r.airFlow);
        }
        EXPECT_EQ(flows, c.flows) << c.from << " to " << c.to;
    }
}

// The two size modes over the whole sample offer: each unit is given a size (its own at the
// coil's face velocity, or every size of its series), its coils rated and its fans chosen again
// there, and priced, on one thread and on four alike. Every result without a price names why,
// and the reasons are those of the sections' own rules, never a gap in the demo data:
// - flow from coil at 2.5, 2.75 and 3 m/s: 12 unit flows, 7 priced; the first unit's plate is
//   to be chosen again by the user at a new flow (three times, as after the next size command);
//   the third's and the fourth's coils refuse the face velocity of 3 m/s;
// - all sizes, the nine sizes 14 to 22 of series 2 for each of the four units: 36 results, 25
//   priced; the first unit's plate again (nine times); the second unit's 18 kW heater is not
//   offered for sizes 21 and 22, whose flows it would warm by about 1 K.
TEST_F(RegressionGolden, TheSizeModesPriceTheSampleUnitsOnAnyNumberOfThreads)
{
    struct Reason
    {
        const char* text;   // a section's reason, as the result names it
        int count;          // results without a price for it
    };
    struct Case
    {
        const char* what;
        bool allSizes;
        int results;   // unit sizes and flows tested
        int priced;    // of them, with a valid price
        std::vector<Reason> reasons;
    };
    const char* plate = "Plate heat exchanger: The unit's air flows changed after the exchanger was chosen";
    const Case cases[] = {
        {"flow from coil", false, 12, 7, {{plate, 3}, {"coil: Air state or face velocity out of range", 2}}},
        {"all sizes", true, 36, 25,
         {{plate, 9}, {"Electric heating coil: The chosen electric heater is not offered for the unit size", 2}}}};
    for (const Case& c : cases) {
        std::vector<double> pricesOnOne;
        for (const int threads : {1, 4}) {
            RegressionOptions options;
            options.flowFromCoil = !c.allSizes;
            options.allSizes = c.allSizes;
            options.velocityTo = c.allSizes ? options.velocityFrom : 3.0;
            options.threads = threads;
            RegressionRun run(world.Source(), options);
            ASSERT_TRUE(run.Prepare(world.Archive().Databases().m_dbMacchine)) << run.Error().toStdString();
            ASSERT_EQ(run.Compute({}), RegressionRun::Outcome::Done) << run.Error().toStdString();
            std::vector<double> prices;
            std::vector<int> unpricedFor(c.reasons.size(), 0);
            for (const TestUnitResult& r : run.Results()) {
                prices.push_back(r.price);
                EXPECT_EQ(r.price > 0.0, r.unpriced.isEmpty()) << c.what << ": " << r.unpriced.join('\n').toStdString();
                if (r.price > 0.0)
                    continue;
                const QString why = r.unpriced.join('\n');
                const auto reason = std::find_if(c.reasons.begin(), c.reasons.end(), [&why](const Reason& known) {
                    return why.contains(QLatin1String(known.text));
                });
                if (reason == c.reasons.end())
                    ADD_FAILURE() << c.what << ", unit row " << r.idRow << " size " << r.idMacchina
                                  << ", not priced for another reason:\n" << why.toStdString();
                else
                    ++unpricedFor[static_cast<size_t>(reason - c.reasons.begin())];
            }
            EXPECT_EQ(static_cast<int>(prices.size()), c.results) << c.what;
            EXPECT_EQ(std::count_if(prices.begin(), prices.end(), [](double p) { return p > 0.0; }), c.priced)
                << c.what << " on " << threads << " threads\n" << run.Messages().join('\n').toStdString();
            for (size_t k = 0; k < c.reasons.size(); ++k)
                EXPECT_EQ(unpricedFor[k], c.reasons[k].count) << c.what << ": " << c.reasons[k].text;
            if (threads == 1)
                pricesOnOne = prices;
            else
                EXPECT_EQ(prices, pricesOnOne) << c.what << ": four threads price otherwise than one";
        }
    }
}

// Every size of the unit's series, each at 2.5 m/s through its own coil face.
TEST_F(RegressionGolden, AllSizesTestsEverySizeOfTheSeries)
{
    QSqlQuery sizes(world.Archive().Databases().m_dbMacchine.Database());
    ASSERT_TRUE(sizes.exec(QStringLiteral("SELECT IDMACCHINA, B1, H1 FROM MACCHINE WHERE IDSERIE = 2 ORDER BY IDMACCHINA")));
    std::vector<std::pair<int, int>> expected;
    while (sizes.next())
        expected.emplace_back(sizes.value(0).toInt(),
                              static_cast<int>(2.5 * 3600.0 * sizes.value(1).toInt() * sizes.value(2).toInt() / 1e6));
    ASSERT_GT(expected.size(), 1u);
    RegressionOptions options;
    options.allSizes = true;
    options.filterUnitId = 2;   // stored with series 2
    RegressionRun run(world.Source(), options);
    ASSERT_TRUE(run.Prepare(world.Archive().Databases().m_dbMacchine)) << run.Error().toStdString();
    ASSERT_EQ(run.Compute({}), RegressionRun::Outcome::Done) << run.Error().toStdString();
    std::vector<std::pair<int, int>> tested;
    for (const TestUnitResult& r : run.Results())
        tested.emplace_back(r.idMacchina, r.airFlow);
    EXPECT_EQ(tested, expected);
}

} // namespace

namespace {

// Each job knows how many sections its stored unit has (counted here straight from the test
// archive), which sets the order the workers take the units in.
TEST_F(RegressionGolden, EachJobCarriesItsUnitsStoredSectionCount)
{
    RegressionRun run(world.Source(), {});
    ASSERT_TRUE(run.Prepare(world.Archive().Databases().m_dbMacchine)) << run.Error().toStdString();
    ASSERT_FALSE(run.Jobs().empty());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count_test_sections"));
    db.setDatabaseName(world.TestOffersFile());
    ASSERT_TRUE(db.open());
    bool someDiffer = false;
    for (const RegressionRun::Job& job : run.Jobs()) {
        QSqlQuery count(db);
        ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = %1")
                                   .arg(job.idRow)) && count.next());
        EXPECT_EQ(job.sections, count.value(0).toInt()) << "unit row " << job.idRow;
        someDiffer = someDiffer || job.sections != run.Jobs().front().sections;
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("count_test_sections"));
    EXPECT_TRUE(someDiffer) << "the test offers' units all have as many sections: the order test shows nothing";
}

struct StartOrderCase
{
    const char* what;
    std::vector<int> sections;   // of the jobs, in job order
    std::vector<int> micros;     // their times in the last run, µs (-1 never measured); none: no job measured
    std::vector<int> order;      // the job indices the workers take, first to last
};

class StartOrderCases : public ::testing::TestWithParam<StartOrderCase>
{
};

TEST_P(StartOrderCases, TakeTheLongestJobsFirstAndTiesInJobOrder)
{
    std::vector<RegressionRun::Job> jobs;
    JobTimes times;
    for (const int sections : GetParam().sections) {
        const int j = static_cast<int>(jobs.size());
        // every other job at a catalogue size of its own, for the times of both kinds of job
        std::optional<MachineSizeRow> size;
        if (j % 2) {
            size = MachineSizeRow{};
            size->idMacchina = 100 + j;
        }
        jobs.push_back({1, j + 1, size, sections});
        if (!GetParam().micros.empty() && GetParam().micros[static_cast<size_t>(j)] >= 0)
            times.Set(jobs.back().TimeKey(), std::chrono::microseconds(GetParam().micros[static_cast<size_t>(j)]));
    }
    // A time kept for the same unit row at another size is not this job's.
    times.Set({1, 1, 999}, std::chrono::seconds(1));
    EXPECT_EQ(RegressionRun::StartOrder(jobs, times), GetParam().order) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartOrderCases,
    ::testing::Values(StartOrderCase{"none", {}, {}, {}}, StartOrderCase{"one", {5}, {}, {0}},
                      StartOrderCase{"the sample offers repeated", {13, 4, 7, 5, 13, 4, 7, 5, 13, 4}, {},
                                     {0, 4, 8, 2, 6, 3, 7, 1, 5, 9}},
                      StartOrderCase{"all alike keep their order", {6, 6, 6}, {}, {0, 1, 2}},
                      StartOrderCase{"a unit without sections last", {0, 3, 1}, {}, {1, 2, 0}},
                      StartOrderCase{"measured: the longest first, whatever the sections", {13, 4, 7, 5},
                                     {300, 900, 100, 600}, {1, 3, 0, 2}},
                      StartOrderCase{"never measured before measured, those by sections", {13, 4, 7, 5},
                                     {900, -1, 100, -1}, {3, 1, 0, 2}},
                      StartOrderCase{"equal times keep their order", {4, 13, 7}, {250, 250, 250}, {0, 1, 2}},
                      StartOrderCase{"measured ties behind a longer one", {7, 7, 7, 7}, {200, 500, 200, -1},
                                     {3, 1, 0, 2}}));

} // namespace
