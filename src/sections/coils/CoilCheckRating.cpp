#include "sections/coils/CoilCheckRating.h"

#include "makers/coil/CoilErrorProtocol.h"
#include "makers/coil/CoilFillingRules.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/ICoilRatingEngine.h"

namespace {

constexpr int kFailedReported = -99;   // a failure the rater gave no code for

CoilListItem ItemOf(int data) { return CoilListItem{0, data < 0 ? 0 : data}; }

} // namespace

int CoilCheckRating::CheckTubeLimits(const CoilSectionRow& row)
{
    const int material = ItemOf(row.SELTUBO).Material();
    const double tlin = row.Tlin;
    if (row.TipoBatt == CoilGeometryLists::kP60 || row.TipoBatt == CoilGeometryLists::kP40) {
        if (tlin > kSteelTubeLimit || (tlin > kCopperTubeLimit && material != kSteelTube))
            return kTextLiquidTemperatures;
        return 0;
    }
    if (row.TipoBatt == CoilGeometryLists::kP3012 && tlin > kP3012Limit)
        return kTextLiquidTemperatures;
    return 0;
}

CoilRatingInput CoilCheckRating::BuildInput(const CoilSectionRow& row, const CoilProductData& product, LiquidForm form,
                                            double airFlow, double sitePressure)
{
    CoilRatingInput in;
    in.geometryCode = row.TipoBatt;
    in.airInletTemp = row.TGINVER;
    in.airInletRh = row.UMGINVER;
    in.airFlow = airFlow * CoilFillingRules::AirFlowDensityFactor(sitePressure);
    const CoilListItem tube = ItemOf(row.SELTUBO);
    const CoilListItem fin = ItemOf(row.SELALETTA);
    int frame = row.MATTELAIO;
    in.tubeMaterialCode = CoilFillingRules::TubeMaterialCode(tube.Material(), frame);
    in.frameMaterialCode = CoilFillingRules::FrameMaterialCode(frame);
    in.rowsRequired = row.Ranghi;
    in.finPitch = row.PassoAlette;
    in.circuits = row.NCircuiti;
    in.finnedLength = product.LunghezzaAlettata;
    in.finnedHeight = product.AltezzaAlettata;
    in.liquidInletTemp = row.TLINVER;
    if (form == LiquidForm::OutletTemp)
        in.liquidOutletTemp = row.PORTATALIQVER;
    else
        in.liquidFlowLh = row.PORTATALIQVER;
    CoilFillingRules::SetGlycol(in, row.PercGlicole, row.TipoGlic);
    in.safetyMargin = row.safety;
    in.fluidCode = 1.0;
    in.constantTwo = 2.0;
    in.coilFamily = 1.0;
    in.finMaterial = fin.Material();
    in.finThickness = CoilFillingRules::FinThickness(row.TipoBatt, fin.Material(),
                                                     CoilFillingRules::ItemThickness(static_cast<unsigned>(fin.data)),
                                                     row.PassoAlette);
    in.tubeThickness = CoilFillingRules::ItemThickness(static_cast<unsigned>(tube.data));
    in.tubeMaterial = tube.Material();
    return in;
}

CoilCheckRating::Answer CoilCheckRating::Rate(const CoilSectionRow& row, const CoilProductData& product,
                                              LiquidForm form, double airFlow, double sitePressure) const
{
    Answer answer;
    if (row.TGINVER >= row.TLINVER)
        return answer;
    if (const int refused = CheckTubeLimits(row)) {
        answer.status = Status::Refused;
        answer.message = {refused, false};
        return answer;
    }
    CoilRatingResults results;
    const int returned = m_engine.RateCoil(BuildInput(row, product, form, airFlow, sitePressure), results);
    const CoilErrorProtocol::Reading reading = CoilErrorProtocol::ReadSingle(returned, results);
    if (reading.outcome != CoilErrorProtocol::Outcome::Failed && results.HasRequired() && results.liquidFlowLh &&
        results.liquidOutletTemp) {
        answer.status = Status::Rated;
        answer.results = results;
        if (reading.outcome == CoilErrorProtocol::Outcome::StandWithMessage)
            answer.message = CoilErrorProtocol::MessageOf(reading.code);
        return answer;
    }
    // A failure is never silent: one without a code of its own is reported as such.
    answer.status = Status::Failed;
    const bool coded = reading.outcome == CoilErrorProtocol::Outcome::Failed && reading.code != 0;
    answer.message = CoilErrorProtocol::MessageOf(coded ? reading.code : kFailedReported);
    return answer;
}
