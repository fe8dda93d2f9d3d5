#pragma once
// What the unit keeps of its last air treatment, as one value stored with the unit row
// (OFFERTE_RIGHE.TRATTAMENTO, a JSON object): the targets the treatment gave the coils and the
// humidifier, the chart points of its lines and the supply air leaving the unit in each season.
// A reopened unit takes it back as it was, without a new treatment. A plain value.
#include "offer/DesignAirState.h"
#include "offer/TreatmentTargets.h"
#include "offer/pnt.h"

#include <QString>
#include <optional>

struct TreatmentRecord
{
    TreatmentTargets targets;
    PointList points;
    DesignAirState winterOutlet;   // air flow not kept
    DesignAirState summerOutlet;

    // Nothing to keep: the defaults of a unit that has had no treatment.
    bool IsEmpty() const;
    // The column's text; none for an empty record (the column stays null).
    std::optional<QString> Write() const;
    // The record a column's text holds; none when the text is not such a record.
    static std::optional<TreatmentRecord> Read(const QString& text);
};
