#pragma once
// The data-sheet values of a plate heat-recovery section by their "/v" code: the plates, the two
// streams (flow, inlet state, outlet, drop, power, efficiencies) at the design state and at the
// summer states, the drip tray, the by-pass and its frost figures, the pack (model, pieces) and
// its Ecodesign reference drops. Empty for a code the plate does not answer (the common recovery
// codes then decide). Reads the section; UI thread only.
#include <QString>
#include <optional>

class CRecupStaticoSect;

class PlateDescriptionCodes
{
public:
    explicit PlateDescriptionCodes(const CRecupStaticoSect& plate) : m_plate(plate) {}

    std::optional<QString> Value(int code) const;

private:
    std::optional<QString> DesignValue(int code) const;
    std::optional<QString> SummerValue(int code) const;
    std::optional<QString> PackValue(int code) const;
    // The frost figures (codes 119 to 128): only when the engine found a frost onset.
    std::optional<QString> FrostValue(int code) const;
    QString Text(int textId) const;
    QString TextWith(int textId, const QString& value) const;

    const CRecupStaticoSect& m_plate;
};
