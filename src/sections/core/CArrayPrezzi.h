#pragma once
// The price items of a section, with the item being built: a builder fills Current() field by
// field, then appends a copy of it with Add(). UI thread only, like its section.
#include "sections/core/priceInfo.h"

#include <vector>

class CArrayPrezzi
{
public:
    priceInfo& Current() { return m_current; }
    void Add() { m_items.push_back(m_current); }
    void Add(const priceInfo& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }

    const std::vector<priceInfo>& Items() const { return m_items; }
    std::vector<priceInfo>& Items() { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    priceInfo m_current;
    std::vector<priceInfo> m_items;
};
