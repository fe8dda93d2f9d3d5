#pragma once
// The base frame of a unit's casing as its costing prices it, over the base-frame pieces of the
// panelisation's modules: the profiles by the metre (an aluminium base frame of extruded
// profile) or by the weight of their sheet (thickness 3 mm under a supply part wider than
// 2500 mm, else 2 mm, at the sheet price of the piece's material); four corner pieces per
// module; and, for the heavy base frame (or the standard one of the sizes above 15), the
// brackets of its cross pieces: two per reinforcement and four per module. Also their weights
// and the assembly minutes. Only modules that carry base-frame pieces count (an upper-deck
// module or the technical compartment has none). Stateless; any thread.
#include "platform/Currency.h"

#include <functional>
#include <optional>
#include <vector>

class BaseFrameCost
{
public:
    static constexpr int kProfileRow = 5;        // structure rows of the base frame
    static constexpr int kCornerRow = 6;
    static constexpr int kBracketRow = 7;
    static constexpr int kNoBaseFrame = 1;       // Basamento
    static constexpr int kHeavyBaseFrame = 3;
    static constexpr int kStandardBaseFrame = 2;
    static constexpr int kLargeSizeFrom = 16;    // IDMacchina from which the standard frame takes brackets
    static constexpr double kWideSupplyBase = 2500.0;   // mm: wider supply parts take 3 mm sheet
    static constexpr double kThickSheet = 3.0;          // mm
    static constexpr double kThinSheet = 2.0;           // mm

    struct Piece
    {
        double measure = 0.0;    // m of profile (by the metre) or m² of developed sheet (by weight)
        int material = -1;       // sheet material; -1: the unit's inner material
        bool reinforcement = false;
    };
    // A structure row as the base frame reads it.
    struct Row
    {
        Currency price;               // per m, per kg of profile by the metre, per piece
        double weightPerUnit = 0.0;   // kg per m or per piece
        double assemblyMinutes = 0.0; // per piece
        double otherMinutes = 0.0;    // further work per piece
    };
    // The price of sheet `material` `thickness` mm thick, none when it has no price.
    using SheetPrice = std::function<std::optional<Currency>(double thickness, int material)>;
    struct Inputs
    {
        int basamento = kNoBaseFrame;
        int machineId = 0;
        bool byMetre = false;
        double supplyBase = 0.0;        // mm
        int innerMaterial = 1;          // MatInterno
        std::vector<std::vector<Piece>> modules;   // the pieces of each module
        Row profile, corner, bracket;
        double minutesPerReinforcement = 0.0;      // TEMPO3 of the casing times
        SheetPrice sheetPrice;
    };
    struct Result
    {
        double quantity[3] = {};    // rows 5, 6, 7: m or kg, corner pieces, brackets
        double weight[3] = {};      // kg
        Currency cost[3];
        Currency total;
        double length = 0.0;        // m of profile by the metre
        double sheetThickness = 0.0;   // mm, by weight
        Currency sheetPrice;        // per kg of the first piece's sheet, by weight
        double structureMinutes = 0.0;
        double extraMinutes = 0.0;
        double baseFrameMinutes = 0.0;   // the reinforcements' assembly, part of the structure minutes
        std::optional<int> missingMaterial;   // the sheet material without a price at sheetThickness
    };

    static Result Calc(const Inputs& in);
    // kg of sheet per m² of a piece of `material` (2.7 aluminium, 8.53 zinc-magnesium, else 7.85
    // kg/dm³) `thickness` mm thick.
    static double SheetWeight(int material, double thickness);
};
