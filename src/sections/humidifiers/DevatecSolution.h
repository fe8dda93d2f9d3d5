#pragma once
// The single-brand steam maker's answers as the steam section reads them: ":"-separated fields
// taken in order, a missing field reading as 0. The humidifier solution gives the units and the
// steam of one unit (its first field, the steam asked, and its third, the model family, are not
// used: the model code comes from PRODUTTORI); the manifold solution the lances, their diameter
// and length and the manifold's capacity. A plain value.
#include <QString>

struct DevatecSolution
{
    int units = 0;           // identical producer units
    double output = 0.0;     // kg/h of steam of one unit
    int lances = 0;
    double diameter = 0.0;   // mm, of the lances
    double length = 0.0;     // mm, of one lance
    double capacity = 0.0;   // kg/h of the whole manifold

    void ReadHumidifier(const QString& answer);
    void ReadManifold(const QString& answer);
    // Whether the answers name a producer (at least one unit making steam) and lances to carry it.
    bool IsComplete() const;
};
