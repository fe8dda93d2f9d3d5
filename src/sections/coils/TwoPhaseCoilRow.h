#pragma once
// The stored members of a condensing coil (one row of SEZIONE_BATTERIECOND) or of a
// direct-expansion coil (SEZIONE_BATTERIEEVAP): the coil row, its saturation side and its
// second connection text. Each table has its own column list, visited once in table order;
// TLOUT holds the condensing pressure of a condensing coil and the condensing temperature of a
// direct-expansion coil. Every member the rating gives is written, the designation and the
// connection texts included. A plain value.
#include "platform/DbQuery.h"
#include "platform/RowBinding.h"
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/TwoPhaseSide.h"

#include <QStringList>
#include <QVariantList>

struct TwoPhaseCoilRow
{
    enum class Table { Condensing, Evaporating };

    CoilSectionRow coil;
    TwoPhaseSide side;
    QString COLLOUT;
    short NUOVADLL = 1;        // mark of a row written by this program
    double TEMPEVAP = 0.0;     // °C, the evaporating temperature again (TLIN)

    static constexpr int kConnectionWidth = 15;

    static const char* TableName(Table table);
    static QStringList Columns(Table table);
    QVariantList Values(Table table) const;
    void Read(const DbQuery& query, Table table);

    template <class Self, class V>
    static void CondensingFields(Self& s, V&& v)
    {
        auto& c = s.coil;
        auto& t = s.side;
        v("RANGHI", c.Ranghi); v("DPAIR", c.DpAir); v("DPLIQ", c.DpLiq); v("PORTATALIQ", c.PortataLiq);
        v("TIPOLIQ", c.TipoLiq); v("TGIN", c.Tgin); v("UMGIN", c.Umgin); v("TIPOUMGIN", c.TipoUmgin);
        v("TIPOPORTLIQ", c.TipoPortLiq); v("POTENZA", c.Potenza); v("SIGLA", c.Sigla, CoilSectionRow::kSiglaWidth);
        v("TLIN", c.Tlin); v("TLOUT", t.PressioneCond); v("TGOUT", c.Tgout); v("UMGOUT", c.Umgout);
        v("TIPOBATT", c.TipoBatt); v("PASSOALETTE", c.PassoAlette); v("TIPOTUBO", c.TipoTubo);
        v("TIPOALETTA", c.TipoAletta); v("TIPOPOTENZA", c.TipoPotenza); v("VELLIQ", c.Velliq); v("VELGAS", c.Velgas);
        v("NBATT", c.NBatt); v("TEMPCOND", t.TempCond); v("SUPERFICIE", c.Superficie); v("NCIRCUITI", c.NCircuiti);
        v("SURRISC", t.Surrisc); v("SOTTORAFF", t.Sottoraff); v("DPLIQC", t.Dpliqc); v("SAFETY", c.safety);
        v("NCIMP", t.NCimp); v("COLLIN", c.COLLIN, kConnectionWidth); v("COLLOUT", s.COLLOUT, kConnectionWidth);
        v("TIPOSELEZIONE", c.TIPOSELEZIONE); v("PREDISP", c.PREDISP); v("MARCA", c.MARCA); v("BASE", c.BASE);
        v("ALT", c.ALT); v("NUOVADLL", s.NUOVADLL); v("MATTELAIO", c.MATTELAIO); v("SELTUBO", c.SELTUBO);
        v("SELALETTA", c.SELALETTA); v("FUORITUTTO", c.FUORITUTTO);
    }

    template <class Self, class V>
    static void EvaporatingFields(Self& s, V&& v)
    {
        auto& c = s.coil;
        auto& t = s.side;
        v("RANGHI", c.Ranghi); v("DPAIR", c.DpAir); v("DPLIQ", c.DpLiq); v("PORTATALIQ", c.PortataLiq);
        v("TIPOLIQ", c.TipoLiq); v("TGIN", c.Tgin); v("UMGIN", c.Umgin); v("TIPOUMGIN", c.TipoUmgin);
        v("TIPOPORTLIQ", c.TipoPortLiq); v("POTENZA", c.Potenza); v("SIGLA", c.Sigla, CoilSectionRow::kSiglaWidth);
        v("TLIN", c.Tlin); v("TLOUT", t.TempCond); v("TGOUT", c.Tgout); v("UMGOUT", c.Umgout);
        v("TIPOBATT", c.TipoBatt); v("PASSOALETTE", c.PassoAlette); v("TIPOTUBO", c.TipoTubo);
        v("TIPOALETTA", c.TipoAletta); v("TIPOPOTENZA", c.TipoPotenza); v("VELLIQ", c.Velliq); v("VELGAS", c.Velgas);
        v("PRESCOND", t.PressioneCond); v("PRESEVAP", t.PresEvap); v("CONDENSA", c.Condensa); v("RAPPST", c.RappST);
        v("NBATT", c.NBatt); v("SEPARATORE", c.Separatore); v("SUPERFICIE", c.Superficie); v("NCIRCUITI", c.NCircuiti);
        v("TEMPEVAP", s.TEMPEVAP); v("SURRISC", t.Surrisc); v("SOTTORAFF", t.Sottoraff);
        v("DIAMETRODISTR", t.DiametroDistr); v("DPLIQC", t.Dpliqc); v("SAFETY", c.safety);
        v("COLLOUT", s.COLLOUT, kConnectionWidth); v("MATBAC", c.MATBAC); v("TIPOSELEZIONE", c.TIPOSELEZIONE);
        v("PREDISP", c.PREDISP); v("MARCA", c.MARCA); v("BASE", c.BASE); v("ALT", c.ALT);
        v("TIPOPOTENZAVER", c.TIPOPOTENZAVER); v("PIEGHE", c.PIEGHE); v("MATTELAIO", c.MATTELAIO);
        v("SELTUBO", c.SELTUBO); v("SELALETTA", c.SELALETTA); v("FUORITUTTO", c.FUORITUTTO);
    }
};
