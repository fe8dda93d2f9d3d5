#include "sizing/UnitTreatmentDesign.h"

#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "offer/COffer.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/UnitTreatmentPass.h"

namespace UnitTreatmentDesign {

namespace {

bool IsWaterCoil(const CBaseSect& section)
{
    return section.GetKind() == kCoolingCoil || section.GetKind() == kHeatingCoil;
}

} // namespace

QStringList Run(COffer& unit, const ICoilRatingEngine& engine)
{
    QStringList messages;
    if (!unit.UpdateAirStates())
        return messages;
    for (const TreatmentAir::Season season : {TreatmentAir::Season::Winter, TreatmentAir::Season::Summer}) {
        const bool winter = season == TreatmentAir::Season::Winter;
        const DesignAirState& mixture = winter ? unit.GetWinterMixture() : unit.GetSummerMixture();
        const double roomFlow = (winter ? unit.GetWinterRecirculated() : unit.GetSummerRecirculated()).dAirFlow;
        const auto design = [season, &engine, &messages](CBaseSect& section, const TreatmentAir& air) {
            auto* coil = dynamic_cast<CBatteriaSect*>(&section);
            if (!coil || !IsWaterCoil(section))
                return;
            coil->ClassifyByUpstreamSections(false);
            if (coil->DesignSeason() != season)
                return;
            const bool rated = coil->IsRated();
            if (!coil->TakeDesignPoint(air) || !rated)
                return;
            const CoilRatingOutcome outcome = coil->Rate(engine);
            if (outcome.IsAccepted())
                return;
            QStringList why;
            for (const CoilRatingMessage& message : outcome.messages)
                why << CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message);
            messages << QStringLiteral("%1 %2: %3").arg(coil->GetPosition()).arg(coil->GetName(), why.join(QStringLiteral(" ")));
        };
        UnitTreatmentPass::Run(unit, season, mixture,
                               unit.IsRecoveryInMixture(season, unit.m_row.CALCOLOREC != 0, roomFlow), design);
    }
    return messages;
}

} // namespace UnitTreatmentDesign
