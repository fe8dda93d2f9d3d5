#pragma once
// The database rows every costing of a unit reads again (the casing times of the unit's size,
// the casing's component rows, the price multipliers), kept on the calling thread for the
// database state they were read in: a costing under the same state finds them, one under
// another state finds nothing and reads afresh. Per thread, since each regression worker
// prices with sessions of its own.
#include "pricing/PriceDatabaseState.h"
#include "pricing/PriceMultipliers.h"
#include "pricing/SectionAssemblyTime.h"
#include "platform/Currency.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <utility>

struct KeptPriceRows
{
    // A [COMPONENTI STRUTTURA] row: its price and its column 7 (kg per m², or a sheet's thickness).
    struct ComponentRow
    {
        bool found = false;
        Currency price;
        double weight = 0.0;
    };
    // The price multiplier row, or why it cannot be used.
    struct Multipliers
    {
        std::optional<PriceMultipliers> row;
        QString error;
    };

    PriceDatabaseState state;
    std::map<std::pair<double, double>, SectionAssemblyTime::Values> casingTimes;   // by base, height mm
    QHash<QString, ComponentRow> componentRows;                                      // by code
    std::optional<Multipliers> multipliers;

    // This thread's kept rows for `state`, emptied first when they were read under another.
    static KeptPriceRows& For(const PriceDatabaseState& state);
};
