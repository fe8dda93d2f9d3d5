#include "offer/TreatmentRecord.h"

#include "platform/JsonFieldValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using JsonFieldValues::FromValue;
using JsonFieldValues::ToValue;

// Each target by name; `T` may be const (writing) or not (reading).
template <class T, class V>
void TargetFields(T& t, V&& v)
{
    v("heatCoilTemp", t.heatCoilTemp);
    v("heatCoilPower", t.heatCoilPower);
    v("heatCoil2Temp", t.heatCoil2Temp);
    v("heatCoil2Power", t.heatCoil2Power);
    v("humidifierX", t.humidifierX);
    v("coolCoilTemp", t.coolCoilTemp);
    v("coolCoilPower", t.coolCoilPower);
}

template <class P, class V>
void PointFields(P& p, V&& v)
{
    v("t", p.temp);
    v("rh", p.rh);
    v("winter", p.winter);
    v("penUp", p.penUp);
    v("label", p.label);
}

template <class S, class V>
void StateFields(S& s, V&& v)
{
    v("t", s.dTemp);
    v("rh", s.dHumidity);
}

template <class Record, class Fill>
QJsonObject ObjectOf(const Record& record, Fill fill)
{
    QJsonObject object;
    fill(record, [&object](const char* name, const auto& field) { object.insert(QLatin1String(name), ToValue(field)); });
    return object;
}

template <class Record, class Fill>
void TakeObject(const QJsonValue& value, Record& record, Fill fill)
{
    const QJsonObject object = value.toObject();
    fill(record, [&object](const char* name, auto& field) { FromValue(object.value(QLatin1String(name)), field); });
}

const auto kTargets = [](auto& t, auto&& v) { TargetFields(t, v); };
const auto kPoint = [](auto& p, auto&& v) { PointFields(p, v); };
const auto kState = [](auto& s, auto&& v) { StateFields(s, v); };

} // namespace

bool TreatmentRecord::IsEmpty() const
{
    return targets == TreatmentTargets() && points.empty() && winterOutlet == DesignAirState()
           && summerOutlet == DesignAirState();
}

std::optional<QString> TreatmentRecord::Write() const
{
    if (IsEmpty())
        return std::nullopt;
    QJsonArray chart;
    for (const pnt& p : points)
        chart.append(ObjectOf(p, kPoint));
    const QJsonObject object{{QStringLiteral("targets"), ObjectOf(targets, kTargets)},
                             {QStringLiteral("points"), chart},
                             {QStringLiteral("winterOutlet"), ObjectOf(winterOutlet, kState)},
                             {QStringLiteral("summerOutlet"), ObjectOf(summerOutlet, kState)}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<TreatmentRecord> TreatmentRecord::Read(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    TreatmentRecord record;
    TakeObject(object.value(QStringLiteral("targets")), record.targets, kTargets);
    for (const QJsonValue& value : object.value(QStringLiteral("points")).toArray()) {
        pnt p;
        TakeObject(value, p, kPoint);
        record.points.push_back(p);
    }
    TakeObject(object.value(QStringLiteral("winterOutlet")), record.winterOutlet, kState);
    TakeObject(object.value(QStringLiteral("summerOutlet")), record.summerOutlet, kState);
    return record;
}
