#pragma once
// What the folder pane of production mode lists: the unit's panel list and module list as the
// panelisation computed them, and the units of the offer. Plain values; dimensions in mm.
#include <QString>
#include <array>
#include <vector>

// One place where a panel type is used: the wall code ("%d%c": module number from 1 and wall
// letter) and the number of pieces there.
struct FolderPanelPlace
{
    QString code;
    int count = 0;
};

struct FolderPanel
{
    int quantity = 0;          // pieces of this panel type in the unit
    double length = 0.0;       // mm
    double height = 0.0;       // mm
    bool confirmed = true;     // a panel not yet confirmed is marked "*"
    int kind = 0;              // 1 and 2 have pictures of their own
    std::vector<FolderPanelPlace> places;
};

struct FolderModule
{
    std::array<double, 3> lengths{};   // the three length parts, mm
    bool upperOrReturn = false;        // a module of the upper line or of the return part
    double x = 0.0;                    // position, mm
    double y = 0.0;
    std::array<bool, 6> walls{};       // walls A to F that exist
};

struct FolderListInput
{
    std::vector<FolderPanel> panels;
    std::vector<FolderModule> modules;
    bool technicalCompartment = false; // the last module is the technical compartment
    std::vector<QString> units;        // the units of the offer, in list order
    int currentUnit = -1;              // the unit being edited among them
};
