#include "regression/RegressionRun.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/CatalogueSnapshot.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "platform/DbQuery.h"
#include "platform/KeptSessionReads.h"
#include "platform/MessageSink.h"
#include "platform/ReadSnapshot.h"
#include "pricing/UnitCosting.h"
#include "regression/RegressionWorkers.h"
#include "regression/TestResultsDb.h"
#include "regression/TestSources.h"
#include "regression/UnitTestFigures.h"
#include "sizing/MachineSizeReader.h"
#include "sizing/UnitSizeReload.h"
#include "makers/CMakerEngines.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/SizeFollowUp.h"

#include <QDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <numeric>
#include <thread>

namespace {

constexpr double kVelocityTolerance = 1e-9;   // m/s: the last step of a range is taken
constexpr std::chrono::milliseconds kProgressInterval{50};   // how often a run tells its progress

// What a worker's units say: kept for the run's log, never shown in a window.
class RecordingSink : public MessageSink
{
public:
    void Show(Level, const QString& caption, const QString& text) override
    {
        lines << (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    }
    bool Ask(const QString& caption, const QString& text, bool defaultAnswer) override
    {
        Show(Level::Info, caption, text);
        return defaultAnswer;
    }
    QStringList lines;
};

} // namespace

struct RegressionRun::JobResult
{
    std::vector<TestUnitResult> units;
    QStringList messages;
    QString error;
    std::chrono::nanoseconds took{0};   // the worker's time on the job
};

// A worker thread's work on the run's jobs, with the thread's kept sessions and catalogue copy
// and a message sink of its own, installed for its thread while it computes jobs.
class RegressionRun::Worker
{
public:
    Worker(const RegressionRun& run, RegressionWorkers::Sessions& sessions) : m_run(run), m_sessions(sessions) {}

    void Install(bool on)
    {
        CDatabases::UseForThisThread(on ? &m_sessions.databases : nullptr);
        CCatalogue::UseForThisThread(on ? &m_sessions.catalogue : nullptr);
        MessageSink::InstallForThread(on ? &m_sink : nullptr);
        g_Language.UseCopyOnThisThread(on ? &m_sessions.language : nullptr);
        g_PrintLanguage.UseCopyOnThisThread(on ? &m_sessions.printLanguage : nullptr);
    }

    JobResult Compute(const Job& job)
    {
        m_sink.lines.clear();
        // The job reads one state of the catalogue and the prices under one lock of each: not a
        // lock, a file check and a journal check per query, which every worker takes in turn.
        const CatalogueSnapshot catalogue(m_sessions.databases);
        JobResult result;
        COffer unit;
        if (!Load(unit, job, result.error)) {
            result.messages = m_sink.lines;
            return result;
        }
        const RegressionOptions& o = m_run.m_options;
        const bool flowFromV = o.allSizes || o.flowFromCoil;
        const MachineSizeRow* size = job.size ? &*job.size : flowFromV ? OwnSize(unit, result.error) : nullptr;
        if (!result.error.isEmpty()) {
            result.messages = m_sink.lines;
            return result;
        }
        const int ownMachine = unit.Row().IDMacchina;
        for (double v = o.velocityFrom; v <= (o.flowFromCoil ? o.velocityTo : o.velocityFrom) + kVelocityTolerance;
             v += RegressionOptions::kVelocityStep) {
            QStringList followUp;   // the sections that did not follow the size, each with its reason
            if (flowFromV && size) {
                ApplySize(unit, *size, v, ownMachine);
                // The coils are rated and the fans chosen again for the size and its flow; a unit
                // sizing itself from its coils' face velocity (m_bAutoSizing) gives its coils the
                // default targets first. The makers' engines are the program's one set, shared by
                // every worker: one unit at a time follows its size, so that its choices never
                // depend on the threads' timing.
                const std::lock_guard<std::mutex> engines(m_run.m_engineLock);
                followUp = SizeFollowUp::Run(unit, AppCoilRatingEngine::Instance(), CMakerEngines::App(),
                                             {unit.m_bAutoSizing, size->idMacchina != ownMachine});
            }
            Recompute(unit);
            result.units.push_back(UnitTestFigures::Take(unit, job.idOffer, job.idRow, unit.Row().Portata));
            ExplainUnpriced(result.units.back(), followUp);
            if (m_run.m_documents && unit.AllSectionsValid())
                m_run.m_documents(unit);
        }
        result.messages = m_sink.lines;
        return result;
    }

private:
    // Opens the stored unit as the program opens a unit of an offer; the loaded unit is detached
    // from the test archive (a later save would make it a new offer).
    bool Load(COffer& unit, const Job& job, QString& error)
    {
        unit.m_bAutoTest = true;
        COfferStore store(m_sessions.databases);
        const bool loaded = store.LoadUnit(unit, job.idOffer, job.idRow, true);
        if (!loaded) {
            error = QStringLiteral("Errore nel caricamento dell'offerta (ID %1-%2)").arg(job.idOffer).arg(job.idRow);
            return false;
        }
        QString sizeError;
        if (!UnitSizeReload::Read(m_sessions.databases.m_dbMacchine, unit, sizeError))
            m_sink.lines << sizeError;
        unit.m_unitRows.clear();
        unit.m_bNewUnit = true;
        unit.m_bNewOffer = true;
        unit.EditRow([](COfferteRigheRowAccessor& row) { row.Riferimento.clear(); });
        unit.m_bAutoSizing = m_run.m_options.flowFromCoil;
        unit.RemeasureUnit();
        return true;
    }

    // The catalogue row of the unit's own size, the catalogue's sizes read at the first job that
    // asks; null when the size is not there, and `error` when the sizes cannot be read.
    const MachineSizeRow* OwnSize(const COffer& unit, QString& error)
    {
        if (!m_sizesRead && !MachineSizeReader::Read(m_sessions.databases.m_dbMacchine, m_sizes, error))
            return nullptr;
        m_sizesRead = true;
        const auto found = std::find_if(m_sizes.begin(), m_sizes.end(), [&](const MachineSizeRow& s) {
            return s.idMacchina == unit.Row().IDMacchina;
        });
        return found == m_sizes.end() ? nullptr : &*found;
    }

    // The full recalculation and the price, as before a print of the offer.
    static void Recompute(COffer& unit)
    {
        unit.ValidateSections(true);
        UnitRecalculation(unit).RecalculateUnit();
        unit.UpdateAirStates();
        UnitCosting::PriceUnit(unit);
    }

    // A unit size left without a price says why, in its result and in the run's log: a section
    // that did not follow the size gives the follow-up's reason in place of its own.
    void ExplainUnpriced(TestUnitResult& r, const QStringList& followUp)
    {
        if (r.unpriced.isEmpty())
            return;
        // Sections are named "position name: reason"; the full recalculation may have moved a
        // section since the follow-up named it, so the name finds its follow-up line.
        const auto nameOf = [](const QString& line) { return line.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 1); };
        QStringList untold = followUp;
        for (QString& line : r.unpriced) {
            const auto told = std::find_if(untold.begin(), untold.end(),
                                           [&](const QString& f) { return nameOf(f) == nameOf(line); });
            if (told == untold.end())
                continue;
            line = line.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + told->section(QLatin1Char(':'), 1);
            untold.erase(told);
        }
        m_sink.lines << QStringLiteral("ID %1-%2 %3, %4 m³/h: %5")
                            .arg(r.idOffer)
                            .arg(r.idRow)
                            .arg(r.sigla.trimmed())
                            .arg(r.airFlow)
                            .arg(r.unpriced.join(QStringLiteral("; ")));
    }

    const RegressionRun& m_run;
    RegressionWorkers::Sessions& m_sessions;
    RecordingSink m_sink;
    std::vector<MachineSizeRow> m_sizes;
    bool m_sizesRead = false;
};

int RegressionRun::FlowAt(double velocity, int width, int height)
{
    return static_cast<int>(velocity * 3600.0 * width * height / 1000.0 / 1000.0);
}

void RegressionRun::ApplySize(COffer& unit, const MachineSizeRow& size, double velocity, int ownMachine)
{
    unit.InvalidatePrice();
    const int flow = FlowAt(velocity, size.b1, size.h1);
    unit.EditRow([flow](COfferteRigheRowAccessor& row) { row.Portata = flow; });
    unit.ApplyMachineSize({size, velocity});
    if (unit.HasReturnPart())
        unit.CopySizeToReturn(flow);
    unit.FinishSizing();
    unit.UpdateAirStates();
    if (size.idMacchina != ownMachine || unit.Row().IDMacchina != size.idMacchina)
        unit.SetMachine(size.idMacchina);
}

RegressionRun::RegressionRun(Source source, RegressionOptions options)
    : m_source(std::move(source)), m_options(options)
{
}

RegressionRun::~RegressionRun() = default;

bool RegressionRun::Prepare(CDBCmdBase& catalogue)
{
    m_jobs.clear();
    m_results.clear();
    m_error.clear();
    // Kept workers keep the session too: opening one reads the whole offers schema anew, as
    // much work as a unit's recomputation, and it is done before any worker may start.
    if (m_workers) {
        CDBCmdBase* archive = m_workers->TestArchive(m_source.testArchiveFile, m_error);
        return archive && ReadJobs(*archive, catalogue);
    }
    CDBCmdBase archive(QStringLiteral("offertetest"));
    return TestSources::OpenTestArchive(archive, m_source.testArchiveFile, m_error) && ReadJobs(archive, catalogue);
}

struct RegressionRun::StoredRow
{
    int idOffer = -1;
    int idRow = -1;
    int serie = 0;
    int sections = 0;   // its stored sections
};

bool RegressionRun::ReadJobs(CDBCmdBase& archive, CDBCmdBase& catalogue)
{
    // The runs of an auto-test session read the same rows of a test archive that nobody wrote
    // since: they are kept for the archive's session while it stays as it was read (SQLite's
    // data_version of it), so that a run after a run repeats neither the queries nor the count
    // of every unit's sections. The rows depend on the archive alone: no stamp of the catalogue.
    const QString key = QStringLiteral("regression rows|%1|%2|%3")
                            .arg(m_options.filterUnitId)
                            .arg(m_options.filterOfferFrom)
                            .arg(m_options.filterOfferTo);
    const std::optional<std::vector<StoredRow>> rows =
        KeptSessionReads<std::vector<StoredRow>>::Get(archive, 0, key, [&] { return ReadRows(archive); });
    if (!rows)
        return false;
    if (m_options.allSizes && !MachineSizeReader::Read(catalogue, m_allSizes, m_error))
        return false;
    m_jobs.reserve(rows->size());
    for (const StoredRow& row : *rows) {
        if (!m_options.allSizes) {
            m_jobs.push_back({row.idOffer, row.idRow, std::nullopt, row.sections});
            continue;
        }
        std::vector<MachineSizeRow> sizes;
        if (!SizesOfSeries(catalogue, row.serie, sizes))
            return false;
        for (const MachineSizeRow& size : sizes)
            m_jobs.push_back({row.idOffer, row.idRow, size, row.sections});
    }
    return true;
}

std::optional<std::vector<RegressionRun::StoredRow>> RegressionRun::ReadRows(CDBCmdBase& archive)
{
    DbQuery offers;
    if (!archive.OpenQuery(offers, QStringLiteral("SELECT IDOffer FROM OFFERTE ORDER BY IDOffer"))) {
        m_error = archive.LastError();
        return std::nullopt;
    }
    if (offers.IsEOF()) {
        m_error = QStringLiteral("Nessuna offerta salvata per effettuare il test. Operazione annullata");
        return std::nullopt;
    }
    const int firstOffer = offers.GetInt(1);
    const int from = m_options.filterOfferFrom != 0 ? m_options.filterOfferFrom : firstOffer;
    QString where;
    QVariantList values;
    if (m_options.filterUnitId != 0) {
        where = QStringLiteral("IDOfferRighe = ?");
        values = {m_options.filterUnitId};
    } else if (m_options.filterOfferTo > 0) {
        where = QStringLiteral("IDOffer >= ? AND IDOffer <= ?");
        values = {from, m_options.filterOfferTo};
    } else if (m_options.filterOfferFrom != 0) {
        where = QStringLiteral("IDOffer = ?");
        values = {from};
    } else {
        where = QStringLiteral("1 = 1");
    }
    DbQuery query;
    if (!archive.OpenQuery(query,
                           QStringLiteral("SELECT IDOffer, IDOfferRighe, Serie, (SELECT COUNT(*) FROM OFFERTA_SEZIONI "
                                          "WHERE OFFERTA_SEZIONI.IDOfferRighe = OFFERTE_RIGHE.IDOfferRighe) "
                                          "FROM OFFERTE_RIGHE WHERE ") +
                               where + QStringLiteral(" ORDER BY IDOffer, IDOfferRighe"),
                           values)) {
        m_error = archive.LastError();
        return std::nullopt;
    }
    std::vector<StoredRow> rows;
    for (; !query.IsEOF(); query.MoveNext())
        rows.push_back({query.GetInt(1), query.GetInt(2), query.GetInt(3), query.GetInt(4)});
    return rows;
}

bool RegressionRun::SizesOfSeries(CDBCmdBase& catalogue, int serie, std::vector<MachineSizeRow>& sizes)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT IDMACCHINA FROM MACCHINE WHERE IDSERIE = ? ORDER BY IDMACCHINA"),
                             {serie})) {
        m_error = catalogue.LastError();
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext()) {
        const int id = q.GetInt(1);
        const auto found = std::find_if(m_allSizes.begin(), m_allSizes.end(),
                                        [id](const MachineSizeRow& s) { return s.idMacchina == id; });
        if (found != m_allSizes.end())
            sizes.push_back(*found);
    }
    return true;
}

std::vector<int> RegressionRun::StartOrder(const std::vector<Job>& jobs, const JobTimes& times)
{
    std::vector<std::optional<std::chrono::nanoseconds>> took;
    took.reserve(jobs.size());
    for (const Job& job : jobs)
        took.push_back(times.Of(job.TimeKey()));
    std::vector<int> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& tookA = took[static_cast<size_t>(a)];
        const auto& tookB = took[static_cast<size_t>(b)];
        if (tookA.has_value() != tookB.has_value())
            return !tookA.has_value();
        if (tookA)
            return *tookA > *tookB;
        return jobs[static_cast<size_t>(a)].sections > jobs[static_cast<size_t>(b)].sections;
    });
    return order;
}

int RegressionRun::ThreadCount() const
{
    const int wanted = m_options.threads > 0 ? m_options.threads
                                             : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return std::clamp(wanted, 1, std::max(1, static_cast<int>(m_jobs.size())));
}

RegressionRun::Outcome RegressionRun::ComputeHere(const Progress& progress)
{
    RegressionWorkers::Sessions sessions;
    QString openError;
    if (!TestSources::Open(sessions.databases, m_source.archiveFolder, m_source.testArchiveFile, openError))
        return Finish(false, {openError});
    sessions.catalogue.CopyFrom(CCatalogue::Instance());
    sessions.FollowLanguages();
    Worker worker(*this, sessions);
    const int total = static_cast<int>(m_jobs.size());
    bool cancelled = false;
    for (int j = 0; j < total; ++j) {
        const Job& job = m_jobs[static_cast<size_t>(j)];
        cancelled = progress && !progress(j, total, QStringLiteral("ID %1-%2").arg(job.idOffer).arg(job.idRow));
        if (cancelled)
            break;
        worker.Install(true);
        m_results[static_cast<size_t>(j)] = worker.Compute(job);
        worker.Install(false);
        if (!m_results[static_cast<size_t>(j)].error.isEmpty())
            break;
    }
    if (progress && !cancelled)
        progress(total, total, QString());
    sessions.databases.CloseAll();
    return Finish(cancelled, {});
}

RegressionRun::Outcome RegressionRun::Finish(bool cancelled, const QStringList& openErrors)
{
    for (const JobResult& r : m_results) {
        m_messages << r.messages;
        if (m_error.isEmpty() && !r.error.isEmpty())
            m_error = r.error;
    }
    if (m_error.isEmpty() && !openErrors.isEmpty())
        m_error = openErrors.front();
    if (!m_error.isEmpty())
        return Outcome::Failed;
    if (cancelled)
        return Outcome::Cancelled;
    return Outcome::Done;
}

bool RegressionRun::TakeCurrentCatalogue()
{
    CDatabases& sessions = CDatabases::App();
    // The check and the read see one state of the two databases the catalogue is read from.
    const ReadSnapshot catalogue(sessions.m_dbMacchine);
    const ReadSnapshot prices(sessions.m_dbPrezzi);
    QStringList problems;
    if (CCatalogue::Instance().ReloadIfChanged(sessions.m_dbMacchine, sessions.m_dbPrezzi, problems))
        return true;
    m_error = QStringLiteral("The catalogue changed and could not be read again: ") + problems.join(QStringLiteral("; "));
    return false;
}

RegressionRun::Outcome RegressionRun::Compute(const Progress& progress)
{
    m_results.assign(m_jobs.size(), JobResult{});
    m_messages.clear();
    m_error.clear();
    if (!TakeCurrentCatalogue())
        return Outcome::Failed;
    if (m_documents)
        return ComputeHere(progress);
    RegressionWorkers ownWorkers;
    RegressionWorkers& workers = m_workers ? *m_workers : ownWorkers;
    JobTimes& times = workers.TimesOn(m_source.archiveFolder, m_source.testArchiveFile, CCatalogue::Instance());
    const int total = static_cast<int>(m_jobs.size());
    const std::vector<int> order = StartOrder(m_jobs, times);
    // The keys the times are kept under, read from the jobs before the workers start: after them
    // the caller would find every job out of its cache.
    std::vector<JobTimes::Key> keys;
    keys.reserve(m_jobs.size());
    for (const Job& job : m_jobs)
        keys.push_back(job.TimeKey());
    // The workers take jobs by an atomic index and write each result into the job's own slot;
    // they take no lock and wake nobody between units: the caller looks at the progress every
    // 50 ms and is woken when the last worker has finished.
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    std::atomic<int> last{-1};   // the job started last, for the progress text
    std::mutex openLock;         // only for a worker whose sessions could not be opened
    QStringList openErrors;

    auto work = [&](RegressionWorkers::Sessions* sessions, const QString& openError) {
        if (!sessions) {
            const std::lock_guard<std::mutex> hold(openLock);
            openErrors << openError;
            stop.store(true);
            return;
        }
        Worker worker(*this, *sessions);
        worker.Install(true);
        while (!stop.load()) {
            const int taken = next.fetch_add(1);
            if (taken >= total)
                break;
            const int job = order[static_cast<size_t>(taken)];
            last.store(job);
            JobResult& result = m_results[static_cast<size_t>(job)];
            const auto begin = std::chrono::steady_clock::now();
            result = worker.Compute(m_jobs[static_cast<size_t>(job)]);
            result.took = std::chrono::steady_clock::now() - begin;
            if (!result.error.isEmpty())
                stop.store(true);
            done.fetch_add(1);
        }
        worker.Install(false);
    };

    workers.Start(ThreadCount(), m_source.archiveFolder, m_source.testArchiveFile, CCatalogue::Instance(), work);

    bool cancelled = false;
    for (bool finished = false; !finished;) {
        finished = workers.WaitFor(kProgressInterval);
        QString text;
        if (const int started = last.load(); started >= 0)
            text = QStringLiteral("ID %1-%2").arg(m_jobs[static_cast<size_t>(started)].idOffer)
                       .arg(m_jobs[static_cast<size_t>(started)].idRow);
        if (progress && !progress(done.load(), total, text) && !cancelled) {
            cancelled = true;
            stop.store(true);
        }
    }
    KeepTimes(keys, times);
    return Finish(cancelled, openErrors);
}

void RegressionRun::KeepTimes(const std::vector<JobTimes::Key>& keys, JobTimes& times) const
{
    for (size_t j = 0; j < keys.size(); ++j) {
        const JobResult& result = m_results[j];
        if (result.took.count() > 0 && result.error.isEmpty())
            times.Set(keys[j], result.took);
    }
}

std::vector<TestUnitResult> RegressionRun::Results() const
{
    std::vector<TestUnitResult> all;
    for (const JobResult& r : m_results)
        all.insert(all.end(), r.units.begin(), r.units.end());
    return all;
}

bool RegressionRun::Write(TestResultsDb& results, int idTest)
{
    if (!results.BeginResults()) {
        m_error = results.LastError();
        return false;
    }
    for (const JobResult& r : m_results) {
        for (const TestUnitResult& unit : r.units) {
            if (!results.WriteUnit(idTest, unit)) {
                m_error = results.LastError();
                results.AbortResults();
                return false;
            }
        }
    }
    if (!results.CommitResults()) {
        m_error = results.LastError();
        results.AbortResults();
        return false;
    }
    return true;
}
