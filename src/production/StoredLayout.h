#pragma once
// The production layout stored with a unit: the production length, height and offsets of its
// sections (OFFERTE_ESECUTIVO), the edited module dimensions ([OFFERTE ESECUTIVO - MODULI]),
// the omega profiles of every module wall ([OFFERTE RIGHE - MODULI ESECUTIVO]) and which walls
// carry panels ([OFFERTE ESECUTIVO - PARETI MODULI]) and, once edited, the reinforcements of
// the modules' base frames (rows of the omega table under the base-frame face). Taken from the unit when its production
// data change in production mode, written with every save, applied when production mode opens.
// A plain value.
#include "production/infoOmega.h"
#include "production/infoRinforzo.h"

#include <array>
#include <vector>

struct StoredLayout
{
    static constexpr int kWallCount = 6;
    // A reinforcement's row in [OFFERTE RIGHE - MODULI ESECUTIVO]: the face after the six walls
    // (which a reader of the walls passes over) and its profile type.
    static constexpr int kBaseFrameFace = 6;
    static constexpr int kReinforcementProfile = 30;

    struct Section
    {
        double length = 0.0;    // mm
        double height = 0.0;    // mm, 0 computed
        double offsetX = 0.0;   // mm
        double offsetY = 0.0;
        bool operator==(const Section&) const = default;
    };
    struct Module
    {
        int module = -1;        // 0-based module index
        double height = 0.0;    // mm
        double length = 0.0;    // mm; 0 or less keeps the computed one (likewise the values below)
        double x = 0.0;
        double y = 0.0;
        double width = 0.0;
        double panel = 0.0;     // panel-thickness code
        double profile = 0.0;   // start profile width, mm
        double omega = 0.0;     // width of the module's omega profiles, mm (0: the unit's corner size)
        bool operator==(const Module&) const = default;
    };
    struct Omega
    {
        int module = -1;        // 0-based module index
        int wall = -1;          // 0-based wall index
        infoOmega omega;
        bool operator==(const Omega&) const = default;
    };
    struct Reinforcement
    {
        int module = -1;
        infoRinforzo bar;
        bool operator==(const Reinforcement&) const = default;
    };
    struct Walls
    {
        int module = -1;
        std::array<bool, kWallCount> shown{};
        bool operator==(const Walls&) const = default;
    };

    std::vector<Section> sections;   // in unit order
    std::vector<Module> modules;     // only when the module dimensions were edited
    std::vector<Omega> omegas;
    std::vector<Walls> walls;        // one per module
    std::vector<Reinforcement> reinforcements;   // every module's, once edited (inactive ones too)

    bool IsEmpty() const
    {
        return sections.empty() && modules.empty() && omegas.empty() && walls.empty() && reinforcements.empty();
    }
    bool operator==(const StoredLayout&) const = default;
};
