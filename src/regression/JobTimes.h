#pragma once
// How long each job of the regression run took when it was last computed (a unit row at its own
// size, or at one catalogue size of its series): what the next run on the same sources orders
// its jobs by, the longest first. A plain value kept by the run's kept workers; one thread.
#include <algorithm>
#include <chrono>
#include <compare>
#include <optional>
#include <utility>
#include <vector>

class JobTimes
{
public:
    static constexpr int kOwnSize = -1;   // the size of a job computed at its unit's own size

    // A job: unit row `idRow` of offer `idOffer` at size `idMacchina`.
    struct Key
    {
        int idOffer = -1;
        int idRow = -1;
        int idMacchina = kOwnSize;
        auto operator<=>(const Key&) const = default;
    };

    // The time of `job`; none when it was never measured.
    std::optional<std::chrono::nanoseconds> Of(const Key& job) const
    {
        const auto found = Find(job);
        return found != m_times.end() && found->first == job ? std::optional(found->second) : std::nullopt;
    }
    void Set(const Key& job, std::chrono::nanoseconds took)
    {
        const auto found = Find(job);
        if (found != m_times.end() && found->first == job)
            m_times[static_cast<size_t>(found - m_times.begin())].second = took;
        else
            m_times.insert(found, {job, took});
    }
    bool Empty() const { return m_times.empty(); }
    void Clear() { m_times.clear(); }

private:
    using Entry = std::pair<Key, std::chrono::nanoseconds>;

    // The first entry not before `job`. The entries lie in one block, in key order: the times of
    // a run are kept right after its workers end, where a tree's scattered nodes would each be a
    // miss of the caller's cache.
    std::vector<Entry>::const_iterator Find(const Key& job) const
    {
        return std::lower_bound(m_times.begin(), m_times.end(), job,
                                [](const Entry& entry, const Key& key) { return entry.first < key; });
    }

    std::vector<Entry> m_times;
};
