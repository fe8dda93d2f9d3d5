#include "regression/RegressionWorkers.h"

#include "regression/TestSources.h"

#include <QDateTime>
#include <QFileInfo>
#include <condition_variable>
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
    Sessions* Prepare(const QString& key, const QString& archiveFolder, const QString& testArchiveFile,
                      const CCatalogue& catalogue, QString& error)
    {
        m_sessions.FollowLanguages();
        if (m_open && m_key == key)
            return &m_sessions;
        m_sessions.databases.CloseAll();
        m_open = TestSources::Open(m_sessions.databases, archiveFolder, testArchiveFile, error);
        m_key = m_open ? key : QString();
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
                if (!m_work)
                    break;
                work = std::move(m_work);
                m_work = nullptr;
            }
            work();
        }
        m_sessions.databases.CloseAll();
    }

    Sessions m_sessions;
    QString m_key;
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
    Wait();
    m_threads.clear();
    m_testArchive.Close();
}

QString RegressionWorkers::SourceKey(const QString& archiveFolder, const QString& testArchiveFile,
                                     CCatalogue& catalogue)
{
    QStringList parts{archiveFolder, FileKey(testArchiveFile), QString::number(reinterpret_cast<quintptr>(&catalogue))};
    // Every load of the catalogue gives each of its tables a new generation.
    for (const unsigned long long generation :
         {catalogue.Accessori().Generation(), catalogue.Perdite().Generation(), catalogue.Prezzi().Generation(),
          catalogue.Pannelli().Generation(), catalogue.Lamierati().Generation(),
          catalogue.TempiManodopera().Generation(), catalogue.TempiComponenti().Generation(),
          catalogue.FileDwg().Generation(), catalogue.InfoDivisioni().Generation(), catalogue.Filtri().Generation(),
          catalogue.Telai().Generation(), catalogue.SezioniFiltranti().Generation()})
        parts << QString::number(generation);
    return parts.join(QLatin1Char('|'));
}

QString RegressionWorkers::FileKey(const QString& file)
{
    const QFileInfo info(file);
    return info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) +
           QLatin1Char('|') + QString::number(info.size());
}

CDBCmdBase* RegressionWorkers::TestArchive(const QString& testArchiveFile, QString& error)
{
    const QString key = FileKey(testArchiveFile);
    if (m_testArchive.IsOpen() && key == m_testArchiveKey)
        return &m_testArchive;
    m_testArchive.Close();
    m_testArchiveKey.clear();
    if (!TestSources::OpenTestArchive(m_testArchive, testArchiveFile, error))
        return nullptr;
    m_testArchiveKey = key;
    return &m_testArchive;
}

JobTimes& RegressionWorkers::TimesOn(const QString& archiveFolder, const QString& testArchiveFile,
                                    CCatalogue& catalogue)
{
    QString key = SourceKey(archiveFolder, testArchiveFile, catalogue);
    if (key != m_jobTimesKey) {
        m_jobTimes.Clear();
        m_jobTimesKey = std::move(key);
    }
    return m_jobTimes;
}

void RegressionWorkers::Start(int threads, const QString& archiveFolder, const QString& testArchiveFile,
                              CCatalogue& catalogue, Task task)
{
    Wait();
    while (static_cast<int>(m_threads.size()) < threads)
        m_threads.push_back(std::make_unique<Thread>());
    const QString key = SourceKey(archiveFolder, testArchiveFile, catalogue);
    m_running.store(threads);
    m_started = threads > 0;
    for (int t = 0; t < threads; ++t) {
        Thread& thread = *m_threads[static_cast<size_t>(t)];
        thread.Give([this, &thread, key, archiveFolder, testArchiveFile, &catalogue, task] {
            QString error;
            Sessions* sessions = thread.Prepare(key, archiveFolder, testArchiveFile, catalogue, error);
            task(sessions, error);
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
    if (!m_finished.try_acquire_for(timeout))
        return false;
    m_started = false;
    return true;
}
