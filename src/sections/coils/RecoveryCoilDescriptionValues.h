#pragma once
// The values of a run-around recovery coil's placeholder codes in the data-sheet and description
// templates: its side, rows, capacity, inlet air, loop, efficiencies, face velocity and the
// summer case (inlet and outlet of its side, pressure drops, loop, air density). Codes it does not answer are the water
// coil's. Pure functions of the section; texts in the print language. UI thread.
#include <QString>
#include <QStringList>
#include <optional>

class CBatteriaRecuperoSect;

class RecoveryCoilDescriptionValues
{
public:
    static std::optional<QString> Value(const CBatteriaRecuperoSect& coil, int code);
    // The one line of the unit's short description: prepared or supplied, the rows.
    static QString ShortDescription(const CBatteriaRecuperoSect& coil);
};
