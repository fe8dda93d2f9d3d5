#pragma once
// One heater of the electric-heater catalogue (TIPI_BATTERIE_ELETTRICHE): its key, power and
// number of stages. A plain value.
struct ElectricHeaterType
{
    int idBatteria = 0;
    double kw = 0.0;
    int stages = 0;

    bool operator==(const ElectricHeaterType&) const = default;
};
