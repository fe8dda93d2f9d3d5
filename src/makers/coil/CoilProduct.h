#pragma once
// What a rated coil is as a product: sizes, cost, weight, content, connection and designation.
#include <QString>

struct CoilProduct
{
    double overallWidth = 0.0;       // mm
    double overallHeight = 0.0;      // mm
    double coilDepth = 0.0;          // mm
    double packDepth = 0.0;          // mm, first to last row
    double headerDimension = 0.0;    // mm
    double connectionDistance = 0.0; // mm, between the two liquid connections
    double cost = 0.0;               // euro
    double weight = 0.0;             // kg, empty
    double internalVolume = 0.0;     // m³
    QString connection;              // liquid (or condensate, or suction) connection
    QString designation;
};
