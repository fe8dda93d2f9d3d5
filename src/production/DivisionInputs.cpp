#include "production/DivisionInputs.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"

DivisionInputs DivisionInputs::Of(const COffer& unit)
{
    DivisionInputs in;
    const COfferteRigheRowAccessor& row = unit.Row();
    in.serie = row.Serie;
    in.thicknessCode = row.SpessorePannelli;
    in.machine = row.IDMacchina;
    in.posRipresa = unit.GetPosRipresa();
    in.stacked = unit.GetGeometry().IsStacked();
    in.techCompartment = row.vanotecnico;
    in.production = unit.IsProductionMode();
    in.base = row.BASE;
    in.height = row.ALTEZZA;
    in.baseReturn = row.BASERIP;
    in.heightReturn = row.ALTEZZARIP;
    in.sections.reserve(static_cast<size_t>(unit.GetSectionCount()));
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        in.sections.push_back({&s, s.GetKind(), s.IsOnTop(), s.GetLength(), s.GetDimensionByUnitKind()});
    }
    return in;
}
