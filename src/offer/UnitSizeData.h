#pragma once
// What a unit holds in memory about its chosen size besides its stored row: the catalogue's
// packing time and three machine codes of the size, the EN 1886 casing classes of its panel and
// insulation, the flows and altitude before the last sizing, the allowed design temperatures
// and the treatment switch. A plain value; every reset of the unit starts it afresh.
#include <QString>
#include <array>

struct UnitSizeData
{
    double packingTime = 0.0;                       // TEMPOIMBALLO of the size, h
    std::array<int, 3> machineCodes{0, 0, 0};       // MACCHINE codes 1 to 3 of the size
    // RESISTENZA, TENUTA, TRASMITTANZA, TAGLIOTERMICO, TRAF400PIU, TRAF400MENO
    std::array<QString, 6> casingClass{QStringLiteral("//"), QStringLiteral("//"), QStringLiteral("//"),
                                       QStringLiteral("//"), QStringLiteral("//"), QStringLiteral("//")};
    int prevPortata = 0;                            // m³/h before the last change of the supply flow
    int prevPortatarip = 0;                         // m³/h
    double prevAltitude = 0.0;                      // m
    double tempLimitMin = -40.0;                    // °C, allowed design temperatures
    double tempLimitMax = 70.0;
    int treatmentActive = 1;                        // the air treatment is defined (the coils take part)
    int outerDimensionOption = 0;                   // run-around coils fit the casing's free frame

    bool operator==(const UnitSizeData&) const = default;
};
