#pragma once
// How a stored run-around recovery coil row becomes the section's members: defaults for the
// columns an older row leaves null (the unit part's air flow and face, the unit's summer design
// air), the other coil's defaults when the row holds no copy of it, and the corrections of rows
// written by earlier versions (fin pitches and thicknesses, tube codes). Stateless.
#include "sections/coils/RecoveryCoilRow.h"

#include <QSet>
#include <QString>

class RecoveryCoilLoadRules
{
public:
    // What the unit gives the null columns.
    struct Context
    {
        double partAirFlow = 0.0;      // m³/h, whole
        double levelSize = 0.0;        // mm, the face width of the coil's level
        double partHeight = 0.0;       // mm, the face height of the coil's part
        double summerOutdoorTemp = 0.0;
        double summerOutdoorRh = 0.0;
        double summerExtractTemp = 26.0;
        int outerDimensions = 0;       // the unit's outer-dimension option
    };

    static constexpr int kDefaultPercGlicole = 20;
    static constexpr int kDefaultTolerance = 0;
    static constexpr double kDefaultMinEfficiency = 50.0;
    static constexpr double kDefaultDpMax = 50.0;
    static constexpr int kDefaultPartnerRows = 12;
    static constexpr double kDefaultUmInRecSummer = 50.0;

    static void Apply(RecoveryCoilRow& row, const QSet<QString>& missing, const Context& unit);

    // The fin pitch of a maker-1 row read as the current lists offer it.
    static double CorrectedPitch(double pitch, int geometry);
    // A maker-1 fin choice (material << 16 | µm) read as the current lists offer it; `geometry`
    // is the own coil's for both coils.
    static int CorrectedFinChoice(int choice, int geometry);
    // Old tube codes of a coil without tube and fin choice.
    static short CorrectedTubeType(short tubeType);

private:
    static void ApplyOwnDefaults(RecoveryCoilRow& row, const QSet<QString>& missing, const Context& unit);
    static void ApplyPartnerBlock(RecoveryCoilRow& row, const QSet<QString>& missing, const Context& unit);
    static void ApplyCorrections(RecoveryCoilRow& row);
};
