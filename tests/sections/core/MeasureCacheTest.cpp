// The measures a costing pass keeps: only while its scope is open, only on its own thread, and
// an inner scope neither drops nor hides the outer one's values.
#include "sections/core/MeasureCache.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr auto kLength = MeasureCache::Measure::Length;
constexpr auto kDrop = MeasureCache::Measure::InternalDrop;

} // namespace

TEST(MeasureCacheTest, KeepsAValueOnlyWhileItsScopeIsOpen)
{
    const int owner = 0;
    MeasureCache::Store(&owner, kLength, {280.0, {}});
    EXPECT_EQ(MeasureCache::Find(&owner, kLength), nullptr) << "kept without a scope";
    {
        const MeasureCache::Scope pass;
        EXPECT_EQ(MeasureCache::Find(&owner, kLength), nullptr);
        MeasureCache::Store(&owner, kDrop, {-1.0, QStringLiteral("section 3 has no drop")});
        MeasureCache::Store(&owner, kLength, {280.0, {}});
        {
            const MeasureCache::Scope inner;
            ASSERT_NE(MeasureCache::Find(&owner, kLength), nullptr);
            EXPECT_EQ(MeasureCache::Find(&owner, kLength)->number, 280.0);
        }
        ASSERT_NE(MeasureCache::Find(&owner, kDrop), nullptr) << "the inner scope dropped the pass's values";
        EXPECT_EQ(MeasureCache::Find(&owner, kDrop)->number, -1.0);
        EXPECT_EQ(MeasureCache::Find(&owner, kDrop)->problem, QStringLiteral("section 3 has no drop"));
        const int other = 0;
        EXPECT_EQ(MeasureCache::Find(&other, kLength), nullptr);
        bool seenOnOtherThread = true;
        std::thread([&] { seenOnOtherThread = MeasureCache::Find(&owner, kLength) != nullptr; }).join();
        EXPECT_FALSE(seenOnOtherThread);
    }
    EXPECT_EQ(MeasureCache::Find(&owner, kLength), nullptr) << "kept after the pass";
}
