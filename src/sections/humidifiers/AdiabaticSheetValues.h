#pragma once
// The data-sheet values of the two adiabatic humidifiers, by the code after a "/v" marker.
// Evaporative pack (kind 18): its description with pump, depth, efficiency band and material,
// the separator, the drip tray, the pump line, the lamps and the separator's frame, fins and
// folds. Spray nozzles (kind 19): its description with spray type, pump and separator, the pump
// power, the section and basin lamps, the spray and supply words and the separator's frame and
// fins. Empty for a code the kind does not answer (the section's base answers it). Reads the
// section only; UI thread (the print language).
#include <QString>
#include <optional>

class CUmidifPacco;
class CUmidifUgelli;

class AdiabaticSheetValues
{
public:
    static std::optional<QString> Pack(const CUmidifPacco& section, int code);
    static std::optional<QString> Nozzles(const CUmidifUgelli& section, int code);
};
