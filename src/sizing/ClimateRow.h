#pragma once
// One place of the outdoor design climate table (ASHRAE2017): summer design dry bulb, wet bulb
// and dew point, winter design dry bulb (°C), and the place's altitude (m).
#include <QString>

struct ClimateRow
{
    int id = 0;
    QString place;
    QString country;
    double altitude = 0.0;   // m
    double tDryS = 0.0;      // summer dry bulb
    double tWeS = 0.0;       // summer wet bulb
    double tDwpS = 0.0;      // summer dew point
    double tDryW = 0.0;      // winter dry bulb
};
