// The measures a costing pass keeps: only while its scope is open, only on its own thread, and
// an inner scope neither drops nor hides the outer one's values.
#include "sections/core/MeasureCache.h"

#include <gtest/gtest.h>

#include <array>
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

// Many sections' measures at once: each is found under its own section and measure, and the first
// value stored for one stands (a measure asked again while it was being computed).
TEST(MeasureCacheTest, FindsEachSectionsOwnMeasureAndKeepsTheFirstValueStored)
{
    std::array<int, 64> owners{};
    const MeasureCache::Scope pass;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        MeasureCache::Store(&owners[i], kLength, {100.0 + static_cast<double>(i), {}});
        MeasureCache::Store(&owners[i], kDrop, {-static_cast<double>(i), {}});
    }
    MeasureCache::Store(&owners[7], kLength, {999.0, {}});
    for (std::size_t i = 0; i < owners.size(); ++i) {
        const MeasureCache::Value* length = MeasureCache::Find(&owners[i], kLength);
        const MeasureCache::Value* drop = MeasureCache::Find(&owners[i], kDrop);
        ASSERT_NE(length, nullptr) << i;
        ASSERT_NE(drop, nullptr) << i;
        EXPECT_EQ(length->number, 100.0 + static_cast<double>(i)) << i;
        EXPECT_EQ(drop->number, -static_cast<double>(i)) << i;
        EXPECT_EQ(MeasureCache::Find(&owners[i], MeasureCache::Measure::DutyChanged), nullptr) << i;
    }
}
