#pragma once
// What a run-around recovery coil's last pair rating gave, as the JSON object kept in
// SEZIONE_RISULTATI beside its row (which holds the inputs only): the coil's own rating results
// and product data, the pair's efficiencies, the summer case of both sides, and the other coil's
// outlet figures. A reopened coil takes them back without rating the pair again. Reading takes
// the fields it finds and leaves the others as they were. Pure functions.
#include "makers/coil/RecoveryCoilResults.h"
#include "sections/coils/CoilProductData.h"
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/RecoveryPartnerCoil.h"

#include <QJsonObject>
#include <optional>

struct RecoveryCoilKeptResult
{
    CoilSectionRow row;                 // the rating's results in it (the inputs are the row's)
    CoilProductData product;
    RecoveryPartnerCoil partner;        // the outlet figures of the other coil
    double efficiency = 0.0;            // fraction, own side
    double efficiencyAlt = 0.0;         // fraction, dry balanced air
    double summerOutletTemp = 0.0;      // °C
    double summerOutletRh = 0.0;        // %
    double summerOtherOutletTemp = 0.0;
    double summerOtherOutletRh = 0.0;
    std::optional<RecoveryCoilResults> summer;
};

namespace RecoveryCoilResultJson {

QJsonObject Write(const RecoveryCoilKeptResult& kept);
// `kept` is filled from what `object` holds; false when it holds no rating.
bool Read(const QJsonObject& object, RecoveryCoilKeptResult& kept);

} // namespace RecoveryCoilResultJson
