#pragma once
// The Eurovent energy-efficiency class of an air-handling unit (A+, A, B, C, D; E when no class
// is met; N.A. without fans): for each reference class from A+, the reference fan power of each
// air side from the fan pressure less the corrections for face velocity, heat-recovery pressure
// drop and recovery efficiency, iterated with the reference fan efficiency of the class's grade
// N, and the class met when the fans' input power is at most the reference power. Criterion 1
// counts the heat recovery (a temperature t of 9 °C or less), 2 and 3 only the face velocities.
// A second evaluation rates the unit in the offer's design climate: in a climate with a cold
// winter and a warm or humid summer the recovery counts by its winter and summer efficiencies,
// weighted by the summer share w; in any other climate it repeats the first evaluation.
// Stateless.
#include <array>
#include <optional>

class EuroventClass
{
public:
    static constexpr int kClassE = 5;
    static constexpr int kNotApplicable = 6;
    static constexpr int kMaxSteps = 1001;

    struct Side
    {
        double velocity = 0.0;       // m/s face velocity; 0: the side is missing
        double internalDrop = 0.0;   // Pa, the part's internal pressure drop
        double recoveryDrop = 0.0;   // Pa, the heat recovery's drop on this side
        double fanPressure = 0.0;    // Pa, whole
        double fanPower = 0.0;       // kW input
        double flow = 0.0;           // m³/s
        double heaterCorrection = 0.0;
    };
    struct Inputs
    {
        Side supply;
        Side exhaust;
        double recovery = 0.0;       // %, the heat recovery's efficiency
        double summerRecovery = 0.0; // %, its second (summer) value, for the design climate
        std::optional<double> temperature;   // °C; none: criterion 3
        double airRatio = 0.0;       // mixing share, at most 0.85
        bool hasFan = false;
        int fixedCriterion = 0;      // TIPOEURO; 0: chosen by the temperature
    };
    // The offer's design climate, °C.
    struct Climate
    {
        double winterDry = 0.0;   // TEMPWDry
        double summerDry = 0.0;   // TEMPDRYSUM
        double summerDew = 0.0;   // TEMPDEWSUM
    };
    // The figures of one class's evaluation: P(t), the velocity corrections of the supply and
    // the return side (Pa), the recovery pressure corrections of the return and the supply side,
    // the efficiency terms of the supply and the return side, the reference powers of the supply
    // and the return side (kW) and the power ratio.
    using ClassFigures = std::array<double, 10>;
    struct Result
    {
        int euroventClass = kNotApplicable;   // 0 A+ ... 4 D, 5 E, 6 N.A.
        int criterion = 3;
        double referencePower = 0.0;          // kW, both sides, of the class found (or the last)
        double powerRatio = 0.0;
        ClassFigures classFigures{};          // of the class found (or the last computed)
    };
    // The 18 inputs of an evaluation, two decimals: the internal pressure drops of the supply and
    // the return fan's part, the recovery drops on the supply and the return side, the supply
    // and return fan pressures (whole Pa) and powers (kW), the recovery value (%), the supply and
    // return face velocities (m/s) and flows (m³/s), the temperature t (9999 without one), the
    // air ratio used, the supply and exhaust electric-heater corrections and the air ratio of
    // the recovery section `recoveryAirRatio`.
    using InputFigures = std::array<double, 18>;
    // The 13 figures of an evaluation, two decimals: the sum of the two reference powers (kW),
    // the criterion type, the class index, then the ten ClassFigures.
    using ResultFigures = std::array<double, 13>;
    static InputFigures InputsOf(const Inputs& inputs, double recoveryAirRatio);
    static ResultFigures FiguresOf(const Result& result);
    // The recovery value (%) of the run-around coil of flow `flow` m³/h whose pair partner
    // carries `otherFlow`: `efficiency` × b^0.5 with b = flow / otherFlow, b held within 5/6
    // and 5/3 (flow ratios otherFlow / flow of 1.2 and 0.6).
    static double RunAroundRecovery(double efficiency, double flow, double otherFlow);

    static Result Evaluate(const Inputs& inputs);
    // The evaluation in the design climate `climate`: criterion 1 with the second reference table
    // when the winter is at least -3 °C and the summer reaches 30 °C dry or 17 °C dew point (or
    // both, whatever the winter), else `first` again with criterion 2.
    static Result EvaluateDesignClimate(const Inputs& inputs, const Climate& climate, const Result& first);
    // The climate counts the recovery by its winter and summer efficiencies (see above).
    static bool CountsDesignClimate(const Climate& climate);
    // The summer share w = 18.6 ((1.805 t_dry - t_dew) / 100)^5.3, the ratio rounded to two
    // decimals, within 0.15 and 1.0.
    static double SummerWeight(const Climate& climate);
    // The share of the supply air that a heat recovery without a mixing share of its own passes:
    // its return flow less its by-pass flow over the supply flow, not limited; 0 without supply.
    static double RecoveryAirRatio(double returnFlow, double bypassFlow, double supplyFlow);
    // P(t) = 8.1 - (0.0035 t + 0.79) t.
    static double HeatRecoveryWeight(double t);
    // The reference power (W) of a side after the iteration from `estimate`, or none when it has
    // not settled within kMaxSteps steps. `difference`: Pa of fan pressure less the corrections.
    static std::optional<double> IterateReferencePower(double estimate, double difference, double flow, double grade,
                                                       bool criterion1, bool stopAtNonPositive);
    // " A+", " A" ... " E", "N.A." of a class index.
    static const char* ClassText(int euroventClass);
};
