#pragma once
// What the rating driver does differently for each coil kind: the mode (heating or cooling),
// the fin pitch the automatic geometry choice starts from, the design-point target a recalculation
// sets, and the capacity derating of units of size class 2. The water heating and cooling
// coils have one each; the condensing (steam or refrigerant) and direct-expansion coils add
// theirs, with their coil family, default fluid and whether the automatic choice refuses more
// than 12 rows. Plain constants.
struct CoilKindPolicy
{
    int kind = 0;
    int mode = 0;                    // 1 heating, 2 cooling
    double autoFinPitch = 2.5;       // mm, the pitch of the automatic geometry choice
    double defaultTarget = 25.0;     // °C air outlet, the target a recalculation sets
    double defaultInletTemp = 0.0;   // °C
    double defaultInletHumidity = 0.0;
    double defaultLiquidIn = 0.0;    // °C
    double defaultLiquidOut = 0.0;   // °C
    double defaultMaxLiquidDrop = 30.0;   // kPa
    bool dropEliminatorByDefault = true;
    // Size class 2 derating: capacity and liquid pressure drop factors, the factor on the liquid
    // flow when the outlet temperature is given, and the divisor of the outlet temperature when
    // the flow is given (kcal/h per l/h and K, with its sign: heating lowers the liquid).
    double capacityFactor = 1.0;
    double liquidDropFactor = 1.0;
    double liquidFlowFactor = 1.0;
    double outletDivisor = 1.0;
    double outletSign = -1.0;
    int coilFamily = kWaterFamily;   // 1 water, 2 direct expansion, 3 condensing
    short defaultFluid = 1;          // TipoLiq of a new coil
    static constexpr short kWaterFluid = 1;
    bool rowLimitInChoice = true;    // the automatic choice drops a geometry needing more than 12 rows
    int bomKind = 0;                 // bill-of-materials kind of the coil row; 0: by mode

    static constexpr int kHeating = 1;
    static constexpr int kCooling = 2;
    static constexpr int kWaterFamily = 1;
    static constexpr int kDirectExpansionFamily = 2;
    static constexpr int kCondensingFamily = 3;
    bool IsHeating() const { return mode == kHeating; }
    bool IsTwoPhase() const { return coilFamily != kWaterFamily; }

    // The policy of a coil kind rated by the coil rater (3 cooling and 4 heating water coils,
    // 2 condensing, 1 direct expansion); null for another kind.
    static const CoilKindPolicy* ForKind(int kind);
};
