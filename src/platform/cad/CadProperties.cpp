/*
 * Keeps name and value pairs in the order the names were first set and finds them by a linear
 * search that ignores case. Names stay unique because Set appends only after SetExisting has
 * failed to find the name.
 */
#include "platform/cad/CadProperties.h"

int CadProperties::Find(const QString& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<QVariant> CadProperties::Item(const QString& name) const
{
    const int at = Find(name);
    if (at < 0)
        return std::nullopt;
    return m_items[static_cast<size_t>(at)].second;
}

QVariant CadProperties::Value(const QString& name, const QVariant& fallback) const
{
    // The fallback stands in only for an absent name; a stored invalid value is returned as it is.
    return Item(name).value_or(fallback);
}

QString CadProperties::Text(const QString& name) const { return Value(name).toString(); }

void CadProperties::Set(const QString& name, const QVariant& value)
{
    if (!SetExisting(name, value))
        m_items.emplace_back(name, value);
}

bool CadProperties::SetExisting(const QString& name, const QVariant& value)
{
    const int at = Find(name);
    if (at < 0)
        return false;
    // The name keeps the spelling it was first stored with.
    m_items[static_cast<size_t>(at)].second = value;
    return true;
}

void CadProperties::Remove(const QString& name)
{
    const int at = Find(name);
    if (at >= 0)
        m_items.erase(m_items.begin() + at);
}
