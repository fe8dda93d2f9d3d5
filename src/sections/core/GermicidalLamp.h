#pragma once
// The germicidal (UV-C) lamps of a unit size that a section can be fitted with: how many, their
// code, the two sizes printed with them and the weight of one lamp. Read from SEZIONI_GERMICIDE
// by Find; coil, filter and humidifier sections share it. A plain value.
#include <QString>
#include <optional>

class CDBCmdBase;
class CDatabases;

struct GermicidalLamp
{
    int count = -1;
    QString code;
    double size1 = -1.0;      // mm, lamp length
    double size2 = -1.0;      // W, lamp power
    double weight = -1.0;     // kg per lamp

    static constexpr int kCoilLamps = 2;     // TIPO of the lamps fitted in coil sections
    static constexpr int kHumidifierLamps = 3; // TIPO of the spray and steam humidifiers' lamps
    static constexpr int kLastLampSize = 12; // the largest machine id that offers lamps

    // The lamps of type `type` for machine `machineId` in the catalogue of `databases`, those of
    // the water basin with `basin` (BACINO 1); empty, with `error` saying why, when the size offers
    // none or the query fails. Every section of a size asks the same: the lamps found are kept on
    // this thread while the catalogue stays as it was read (KeptSessionReads).
    // `text` with the lamps' count "(V1)", code "(V2)", length "(V3)" and power "(V4)" (whole).
    QString Describe(QString text) const;
    // The lamp price class the catalogue formulas read (PRZGERMIC): 25 for the EL25 lamp, else 48.
    static double PriceClass(const QString& code);

    static std::optional<GermicidalLamp> Find(CDatabases& databases, int machineId, int type, QString& error,
                                              bool basin = false);

private:
    static std::optional<GermicidalLamp> Read(CDBCmdBase& catalogue, int machineId, int type, int basin, QString& error);
};
