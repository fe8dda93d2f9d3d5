#pragma once
// How long each job of the regression run took when it was last computed (a unit row at its own
// size, or at one catalogue size of its series): what the next run on the same sources orders
// its jobs by, the longest first. A plain value kept by the run's kept workers; one thread.
#include <chrono>
#include <map>
#include <optional>
#include <tuple>

class JobTimes
{
public:
    static constexpr int kOwnSize = -1;   // the size of a job computed at its unit's own size

    // The time of the job of unit row `idRow` of offer `idOffer` at size `idMacchina`; none
    // when that job was never measured.
    std::optional<std::chrono::nanoseconds> Of(int idOffer, int idRow, int idMacchina) const
    {
        const auto found = m_times.find({idOffer, idRow, idMacchina});
        return found == m_times.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(int idOffer, int idRow, int idMacchina, std::chrono::nanoseconds took)
    {
        m_times[{idOffer, idRow, idMacchina}] = took;
    }
    bool Empty() const { return m_times.empty(); }
    void Clear() { m_times.clear(); }

private:
    std::map<std::tuple<int, int, int>, std::chrono::nanoseconds> m_times;
};
