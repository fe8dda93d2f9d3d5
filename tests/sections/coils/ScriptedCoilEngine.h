#pragma once
// A coil rating engine for the driver tests: each call is recorded with its request, and the
// answer comes from the test's script (a function of the request and the call number).
#include "sections/coils/ICoilRatingEngine.h"

#include <functional>
#include <vector>

class ScriptedCoilEngine : public ICoilRatingEngine
{
public:
    using Script = std::function<int(const CoilRatingInput&, CoilRatingResults&, int call)>;
    explicit ScriptedCoilEngine(Script script) : m_script(std::move(script)) {}

    int RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const override
    {
        calls.push_back(input);
        return m_script(input, results, static_cast<int>(calls.size()) - 1);
    }

    mutable std::vector<CoilRatingInput> calls;

private:
    Script m_script;
};

// A complete answer: every entry a copying caller needs, with `rows` rows and cost `cost`.
inline CoilRatingResults CompleteResults(double rows, double cost)
{
    CoilRatingResults r;
    r.capacityKcal = 10000.0;
    r.airOutletTemp = 14.0;
    r.airOutletRh = 90.0;
    r.liquidOutletTemp = 12.0;
    r.liquidFlowLh = 2000.0;
    r.airPressureDrop = 80.0;
    r.liquidPressureDrop = 20.0;
    r.rows = rows;
    r.circuits = 12.0;
    r.cost = cost;
    r.weight = 40.0;
    r.designation = QStringLiteral("DEMO-COIL-%1").arg(cost);
    r.connectionSize = QStringLiteral("1\"");
    r.errorCode = 0.0;
    return r;
}
