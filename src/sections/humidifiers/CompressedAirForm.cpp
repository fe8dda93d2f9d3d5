#include "sections/humidifiers/CompressedAirForm.h"

#include "data/CLanguage.h"
#include "makers/humidifiers/AtomiserHeads.h"
#include "platform/NumberUtil.h"
#include "sections/humidifiers/CUmidifVapore.h"

CompressedAirForm::CompressedAirForm(const CUmidifVapore& section)
    : tempin(section.tempin), umrel(section.umrel), deltax(section.deltax), portata(section.portata),
      fattsic(section.fattsic), outletTemp(section.outletTemp), outletRelHum(section.outletRelHum),
      m_dAirMass(section.AirMass()), m_section(section)
{
}

void CompressedAirForm::FlowFromRise()
{
    portata = RoundTo(0, m_dAirMass * deltax / 1000.0);
}

void CompressedAirForm::RiseFromFlow()
{
    if (m_dAirMass > 0.0)
        deltax = RoundTo(2, portata * 1000.0 / m_dAirMass);
}

bool CompressedAirForm::Calculate(QString& message)
{
    if ((1.0 + fattsic / 100.0) * portata > AtomiserHeads::kMaxWater || m_dAirMass <= 0.0) {
        message = g_Language.GetText(kTextRefused);
        return false;
    }
    // The adiabatic calculation runs on a scratch copy of the section's figures.
    CUmidificatore::AdiabaticFigures figures = m_section.Figures();
    figures.tempin = tempin;
    figures.umrel = umrel;
    figures.deltax = deltax;
    figures.fattsic = fattsic;
    const AdiabaticOutlet outlet = m_section.OutletFor(figures, true);
    if (!outlet.ok || !outlet.temp || !outlet.rh) {
        message = g_Language.GetText(kTextRefused);
        return false;
    }
    outletTemp = *outlet.temp;
    outletRelHum = *outlet.rh;
    return true;
}

bool CompressedAirForm::Commit(CUmidifVapore& section, QString& message)
{
    if (!Calculate(message))
        return false;
    section.tempin = tempin;
    section.umrel = umrel;
    section.deltax = deltax;
    section.portata = portata;
    section.fattsic = fattsic;
    section.outletTemp = outletTemp;
    section.outletRelHum = outletRelHum;
    return true;
}
