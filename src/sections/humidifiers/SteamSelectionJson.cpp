#include "sections/humidifiers/SteamSelectionJson.h"

#include "platform/JsonFieldValues.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using JsonFieldValues::Fits;
using JsonFieldValues::FromValue;
using JsonFieldValues::ToValue;

// Each record's fields by name; `P` may be const (writing) or not (reading).
template <class P, class V>
void ProducerFields(P& p, V&& v)
{
    v("codice", p.codice);
    v("numUnita", p.numUnita);
    v("potenzaKw", p.potenzaKw);
    v("codiceDistributore", p.codiceDistributore);
    v("dato4", p.dato4);
    v("codiceTubo", p.codiceTubo);
    v("dato6", p.dato6);
    v("lunghezzaTubo", p.lunghezzaTubo);
    v("testo8", p.testo8);
    v("dato9", p.dato9);
    v("dato10", p.dato10);
    v("testo11", p.testo11);
    v("dato12", p.dato12);
    v("dato13", p.dato13);
    v("potenza", p.potenza);
    v("testo15", p.testo15);
    v("dato16", p.dato16);
    v("dato17", p.dato17);
    v("tipoProduttore", p.tipoProduttore);
}

template <class D, class V>
void DistributorFields(D& d, V&& v)
{
    v("codice", d.codice);
    v("lunghezza", d.lunghezza);
    v("dato2", d.dato2);
    v("capacita", d.capacita);
    v("numLance", d.numLance);
    v("testo7", d.testo7);
    v("testo10", d.testo10);
    v("testo13", d.testo13);
    v("distanzaAssorbimento", d.distanzaAssorbimento);
    v("dato42", d.dato42);
    v("dato43", d.dato43);
}

template <class A, class V>
void AtomiserFields(A& a, V&& v)
{
    v("efficiency", a.efficiency);
    v("waterFlow", a.waterFlow);
    v("nozzles", a.nozzles);
    v("pumpPower", a.pumpPower);
    v("code", a.code);
    v("model", a.model);
}

template <class R, class Fields>
QJsonObject ObjectOf(const R& record, Fields fields)
{
    QJsonObject o;
    fields(record, [&o](const char* name, const auto& f) { o.insert(QLatin1String(name), ToValue(f)); });
    return o;
}

// False when a field's stored value cannot be the field's (Fits); the others are still read.
template <class R, class Fields>
bool ReadInto(const QJsonObject& o, R& record, Fields fields)
{
    bool ok = true;
    fields(record, [&o, &ok](const char* name, auto& f) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined())
            return;
        ok = Fits(v, f) && ok;
        FromValue(v, f);
    });
    return ok;
}

template <class R, class Fields>
QJsonArray ArrayOf(const std::vector<R>& records, Fields fields)
{
    QJsonArray a;
    for (const R& r : records)
        a.append(ObjectOf(r, fields));
    return a;
}

template <class R, class Fields>
std::vector<R> ListOf(const QJsonValue& value, Fields fields, bool& ok)
{
    std::vector<R> list;
    if (!value.isUndefined() && !value.isArray())
        ok = false;
    for (const QJsonValue& v : value.toArray()) {
        R r;
        ok = v.isObject() && ReadInto(v.toObject(), r, fields) && ok;
        list.push_back(r);
    }
    return list;
}

const auto kProducer = [](auto& p, auto&& v) { ProducerFields(p, v); };
const auto kDistributor = [](auto& d, auto&& v) { DistributorFields(d, v); };
const auto kAtomiser = [](auto& a, auto&& v) { AtomiserFields(a, v); };

} // namespace

template <class S, class V>
void SteamSelectionJson::SectionFields(S& s, V&& v)
{
    v("selezioneValida", s.selezioneValida);
    v("tipoSelezionato", s.tipoSelezionato);
    v("outletTemp", s.outletTemp);
    v("outletRelHum", s.outletRelHum);
    v("nLance", s.nLance);
    v("nLanceProduttore", s.nLanceProduttore);
    v("materialeLance", s.materialeLance);
    v("lunghezzaTubo", s.lunghezzaTubo);
    v("lunghezzaLanceProduttore", s.lunghezzaLanceProduttore);
    v("lunghezzaLance", s.lunghezzaLance);
    v("capacitaDistributore", s.capacitaDistributore);
    v("potenzaProduttore", s.potenzaProduttore);
    v("potenzaElettrica", s.potenzaElettrica);
    v("pesoProduttore", s.pesoProduttore);
    v("codiceProduttore", s.codiceProduttore);
    v("codiceTubo", s.codiceTubo);
    v("numUnita", s.numUnita);
    v("nCabinet230", s.nCabinet230);
    v("nCabinet60", s.nCabinet60);
    v("nUgelli", s.nUgelli);
    v("idTesta", s.idTesta);
    v("portataUgello", s.portataUgello);
    v("nomeTesta", s.nomeTesta);
    v("selectionProblem", s.m_selectionProblem);   // why a failed selection failed, as shown
}

QString SteamSelectionJson::Write(const CUmidifVapore& section)
{
    const auto sectionFields = [](auto& s, auto&& v) { SectionFields(s, v); };
    QJsonObject o = ObjectOf(section, sectionFields);
    o.insert(QStringLiteral("produttori"), ArrayOf(section.listaProduttori, kProducer));
    o.insert(QStringLiteral("distributori"), ArrayOf(section.listaDistributori, kDistributor));
    o.insert(QStringLiteral("humifog"), ObjectOf(section.risultatiHumifog, kAtomiser));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool SteamSelectionJson::Read(const QString& text, CUmidifVapore& section)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    const auto sectionFields = [](auto& s, auto&& v) { SectionFields(s, v); };
    bool ok = ReadInto(o, section, sectionFields);
    section.listaProduttori = ListOf<infoproduttore>(o.value(QStringLiteral("produttori")), kProducer, ok);
    section.listaDistributori = ListOf<infodistributore>(o.value(QStringLiteral("distributori")), kDistributor, ok);
    AtomiserResult atomiser;
    ok = ReadInto(o.value(QStringLiteral("humifog")).toObject(), atomiser, kAtomiser) && ok;
    section.risultatiHumifog = atomiser;
    return ok;
}
