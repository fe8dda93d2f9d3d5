#pragma once
// The chosen fan's figures that its row of SEZIONE_VENTILATORI has no column for, as the JSON
// object kept in SEZIONE_RISULTATI: the maker's supply and motor data, the inlet nozzle's K factor
// and pressure, the ErP tier the fan was judged at, and the key of the catalogue motor of a belt
// drive. Reading takes the fields it finds and leaves the others as they were. Pure functions.
#include "sections/fans/FanCandidate.h"

#include <QJsonObject>

struct FanKeptRecord
{
    FanCandidate fan;     // the fields above; the row holds the others
    int motorId = 0;      // IDMOTORE of the belt drive's motor; 0 none
};

namespace FanRecordJson {

QJsonObject Write(const FanKeptRecord& kept);
// `kept` is filled from what `object` holds. False when a value is of the wrong type (a damaged
// record): `kept` is then left as it was.
bool Read(const QJsonObject& object, FanKeptRecord& kept);

} // namespace FanRecordJson
