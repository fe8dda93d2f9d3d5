#include "sizing/UnitTreatmentDesign.h"

#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "offer/COffer.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sizing/UnitTreatmentPass.h"

namespace UnitTreatmentDesign {

namespace {

constexpr int kTextRecoveryNotListed = 21475;

bool IsWaterCoil(const CBaseSect& section)
{
    return section.GetKind() == kCoolingCoil || section.GetKind() == kHeatingCoil;
}

QString Describe(const CBatteriaSect& coil, const std::vector<CoilRatingMessage>& messages)
{
    QStringList why;
    for (const CoilRatingMessage& message : messages)
        why << CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message);
    return QStringLiteral("%1 %2: %3").arg(coil.GetPosition()).arg(coil.GetName(), why.join(QStringLiteral(" ")));
}

// The checks the treatment asks for in `season`, on the air the walk just handed each coil: the
// cooling coil's winter check (VERIFICAFREDDA) and the winter-sized post-heater's summer check
// (VERIFICAPOST). A cooling coil whose check is no longer asked for drops it.
void RunChecks(COffer& unit, TreatmentAir::Season season, const ICoilRatingEngine& engine, QStringList& messages)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* coil = dynamic_cast<CBatteriaSect*>(unit.GetSectionAt(i));
        if (!coil || !IsWaterCoil(*coil) || !coil->IsRated())
            continue;
        coil->ClassifyByUpstreamSections(false);
        if (!coil->HasCheckPoint() || coil->CheckSeason() != season)
            continue;
        const bool cooling = coil->GetMode() == CBatteriaSect::kCoolingMode;
        const bool asked = cooling ? unit.Row().VerificaFredda != 0 : unit.Row().VERIFICAPOST != 0;
        if (!asked) {
            if (cooling)
                coil->DropCheck();
            continue;
        }
        const std::optional<CoilCheckRating::Answer> answer = coil->RunTreatmentCheck(engine);
        if (answer && answer->status != CoilCheckRating::Status::Rated && answer->status != CoilCheckRating::Status::Skipped)
            messages << Describe(*coil, {answer->message});
    }
}

} // namespace

QStringList Run(COffer& unit, const ICoilRatingEngine& engine)
{
    QStringList messages;
    if (unit.IsLoading())
        return messages;
    // The recoveries first: the mixture takes the outdoor air as the junction's recovery gives it.
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* recovery = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
        if (recovery && !recovery->TakeNewDesignStates())
            messages << QStringLiteral("%1 %2: %3").arg(recovery->GetPosition()).arg(recovery->GetName(),
                                                        g_Language.GetText(kTextRecoveryNotListed));
    }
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
            if (!outcome.IsAccepted())
                messages << Describe(*coil, outcome.messages);
        };
        const UnitTreatmentResult pass = UnitTreatmentPass::Run(
            unit, season, mixture, unit.JunctionRecoveryInWalk(season, unit.Row().CALCOLOREC != 0, roomFlow), design);
        messages << pass.messages;
        RunChecks(unit, season, engine, messages);
    }
    return messages;
}

} // namespace UnitTreatmentDesign
