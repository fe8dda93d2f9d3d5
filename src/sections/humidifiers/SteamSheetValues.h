#pragma once
// The data-sheet values of a steam humidifier section (kind 17), by the code after a "/v"
// marker: the description of its type (prepared, mains steam, producer, compressed air,
// high-pressure water) with its separator, folds and tray, the tray and lamp lines, the
// compressed-air nozzles and cabinets, the high-pressure system's model, figures and options,
// the producer's maker, model and steam flow, and the separator's frame, fins and folds. Empty
// for a code the kind does not answer (the humidifier base answers it). Reads the section only;
// UI thread (the print language).
#include <QString>
#include <optional>

class CUmidifVapore;

class SteamSheetValues
{
public:
    static std::optional<QString> Value(const CUmidifVapore& section, int code);

private:
    static QString Description(const CUmidifVapore& section);
    static QString AtomiserValue(const CUmidifVapore& section, int code);
};
