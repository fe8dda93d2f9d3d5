#pragma once
// The electrical and mounting parts of a fan section picked from the catalogue by the motor: the
// inverter (INVERTER, the smallest whose power in the column of the chosen supply is at least the
// motor's), the isolator switch (SEZIONATORE, the smallest at least the motor's power) and the
// fan's base frame (BASAMENTO VENTILATORE, by impeller diameter and the width of the unit part, as
// wide as the part). Each is empty when the catalogue has none large enough; the caller tells the user. Stateless.
#include <QString>
#include <optional>

struct FanPart
{
    int id = 0;
    QString priceCode;
    double weight = 0.0;   // kg
    double rating = 0.0;   // kW the part is rated for (0 for a base frame)
    double length = 0.0;   // mm along the unit of a base frame (LENA); 0 for the others
};

namespace FanSwitchgear {

constexpr int kPowerColumns = 4;   // inverter power columns by supply (POTENZA, POTENZA1 ... POTENZA3)

std::optional<FanPart> Inverter(double motorPower, int supplyColumn);
std::optional<FanPart> Isolator(double motorPower);
// `id` of a base frame is its type (TIPOBAS).
std::optional<FanPart> BaseFrame(int diameter, double partWidth);

} // namespace FanSwitchgear
