#include "platform/JsonFieldValues.h"

#include <QJsonArray>

namespace JsonFieldValues {

QJsonValue ToValue(const QString& v) { return v; }
QJsonValue ToValue(double v) { return v; }
QJsonValue ToValue(int v) { return v; }
QJsonValue ToValue(short v) { return static_cast<int>(v); }
QJsonValue ToValue(bool v) { return v; }

QJsonValue ToValue(const std::vector<double>& v)
{
    QJsonArray array;
    for (double d : v)
        array.append(d);
    return array;
}

void FromValue(const QJsonValue& v, QString& field) { field = v.toString(field); }
void FromValue(const QJsonValue& v, double& field) { field = v.toDouble(field); }
void FromValue(const QJsonValue& v, int& field) { field = v.toInt(field); }
void FromValue(const QJsonValue& v, short& field) { field = static_cast<short>(v.toInt(field)); }
void FromValue(const QJsonValue& v, bool& field) { field = v.toBool(field); }

void FromValue(const QJsonValue& v, std::vector<double>& field)
{
    if (!v.isArray())
        return;
    field.clear();
    for (const QJsonValue& d : v.toArray())
        field.push_back(d.toDouble());
}

} // namespace JsonFieldValues
