#pragma once
// The chosen fan's figures that its row of SEZIONE_VENTILATORI has no column for, as the JSON
// object kept in SEZIONE_RISULTATI: the maker's supply and motor data, the inlet nozzle's K factor
// and pressure, the plug-fan catalogue's block variant and catalogue value, the outlet mouth, the ErP tier the fan was judged at, the allowance on its input power the unit's
// size class gave, the rows and columns of its wall, and the key of the catalogue motor of a belt
// drive; and whether the fan is turned round. Reading takes the fields it finds and leaves the others as they were. Pure functions.
#include "sections/fans/FanCandidate.h"

#include <QJsonObject>

struct FanKeptRecord
{
    FanCandidate fan;     // the fields above; the row holds the others
    int motorId = 0;      // IDMOTORE of the belt drive's motor; 0 none
    bool reversed = false;   // the fan is turned round (kept with or without a fan)
};

namespace FanRecordJson {

// The fan's fields only `withFan` (a section with a chosen fan); the turned-round flag always.
QJsonObject Write(const FanKeptRecord& kept, bool withFan = true);
// `kept` is filled from what `object` holds. False when a value is of the wrong type (a damaged
// record): `kept` is then left as it was.
bool Read(const QJsonObject& object, FanKeptRecord& kept);
// The object holds a chosen fan's fields (not only the turned-round flag).
bool HoldsFan(const QJsonObject& object);

} // namespace FanRecordJson
