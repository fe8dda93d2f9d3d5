#pragma once
// The stored members of a run-around recovery coil: one row of SEZIONE_BATTERIERECUPERO with the
// coil's own inputs, its side of the pair and the loop inputs. The pair is rated again from them
// once both coils are loaded (the table holds no results). Columns this program does not use
// stay null. A plain value.
#include "platform/DbQuery.h"
#include "platform/RowBinding.h"
#include "sections/coils/CoilSectionRow.h"

#include <QStringList>
#include <QVariantList>

struct RecoveryCoilRow
{
    CoilSectionRow coil;
    int side = 0;               // TipoRecupero: 0 supply, 1 exhaust
    double loopFlow = 0.0;      // PORTATA, l/h
    double minEfficiency = 0.0; // EFFMIN, %
    int tolerance = 0;          // TOLLERANZA
    int summerCase = 0;         // VERIFICAESTIVA
    double summerTemp = 0.0;    // TGINSUMMER, °C
    double summerRh = 0.0;      // UMINSUMMER, %

    static constexpr const char* kTable = "SEZIONE_BATTERIERECUPERO";

    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        auto& c = s.coil;
        v("Ranghi", c.Ranghi); v("TipoBatt", c.TipoBatt); v("PassoAlette", c.PassoAlette); v("TipoTubo", c.TipoTubo);
        v("TipoAletta", c.TipoAletta); v("TipoRecupero", s.side); v("NBatt", c.NBatt); v("Predisp", c.PREDISP);
        v("tgin", c.Tgin); v("umgin", c.Umgin); v("marca", c.MARCA); v("tipoliq", c.TipoLiq); v("tipoglic", c.TipoGlic);
        v("percglicole", c.PercGlicole); v("SEPARATORE", c.Separatore); v("TIPOCIRCUITI", c.TipoCircuiti);
        v("DPMAX", c.CIRCUITIDPMAX); v("PORTATA", s.loopFlow); v("SELTUBO", c.SELTUBO); v("SELALETTA", c.SELALETTA);
        v("EFFMIN", s.minEfficiency); v("base", c.BASE); v("alt", c.ALT); v("telaio", c.MATTELAIO);
        v("TOLLERANZA", s.tolerance); v("TIPOSELEZIONE", c.TIPOSELEZIONE); v("FUORITUTTO", c.FUORITUTTO);
        v("VERIFICAESTIVA", s.summerCase); v("TGINSUMMER", s.summerTemp); v("UMINSUMMER", s.summerRh);
    }

    static QStringList Columns()
    {
        const RecoveryCoilRow blank;
        RowBinding::NameCollector names;
        Fields(blank, names);
        return names.names;
    }
    QVariantList Values() const
    {
        RowBinding::ValueCollector values;
        Fields(*this, values);
        return values.values;
    }
    void Read(const DbQuery& query) { Fields(*this, RowBinding::Reader(query)); }
};
