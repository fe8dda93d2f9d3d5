#pragma once
// The nozzle ramps of a spray humidifier in the production drawing: in the side view one nozzle
// block per nozzle of a ramp up the nozzle field, with the ramp's pipe beside them; across the
// unit one block per ramp; a double spray has a second row facing the first and the collector
// that feeds both rows; the pump block, when the section has its pump, under the section in the
// side view and beside the inspection side across the unit. Positions in mm in the module's
// wall axes. Pure computation over the writer.
#include <QString>

class CadEntityWriter;

class NozzleDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kRampWidth = 33.2;      // mm, the ramp's pipe along the unit
    static constexpr double kRampEndGap = 25.0;     // mm the pipe runs past the end nozzles
    static constexpr double kCollectorWidth = 50.0; // mm the collector takes off the two-row ramps' share
    static inline const QString kNozzleBlock = QStringLiteral("ugelli");
    static inline const QString kPumpBlock = QStringLiteral("POMPAUGL");

    struct Values
    {
        double firstRow = 0.0;          // mm along the module, xa: the first row
        double secondRow = 0.0;         // mm, xb: the second row (two rows only)
        bool twoRows = false;
        int nozzlesPerRamp = 0;         // n
        int ramps = 0;
        double fieldBase = 0.0;         // mm, Y0: where the nozzle field starts in the side view
        double fieldHeight = 0.0;       // mm, Hf
        double rampStart = 0.0;         // mm, w: where the first ramp's share starts across the unit
        double rampShare = 0.0;         // mm, q: each ramp's share across the unit
        double collectorFar = 0.0;      // mm, K: the collector's far end across the unit
        bool connectionsOnFirstSide = true;
        bool pump = false;
        double pumpX = 0.0;             // mm along the module
        double pumpSideY = 0.0;         // mm, the pump's foot in the side view
        double pumpPlanY = 0.0;         // mm, the pump's axis across the unit
    };

    // mm between two nozzles of a ramp: the whole part of the field height over the nozzles.
    static int Pitch(const Values& v);
    // mm, the height of nozzle `k` (from 0) of a ramp in the side view.
    static double NozzleHeight(const Values& v, int k);
    static void Draw(CadEntityWriter& out, const Values& v);

private:
    static void DrawRow(CadEntityWriter& out, const Values& v, double x, bool second);
    static void DrawCollector(CadEntityWriter& out, const Values& v);
    static void DrawPump(CadEntityWriter& out, const Values& v);
};
