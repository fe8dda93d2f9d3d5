#include "platform/JsonFieldValues.h"

#include <QJsonArray>
#include <cmath>
#include <limits>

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

namespace {

template <class Whole>
bool FitsWhole(const QJsonValue& v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<Whole>::min()
        && d <= std::numeric_limits<Whole>::max();
}

} // namespace

bool Fits(const QJsonValue& v, const QString&) { return v.isString(); }
bool Fits(const QJsonValue& v, double) { return v.isDouble() && std::isfinite(v.toDouble()); }
bool Fits(const QJsonValue& v, int) { return FitsWhole<int>(v); }
bool Fits(const QJsonValue& v, short) { return FitsWhole<short>(v); }
bool Fits(const QJsonValue& v, bool) { return v.isBool(); }

bool Fits(const QJsonValue& v, const std::vector<double>&)
{
    if (!v.isArray())
        return false;
    for (const QJsonValue& d : v.toArray())
        if (!Fits(d, 0.0))
            return false;
    return true;
}

} // namespace JsonFieldValues
