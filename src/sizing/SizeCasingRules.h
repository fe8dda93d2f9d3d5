#pragma once
// The casing limits that follow from the chosen catalogue size (its key) and the design flow:
// panel thickness, base frame and connection side. Codes as the wizard's lists hold them:
// panel thickness 1 (older units), 2 "50 mm", 3 "25 mm", 4 "60 mm"; base frame 1 to 4; base
// frame material 2 allows only base frames 1 and 3; roof 0 is "none"; sides 1 right, 0 left.
namespace SizeCasingRules {

constexpr double kThinPanelMaxFlow = 35000.0;   // m³/h, above it 25 mm panels become 60 mm

// Key 13 or more excludes panel code 1 (it becomes 2); above 35000 m³/h code 3 becomes 4.
int PanelThickness(int key, double flow, int thickness);
// After a size is chosen: key above 13 needs base frame 3; otherwise 3 with a roof or with
// base frame material 2, else 2.
int BaseFrameForChosenSize(int key, int roof, int baseFrameMaterial);
// After the user changes the base frame: material 2 turns base frame 2 into 3; key 14 or more
// turns base frames 1 and 2 into 3.
int BaseFrameAfterChange(int key, int baseFrame, int baseFrameMaterial);
// When the wizard opens on a unit that has a size: key above 20 forces base frame 3.
int BaseFrameAtOpening(int key, int baseFrame);
// Key below 7 with a spray-nozzle humidifier: the connections go on the side opposite the
// inspection side.
int ConnectionSide(int key, bool hasSprayHumidifier, int inspectionSide, int connectionSide);

} // namespace SizeCasingRules
