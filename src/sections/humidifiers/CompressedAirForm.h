#pragma once
// The values the compressed-air / mains-water dialog edits, on a copy of the section's: the
// inlet state, the humidity rise and the water flow (each computed from the other for the
// part's air mass), the safety reduction, and the outlet state the adiabatic calculation gives.
// Commit writes them into the section only when they are accepted (OK); the dialog's Cancel
// drops the copy. Headless; UI thread.
#include <QString>

class CUmidifVapore;

class CompressedAirForm
{
public:
    explicit CompressedAirForm(const CUmidifVapore& section);

    double tempin = 0.0;
    double umrel = 0.0;
    double deltax = 5.0;
    double portata = 0.0;    // kg/h of water
    double fattsic = 0.0;
    double outletTemp = 0.0;
    double outletRelHum = 0.0;

    static constexpr int kTextRefused = 30220;

    // kg/h of water from the rise, RoundTo(m × deltax / 1000, 0).
    void FlowFromRise();
    // g/kg from the water flow, RoundTo(portata × 1000 / m, 2).
    void RiseFromFlow();
    // The outlet state of the copy; false with `message` when the flow is above 500 kg/h (with the
    // safety reduction) or no adiabatic outlet exists.
    bool Calculate(QString& message);
    // Calculate, then the copy into `section`; false and nothing written when refused.
    bool Commit(CUmidifVapore& section, QString& message);

private:
    double m_dAirMass = 0.0;   // kg/h
    const CUmidifVapore& m_section;
};
