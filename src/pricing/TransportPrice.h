#pragma once
// The delivery price of a unit to the offer's region: the unit's shipping volume in full loads
// of 67 m³ and a part load priced by the region's rates of PREZZI_TRANSPORTO (per m³ with a load
// factor for small and large part loads, flat prices for the middle band and the full load), the
// sum rounded up to the next ten. Not part of the unit price. Stateless; UI thread for Lookup.
#include "platform/Currency.h"

#include <QString>
#include <optional>

class CDBCmdBase;

class TransportPrice
{
public:
    static constexpr double kFullLoad = 67.0;   // m³ of a full load

    // The rates of one region row.
    struct Rates
    {
        Currency perCubicMetre;        // loads up to 25 m³
        Currency perCubicMetreLarge;   // loads of 35 to 50 m³
        Currency middleLoad;           // loads of 25 to 35 m³; cap of the small loads
        Currency fullLoad;             // a full load; cap of the 35 to 50 m³ loads

        bool IsEmpty() const;
    };

    // Shipping volume, m³: height × length × (width + 2 (profile + clearance)), all in mm.
    static double ShippingVolume(double height, double length, double width, int serie);
    // Load factor of a part load of `volume` m³: 8 below 3 m³ down to 1 from 50 m³.
    static double LoadFactor(double volume);
    // The price of `volume` m³ at `rates`; 0 for a region without rates (ex works).
    static Currency Calc(double volume, const Rates& rates);
    // The rates of the region named `region` (the offer's text); empty without such a row or
    // for a blank region. False and `error` when the table cannot be read.
    static bool Lookup(CDBCmdBase& prices, const QString& region, std::optional<Rates>& rates, QString& error);

private:
    static Currency PartLoad(double volume, const Rates& rates);
};
