#pragma once
// Effectiveness–NTU relations of heat exchangers (Incropera, Fundamentals of Heat and Mass
// Transfer, Table 11.3; Kays & London, Compact Heat Exchangers, ch. 2). ntu = UA/Cmin,
// cr = Cmin/Cmax (0 ≤ cr ≤ 1). Pure functions.
class HeatExchangerEffectiveness
{
public:
    static double Counterflow(double ntu, double cr);
    // Cross-flow, both streams unmixed: the exact series of Mason (1954).
    static double CrossflowBothUnmixed(double ntu, double cr);
    // Cross-flow with the Cmin stream unmixed and the Cmax stream mixed.
    static double CrossflowCmaxMixed(double ntu, double cr);
    // Cross-flow with the Cmin stream mixed and the Cmax stream unmixed.
    static double CrossflowCminMixed(double ntu, double cr);
    // One stream at constant temperature (condensing or evaporating): cr = 0.
    static double Isothermal(double ntu);
    // n identical passes of effectiveness `passEffectiveness` joined in counterflow.
    static double CounterflowPasses(double passEffectiveness, double cr, int n);
};
