#pragma once
// The stored members of a run-around recovery coil: one row of SEZIONE_BATTERIERECUPERO with the
// coil's own inputs, its side of the pair, the loop inputs, the copy of the other coil and the
// construction details. The pair is rated again from them once the coils are loaded (the table
// holds no results). The three unused columns stay null. A plain value.
#include "platform/DbQuery.h"
#include "platform/RowBinding.h"
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/RecoveryPairInputs.h"
#include "sections/coils/RecoveryPartnerCoil.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>

struct RecoveryCoilRow
{
    CoilSectionRow coil;
    double airFlow = 0.0;       // port, m³/h of the own coil
    RecoveryPairInputs pair;
    RecoveryPartnerCoil partner;

    static constexpr const char* kTable = "SEZIONE_BATTERIERECUPERO";
    static constexpr int kNoteWidth = 255;

    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        auto& c = s.coil;
        auto& p = s.pair;
        auto& o = s.partner;
        v("Ranghi", c.Ranghi); v("TipoBatt", c.TipoBatt); v("PassoAlette", c.PassoAlette); v("TipoTubo", c.TipoTubo);
        v("TipoAletta", c.TipoAletta); v("TipoRecupero", p.side); v("NBatt", c.NBatt); v("Predisp", c.PREDISP);
        v("tgin", c.Tgin); v("umgin", c.Umgin); v("marca", c.MARCA); v("tipoliq", c.TipoLiq); v("tipoglic", c.TipoGlic);
        v("percglicole", c.PercGlicole); v("SEPARATORE", c.Separatore); v("TIPOCIRCUITI", c.TipoCircuiti);
        v("DPMAX", c.CIRCUITIDPMAX); v("RANGHI1", o.rows); v("TIPOBATT1", o.geometry); v("PASSOALETTE1", o.finPitch);
        v("TIPOTUBO1", o.tubeType); v("TIPOALETTA1", o.finType); v("TGIN1", o.inletTemp); v("UMGIN1", o.inletRh);
        v("PORTATA1", o.airFlow); v("BASE1", o.base); v("ALTEZZA1", o.height); v("PORTATA", p.loopFlow);
        v("SELTUBO", c.SELTUBO); v("SELALETTA", c.SELALETTA); v("SELTUBOREC", o.tubeChoice);
        v("SELALETTAREC", o.finChoice); v("EFFMIN", p.minEfficiency); v("base", c.BASE); v("alt", c.ALT);
        v("port", s.airFlow); v("telaio", c.MATTELAIO); v("telaioRec", o.frame); v("TOLLERANZA", p.tolerance);
        v("NCMANDATA", p.supplyCircuits); v("NCRIPRESA", p.exhaustCircuits); v("TIPOSELEZIONE", c.TIPOSELEZIONE);
        v("CONVASCA", p.drainPan); v("APPSPEC", p.appSpec, kNoteWidth); v("APPSPEC1", p.appSpec1, kNoteWidth);
        v("SELAHU", p.selAhu); v("TERMOSTATO", c.TERMOSTATO); v("FUORITUTTO", c.FUORITUTTO);
        v("DIMCOLLMAN", p.headerSizeSupply); v("DIMCOLLRIP", p.headerSizeExhaust); v("AUTOPASSOALETTA", p.autoPitch);
        v("FUORITUTTOL", p.outerLength); v("FUORITUTTOH", p.outerHeight); v("COLLMATERIALE", p.headerMaterial);
        v("COLLDIREZIONE", p.headerDirection); v("COLLDIMENSIONE", p.headerSize); v("SELPOS", p.selPos);
        v("COEFFFLUIDO", p.fluidCoefficient); v("COLLDIMENSIONEOUT", p.headerSizeOut);
        v("VERIFICAESTIVA", p.summerCase); v("TGINSUMMER", p.summerTemp); v("UMINSUMMER", p.summerRh);
        v("TGINRECSUMMER", p.summerRecTemp); v("UMINRECSUMMER", p.summerRecRh);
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
    // Reads the current row; `missing` receives the columns that are null there.
    void Read(const DbQuery& query, QSet<QString>& missing)
    {
        static const QStringList names = Columns();
        Fields(*this, RowBinding::Reader(query, names));
        const std::vector<int>& positions = query.Positions(names);
        for (size_t i = 0; i < positions.size(); ++i) {
            if (query.IsNull(positions[i]))
                missing.insert(names[static_cast<qsizetype>(i)]);
        }
    }
};
