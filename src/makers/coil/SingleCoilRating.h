#pragma once
// One single-coil rating: reads a CoilRatingInput, rates the coil with the rows and circuits it
// gives or finds them for its target, and writes the CoilRatingResults. Built per call.
// Modes, as the request's fields select:
// - rows given (rowsRequired), otherwise the fewest rows (1–16) that meet the capacity (kcal/h
//   or kW) or air outlet temperature target;
// - liquid coils: liquid outlet temperature given (the flow is found) or a liquid flow given
//   (l/h, m³/h, kg/h or l/s); circuits given or chosen for about 1 m/s and the pressure-drop limit;
// - steam and condensing refrigerant coils at their saturation temperature or pressure,
//   direct-expansion coils at their evaporating temperature, with subcooling and superheat in
//   the refrigerant duty.
#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilConstruction.h"
#include "makers/coil/CoilOutcome.h"
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/CoilRatingResults.h"
#include "makers/coil/LiquidProperties.h"

#include <optional>

class SingleCoilRating
{
public:
    SingleCoilRating(const CoilCatalogue& catalogue, const CoilRatingInput& input);

    // Nonzero when the rating stands; 0 with results.errorCode set otherwise (2008: the results
    // stand but the liquid pressure drop exceeds the limit).
    int Run(CoilRatingResults& results);

private:
    enum class Side { Liquid, Steam, CondensingRefrigerant, DirectExpansion };
    enum class Target { Rows, Capacity, OutletTemp };

    struct Point {
        CoilConstruction coil;
        CoilOutcome outcome;
        double massFlow = 0.0;          // kg/s of liquid, condensate or refrigerant
        double twoPhasePressureDrop = 0.0; // Pa
    };

    int Prepare();
    int PrepareAir();
    int PrepareLiquid();
    int PrepareTwoPhase();
    int PrepareTarget();
    std::optional<Point> RateRows(int rows) const;
    std::optional<Point> RateWithCircuits(int rows, double circuits) const;
    std::optional<CoilOutcome> RateLiquidFlow(const CoilConstruction& coil, double& massFlow) const;
    double TwoPhaseEnthalpyDifference() const;   // J/kg taken up or given off by the tube fluid
    double TwoPhaseInnerCoefficient() const;
    double TwoPhasePressureDrop(const CoilConstruction& coil, double massFlow) const;
    double AutoCircuits(const Point& provisional) const;
    std::optional<Point> FindRows() const;
    bool MeetsTarget(const Point& p) const;
    int Fail(CoilRatingResults& results, int code) const;
    int Warning(const Point& p) const;
    void Fill(const Point& p, CoilRatingResults& results) const;
    void FillTwoPhase(const Point& p, CoilRatingResults& results) const;

    const CoilCatalogue& m_catalogue;
    CoilRatingInput m_in;
    CoilConstruction m_template;
    const CoilMaterial* m_frame = nullptr;
    Side m_side = Side::Liquid;
    Target m_target = Target::Rows;
    double m_targetValue = 0.0;        // rows, W or °C
    double m_airTemp = 0.0;
    double m_airX = 0.0;               // kg/kg
    double m_airFlow = 0.0;            // m³/h standard
    double m_dryMassFlow = 0.0;        // kg/s
    bool m_heating = true;
    LiquidProperties m_liquid;
    double m_liquidIn = 0.0;           // °C
    std::optional<double> m_liquidOut; // °C when the outlet temperature is given
    double m_liquidMassFlow = 0.0;     // kg/s when a flow is given
    const RefrigerantProperties* m_refrigerant = nullptr;
    double m_saturationTemp = 0.0;     // steam or refrigerant, °C
    double m_saturationPressure = 0.0; // bar
    double m_condensingTemp = 0.0;     // direct expansion, °C
};
