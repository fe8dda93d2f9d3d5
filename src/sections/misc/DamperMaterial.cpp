#include "sections/misc/DamperMaterial.h"

#include <array>
#include <cstddef>

DamperMaterial DamperMaterial::Of(int materialCode, int damperType)
{
    if (damperType == kHeatedDamperType)
        return {"RISCALDATA ZN/AL", "SE0RI"};
    static const std::array<DamperMaterial, 5> materials{{{"ZINCATA", "SE00Z"},
                                                          {"ALLUMINIO", "SE00A"},
                                                          {"ALLUMINIO PROF ALARE CON GUARNIZIONE", "SE00G"},
                                                          {"ZINCATA CON RUOTE", "SE0ZR"},
                                                          {"ALLUMINIO CON RUOTE", "SE0AR"}}};
    if (materialCode < 1 || materialCode > static_cast<int>(materials.size()))
        return {};
    return materials[static_cast<std::size_t>(materialCode - 1)];
}
