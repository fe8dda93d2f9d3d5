#include "sections/core/KindAccessories.h"

#include "data/CCatalogue.h"

namespace {

// What was found on this thread, and from which rows.
struct KeptKinds
{
    quint64 rows = 0;   // the identity of the accessory rows they were found from
    QHash<int, KindAccessories> kinds;
};
thread_local KeptKinds t_kept;

CValAccessorioInfo ValueOf(const AccessoryRow& row)
{
    CValAccessorioInfo v;
    v.IDValAccessorio = row.IDValAccessorio;
    v.IDAccessorio = row.IDAccessorio;
    v.Abilita = row.Abilita.left(CValAccessorioInfo::kEnableChars);
    v.Disabilita = row.Disabilita.left(CValAccessorioInfo::kEnableChars);
    v.CODPREZZO = row.CODPREZZO.left(CValAccessorioInfo::kPriceCodeChars);
    v.tipo = row.tipo;
    v.CHECK = static_cast<short>(row.CHECK.value_or(0));
    v.TEMPO = row.TEMPO;
    v.VAL1 = row.VAL1.value_or(0.0);
    v.VAL2 = row.VAL2.value_or(0.0);
    v.VAL3 = row.VAL3.value_or(0.0);
    v.FILE = row.FILE.value_or(QString()).left(CValAccessorioInfo::kFileChars);
    return v;
}

// The rows of `kind` in catalogue order; the first default row of an accessory is its default.
KindAccessories Find(const std::vector<AccessoryRow>& rows, int kind)
{
    KindAccessories found;
    for (const AccessoryRow& row : rows) {
        if (row.IDSezione != kind)
            continue;
        const CValAccessorioInfo value = ValueOf(row);
        found.values.insert(row.IDValAccessorio, value);
        found.valueTexts.insert(row.IDValAccessorio, row.IDDescr);
        auto it = found.accessories.find(row.IDAccessorio);
        if (it == found.accessories.end()) {
            CAccessorioInfo info;
            info.IDValAccessorio = CAccessorioInfo::kNoDefault;
            it = found.accessories.insert(row.IDAccessorio, info);
        }
        if (row.Default != 0 && it->Default == CAccessorioInfo::kNoDefault) {
            it->Default = row.IDValAccessorio;
            it->PrintAlways = row.PrintAlways;
            it->Choose(value);
        }
    }
    return found;
}

} // namespace

KindAccessories KindAccessories::Of(int kind)
{
    const LookupRecordset<AccessoryRow>& rows = CCatalogue::Instance().Accessori();
    if (t_kept.rows != rows.Identity()) {
        t_kept.kinds.clear();
        t_kept.rows = rows.Identity();
    }
    auto it = t_kept.kinds.constFind(kind);
    if (it == t_kept.kinds.constEnd())
        it = t_kept.kinds.insert(kind, Find(rows.Rows(), kind));
    return *it;
}
