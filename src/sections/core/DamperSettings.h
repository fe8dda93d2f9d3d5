#pragma once
// The unit's damper fields that the damper sizing reads, and the damper depth it writes back;
// with the casing-side options that the damper and panel-division rules read.
struct DamperSettings
{
    double velocity = 4.65;             // VELSERR, m/s; from the machine's MACCHINE row
    double innerVelocity = 8.0;         // m/s, inner dampers
    double aspectLimit = 3.6;           // largest width / height of a damper (4.5 for recovery)
    int widthStep = 50;                 // mm
    double largestPanelSide = 0.0;      // mm
    double largestShortPanelSide = 0.0; // mm
    int depth = 160;                    // damper depth S, mm; written by the sizing
    short constructionCode = 1;         // 1 to 5, from the unit's first selection page
    int machineId = 0;                  // IDMACCHINA
    int firstSideOption = 0;            // 0 or 1
    int secondSideOption = 0;           // 0 or 1: 1 puts the second-side profiles on wall 1
    bool noMirror = false;              // a fan-end section keeps the unit's measuring direction
    // The unit's extra offset of the roof view's executive dimensions across the unit, mm: taken
    // when the option is on and its side selector is 0.
    bool extraOffsetOption = false;
    int extraOffsetSide = 0;
    double extraOffset = 0.0;
    double RoofExtraOffset() const { return extraOffsetOption && extraOffsetSide == 0 ? extraOffset : 0.0; }
};
