// Revision numbers taken on several threads at once: no number is given twice or is 0, and each
// thread's numbers count up.
#include "platform/RevisionCounter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(RevisionCounter, ThreadsTakingNumbersAtOnceNeverGetTheSameOne)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 10000;   // more than a thread takes from the process's counter at once
    std::vector<std::vector<quint64>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&numbers = taken[static_cast<size_t>(t)]] {
            for (int i = 0; i < kEach; ++i)
                numbers.push_back(RevisionCounter::Next());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<quint64> all;
    for (const std::vector<quint64>& numbers : taken) {
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
        all.insert(all.end(), numbers.begin(), numbers.end());
    }
    all.push_back(RevisionCounter::Next());   // the main thread's
    std::sort(all.begin(), all.end());
    EXPECT_NE(all.front(), 0u);
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a number was given twice";
}
