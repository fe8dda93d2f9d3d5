#pragma once
// The design air states of the wizard's treatment page: outdoor and recirculated air in
// summer and winter (°C, %, m³/h), checked against the unit's allowed air temperatures (°C).
struct TreatmentInput
{
    double tempEstEsterna = 32.0, umEstEsterna = 50.0, portEstEsterna = 0.0;
    double tempEstRicir = 26.0, umEstRicir = 50.0, portEstRicir = 0.0;
    double tempInvEsterna = -5.0, umInvEsterna = 80.0, portInvEsterna = 0.0;
    double tempInvRicir = 20.0, umInvRicir = 50.0, portInvRicir = 0.0;
    double tempLimitMin = -40.0;
    double tempLimitMax = 70.0;
};
