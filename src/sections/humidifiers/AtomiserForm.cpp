#include "sections/humidifiers/AtomiserForm.h"

#include "platform/NumberUtil.h"
#include "sections/humidifiers/CUmidifVapore.h"

AtomiserForm::AtomiserForm(const CUmidifVapore& section, bool safetyInRise)
    : tempin(section.GetInletTemp()), umrel(section.GetInletRh()), deltax(section.GetRise()), portata(section.GetWaterFlow()),
      fattsic(section.GetSafetyReduction()), outletTemp(section.GetOutletTemp()), outletRelHum(section.GetOutletRh()),
      m_section(section), m_dAirMass(section.AirMass()), m_bSafetyInRise(safetyInRise)
{
}

void AtomiserForm::FlowFromRise()
{
    portata = RoundTo(0, m_dAirMass * deltax / 1000.0);
}

void AtomiserForm::RiseFromFlow()
{
    if (m_dAirMass <= 0.0)
        return;
    const double factor = m_bSafetyInRise ? 1.0 + fattsic / 100.0 : 1.0;
    deltax = RoundTo(2, factor * portata * 1000.0 / m_dAirMass);
}

bool AtomiserForm::CalcOutlet()
{
    if (m_dAirMass <= 0.0)
        return false;
    // The adiabatic calculation runs on a scratch copy of the section's figures.
    CUmidificatore::AdiabaticFigures figures = m_section.Figures();
    figures.tempin = tempin;
    figures.umrel = umrel;
    figures.deltax = deltax;
    figures.fattsic = fattsic;
    const AdiabaticOutlet outlet = m_section.OutletFor(figures, true);
    if (!outlet.ok || !outlet.temp || !outlet.rh)
        return false;
    outletTemp = *outlet.temp;
    outletRelHum = *outlet.rh;
    return true;
}

void AtomiserForm::CommitStates(CUmidifVapore& section) const
{
    section.TakeAtomiserStates({tempin, umrel, deltax, portata, fattsic, outletTemp, outletRelHum});
}
