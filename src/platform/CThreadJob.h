#pragma once
// A piece of work run once on its own worker thread: the derived class supplies the body
// (Run), Start runs it on a new std::thread and the body's result becomes the job's state.
// There is no queue and no completion event: the owner polls GetState().
//
// State: 0 never started, 9 from the moment Start is called until the body returns, then the
// value Run returned (which may again be 0: IsStarted() tells "finished with 0" from "never
// started"). The state, the flag and the running mark are atomics, so the owner may poll them
// while the body runs; everything else the body reads must be left alone by the owner until
// the state has left 9. The body never touches a window: it may post to the notify object
// through queued calls only.
//
// Lifetime: the thread is always joined, never abandoned. The base destructor waits for a
// running body, but by then the derived part is already gone, so a derived class whose Run
// uses its own members (or that may be destroyed while running) must call Join() in its own
// destructor, after SetFlag(1) when its body polls the flag to stop early.
// Owned and started by one thread (normally the UI thread).
#include <QtGlobal>

#include <atomic>
#include <thread>

class QObject;

class CThreadJob
{
public:
    static constexpr int kStateRunning = 9;

    CThreadJob() = default;
    virtual ~CThreadJob();
    CThreadJob(const CThreadJob&) = delete;
    CThreadJob& operator=(const CThreadJob&) = delete;

    // The job body, run on the worker thread; its result becomes the state.
    virtual int Run() = 0;

    // Runs the body once on a new thread. `notify` (may be null, borrowed) is the object the
    // body may post its news to; `param` is kept for the body. False while a previous run has
    // not finished (nothing is changed then) or when no thread could be created (the state
    // then stays 9 and nothing runs).
    bool Start(QObject* notify, int param);
    // Stores the flag that the body may poll (Start clears it).
    void SetFlag(quint8 flag) { m_bFlag.store(flag); }
    // Waits until a running body has returned; returns at once when none runs.
    void Join();

    int GetState() const { return m_nState.load(); }
    bool IsStarted() const { return m_bStarted.load(); }
    bool IsRunning() const { return m_bRunning.load(); }
    quint8 GetFlag() const { return m_bFlag.load(); }
    int GetParam() const { return m_nParam; }
    QObject* NotifyObject() const { return m_pNotify; }

private:
    void Entry();

    std::thread m_thread;
    std::atomic<int> m_nState{0};
    std::atomic<quint8> m_bFlag{0};
    std::atomic<bool> m_bStarted{false};
    std::atomic<bool> m_bRunning{false};   // true from Start until the body has returned
    QObject* m_pNotify = nullptr;          // written before the thread starts, then only read
    int m_nParam = 0;                      // idem
};
