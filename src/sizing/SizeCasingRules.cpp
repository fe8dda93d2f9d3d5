#include "sizing/SizeCasingRules.h"

namespace SizeCasingRules {

int PanelThickness(int key, double flow, int thickness)
{
    if (key >= 13 && thickness == 1)
        return 2;
    if (flow > kThinPanelMaxFlow && thickness == 3)
        return 4;
    return thickness;
}

int BaseFrameForChosenSize(int key, int roof, int baseFrameMaterial)
{
    if (key > 13)
        return 3;
    return roof != 0 || baseFrameMaterial == 2 ? 3 : 2;
}

int BaseFrameAfterChange(int key, int baseFrame, int baseFrameMaterial)
{
    if (baseFrameMaterial == 2 && baseFrame == 2)
        return 3;
    if (key >= 14 && (baseFrame == 1 || baseFrame == 2))
        return 3;
    return baseFrame;
}

int BaseFrameAtOpening(int key, int baseFrame)
{
    return key > 20 ? 3 : baseFrame;
}

int ConnectionSide(int key, bool hasSprayHumidifier, int inspectionSide, int connectionSide)
{
    if (key < 7 && hasSprayHumidifier && connectionSide == inspectionSide)
        return inspectionSide == 0 ? 1 : 0;
    return connectionSide;
}

} // namespace SizeCasingRules
