#include "sections/misc/DamperMaterial.h"

#include "data/CLanguage.h"
#include "platform/TextUtil.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kGalvanisedGroup = 11800;
constexpr int kAluminiumGroup = 11810;
constexpr int kHeatedText = 168326;
constexpr int kFirstOptionText = 83275;   // + the unit's damper material option
constexpr int kLastOption = 2;

} // namespace

DamperMaterial DamperMaterial::Of(int materialCode, int damperType)
{
    static const std::array<DamperMaterial, 5> materials{{{"ZINCATA", "SE00Z", 11630, kGalvanisedGroup},
                                                          {"ALLUMINIO", "SE00A", 11640, kAluminiumGroup},
                                                          {"ALLUMINIO PROF ALARE CON GUARNIZIONE", "SE00G", 11641, kAluminiumGroup},
                                                          {"ZINCATA CON RUOTE", "SE0ZR", 11642, kGalvanisedGroup},
                                                          {"ALLUMINIO CON RUOTE", "SE0AR", 11643, kAluminiumGroup}}};
    const bool known = materialCode >= 1 && materialCode <= static_cast<int>(materials.size());
    const int group = known ? materials[static_cast<std::size_t>(materialCode - 1)].groupTextId : 0;
    if (damperType == kHeatedDamperType)
        return {"RISCALDATA ZN/AL", "SE0RI", kHeatedText, group};
    return known ? materials[static_cast<std::size_t>(materialCode - 1)] : DamperMaterial{};
}

QString DamperMaterial::WithOption(QString materialText, int option)
{
    if (option >= 0 && option <= kLastOption)
        ReplaceFirst(materialText, QStringLiteral("(V1)"), g_PrintLanguage.GetText(kFirstOptionText + option));
    return materialText;
}
