#include "platform/cloud/CloudEntity.h"

const CloudProperty* CloudEntity::Find(const QString& name) const
{
    for (const CloudProperty& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

void CloudEntity::Set(const QString& name, const QString& type, const QString& value)
{
    for (CloudProperty& p : properties)
        if (p.name == name) {
            p.type = type;
            p.value = value;
            return;
        }
    properties.push_back({name, type, value});
}

QString CloudEntity::Text(const QString& name, const QString& fallback) const
{
    const CloudProperty* p = Find(name);
    return p ? p->value : fallback;
}

int CloudEntity::Int(const QString& name, int fallback) const
{
    bool ok = false;
    const int value = Text(name).toInt(&ok);
    return ok ? value : fallback;
}

double CloudEntity::Double(const QString& name, double fallback) const
{
    bool ok = false;
    const double value = Text(name).toDouble(&ok);
    return ok ? value : fallback;
}
