#pragma once
// The particle grade of a filter stage from its class designation, in the groups the Ecodesign
// regulation for ventilation units (EU 1253/2014) names for its reference filters: fine (EN 779
// F7 to F9 and the EN 1822 grades E10 to U17; ISO 16890 ePM1 of 50 % and more), medium (EN 779
// M5, M6 and the older F5, F6; ePM2,5 or ePM10 of 50 % and more), coarse (G1 to G4, ISO
// Coarse) and none (no class named). An EN 779 or EN 1822 designation wins over the ISO 16890
// one beside it. Any thread: each keeps the grades of the texts it has read.
#include <QString>

class FilterGrade
{
public:
    enum Grade { kNone = 0, kCoarse = 1, kMedium = 2, kFine = 3 };

    static Grade Of(const QString& classText);
};
