#pragma once
// Direct-expansion coil section (kind 1): a cooling coil in whose tubes a refrigerant
// evaporates (Tlin, the evaporating temperature) against a condensing temperature, rated by the
// coil driver with the direct-expansion policy. Owned by its unit; UI thread only.
#include "sections/coils/CTwoPhaseCoilSect.h"

class CBatteriaEvapSect : public CTwoPhaseCoilSect
{
public:
    explicit CBatteriaEvapSect(ISectionUnit* unit);

    static constexpr double kDefaultCondensingTemp = 50.0;   // °C
    static constexpr double kDefaultSuperheat = 5.0;         // K
    static constexpr double kDefaultSubcooling = 5.0;        // K

    QString GetDescriptionValues(int code, const QString& templ) const override;
    // "Direct-expansion coil <rows> rows", and the drop eliminator's line when it has one.
    void GetShortDescription(QStringList& lines) const override;
};
