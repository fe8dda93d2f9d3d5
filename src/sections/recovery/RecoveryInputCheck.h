#pragma once
// The checks the inputs of a heat-recovery section pass before the engine is asked: air flows
// above 0, different temperatures, a pressure drop in (0, 450] Pa, humidities within 0…100 % and
// temperatures within the unit's design limits (limits included; -40…70 °C for a unit that gives
// none). The answer is the text id of the first failed check, or 0; nothing is changed. Pure
// function.
#include "sections/recovery/RecoveryInputs.h"

class RecoveryInputCheck
{
public:
    static constexpr double kLowestTemp = -40.0;    // °C, without the unit's own limits
    static constexpr double kHighestTemp = 70.0;
    static constexpr double kHighestDrop = 450.0;   // Pa

    static int Check(const RecoveryInputs& inputs, double lowestTemp = kLowestTemp, double highestTemp = kHighestTemp);
};
