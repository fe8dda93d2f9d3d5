#pragma once
// Condensing coil section (kind 2): a heating coil in whose tubes steam (the default) or a
// refrigerant condenses, rated by the coil driver with the condensing policy. Its saturation
// temperature (Tlin) or pressure is an input and is replaced by what the rating returns.
// Owned by its unit; UI thread only.
#include "sections/coils/CTwoPhaseCoilSect.h"

class CBatteriaCondSect : public CTwoPhaseCoilSect
{
public:
    explicit CBatteriaCondSect(ISectionUnit* unit);

    QString GetDescriptionValues(int code, const QString& templ) const override;
    // "Condensing coil <rows> rows" (or the section prepared for one).
    void GetShortDescription(QStringList& lines) const override;

protected:
    // The head of a condensing coil's designation ends at its first blank.
    CoilDesignationCut::Head DesignationHead() const override { return CoilDesignationCut::Head::FirstBlank; }
};
