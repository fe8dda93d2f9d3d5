#pragma once
// The automatic recalculation of the test offers: reads the unit rows the options select from
// the test offers archive (an offers database of its own, opened as an explicit source: the
// program's own sessions are never swapped), recomputes each unit as the program does after
// opening it (at its own size and air flow, or at every size of its series and every step of
// the face-velocity range), prices it and takes its figures; then writes them as the rows of
// one test run, in one transaction.
// The units are computed on worker threads, each with its own database sessions, its own copy
// of the catalogue and its own message sink (the messages of a unit go to the run's log, never
// to a window); the results come back in the order of the unit rows, whatever the threads.
// The threads are the caller's kept workers (UseWorkers), else threads of the run's own; a run
// that writes documents (SetDocuments) computes on the caller's thread instead.
// Owned by its caller; Prepare, Compute and Write are called on the caller's thread (which
// holds the loaded catalogue), and Compute's progress callback runs there too.
#include "data/MachineSizeRow.h"
#include "regression/JobTimes.h"
#include "regression/RegressionOptions.h"
#include "regression/TestUnitResult.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class CDBCmdBase;
class COffer;
class RegressionWorkers;
class TestResultsDb;

class RegressionRun
{
public:
    // Where the run reads: the program's archive folder (catalogue, prices, texts) and the file
    // of the test offers archive.
    struct Source
    {
        QString archiveFolder;
        QString testArchiveFile;
    };

    // One unit row at one size: the work of one worker step.
    struct Job
    {
        int idOffer = -1;
        int idRow = -1;
        std::optional<MachineSizeRow> size;   // with all sizes: the size to test
        int sections = 0;                      // the unit's stored sections: how long it computes

        // What its time is kept under (JobTimes::kOwnSize for the size at the unit's own).
        JobTimes::Key TimeKey() const { return {idOffer, idRow, size ? size->idMacchina : JobTimes::kOwnSize}; }
    };

    // Told the units done, the units in all and the unit being computed ("ID 3-12"); false
    // cancels the run (the units being computed finish, no further one starts).
    using Progress = std::function<bool(int done, int total, const QString& text)>;

    enum class Outcome { Done, Cancelled, Failed };

    // The air flow through the coil face `width` x `height` (mm) at face velocity `velocity`
    // (m/s), whole m³/h.
    static int FlowAt(double velocity, int width, int height);
    // Gives `unit` the size `size` and the air flow of face velocity `velocity` for both parts,
    // as the next-size command applies a size; the sections take the catalogue data of a size
    // other than `ownMachine`.
    static void ApplySize(COffer& unit, const MachineSizeRow& size, double velocity, int ownMachine);

    RegressionRun(Source source, RegressionOptions options);
    ~RegressionRun();
    RegressionRun(const RegressionRun&) = delete;
    RegressionRun& operator=(const RegressionRun&) = delete;

    // Reads the unit rows to test (and with all sizes the sizes of their series) from the test
    // archive and the catalogue session `catalogue`. False and Error() when the test archive
    // cannot be read or holds no offer.
    bool Prepare(CDBCmdBase& catalogue);
    // Computes on `workers` (borrowed, outliving the run) instead of threads of its own.
    void UseWorkers(RegressionWorkers& workers) { m_workers = &workers; }
    // Writes the documents of each recomputed unit whose sections are all valid, at each step
    // (the unit as computed, its air flow and keys those of the step). The run then computes on
    // the caller's thread, one unit after the other, so that the documents are made where the
    // program prints.
    using Documents = std::function<void(COffer& unit)>;
    void SetDocuments(Documents documents) { m_documents = std::move(documents); }
    const std::vector<Job>& Jobs() const { return m_jobs; }
    // The order the workers take the jobs in, the longest to compute first: the threads then end
    // about together, not with one of them still on a long unit taken last while the others
    // wait. The jobs `times` has measured go by their time; the jobs it has not go before them
    // (theirs is unknown: they may be the longest) and by their sections, the most first. Jobs
    // of equal time or as many sections in job order.
    static std::vector<int> StartOrder(const std::vector<Job>& jobs, const JobTimes& times);
    // Recomputes every job; the figures in Results(), in job order (a job gives one result per
    // velocity step). The workers time each job: kept workers keep the times, and the next run
    // on the same sources starts its jobs in the order of them. Failed: Error() names the unit
    // that could not be computed, or the catalogue that changed and could not be read again.
    Outcome Compute(const Progress& progress);
    // Every result, in job order.
    std::vector<TestUnitResult> Results() const;
    // Writes the results as the rows of run `idTest` in one transaction; false and Error()
    // when a statement failed (nothing of the run's rows is then stored).
    bool Write(TestResultsDb& results, int idTest);

    const QString& Error() const { return m_error; }
    // What the sections and the costing said while the units were computed, unit by unit.
    const QStringList& Messages() const { return m_messages; }

private:
    struct JobResult;
    class Worker;
    struct StoredRow;   // a unit row of the test archive, as the jobs are made from it

    bool ReadJobs(CDBCmdBase& archive, CDBCmdBase& catalogue);
    // The unit rows the options select, in offer and row order; none with Error() when the test
    // archive cannot be read or holds no offer.
    std::optional<std::vector<StoredRow>> ReadRows(CDBCmdBase& archive);
    // Reads the process's catalogue again (on the program's sessions) when another program
    // changed the catalogue or the price list since it was read: the run's sessions copy its
    // rows, and a copy checked on sessions of its own cannot see a change made before it was
    // taken. False with Error() when the read fails.
    bool TakeCurrentCatalogue();
    // Every job on the caller's thread (with the documents), on sessions of its own.
    Outcome ComputeHere(const Progress& progress);
    Outcome Finish(bool cancelled, const QStringList& openErrors);
    // Keeps in `times` the time of every job computed without an error (a cancelled run's
    // jobs not started keep the time they had); `keys` the jobs' TimeKey, in job order.
    void KeepTimes(const std::vector<JobTimes::Key>& keys, JobTimes& times) const;
    bool SizesOfSeries(CDBCmdBase& catalogue, int serie, std::vector<MachineSizeRow>& sizes);
    int ThreadCount() const;

    Source m_source;
    RegressionOptions m_options;
    std::vector<Job> m_jobs;
    std::vector<JobResult> m_results;
    std::vector<MachineSizeRow> m_allSizes;
    QString m_error;
    QStringList m_messages;
    RegressionWorkers* m_workers = nullptr;
    Documents m_documents;
    mutable std::mutex m_engineLock;   // the makers' engines, shared by the workers
};
