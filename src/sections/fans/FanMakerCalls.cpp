#include "sections/fans/FanMakerCalls.h"

#include <atomic>

namespace {
// The regression run's workers choose fans again on their own threads.
std::atomic<int> g_nCalls{0};
}

void FanMakerCalls::Count()
{
    g_nCalls.fetch_add(1, std::memory_order_relaxed);
}

int FanMakerCalls::Total()
{
    return g_nCalls.load(std::memory_order_relaxed);
}
