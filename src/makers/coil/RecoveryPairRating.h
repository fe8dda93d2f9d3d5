#pragma once
// One run-around pair rating: the supply and exhaust coils joined by one liquid loop. The loop
// temperature entering the supply coil is iterated (bounded Illinois iteration) until the
// liquid leaving the exhaust coil comes back at it, so both coils carry the same duty. With a
// minimum efficiency both coils get rows until the supply side reaches it (at most 12).
// The summer case rates the same pair with the summer inlet states. Built per call.
#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilConstruction.h"
#include "makers/coil/CoilOutcome.h"
#include "makers/coil/LiquidProperties.h"
#include "makers/coil/RecoveryCoilInput.h"
#include "makers/coil/RecoveryCoilResults.h"

#include <optional>

class RecoveryPairRating
{
public:
    RecoveryPairRating(const CoilCatalogue& catalogue, const RecoveryCoilInput& input);

    // Status: 0 or a warning code (41100, 41110) when rated, negative for an invalid request,
    // an error code otherwise (150 no loop state, 7100/7200 face velocity, 11490 minimum
    // efficiency out of reach).
    int Run();
    const RecoveryCoilResults& Winter() const { return m_winter; }
    const std::optional<RecoveryCoilResults>& Summer() const { return m_summer; }

private:
    struct Side {
        CoilConstruction coil;
        const CoilMaterial* frame = nullptr;
        double airFlow = 0.0;       // m³/h standard
        double airTemp = 0.0;       // °C
        double airX = 0.0;          // kg/kg
        double dryMassFlow = 0.0;   // kg/s
        double circuits = 0.0;      // given, 0 = chosen
    };
    struct LoopState {
        CoilOutcome supply;
        CoilOutcome exhaust;
        double supplyLiquidIn = 0.0;
    };

    int PrepareSide(bool supply, Side& side) const;
    void SetAir(Side& side, double t, double rh) const;
    std::optional<LoopState> SolveLoop(const Side& supply, const Side& exhaust, double massFlow) const;
    double LoopMassFlow(const Side& supply, const Side& exhaust) const;
    double ChooseCircuits(const Side& side, double massFlow) const;
    int RateWinter(Side& supply, Side& exhaust, double& massFlow, LoopState& state) const;
    RecoveryCoilResults Collect(const Side& supply, const Side& exhaust, const LoopState& state, double massFlow) const;
    RecoveryCoilSideResults CollectSide(const Side& side, const CoilOutcome& o, double liquidIn, double efficiency,
                                        double massFlow) const;

    const CoilCatalogue& m_catalogue;
    RecoveryCoilInput m_in;
    LiquidProperties m_liquid;
    RecoveryCoilResults m_winter;
    std::optional<RecoveryCoilResults> m_summer;
};
