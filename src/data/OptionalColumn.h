#pragma once
// Reading a column that may be null: an empty optional for null, else the value.
#include "platform/DbQuery.h"

#include <optional>

inline std::optional<QString> OptionalText(const DbQuery& q, const QString& name)
{
    const QVariant v = q.Value(name);
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

inline std::optional<double> OptionalReal(const DbQuery& q, const QString& name)
{
    const QVariant v = q.Value(name);
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

inline std::optional<int> OptionalInt(const DbQuery& q, const QString& name)
{
    const QVariant v = q.Value(name);
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}
