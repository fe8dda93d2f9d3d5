#pragma once
// One fin-and-tube coil family of the catalogue (staggered tubes, plain fins): its geometry and
// the figures of its cost model. Lengths in mm, money in euro. Loaded from share/coil.
#include <string>
#include <vector>

struct CoilFamily
{
    std::string name;
    std::vector<int> codes;            // geometry codes of the rating request
    double tubePitch = 0.0;            // across the air flow
    double rowPitch = 0.0;             // along the air flow
    double tubeOuterDiameter = 0.0;
    double defaultTubeWall = 0.0;
    std::vector<double> finPitches;
    double defaultFinThickness = 0.0;
    double frameSide = 0.0;            // frame flange at each end of the finned length
    double headerSpace = 0.0;          // room for the headers beside the finned length
    double frameTopBottom = 0.0;       // frame flange above and below the finned height
    double depthAllowance = 0.0;       // coil depth beyond the tube rows
    double maxFinnedLength = 0.0;
    double maxFinnedHeight = 0.0;
    double labourPerTube = 0.0;
    double labourPerCircuit = 0.0;
    double fixedCost = 0.0;
};
