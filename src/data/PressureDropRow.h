#pragma once
// One pressure-drop curve of [PERDITE DI CARICO]: Pa at the face velocities of kVelocities.
#include <QString>
#include <array>

class DbQuery;

struct PressureDropRow
{
    static constexpr std::array<double, 6> kVelocities{1.5, 1.9, 2.3, 2.7, 3.1, 3.5};   // m/s

    int id = 0;                          // the curve id (the key column IDSEZIONE)
    std::array<double, 6> dp{};          // Pa

    static QString SourceSql();
    static PressureDropRow Read(const DbQuery& q);
};
