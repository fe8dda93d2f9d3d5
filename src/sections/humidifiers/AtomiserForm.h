#pragma once
// What the two atomiser dialogs (compressed air / mains water, high-pressure water) edit on a
// copy of the steam section's values: the inlet state, the humidity rise and the water flow,
// each computed from the other for the part's air mass, the safety reduction, and the outlet
// state the adiabatic calculation gives for the fixed rise. The kinds add their checks and what
// else they edit; their Commit writes the copy into the section only when it is accepted (the
// dialog's OK), so Cancel changes nothing. Headless; UI thread.
#include <QString>

class CUmidifVapore;

class AtomiserForm
{
public:
    double tempin = 0.0;
    double umrel = 0.0;
    double deltax = 5.0;     // g/kg
    double portata = 0.0;    // kg/h of water
    double fattsic = 0.0;    // %
    double outletTemp = 0.0;
    double outletRelHum = 0.0;

    // kg/h of water from the rise, RoundTo(m × deltax / 1000, 0).
    void FlowFromRise();
    // g/kg from the water flow, RoundTo(f × portata × 1000 / m, 2), f = 1 + fattsic/100 where the
    // kind counts the safety reduction in the rise, else 1.
    void RiseFromFlow();

protected:
    AtomiserForm(const CUmidifVapore& section, bool safetyInRise);
    // The adiabatic outlet of the copy's states; false when none exists.
    bool CalcOutlet();
    // The copy's states into `section`.
    void CommitStates(CUmidifVapore& section) const;

    const CUmidifVapore& m_section;
    double m_dAirMass = 0.0;   // kg/h

private:
    bool m_bSafetyInRise;
};
