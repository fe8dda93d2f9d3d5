#pragma once
// The data-sheet values of a plate heat-recovery section by their "/v" code: the plates, the two
// streams (flow, inlet state, outlet, drop, power, efficiencies) at the design state and at the
// summer states, the drip tray, the by-pass and its frost figures, the pack (model, pieces) and
// its Ecodesign reference drops, and the water the pack condenses on the side that condenses
// (humid outdoor air in summer, the exhaust in winter), where its drip tray and drain belong. Empty for a code the plate does not answer (the common recovery
// codes then decide). Reads the section; UI thread only.
#include <QString>
#include <optional>

class CRecupStaticoSect;

class PlateDescriptionCodes
{
public:
    // The condensate codes: the side ("lato aria esterna" / "lato espulsione") and kg/h, at the
    // design state and at the summer check states.
    static constexpr int kDesignCondensateSide = 620;
    static constexpr int kDesignCondensate = 621;
    static constexpr int kSummerCondensateSide = 622;
    static constexpr int kSummerCondensate = 623;

    explicit PlateDescriptionCodes(const CRecupStaticoSect& plate) : m_plate(plate) {}

    std::optional<QString> Value(int code) const;

private:
    std::optional<QString> DesignValue(int code) const;
    std::optional<QString> SummerValue(int code) const;
    std::optional<QString> PackValue(int code) const;
    // The frost figures (codes 119 to 128): only when the engine found a frost onset.
    std::optional<QString> FrostValue(int code) const;
    // The side whose condensate (kg/h) is printed: the larger one; blank when neither condenses.
    QString CondensateSide(double outdoor, double exhaust) const;
    static QString CondensateAmount(double outdoor, double exhaust);
    QString Text(int textId) const;
    QString TextWith(int textId, const QString& value) const;

    const CRecupStaticoSect& m_plate;
};
