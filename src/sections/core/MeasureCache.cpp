#include "sections/core/MeasureCache.h"

#include <algorithm>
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
    const auto& entries = t_cache->m_entries;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [owner, measure](const Entry& e) { return e.owner == owner && e.measure == measure; });
    return it == entries.end() ? nullptr : &it->value;
}

void MeasureCache::Store(const void* owner, Measure measure, const Value& value)
{
    if (t_cache)
        t_cache->m_entries.push_back({owner, measure, value});
}
