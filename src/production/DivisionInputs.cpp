#include "production/DivisionInputs.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"

namespace {
DivisionInputs::Section SectionOf(const CBaseSect& s)
{
    return {&s, s.GetKind(), s.IsOnTop(), s.GetLength(), s.GetDimensionByUnitKind()};
}
} // namespace

DivisionInputs::Unit DivisionInputs::Unit::Of(const COffer& unit)
{
    Unit in;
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
    return in;
}

DivisionInputs DivisionInputs::Of(const COffer& unit)
{
    DivisionInputs in{Unit::Of(unit), {}};
    in.sections.reserve(static_cast<size_t>(unit.GetSectionCount()));
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        in.sections.push_back(SectionOf(*unit.GetSectionAt(i)));
    return in;
}

bool DivisionInputs::Holds(const COffer& unit) const
{
    // The unit's own values first; the sections one by one, up to the first that differs.
    if (static_cast<int>(sections.size()) != unit.GetSectionCount() || !(Unit::Of(unit) == this->unit))
        return false;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (!(SectionOf(*unit.GetSectionAt(i)) == sections[static_cast<size_t>(i)]))
            return false;
    return true;
}
