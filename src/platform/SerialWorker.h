#pragma once
// One worker thread that runs queued jobs one after the other, in the order they were queued
// (the cloud uploads after a save: never two at once, never blocking the UI thread). A job
// gets only what was copied into it. The destructor finishes the jobs queued and joins.
// Enqueue and WaitIdle may be called from any thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class SerialWorker
{
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void Enqueue(std::function<void()> job);
    // Waits until every job queued so far has run.
    void WaitIdle();
    // Jobs queued or running.
    int Pending() const;

private:
    void Loop();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    int m_running = 0;
    bool m_stop = false;
    std::thread m_thread;
};
