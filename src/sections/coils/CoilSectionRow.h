#pragma once
// The stored members of a water coil section: one row of SEZIONE_BATTERIE, its inputs (air
// inlet state, liquid, geometry, fins, tubes, options, what the rating must reach), the
// results of its last accepted rating and its winter or summer check point. Member names are
// those of the program; the columns are visited once, in table order, by Fields. The condensing,
// direct-expansion and recovery tables keep their own rows. A plain value.
#include "platform/DbQuery.h"
#include "platform/RowBinding.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

struct CoilSectionRow
{
    // --- inputs ------------------------------------------------------------------------------
    short TipoLiq = 1;               // fluid code: 1 water
    double PercGlicole = 0.0;        // %, 0 = none
    double Tgin = 0.0;               // °C, air inlet
    double Umgin = 0.0;              // air inlet humidity in the form of TipoUmgin
    short TipoUmgin = 1;             // 1 relative humidity %, 2 humidity ratio g/kg, 3 wet bulb °C
    short TipoPortLiq = 0;           // second liquid quantity: 0 outlet °C, 1 m³/h, 2 kg/h, 3 l/s, 4 l/h
    double Tlin = 0.0;               // °C, liquid inlet
    double Tlout = 0.0;              // liquid outlet °C, or the flow of TipoPortLiq
    short TipoBatt = 1;              // geometry code: 1 P60, 2 P3012, 3 or 94 P40, 13 P30
    double PassoAlette = 2.5;        // mm, fin pitch
    short TipoTubo = 1;              // 1-based position in the tube list
    short TipoAletta = 0;            // 0-based position in the fin list
    short TipoPotenza = 2;           // target: 0 kcal/h, 1 kW, 2 air outlet °C, 3 rows
    short TipoGlic = 0;              // glycol kind: 0 ethylene by mass, 2 propylene by mass
    double CIRCUITIDPMAX = 30.0;     // kPa largest liquid pressure drop, or circuits when imposed
    short TipoCircuiti = 0;          // 0 circuits chosen automatically, else imposed
    int Separatore = 1;              // drop eliminator code: 0 none; 1, 2, 4, 6, 16, 17
    double safety = 0.0;             // % of surface held in reserve at the design points
    int TERMOSTATO = 0;              // antifreeze thermostat fitted
    int MATBAC = 1;                  // drain-pan material 1 to 4
    int TIPOSELEZIONE = 1;           // 0 geometry chosen by the user, 1 chosen by cost
    int PREDISP = 0;                 // only the section is prepared, no coil supplied
    int MARCA = 1;                   // coil maker
    short BASE = 0;                  // mm, finned length (coil face width)
    short ALT = 0;                   // mm, finned height
    int PIEGHE = 1;                  // bends of the drop eliminator, 1 or 2
    int SEZGER = 0;                  // germicidal lamp fitted
    int MASTERSTICK = 0;
    short MATTELAIO = 0;             // coil frame material 0 to 3
    int SELTUBO = -1;                // tube item: material << 16 | wall µm; -1 none chosen
    int SELALETTA = -1;            // fin item: material << 16 | thickness µm; -1 none chosen
    int FUORITUTTO = 0;              // rate within the free section of the casing

    // --- results of the last accepted rating ------------------------------------------------
    short Ranghi = 0;                // rows; 0 = not rated
    double DpAir = 0.0;              // Pa
    double DpLiq = 0.0;              // kPa
    double PortataLiq = 0.0;         // l/h
    int Potenza = 0;                 // kcal/h
    QString Sigla;                   // coil designation
    double Tgout = 0.0;              // °C
    double Umgout = 0.0;             // %
    double Velliq = 0.0;             // m/s
    double Velgas = 0.0;             // m/s, face velocity of the unit part
    double Condensa = 0.0;           // kg/h
    double RappST = 0.0;             // sensible / total
    int NBatt = 1;                   // coils stacked in the height
    short Spessore = 0;              // mm, coil depth
    QString COLLIN;                  // connection size text
    short NCircuiti = 0;
    double Superficie = 0.0;         // m²
    double PORTATALIQKG = 0.0;       // kg/h
    double UMGIN1 = 0.0;             // %, inlet humidity the rating used
    double TLOUT1 = 0.0;             // °C, liquid outlet the rating gave

    // --- check point (winter point of a cooling coil, summer point of a heater) -------------
    short TIPOPOTENZAVER = 0;
    int STAMPAVERIFICA = 0;
    int TRATINVERNO = 0;             // the coil treats the winter case
    int VERIFICA = 0;                // the check point has been rated
    double PORTATALIQVER = -1.0;
    double POTENZAVER = 0.0;         // kcal/h
    double TGINVER = 0.0;
    double TGOUTVER = 0.0;
    double TLINVER = 45.0;
    double TLOUTVER = 0.0;
    double UMGINVER = 0.0;
    double UMGOUTVER = 0.0;
    double TEMPUSCITAFREDDAVER = 0.0;

    static constexpr const char* kTable = "SEZIONE_BATTERIE";
    static constexpr int kSiglaWidth = 50;
    static constexpr int kConnectionWidth = 10;

    // Every column but the key, in table order.
    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        v("RANGHI", s.Ranghi);
        v("DPAIR", s.DpAir);
        v("DPLIQ", s.DpLiq);
        v("PORTATALIQ", s.PortataLiq);
        v("TIPOLIQ", s.TipoLiq);
        v("PERCGLICOLE", s.PercGlicole);
        v("TGIN", s.Tgin);
        v("UMGIN", s.Umgin);
        v("TIPOUMGIN", s.TipoUmgin);
        v("TIPOPORTLIQ", s.TipoPortLiq);
        v("POTENZA", s.Potenza);
        v("SIGLA", s.Sigla, kSiglaWidth);
        v("TLIN", s.Tlin);
        v("TLOUT", s.Tlout);
        v("TGOUT", s.Tgout);
        v("UMGOUT", s.Umgout);
        v("TIPOBATT", s.TipoBatt);
        v("PASSOALETTE", s.PassoAlette);
        v("TIPOTUBO", s.TipoTubo);
        v("TIPOALETTA", s.TipoAletta);
        v("TIPOPOTENZA", s.TipoPotenza);
        v("VELLIQ", s.Velliq);
        v("VELGAS", s.Velgas);
        v("TIPOGLIC", s.TipoGlic);
        v("CIRCUITIDPMAX", s.CIRCUITIDPMAX);
        v("TIPOCIRCUITI", s.TipoCircuiti);
        v("CONDENSA", s.Condensa);
        v("RAPPST", s.RappST);
        v("NBATT", s.NBatt);
        v("SPESSORE", s.Spessore);
        v("SEPARATORE", s.Separatore);
        v("COLLIN", s.COLLIN, kConnectionWidth);
        v("NCIRCUITI", s.NCircuiti);
        v("SUPERFICIE", s.Superficie);
        v("PORTATALIQKG", s.PORTATALIQKG);
        v("SAFETY", s.safety);
        v("TERMOSTATO", s.TERMOSTATO);
        v("UMGIN1", s.UMGIN1);
        v("TLOUT1", s.TLOUT1);
        v("MATBAC", s.MATBAC);
        v("TIPOSELEZIONE", s.TIPOSELEZIONE);
        v("PREDISP", s.PREDISP);
        v("MARCA", s.MARCA);
        v("BASE", s.BASE);
        v("ALT", s.ALT);
        v("tipopotenzaver", s.TIPOPOTENZAVER);
        v("STAMPAVERIFICA", s.STAMPAVERIFICA);
        v("TRATINVERNO", s.TRATINVERNO);
        v("VERIFICA", s.VERIFICA);
        v("PORTATALIQVER", s.PORTATALIQVER);
        v("POTENZAVER", s.POTENZAVER);
        v("TGINVER", s.TGINVER);
        v("TGOUTVER", s.TGOUTVER);
        v("TLINVER", s.TLINVER);
        v("TLOUTVER", s.TLOUTVER);
        v("UMGINVER", s.UMGINVER);
        v("UMGOUTVER", s.UMGOUTVER);
        v("TEMPUSCITAFREDDAVER", s.TEMPUSCITAFREDDAVER);
        v("PIEGHE", s.PIEGHE);
        v("SEZGER", s.SEZGER);
        v("MASTERSTICK", s.MASTERSTICK);
        v("MATTELAIO", s.MATTELAIO);
        v("SELTUBO", s.SELTUBO);
        v("SELALETTA", s.SELALETTA);
        v("FUORITUTTO", s.FUORITUTTO);
    }

    // Reads the current row of `query`; false, with `error` naming the column, when a column
    // the row must hold is missing.
    bool Read(const DbQuery& query, QString& error);
    static QStringList Columns();
    QVariantList Values() const;

    bool operator==(const CoilSectionRow&) const = default;
};
