/*
 * Hands one task to a set of kept threads and lets the caller wait for the last of them. Start
 * takes a snapshot of the sources on the caller's thread and puts a closure into the slot of every
 * thread used. There Prepare compares the snapshot with the one its sessions were opened on, and
 * the task runs with the result. An atomic count and a semaphore bring completion back to Wait or
 * WaitFor, while m_started belongs to the caller's thread alone.
 */
#include "regression/RegressionWorkers.h"

#include "regression/TestSources.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <utility>
#include <thread>

// One kept worker thread: it waits for work, runs it, and closes its sessions when it ends.
class RegressionWorkers::Thread
{
public:
    Thread() : m_thread([this] { Loop(); }) {}
    ~Thread()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // There is one slot, not a queue: a second Give before the thread has taken the first work
    // would replace it. Start avoids this by waiting for the previous run first.
    void Give(std::function<void()> work)
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_work = std::move(work);
        }
        m_wake.notify_one();
    }

    // On the thread: the sessions opened and the catalogue copied from what `key` names, unless
    // they already were; null and `error` when a database cannot be opened.
    Sessions* Prepare(const SourceState& key, const QString& archiveFolder, const QString& testArchiveFile,
                      const CCatalogue& catalogue, QString& error)
    {
        // The text tables are not part of the key, so they are followed even when the sessions are
        // kept.
        m_sessions.FollowLanguages();
        if (m_open && m_key == key)
            return &m_sessions;
        m_sessions.databases.CloseAll();
        m_open = TestSources::Open(m_sessions.databases, archiveFolder, testArchiveFile, error);
        // After a failed opening the key is emptied and m_open stays false, so the next run tries
        // again instead of taking the old sessions for current ones.
        m_key = m_open ? key : SourceState{};
        if (!m_open)
            return nullptr;
        m_sessions.catalogue.CopyFrom(catalogue);
        return &m_sessions;
    }

private:
    void Loop()
    {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> hold(m_lock);
                m_wake.wait(hold, [this] { return m_stop || m_work; });
                // Work is looked at before the stop flag counts: work handed over just before the
                // destructor still runs, and the loop ends only with an empty slot.
                if (!m_work)
                    break;
                work = std::move(m_work);
                m_work = nullptr;
            }
            // Runs without the lock, so that Give and the destructor are not held up by a long
            // task.
            work();
        }
        m_sessions.databases.CloseAll();
    }

    Sessions m_sessions;
    SourceState m_key;
    bool m_open = false;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::function<void()> m_work;
    bool m_stop = false;
    std::thread m_thread;   // last: it starts once everything it uses is there
};

void RegressionWorkers::Sessions::FollowLanguages()
{
    for (auto [copy, table] : {std::pair{&language, &g_Language}, std::pair{&printLanguage, &g_PrintLanguage}})
        if (copy->Revision() != table->Revision())
            copy->CopyFrom(*table);
}

RegressionWorkers::RegressionWorkers() = default;

RegressionWorkers::~RegressionWorkers()
{
    // The closures use m_running and m_finished, so the run must be over before the threads and
    // then the members go.
    Wait();
    m_threads.clear();
    m_testArchive.Close();
}

RegressionWorkers::SourceState RegressionWorkers::SourcesNow(const QString& archiveFolder,
                                                             const QString& testArchiveFile,
                                                             CCatalogue& catalogue)
{
    return {archiveFolder,
            FileNow(testArchiveFile),
            &catalogue,
            {catalogue.Accessori().Generation(), catalogue.Perdite().Generation(), catalogue.Prezzi().Generation(),
             catalogue.Pannelli().Generation(), catalogue.Lamierati().Generation(),
             catalogue.TempiManodopera().Generation(), catalogue.TempiComponenti().Generation(),
             catalogue.FileDwg().Generation(), catalogue.InfoDivisioni().Generation(), catalogue.Filtri().Generation(),
             catalogue.Telai().Generation(), catalogue.SezioniFiltranti().Generation()}};
}

RegressionWorkers::FileState RegressionWorkers::FileNow(const QString& file)
{
    // One look at the file system (the entry keeps what it saw), no conversion of its time.
    std::error_code failed;
    const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(file.toStdU16String()), failed);
    // Until both time and size are read the state holds only the path and size -1, so two looks at
    // a missing file compare equal.
    FileState state{QString::fromStdU16String(path.u16string())};
    const std::filesystem::directory_entry entry(path, failed);
    if (failed)
        return state;
    const auto modified = entry.last_write_time(failed);
    if (failed)
        return state;
    const auto size = entry.file_size(failed);
    if (failed)
        return state;
    state.modified = static_cast<long long>(modified.time_since_epoch().count());
    state.size = static_cast<long long>(size);
    return state;
}

CDBCmdBase* RegressionWorkers::TestArchive(const QString& testArchiveFile, QString& error)
{
    // The state is taken before the opening: a write that falls in between makes the next
    // comparison fail, and the file is opened again.
    FileState now = FileNow(testArchiveFile);
    if (m_testArchive.IsOpen() && now == m_testArchiveState)
        return &m_testArchive;
    m_testArchive.Close();
    m_testArchiveState = {};
    if (!TestSources::OpenTestArchive(m_testArchive, testArchiveFile, error))
        return nullptr;
    m_testArchiveState = std::move(now);
    return &m_testArchive;
}

JobTimes& RegressionWorkers::TimesOn(const QString& archiveFolder, const QString& testArchiveFile,
                                    CCatalogue& catalogue)
{
    SourceState now = SourcesNow(archiveFolder, testArchiveFile, catalogue);
    if (now != m_jobTimesSources) {
        m_jobTimes.Clear();
        m_jobTimesSources = std::move(now);
    }
    return m_jobTimes;
}

void RegressionWorkers::Start(int threads, const QString& archiveFolder, const QString& testArchiveFile,
                              CCatalogue& catalogue, Task task)
{
    Wait();
    // The set grows but does not shrink: after a run on 4 threads, a run on 2 uses the first two
    // and leaves the others asleep.
    while (static_cast<int>(m_threads.size()) < threads)
        m_threads.push_back(std::make_unique<Thread>());
    const SourceState key = SourcesNow(archiveFolder, testArchiveFile, catalogue);
    // The full count must stand before the first Give, or a quick thread could count down from a
    // wrong number.
    m_running.store(threads);
    // With no threads nobody would release the semaphore, so such a run must not count as started.
    m_started = threads > 0;
    for (int t = 0; t < threads; ++t) {
        Thread& thread = *m_threads[static_cast<size_t>(t)];
        thread.Give([this, &thread, key, archiveFolder, testArchiveFile, &catalogue, task] {
            QString error;
            Sessions* sessions = thread.Prepare(key, archiveFolder, testArchiveFile, catalogue, error);
            task(sessions, error);
            // fetch_sub returns the value before the subtraction: with 3 threads they get 3, 2 and
            // 1, and the one that gets 1 releases the caller.
            if (m_running.fetch_sub(1) == 1)
                m_finished.release();
        });
    }
}

void RegressionWorkers::Wait()
{
    if (!m_started)
        return;
    m_finished.acquire();
    m_started = false;
}

bool RegressionWorkers::WaitFor(std::chrono::milliseconds timeout)
{
    if (!m_started)
        return true;
    // On a timeout m_started stays set, so the caller can ask again or call Wait.
    if (!m_finished.try_acquire_for(timeout))
        return false;
    m_started = false;
    return true;
}
