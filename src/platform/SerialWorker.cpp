#include "platform/SerialWorker.h"

SerialWorker::SerialWorker() : m_thread([this] { Loop(); }) {}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SerialWorker::Enqueue(std::function<void()> job)
{
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SerialWorker::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
}

int SerialWorker::Pending() const
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    return static_cast<int>(m_jobs.size()) + m_running;
}

void SerialWorker::Loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;   // stopping, and nothing left to run
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_running;
        lock.unlock();
        job();
        lock.lock();
        --m_running;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
