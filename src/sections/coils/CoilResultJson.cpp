#include "sections/coils/CoilResultJson.h"

#include "platform/JsonFieldValues.h"

namespace {

constexpr const char* kTarget = "valoreRichiesto";
constexpr const char* kTargetTyped = "targetTyped";
constexpr const char* kInletTyped = "inletTyped";

// Each field by name; `K` may be const (writing) or not (reading).
template <class K, class V>
void Fields(K& k, V&& v)
{
    v("collout", k.product.COLLOUT);
    v("costoBatteria", k.product.CostoBatteria);
    v("pesoBatteria", k.product.PesoBatteria);
    v("dpAirSecco", k.product.DpAirSecco);
    v("volumeInterno", k.product.VolumeInterno);
    v("altezzaAlettata", k.product.AltezzaAlettata);
    v("lunghezzaAlettata", k.product.LunghezzaAlettata);
    v("larghezzaTotale", k.product.LarghezzaTotale);
    v("altezzaTotale", k.product.AltezzaTotale);
    v("profonditaPacco", k.product.ProfonditaPacco);
    v("quotaCollettori", k.product.QuotaCollettori);
    v("quotaAttacchi", k.product.QuotaAttacchi);
    v("spessoreTubo", k.product.SpessoreTubo);
    v("spessoreAletta", k.product.SpessoreAletta);
    v("percentualeRanghi", k.product.PercentualeRanghi);
    v("portataLiqVerifica", k.checkLiquidFlow);
    v("velLiqVerifica", k.checkLiquidVelocity);
    v("spessore", k.depth);
    v("tlout1", k.liquidOutlet);
    v("umgin1", k.inletHumidity);
    v("rappST", k.sensibleRatio);
    v("condensa", k.condensate);
}


using JsonFieldValues::FromValue;
using JsonFieldValues::ToValue;

} // namespace

void CoilKeptResult::TakeRow(const CoilSectionRow& row)
{
    depth = row.Spessore;
    liquidOutlet = row.TLOUT1;
    inletHumidity = row.UMGIN1;
    sensibleRatio = row.RappST;
    condensate = row.Condensa;
}

void CoilKeptResult::GiveRow(CoilSectionRow& row) const
{
    row.Spessore = depth;
    row.TLOUT1 = liquidOutlet;
    row.UMGIN1 = inletHumidity;
    row.RappST = sensibleRatio;
    row.Condensa = condensate;
}

namespace CoilResultJson {

QJsonObject Write(const CoilKeptResult& kept)
{
    QJsonObject object{{QLatin1String(kTarget), kept.target}};
    // The flags are written only when set: a row without them is a coil whose air and target
    // the treatment gave.
    if (kept.targetTyped)
        object.insert(QLatin1String(kTargetTyped), true);
    if (kept.inletTyped)
        object.insert(QLatin1String(kInletTyped), true);
    if (kept.rated)
        Fields(kept, [&object](const char* name, const auto& value) { object.insert(QLatin1String(name), ToValue(value)); });
    return object;
}

bool Read(const QJsonObject& object, CoilKeptResult& kept)
{
    if (!object.contains(QLatin1String(kTarget)))
        return false;
    kept.target = object.value(QLatin1String(kTarget)).toDouble(kept.target);
    kept.targetTyped = object.value(QLatin1String(kTargetTyped)).toBool(false);
    kept.inletTyped = object.value(QLatin1String(kInletTyped)).toBool(false);
    kept.rated = object.contains(QLatin1String("costoBatteria"));
    if (kept.rated)
        Fields(kept, [&object](const char* name, auto& value) { FromValue(object.value(QLatin1String(name)), value); });
    return true;
}

} // namespace CoilResultJson
