#include "platform/CThreadJob.h"

#include <QDebug>
#include <system_error>

CThreadJob::~CThreadJob() { Join(); }

bool CThreadJob::Start(QObject* notify, int param)
{
    if (m_bRunning.load())
        return false;
    Join();   // a finished run still holds its thread until joined
    m_bStarted.store(true);
    m_pNotify = notify;
    m_nParam = param;
    m_bFlag.store(0);
    m_nState.store(kStateRunning);
    m_bRunning.store(true);
    try {
        m_thread = std::thread(&CThreadJob::Entry, this);
    } catch (const std::system_error& e) {
        m_bRunning.store(false);
        qWarning().noquote() << "Cannot start a worker thread:" << e.what();
        return false;
    }
    return true;
}

void CThreadJob::Join()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CThreadJob::Entry()
{
    const int result = Run();
    m_nState.store(result);
    m_bRunning.store(false);
}
