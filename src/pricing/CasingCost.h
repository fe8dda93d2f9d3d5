#pragma once
// The casing block of a unit's costing, over the unit's production records: the frame profiles
// by weight, their end pieces, the corner and joint pieces and the gasket from the profile cut
// list and the modules; the panels by area from the panel list (handling extra, drains of
// draining bottoms, handling minutes); the number of pallets under the unit. Each profile kind
// gives back its own series-3 allowance, so a row's quantity, weight and cost always agree, and
// the gasket's quantity and cost both run over every profile (2 (L1 + L3 + L65)).
// Reads the records and the price rows handed in and writes only its result. Stateless; any thread.
#include "offer/infoCompStrut.h"
#include "platform/Currency.h"

#include <array>
#include <optional>
#include <vector>

class CasingCost
{
public:
    static constexpr int kRows = 16;
    static constexpr int kFrameRow = 0;         // frame profiles of kind 1, kg
    static constexpr int kShortProfileRow = 1;  // profiles of kinds 3, 13, 23, kg
    static constexpr int kCornerRow = 2;        // corner pieces
    static constexpr int kEndPieceRow = 3;      // two end pieces per short profile
    static constexpr int kGasketRow = 8;        // m; priced, not weighed: its weight entry is the roof's
    static constexpr int kFrame65Row = 14;      // frame profiles of kind 65, kg
    static constexpr int kJointRow = 15;        // joint pieces

    struct ProfileLine
    {
        double total = 0.0;   // mm, length of one piece
        int count = 0;
        int kind = 0;         // 1 frame, 3/13/23 short profiles, 65 the second frame profile
    };
    struct Module
    {
        double length = 0.0;  // mm
        int jointType = 0;    // 1: 4 corner pieces, 2: 8, 3: 2, other: none
        bool active = true;   // counts for the assembly minutes per metre
    };
    struct PanelLine
    {
        double x = 0.0;                 // mm
        double y = 0.0;                 // mm
        int count = 0;                  // equal panels of the line
        int floorFaces = 0;             // of them, faces on the floor wall (label with "F")
        bool drainable = false;         // a floor panel that takes drains with draining bottoms
        Currency pricePerSquareMetre;   // the line's own panel price row
        double kgPerSquareMetre = 0.0;
    };
    // Casing assembly minutes of the unit size ([DATISEZIONI], section kind 100).
    struct Times
    {
        double perFrameProfile = 0.0;   // TEMPOMONTAGGIO
        double perShortProfile = 0.0;   // TEMPO1
        double perModuleMetre = 0.0;    // TEMPO2
    };
    struct Frame
    {
        std::array<double, kRows> quantity{};
        std::array<double, kRows> weight{};   // kg
        std::array<Currency, kRows> cost{};
        double minutes = 0.0;                 // casing assembly
        Currency total;
    };
    struct Panels
    {
        Currency cost;        // by area, drains and handling extra included
        Currency drains;      // the drains' share
        double weight = 0.0;  // kg
        double minutes = 0.0; // handling
    };

    // Profiles, end pieces, gasket, corner and joint pieces of `serie` over the price rows `rows`.
    static Frame CalcFrame(int serie, bool techCompartment, const std::vector<ProfileLine>& profiles,
                           const std::vector<Module>& modules, const Times& times,
                           const std::array<infoCompStrut, kRows>& rows);
    // The panels of the list; `drainPrice` per drain ("PILETTA") when the unit has draining bottoms.
    static Panels CalcPanels(const std::vector<PanelLine>& panels, bool drainedFloors, const Currency& drainPrice);

    // Handling band of a panel side (mm): 0 below 430, 4 up to 1035, 6 up to 1860 included, 8 above.
    static int HandlingBand(double side);
    // Handling extra of `count` panels of x × y mm: 2.00 each above 0.5 m², else 4.50.
    static Currency HandlingExtra(double x, double y, int count);
    // Handling minutes of `count` panels of x × y mm: 15 per metre of perimeter (whole minutes)
    // and 10 per band point.
    static double HandlingMinutes(double x, double y, int count);
    // Pallets under a unit `length` mm long (100 mm allowance) for a pallet `module` mm; none
    // when the module is not above 0.
    static std::optional<int> PalletCount(double length, double module);
};
