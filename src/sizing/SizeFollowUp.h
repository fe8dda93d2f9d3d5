#pragma once
// What the sections of a unit do once the unit took another size (the next-size command, the
// regression run's size modes): each coil takes the face and the air flow of the part it now
// stands in and is rated again (an electric heater computed again), each fan is chosen again
// for its duty point. A section that cannot follow stays invalid with its reason, which the
// returned list names. The caller recalculates and prices the unit afterwards. Works on a borrowed
// unit and the makers' engines, on the thread that holds the unit.
#include <QStringList>

class CMakerEngines;
class COffer;
class ICoilRatingEngine;

class SizeFollowUp
{
public:
    struct Options
    {
        // The coils take the default targets before they are rated: 25 °C out of a heater,
        // 17 °C out of a cooling coil (the regression run's flow-from-coil mode).
        bool defaultTargets = false;
        // The regression run changed the size: each fan starts from 350 Pa of external static
        // pressure and the fan type of the size (CVentMandata::PrepareForSizeTest).
        bool testSizeChange = false;
    };

    // One line per coil or fan that did not follow, "<position> <name>: <reason>"; empty when
    // every one did.
    static QStringList Run(COffer& unit, const ICoilRatingEngine& coils, CMakerEngines& fans, const Options& options);

    static constexpr double kDefaultHeatingTarget = 25.0;   // °C
    static constexpr double kDefaultCoolingTarget = 17.0;   // °C
};
