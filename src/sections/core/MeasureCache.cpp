#include "sections/core/MeasureCache.h"

#include <optional>

namespace {
thread_local std::optional<MeasureCache> t_cache;
}

MeasureCache::Scope::Scope() : m_bOwner(!t_cache)
{
    if (m_bOwner)
        t_cache.emplace();
}

MeasureCache::Scope::~Scope()
{
    if (m_bOwner)
        t_cache.reset();
}

const MeasureCache::Value* MeasureCache::Find(const void* owner, Measure measure)
{
    if (!t_cache)
        return nullptr;
    const auto it = t_cache->m_values.find({owner, measure});
    return it == t_cache->m_values.end() ? nullptr : &it->second;
}

void MeasureCache::Store(const void* owner, Measure measure, const Value& value)
{
    // The first value stored stands: a measure asked again while it was being computed (a
    // neighbour's length that walks back to this section) is the one found first.
    if (t_cache)
        t_cache->m_values.try_emplace({owner, measure}, value);
}
