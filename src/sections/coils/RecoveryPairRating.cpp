#include "sections/coils/RecoveryPairRating.h"

#include "makers/coil/CoilErrorProtocol.h"
#include "makers/coil/CoilFillingRules.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/IRecoveryCoilEngine.h"

#include <cmath>

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;

void FillSide(const RecoveryPairSide& s, double density, int rows, double& flow, double& temp, double& rh,
              double& length, double& height, double& rowsField, double& pitch)
{
    flow = s.airFlow * density;
    temp = s.inletTemp;
    rh = s.inletRh;
    length = s.finnedLength;
    height = s.finnedHeight;
    rowsField = rows;
    pitch = s.finPitch;
}

} // namespace

int RecoveryPairRating::CheckInput(const RecoveryPairRequest& q)
{
    if (q.supply.airFlow <= 0.0 || q.exhaust.airFlow <= 0.0)
        return kTextNoAirFlow;
    return std::abs(q.exhaust.inletTemp - q.supply.inletTemp) <= kMinInletDifference ? kTextInletsTooClose : 0;
}

RecoveryCoilInput RecoveryPairRating::BuildInput(const RecoveryPairRequest& q)
{
    RecoveryCoilInput in;
    in.constantOne = 1.0;
    in.constantTwo = 2.0;
    in.constantThree = 3.0;
    const bool byMass = q.glycolType == 0 || q.glycolType == 2;
    (byMass ? in.glycolPercentB : in.glycolPercentA) = q.glycolPercent;
    if (q.glycolPercent > 0.0)
        in.glycolFamily = q.glycolType < 2 ? 1.0 : 2.0;
    in.liquidDpMax = q.liquidDpMax;
    const double density = CoilFillingRules::AirFlowDensityFactor(q.sitePressure);
    const bool minimum = q.minEfficiency > 0.0;
    FillSide(q.supply, density, minimum ? kMinEfficiencyRows : q.supply.rows, in.supplyAirFlow, in.supplyAirInletTemp,
             in.supplyAirInletRh, in.supplyFinnedLength, in.supplyFinnedHeight, in.supplyRows, in.supplyFinPitch);
    FillSide(q.exhaust, density, minimum ? kMinEfficiencyRows : q.exhaust.rows, in.exhaustAirFlow,
             in.exhaustAirInletTemp, in.exhaustAirInletRh, in.exhaustFinnedLength, in.exhaustFinnedHeight,
             in.exhaustRows, in.exhaustFinPitch);
    in.supplyCircuits = q.supply.circuits;
    in.exhaustCircuits = q.exhaust.circuits;
    in.supplyLiquidFlow = in.exhaustLiquidFlow = q.loopFlow;
    in.supplyGeometry = q.supply.geometry;
    in.supplyFinCode = q.supply.finCode;
    in.supplyFinThickness = q.supply.finThickness;
    in.supplyTubeCode = q.supply.tubeCode;
    in.supplyTubeThickness = q.supply.tubeThickness;
    in.supplyFrameCode = CoilFillingRules::FrameMaterialCode(q.supply.frameMaterial);
    in.exhaustGeometry = q.exhaust.geometry;
    in.exhaustFinCode = q.exhaust.finCode;
    in.exhaustFinThickness = q.exhaust.finThickness;
    in.exhaustTubeCode = q.exhaust.tubeCode;
    in.exhaustTubeThickness = q.exhaust.tubeThickness;
    in.exhaustFrameCode = CoilFillingRules::FrameMaterialCode(q.exhaust.frameMaterial);
    in.safetyMargin = q.safety;
    in.tolerance = q.tolerance;
    in.minEfficiency = q.minEfficiency;
    in.outerDimensionMode = q.outerDimensions ? 1.0 : 0.0;
    if (q.summerCase) {
        in.summerCase = 1.0;
        in.summerSupplyInletTemp = q.supply.summerTemp;
        in.summerSupplyInletRh = q.supply.summerRh;
        in.summerExhaustInletTemp = q.exhaust.summerTemp;
        in.summerExhaustInletRh = q.exhaust.summerRh;
    }
    return in;
}

RecoveryPairOutcome RecoveryPairRating::Rate(const RecoveryPairRequest& q) const
{
    RecoveryPairOutcome outcome;
    if (const int refused = CheckInput(q)) {
        outcome.messages.push_back({refused, false});
        return outcome;
    }
    const CoilErrorProtocol::Reading reading = CoilErrorProtocol::ReadPair(m_engine.RunRecoveryCoil(BuildInput(q)));
    if (reading.outcome == CoilErrorProtocol::Outcome::Failed) {
        outcome.messages.push_back(CoilErrorProtocol::MessageOf(reading.code, true));
        return outcome;
    }
    if (reading.outcome == CoilErrorProtocol::Outcome::StandWithMessage)
        outcome.messages.push_back(CoilErrorProtocol::MessageOf(reading.code, true));
    RecoveryCoilResults winter;
    if (m_engine.GetRecoveryResults(winter) == 0 || !winter.supply.efficiency || !winter.exhaust.efficiency) {
        outcome.messages.push_back(CoilErrorProtocol::MessageOf(reading.code < 0 ? reading.code : -1, true));
        return outcome;
    }
    if (q.summerCase) {
        RecoveryCoilResults summer;
        m_engine.GetSummerCaseResults(summer);
        if (summer.supply.airOutletTemp && summer.exhaust.airOutletTemp)
            outcome.summer = summer;
    }
    outcome.winter = winter;
    outcome.rated = true;
    return outcome;
}

int RecoveryPairRating::TruncatedHeight(int height, int geometry)
{
    const int pitch = geometry == CoilGeometryLists::kP60                                         ? 60
                      : geometry == CoilGeometryLists::kP3012 || geometry == CoilGeometryLists::kP30 ? 30
                                                                                                     : 40;
    return height / pitch * pitch;
}

std::optional<double> RecoveryPairRating::FaceVelocity(double airFlow, double length, double height)
{
    if (!(airFlow > 0.0) || !(length > 0.0) || !(height > 0.0))
        return std::nullopt;
    return airFlow / (length * height / kSquareMillimetresPerSquareMetre) / kSecondsPerHour;
}
