#include "sizing/SizeFollowUp.h"

#include "offer/COffer.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanReselection.h"
#include "data/CLanguage.h"

namespace {

constexpr int kTextChooseInItsView = 196011;   // no fan chosen: the user chooses one in its view

QString Problem(const CBaseSect& section, const QString& reason)
{
    return QStringLiteral("%1 %2: %3").arg(section.GetPosition()).arg(section.GetName(), reason);
}

void RateCoil(CBatteriaSect& coil, const ICoilRatingEngine& engine, const SizeFollowUp::Options& options,
              QStringList& problems)
{
    coil.OnPlaced();   // the face and the air flow of its part at the new size
    if (auto* heater = dynamic_cast<CBatteriaElettricaSect*>(&coil)) {
        // The heater keeps its place in the range the new size offers (the size's own heaters).
        const int place = heater->Heater().posCombo;
        const bool offered = place >= 0 && place < static_cast<int>(heater->AvailableHeaters().size());
        const int refused = heater->Heater().potenza > 0.0 ? heater->Compute()
                          : offered                       ? heater->SelectHeater(place)
                                                          : CBatteriaElettricaSect::kTextHeaterNotOffered;
        if (refused != 0)
            problems << Problem(coil, g_Language.GetText(refused));
        return;
    }
    if (!coil.GetPolicy())
        return;   // a run-around coil follows its pair's own rating
    if (options.defaultTargets) {
        CoilSectionRow row = coil.Row();
        row.TipoPotenza = 2;   // the air outlet temperature
        const double target = coil.GetMode() == CBatteriaSect::kCoolingMode ? SizeFollowUp::kDefaultCoolingTarget
                                                                           : SizeFollowUp::kDefaultHeatingTarget;
        coil.SetInputs(row, target);
    }
    const CoilRatingOutcome rated = coil.Rate(engine);
    if (rated.IsAccepted())
        return;
    QStringList reasons;
    for (const CoilRatingMessage& message : rated.messages)
        if (message.textId > 0)
            reasons << g_Language.GetText(message.textId);
    problems << Problem(coil, reasons.join(QLatin1Char(' ')));
}

void ChooseFan(CVentMandata& fan, CMakerEngines& engines, const SizeFollowUp::Options& options, QStringList& problems)
{
    if (options.testSizeChange)
        fan.PrepareForSizeTest();
    QString why;
    if (FanReselection::Reselect(fan, engines, why) != FanReselection::Outcome::Reselected)
        problems << Problem(fan, why.isEmpty() ? g_Language.GetText(kTextChooseInItsView) : why);
}

} // namespace

QStringList SizeFollowUp::Run(COffer& unit, const ICoilRatingEngine& coils, CMakerEngines& fans, const Options& options)
{
    QStringList problems;
    // The coils first: the fans' duty points take the coils' drops at the new size.
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (auto* coil = dynamic_cast<CBatteriaSect*>(unit.GetSectionAt(i)); coil && !coil->IsRecoveryCoil())
            RateCoil(*coil, coils, options, problems);
    }
    unit.ValidateSections(true);
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (auto* fan = dynamic_cast<CVentMandata*>(unit.GetSectionAt(i)))
            ChooseFan(*fan, fans, options, problems);
    }
    return problems;
}
