#pragma once
// The application's worker job. Kind 4, the only kind the program starts, is the start-up probe
// of the fan-selection library: one fixed search, so that the library is reached once while the
// rest of start-up goes on; nothing waits for it. The account it sends comes from the
// environment (OVU_FANSELECT_USER, OVU_FANSELECT_PASSWORD) and is never logged.
#include "platform/CThreadJob.h"

#include <atomic>
#include <string>

class ZiehlAbeggSelector;

class CMyThreadJob : public CThreadJob
{
public:
    static constexpr int kFanServiceProbe = 4;

    CMyThreadJob(int kind, ZiehlAbeggSelector& fanSelect) : m_nKind(kind), m_fanSelect(fanSelect) {}
    ~CMyThreadJob() override { Join(); }

    // 0 when the library answered, 1 when it gave no result.
    int Run() override;

    int Kind() const { return m_nKind; }
    // 1 once the probe received an answer.
    int FanServiceAnswered() const { return m_nFanServiceAnswered.load(); }

    // The probe's request: one JSON object without blanks, members in the library's order.
    static std::u16string ProbeRequest(const QString& user, const QString& password);
    // An answer counts when it is not empty and, trimmed, not "[]".
    static bool IsAnswer(const std::u16string& answer);

private:
    const int m_nKind;
    ZiehlAbeggSelector& m_fanSelect;
    std::atomic<int> m_nFanServiceAnswered{0};
};
