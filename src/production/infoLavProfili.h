#pragma once
// One machining of a frame profile of a module wall (a wall's LavProfili). A plain value.
struct infoLavProfili
{
    short Spigolo = 0;      // frame edge number
    short Tipo = 0;         // machining kind; 3 marks an omega machining
    short RigaFaccia = 0;   // face row of the profile
    double PosLungo = 0.0;  // position along the profile, mm
    double PosTrasv = 0.0;  // position across, mm
    double Valore1 = 0.0;
    double Diametro = 0.0;  // mm
    double Valore2 = 0.0;
    double Valore3 = 0.0;

    bool operator==(const infoLavProfili&) const = default;
};
