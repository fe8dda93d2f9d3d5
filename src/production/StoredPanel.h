#pragma once
// One panel as stored with its unit (a row of OFFERTA_PANNELLI, its machinings from
// OFFERTA_LAVORAZIONI_PANNELLI in `panel.machining`): where it goes and the door values of the
// section under it. A plain value.
#include "production/svilPann.h"

struct StoredPanel
{
    int module = 0;             // 0-based module index (IDSezione)
    int wall = 0;               // 0-based wall index (parete)
    svilPann panel;
    int sectionNo = -1;         // 1-based position of the section under the panel
    double lenporta = 0.0;      // that section's door length and height, mm
    double altporta = 0.0;
    int inc = -1;
    double inizioispezione = -1.0;
    int latoPortina = -1;

    bool operator==(const StoredPanel&) const = default;
};
