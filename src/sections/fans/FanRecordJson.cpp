#include "sections/fans/FanRecordJson.h"

#include "platform/JsonFieldValues.h"

namespace {

using JsonFieldValues::Fits;
using JsonFieldValues::FromValue;
using JsonFieldValues::ToValue;

constexpr const char* kReversed = "invertito";
constexpr const char* kErpYear = "annoErp";

// Each field by name; `K` may be const (writing) or not (reading).
template <class K, class V>
void Fields(K& k, V&& v)
{
    auto& s = k.fan.supply;
    v("fasi", s.phases);
    v("tensioneNom", s.nominalVoltage);
    v("tensioneGamma", s.ratedVoltage);
    v("tensione", s.voltage);
    v("corrente", s.current);
    v("correnteNom", s.nominalCurrent);
    v("correnteMax", s.maxCurrent);
    v("freqEsercizio", s.frequency);
    v("freqMax", s.maxFrequency);
    v("tempMin", s.minTemperature);
    v("tempMax", s.maxTemperature);
    v("giriMotore", s.motorSpeed);
    v("giriMaxMotore", s.motorMaxSpeed);
    v("tempoAvvio", s.startTime);
    v("freqMaxMotore", s.motorMaxFrequency);
    v("campoTemperatura", s.temperatureRange);
    v("grandezzaMotore", s.motorFrame);
    v("poli", s.motorPoles);
    v("kFactor", k.fan.kFactor);
    v("tipoBlocco", k.fan.blockVariant);
    v("valoreCatalogo", k.fan.catalogueValue);
    v("larghezzaBocca", k.fan.outletWidth);
    v("altezzaBocca", k.fan.outletHeight);
    v("presUgello", k.fan.nozzlePressure);
    v("maggiorazioneAssorbita", k.fan.inputAllowance);
    v(kErpYear, k.fan.erpYear);
    v("righeGriglia", k.fan.wallRows);
    v("colonneGriglia", k.fan.wallColumns);
    v("idMotore", k.motorId);
    v(kReversed, k.reversed);
}

} // namespace

namespace FanRecordJson {

QJsonObject Write(const FanKeptRecord& kept, bool withFan)
{
    QJsonObject object;
    if (withFan)
        Fields(kept, [&object](const char* name, const auto& value) { object.insert(QLatin1String(name), ToValue(value)); });
    object.insert(QLatin1String(kReversed), kept.reversed);
    return object;
}

bool Read(const QJsonObject& object, FanKeptRecord& kept)
{
    bool sound = true;
    Fields(kept, [&](const char* name, const auto& value) {
        const QJsonValue stored = object.value(QLatin1String(name));
        sound = sound && (stored.isUndefined() || Fits(stored, value));
    });
    if (!sound)
        return false;
    Fields(kept, [&object](const char* name, auto& value) { FromValue(object.value(QLatin1String(name)), value); });
    return true;
}

bool HoldsFan(const QJsonObject& object)
{
    return object.contains(QLatin1String(kErpYear));
}

} // namespace FanRecordJson
