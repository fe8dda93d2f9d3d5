// The worker job: state 0 / 9 / result, the started mark, refusal to start twice at once, and
// destruction while the body still runs (the job waits; the body never sees a dead job).
#include "platform/CThreadJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// A body that holds until released (or until the flag asks it to stop), then returns `result`.
class GatedJob : public CThreadJob
{
public:
    explicit GatedJob(int result) : m_result(result) {}
    ~GatedJob() override
    {
        SetFlag(1);
        Join();
    }

    int Run() override
    {
        m_entered.store(true);
        while (!m_release.load() && GetFlag() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_sawParam = GetParam();   // its own member, written while the owner leaves it alone
        return m_result;
    }

    void Release() { m_release.store(true); }
    bool WaitEntered() const
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_entered.load() && timer.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_entered.load();
    }
    int SawParam() const { return m_sawParam; }

private:
    int m_result;
    std::atomic<bool> m_entered{false};
    std::atomic<bool> m_release{false};
    int m_sawParam = -1;
};

// A body that tells an outside witness how it ended, so the test can look after the job is gone.
class WitnessedJob : public CThreadJob
{
public:
    explicit WitnessedJob(std::atomic<int>& witness) : m_witness(witness) {}
    ~WitnessedJob() override
    {
        SetFlag(1);
        Join();
    }
    int Run() override
    {
        m_witness.store(1);
        while (GetFlag() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_witness.store(2);
        return 5;
    }

private:
    std::atomic<int>& m_witness;
};

} // namespace

TEST(CThreadJobTest, NeverStartedJobHasStateZeroAndNoNotifyObject)
{
    GatedJob job(3);
    EXPECT_EQ(job.GetState(), 0);
    EXPECT_FALSE(job.IsStarted());
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(job.NotifyObject(), nullptr);
}

TEST(CThreadJobTest, StateIsRunningRightAfterStartThenTheBodysResult)
{
    GatedJob job(7);
    ASSERT_TRUE(job.Start(nullptr, 4));
    EXPECT_EQ(job.GetState(), CThreadJob::kStateRunning);
    EXPECT_TRUE(job.IsStarted());
    EXPECT_EQ(job.NotifyObject(), nullptr);
    job.Release();
    job.Join();
    EXPECT_EQ(job.GetState(), 7);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(job.SawParam(), 4);
}

TEST(CThreadJobTest, BodyReturningZeroIsToldFromNeverStartedByTheStartedMark)
{
    GatedJob finished(0);
    GatedJob idle(0);
    ASSERT_TRUE(finished.Start(nullptr, 1));
    finished.Release();
    finished.Join();
    EXPECT_EQ(finished.GetState(), idle.GetState());
    EXPECT_TRUE(finished.IsStarted());
    EXPECT_FALSE(idle.IsStarted());
}

TEST(CThreadJobTest, SecondStartWhileRunningIsRefusedAndChangesNothing)
{
    GatedJob job(2);
    QObject notify;
    ASSERT_TRUE(job.Start(&notify, 1));
    ASSERT_TRUE(job.WaitEntered());
    EXPECT_FALSE(job.Start(nullptr, 8));
    EXPECT_EQ(job.GetParam(), 1);
    EXPECT_EQ(job.NotifyObject(), &notify);
    job.Release();
    job.Join();
    EXPECT_EQ(job.GetState(), 2);
}

TEST(CThreadJobTest, FinishedJobStartsAgainWithTheNewParameterAndClearedFlag)
{
    GatedJob job(6);
    ASSERT_TRUE(job.Start(nullptr, 1));
    job.Release();
    job.Join();
    job.SetFlag(1);
    ASSERT_TRUE(job.Start(nullptr, 2));
    EXPECT_EQ(job.GetFlag(), 0);
    job.Join();
    EXPECT_EQ(job.SawParam(), 2);
    EXPECT_EQ(job.GetState(), 6);
}

TEST(CThreadJobTest, JobDestroyedWhileItsBodyRunsWaitsForTheBody)
{
    std::atomic<int> witness{0};
    auto job = std::make_unique<WitnessedJob>(witness);
    ASSERT_TRUE(job->Start(nullptr, 4));
    while (witness.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    job.reset();
    EXPECT_EQ(witness.load(), 2);   // the body had ended before the job was freed
}

TEST(CThreadJobTest, JobDestroyedRightAfterStartDoesNotCrash)
{
    for (int i = 0; i < 50; ++i) {
        auto job = std::make_unique<GatedJob>(1);
        ASSERT_TRUE(job->Start(nullptr, i));
        job.reset();
    }
}

TEST(CThreadJobTest, BodyReachesItsNotifyObjectOnlyThroughTheEventLoop)
{
    class PostingJob : public CThreadJob
    {
    public:
        ~PostingJob() override { Join(); }
        int Run() override
        {
            QObject* notify = NotifyObject();
            QMetaObject::invokeMethod(notify, [notify] { notify->setProperty("done", GetThreadTag()); },
                                      Qt::QueuedConnection);
            return 1;
        }
        static int GetThreadTag() { return QCoreApplication::instance()->thread() == QThread::currentThread() ? 1 : 2; }
    };
    QObject notify;
    PostingJob job;
    ASSERT_TRUE(job.Start(&notify, 0));
    job.Join();
    EXPECT_FALSE(notify.property("done").isValid());
    QCoreApplication::processEvents();
    EXPECT_EQ(notify.property("done").toInt(), 1);   // set on the owner's thread
}
