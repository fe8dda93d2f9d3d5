#include "platform/RevisionCounter.h"

#include <atomic>

quint64 RevisionCounter::Next()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
