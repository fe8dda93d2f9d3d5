#pragma once
// A material of the coil catalogue (tube, fin or frame), keyed by the code of the rating request.
#include <string>
#include <vector>

struct CoilMaterial
{
    int code = 0;
    std::string name;
    std::vector<int> listMaterials;    // tubes: the tube-list materials that map to this code
    double conductivity = 0.0;         // W/(m·K)
    double density = 0.0;              // kg/m³
    double price = 0.0;                // euro/kg
    double sheetThickness = 0.0;       // frames: mm
};
