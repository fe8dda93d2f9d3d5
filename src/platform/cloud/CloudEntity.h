#pragma once
// One entity of a cloud table: its keys, its ETag (the service's version of it, for
// conditional writes) and its typed properties, each held as text in the service's own form
// (Edm.String, Edm.Int32, Edm.Int64, Edm.Double, Edm.Boolean, Edm.DateTime as ISO 8601 UTC).
// Plain value.
#include <QString>
#include <vector>

struct CloudProperty
{
    QString name;
    QString type;    // "Edm.String", "Edm.Int32", ...
    QString value;
};

struct CloudEntity
{
    QString partitionKey;
    QString rowKey;
    QString etag;
    std::vector<CloudProperty> properties;

    const CloudProperty* Find(const QString& name) const;
    // Adds the property, or replaces the one of that name.
    void Set(const QString& name, const QString& type, const QString& value);
    // The property's text, or `fallback` when the entity has none of that name.
    QString Text(const QString& name, const QString& fallback = QString()) const;
    int Int(const QString& name, int fallback) const;
    double Double(const QString& name, double fallback) const;
};
