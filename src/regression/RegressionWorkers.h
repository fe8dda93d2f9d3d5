#pragma once
// The worker threads of the regression run, kept from one run to the next. Each thread owns its
// database sessions on the test sources and its copy of the program's catalogue; opening them
// (every session reads its database's schema anew) and copying the catalogue costs as much as
// recomputing a few units, so a thread keeps them while the sources and the catalogue stay what
// they were, and opens and copies them again when either changed (another archive or test
// archive, a test archive written since, a catalogue loaded again).
// Owned by the caller of the runs (the auto-test session); Start and Wait are called on the
// thread that holds the program's catalogue, which must not change it between them. The
// destructor closes every thread's sessions on that thread and ends the threads.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "regression/JobTimes.h"

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <semaphore>
#include <vector>

class RegressionWorkers
{
public:
    // What a worker thread computes with: its sessions, its catalogue copy and its copies of the
    // interface and print texts.
    struct Sessions
    {
        CDatabases databases;
        CCatalogue catalogue;
        CLanguage language;
        CLanguage printLanguage;

        // Copies the program's text tables again where one was opened since the last copy.
        void FollowLanguages();
    };
    // The work of one thread in one run: `sessions` null when they could not be opened, the
    // reason then in `openError`.
    using Task = std::function<void(Sessions* sessions, const QString& openError)>;

    RegressionWorkers();
    ~RegressionWorkers();
    RegressionWorkers(const RegressionWorkers&) = delete;
    RegressionWorkers& operator=(const RegressionWorkers&) = delete;

    // Runs `task` on `threads` worker threads at once (started when first needed), each with
    // its sessions open on `archiveFolder` and `testArchiveFile` and a copy of `catalogue`.
    // Returns at once; Wait returns when every one has finished. A thread that finishes takes
    // no lock: the last one to finish wakes the caller.
    void Start(int threads, const QString& archiveFolder, const QString& testArchiveFile, CCatalogue& catalogue,
               Task task);
    void Wait();
    // Waits at most `timeout` for every thread of the last Start to finish; true when they have
    // (also when nothing was started).
    bool WaitFor(std::chrono::milliseconds timeout);
    // The caller's read-only session on the test archive `testArchiveFile`, where a run reads
    // its unit rows: kept from one run to the next while the file stays what it was, opened
    // again when it changed; null and `error` when it cannot be opened. On the caller's thread.
    CDBCmdBase* TestArchive(const QString& testArchiveFile, QString& error);
    // The times of the jobs computed on `archiveFolder`, `testArchiveFile` and `catalogue` as
    // they are now: a run orders its jobs by them and keeps its own there. Emptied when the
    // sources changed since the times were kept (another archive or catalogue, a test archive
    // written since). On the caller's thread.
    JobTimes& TimesOn(const QString& archiveFolder, const QString& testArchiveFile, CCatalogue& catalogue);

private:
    class Thread;

    // What a file was when its session was opened.
    struct FileState
    {
        QString path;              // absolute
        long long modified = 0;    // the file system's time of its last change, in its own ticks
        long long size = -1;       // bytes; -1 (and no time) when the file cannot be seen
        bool operator==(const FileState&) const = default;
    };
    // What the sessions and the catalogue copy of a thread were made from: every load of the
    // catalogue gives each of its tables a new generation.
    struct SourceState
    {
        QString archiveFolder;
        FileState testArchive;
        const CCatalogue* catalogue = nullptr;
        std::array<unsigned long long, 12> generations{};
        bool operator==(const SourceState&) const = default;
    };
    static SourceState SourcesNow(const QString& archiveFolder, const QString& testArchiveFile,
                                  CCatalogue& catalogue);
    static FileState FileNow(const QString& file);

    std::vector<std::unique_ptr<Thread>> m_threads;
    CDBCmdBase m_testArchive{QStringLiteral("offertetest")};
    FileState m_testArchiveState;
    JobTimes m_jobTimes;
    SourceState m_jobTimesSources;        // the sources the job times were measured on
    std::atomic<int> m_running{0};        // threads of the last Start still working
    std::binary_semaphore m_finished{0};   // released by the last of them
    bool m_started = false;               // a Start not yet waited for (caller's thread)
};
