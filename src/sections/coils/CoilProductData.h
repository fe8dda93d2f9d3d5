#pragma once
// The results of a coil rating that SEZIONE_BATTERIE has no column for: the second connection
// text, cost and weight, dry pressure drop, internal volume, finned and overall sizes, tube-pack
// depth, header and connection dimensions, the tube and fin thicknesses the rating used and the
// rows' margin over the target.
// A loaded coil gets them back as they were kept with it (CoilResultJson); a row saved before
// they were kept, by rating its stored construction again. A plain value.
#include <QString>

struct CoilProductData
{
    QString COLLOUT;                  // second connection text
    double CostoBatteria = 0.0;       // coil cost (price-list currency)
    double PesoBatteria = 0.0;        // kg
    double DpAirSecco = 0.0;          // Pa, dry coil
    double VolumeInterno = 0.0;       // m³
    double AltezzaAlettata = 0.0;     // mm, finned height
    double LunghezzaAlettata = 0.0;   // mm, finned length
    double LarghezzaTotale = 0.0;     // mm, overall width
    double AltezzaTotale = 0.0;       // mm, overall height
    double ProfonditaPacco = 0.0;     // mm, depth of the tube pack
    double QuotaCollettori = 0.0;     // mm, header length beyond the coil
    double QuotaAttacchi = 0.0;       // mm, distance between the two liquid connections
    double SpessoreTubo = 0.0;        // mm, tube wall used
    double SpessoreAletta = 0.0;      // mm, fin thickness used
    double PercentualeRanghi = 0.0;   // % of the duty the rows give above the target (shown beside them)

    bool operator==(const CoilProductData&) const = default;
};
