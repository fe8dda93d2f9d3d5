#include "sections/coils/RecoveryCoilResultJson.h"

#include "platform/JsonFieldValues.h"


namespace {

using JsonFieldValues::FromValue;
using JsonFieldValues::ToValue;

constexpr const char* kRated = "rated";
constexpr const char* kSummer = "summer";

// Each kept field by name; `K` may be const (writing) or not (reading).
template <class K, class V>
void Fields(K& k, V&& v)
{
    auto& r = k.row;
    v("ranghi", r.Ranghi); v("ncircuiti", r.NCircuiti); v("tgout", r.Tgout); v("umgout", r.Umgout);
    v("tlin", r.Tlin); v("tlout", r.Tlout); v("tlout1", r.TLOUT1); v("portataLiq", r.PortataLiq);
    v("dpLiq", r.DpLiq); v("velLiq", r.Velliq); v("potenza", r.Potenza); v("dpAir", r.DpAir);
    v("condensa", r.Condensa); v("superficie", r.Superficie); v("rappST", r.RappST); v("sigla", r.Sigla);
    v("collin", r.COLLIN); v("spessore", r.Spessore); v("base", r.BASE); v("alt", r.ALT); v("velgas", r.Velgas);
    auto& p = k.product;
    v("collout", p.COLLOUT); v("costoBatteria", p.CostoBatteria); v("pesoBatteria", p.PesoBatteria);
    v("dpAirSecco", p.DpAirSecco); v("volumeInterno", p.VolumeInterno); v("altezzaAlettata", p.AltezzaAlettata);
    v("lunghezzaAlettata", p.LunghezzaAlettata); v("larghezzaTotale", p.LarghezzaTotale);
    v("altezzaTotale", p.AltezzaTotale); v("quotaCollettori", p.QuotaCollettori);
    v("profonditaPacco", p.ProfonditaPacco); v("quotaAttacchi", p.QuotaAttacchi);
    v("spessoreAletta", p.SpessoreAletta); v("spessoreTubo", p.SpessoreTubo);
    auto& o = k.partner;
    v("otherOutletTemp", o.outletTemp); v("otherOutletRh", o.outletRh); v("otherDpAir", o.airPressureDrop);
    v("otherFaceVelocity", o.faceVelocity); v("otherRows", o.rows); v("otherHeight", o.height);
    v("efficiency", k.efficiency); v("efficiencyAlt", k.efficiencyAlt);
    v("summerOutletTemp", k.summerOutletTemp); v("summerOutletRh", k.summerOutletRh);
    v("summerOtherOutletTemp", k.summerOtherOutletTemp); v("summerOtherOutletRh", k.summerOtherOutletRh);
}

// The figures of one side of the summer case (each present only when the rater gave it).
using SideField = std::optional<double> RecoveryCoilSideResults::*;
struct NamedSideField
{
    const char* name;
    SideField field;
};
constexpr NamedSideField kSideFields[] = {
    {"efficiency", &RecoveryCoilSideResults::efficiency},
    {"capacityKw", &RecoveryCoilSideResults::capacityKw},
    {"rows", &RecoveryCoilSideResults::rows},
    {"circuits", &RecoveryCoilSideResults::circuits},
    {"liquidVelocity", &RecoveryCoilSideResults::liquidVelocity},
    {"liquidPressureDrop", &RecoveryCoilSideResults::liquidPressureDrop},
    {"liquidFlowLh", &RecoveryCoilSideResults::liquidFlowLh},
    {"liquidInletTemp", &RecoveryCoilSideResults::liquidInletTemp},
    {"liquidOutletTemp", &RecoveryCoilSideResults::liquidOutletTemp},
    {"airOutletTemp", &RecoveryCoilSideResults::airOutletTemp},
    {"airOutletRh", &RecoveryCoilSideResults::airOutletRh},
    {"airPressureDrop", &RecoveryCoilSideResults::airPressureDrop},
    {"cost", &RecoveryCoilSideResults::cost},
    {"condensate", &RecoveryCoilSideResults::condensate},
    {"surface", &RecoveryCoilSideResults::surface},
    {"sensibleRatio", &RecoveryCoilSideResults::sensibleRatio},
    {"dryAirPressureDrop", &RecoveryCoilSideResults::dryAirPressureDrop},
};

QJsonObject WriteSide(const RecoveryCoilSideResults& side)
{
    QJsonObject object;
    for (const NamedSideField& f : kSideFields)
        if (side.*f.field)
            object.insert(QLatin1String(f.name), *(side.*f.field));
    return object;
}

RecoveryCoilSideResults ReadSide(const QJsonObject& object)
{
    RecoveryCoilSideResults side;
    for (const NamedSideField& f : kSideFields) {
        const QJsonValue value = object.value(QLatin1String(f.name));
        if (value.isDouble())
            side.*f.field = value.toDouble();
    }
    return side;
}

} // namespace

namespace RecoveryCoilResultJson {

QJsonObject Write(const RecoveryCoilKeptResult& kept)
{
    QJsonObject object{{QLatin1String(kRated), true}};
    Fields(kept, [&object](const char* name, const auto& value) { object.insert(QLatin1String(name), ToValue(value)); });
    if (kept.summer) {
        QJsonObject summer{{QStringLiteral("supply"), WriteSide(kept.summer->supply)},
                           {QStringLiteral("exhaust"), WriteSide(kept.summer->exhaust)}};
        if (kept.summer->secondEfficiency)
            summer.insert(QStringLiteral("secondEfficiency"), *kept.summer->secondEfficiency);
        object.insert(QLatin1String(kSummer), summer);
    }
    return object;
}

bool Read(const QJsonObject& object, RecoveryCoilKeptResult& kept)
{
    if (!object.value(QLatin1String(kRated)).toBool())
        return false;
    Fields(kept, [&object](const char* name, auto& value) { FromValue(object.value(QLatin1String(name)), value); });
    kept.summer.reset();
    const QJsonValue summer = object.value(QLatin1String(kSummer));
    if (summer.isObject()) {
        const QJsonObject s = summer.toObject();
        RecoveryCoilResults results;
        results.supply = ReadSide(s.value(QStringLiteral("supply")).toObject());
        results.exhaust = ReadSide(s.value(QStringLiteral("exhaust")).toObject());
        if (s.value(QStringLiteral("secondEfficiency")).isDouble())
            results.secondEfficiency = s.value(QStringLiteral("secondEfficiency")).toDouble();
        kept.summer = results;
    }
    return true;
}

} // namespace RecoveryCoilResultJson
