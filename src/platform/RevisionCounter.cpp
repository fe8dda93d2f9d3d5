#include "platform/RevisionCounter.h"

#include <atomic>

namespace {

// Numbers a thread takes from the process's counter at once: threads changing units at the same
// time then write the shared counter once in so many changes, not with every change.
constexpr quint64 kBlock = 4096;

} // namespace

quint64 RevisionCounter::Next()
{
    static std::atomic<quint64> taken{0};
    thread_local quint64 next = 0;
    thread_local quint64 end = 0;
    if (next == end) {
        next = taken.fetch_add(kBlock) + 1;
        end = next + kBlock;
    }
    return next++;
}
