#pragma once
// What a change in one of the dampers' accessory grids does to its heat-recovery section: the
// heating choice marks the damper heated or plain; a rotary section's recirculation damper keeps
// "no damper" (the wheel has no by-pass recirculation); on a plate section fitting or removing
// the recirculation damper calls for a new exchanger selection; the recovery filter and the
// damper-fitted choice change the pressure drop of the air paths, so the fans are told. The
// damper already holds the new value. UI thread only.
#include "sections/recovery/CRecuperatoreSect.h"

class RecoveryDamperRules
{
public:
    struct Outcome
    {
        bool reselectPlate = false;      // the plate exchanger is to be selected again
        bool gridReverted = false;       // the damper's value was set back: the grid reloads
        bool airPathChanged = false;     // the fans of both parts take the new pressure drop
    };

    static Outcome OnAccessoryChosen(CRecuperatoreSect& section, CRecuperatoreSect::Damper which, int accessory,
                                     int value);
    // The plate's damper set `value` of accessory 240: 653 fits frontal outdoor and exhaust
    // dampers and the outdoor filter bank, 654 leaves both openings without a filter. False for
    // another value (nothing changed).
    static bool ApplyDamperSet(CRecuperatoreSect& section, int value);
};
