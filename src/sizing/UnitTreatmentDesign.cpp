/*
 * Fits a unit's coils and electric heaters to its air treatment and commits the result. Planner
 * keeps its findings in a TreatmentDesign, and its later steps read each coil as that record would
 * leave it; the sections receive their new inputs only in Apply. Apply then walks both seasons
 * over the updated sections and stores outlets and chart points in the unit. Run does this for the
 * stored treatment: recoveries first, then the air states, then Plan and Apply. A design holds
 * plain pointers to the unit's sections, so it must be applied while those sections still exist.
 */
#include "sizing/UnitTreatmentDesign.h"

#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sizing/TreatmentMixingLines.h"
#include "sizing/TreatmentSections.h"

#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr int kTextRecoveryNotListed = 21475;
constexpr int kTextCoilRatedAgain = 21482;     // (V1): (V2) becomes (V3), price (V4) becomes (V5)
constexpr int kTextCoilRatedNew = 21483;       // (V1): rated (V2), price (V3)
constexpr int kTextCoilNotRated = 21484;       // (V1): cannot be rated at its new design point: (V2)
constexpr int kTextHeaterInletRefused = 21485; // (V1): the air the treatment hands it (V2) °C ...

using Season = TreatmentAir::Season;

QString NameOf(const CBaseSect& section) { return QStringLiteral("%1 %2").arg(section.GetPosition()).arg(section.GetName()); }

// Messages with a text id of 0 or below are skipped, so an outcome without notices gives an empty
// string; Describe relies on that to leave off the brackets after a line.
QString Reasons(const std::vector<CoilRatingMessage>& messages)
{
    QStringList why;
    for (const CoilRatingMessage& message : messages)
        if (message.textId > 0)
            why << CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message);
    return why.join(QLatin1Char(' '));
}

QString Fill(int textId, const QStringList& values)
{
    // Value i fills placeholder i + 1 wherever it stands, so the order of the values must follow
    // the numbering of the text: {name, reason} puts the name at (V1) and the reason at (V2). The
    // closing bracket in the pattern keeps (V1) from matching inside (V10).
    QString text = g_Language.GetText(textId);
    for (int i = 0; i < values.size(); ++i)
        text.replace(QStringLiteral("(V%1)").arg(i + 1), values[i]);
    return text;
}

// The coils of the unit's sections, the deck coils of a multizone with them.
std::vector<CBatteriaSect*> CoilsOf(const CBaseSect& section)
{
    // Looks at the nested parts of this one section only. The section itself is not in the result
    // even when it is a coil, so callers test it separately. Coils without a policy are left out.
    std::vector<CBatteriaSect*> coils;
    for (CBaseSect* part : section.GetNestedParts())
        if (auto* coil = dynamic_cast<CBatteriaSect*>(part); coil && coil->GetPolicy())
            coils.push_back(coil);
    return coils;
}

// The planning of one design: the changes found so far and the coils' states with them.
class Planner
{
public:
    Planner(COffer& unit, const TreatmentSettings& settings, const TreatmentDesignStates& states,
            const ICoilRatingEngine& engine)
        : m_unit(unit), m_settings(settings), m_states(states), m_engine(engine)
    {
    }

    // Designs in two walks, then evaluates in two more. The winter walk already sees the summer
    // coils at their planned ratings, but the summer walk ran before any winter coil was planned,
    // so the results of both design walks are dropped. The closing walks plan nothing and give
    // each season's line with all changes in place. The design is moved out at the end, so a
    // Planner can run only once.
    TreatmentDesign Run()
    {
        ClassifyAll();
        Walk(Season::Summer, true);
        Walk(Season::Winter, true);
        PlanReturnSide();
        m_design.winter = Walk(Season::Winter, false);
        m_design.summer = Walk(Season::Summer, false);
        // The rating refusals collected by Design stand first, then winter, then summer. Both
        // seasons can report the same sentence, which is why duplicates go.
        m_design.messages << m_design.winter.messages << m_design.summer.messages;
        m_design.messages.removeDuplicates();
        return std::move(m_design);
    }

private:
    // Must come before the planning: StepOf classifies the coils and heaters it walks through, but
    // neither its deck coils nor those of PlanReturnSide, which rely on this pass.
    void ClassifyAll()
    {
        for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
            CBaseSect* section = m_unit.GetSectionAt(i);
            if (auto* coil = dynamic_cast<CBatteriaSect*>(section))
                coil->ClassifyByUpstreamSections(false);
            for (CBatteriaSect* deck : CoilsOf(*section))
                deck->ClassifyByUpstreamSections(false);
        }
    }

    // Gives the season's mixture and, through `recovery`, the part the junction's recovery plays
    // in the walk. Both come from the same settings and states, so that the walk does not apply a
    // recovery the mixture already holds.
    DesignAirState Mixture(Season season, COffer::RecoveryInWalk& recovery) const
    {
        const bool winter = season == Season::Winter;
        const DesignAirState& outdoor = winter ? m_states.winterOutdoor : m_states.summerOutdoor;
        const DesignAirState& room = winter ? m_states.winterRoom : m_states.summerRoom;
        recovery = m_unit.JunctionRecoveryInWalk(season, m_settings.takeRecovery, room.dAirFlow);
        return m_unit.TreatmentMixture(season, outdoor, room, m_settings.takeRecovery);
    }

    // The coil as the plan leaves it. One without an entry, because it is not designed in this
    // treatment or already fits its design point, answers with its current state.
    CBatteriaSect::RatedState StateOf(const CBatteriaSect& coil) const
    {
        const auto planned = m_coilIndex.find(&coil);
        if (planned == m_coilIndex.end())
            return coil.CurrentState();
        const TreatmentDesign::CoilChange& change = m_design.coils[planned->second];
        return change.outcome ? coil.StateAfter(change.inputs, *change.outcome) : coil.CurrentState();
    }

    // The coil takes the air of its design point; rated again when that changed or it is not rated.
    void Design(CBatteriaSect& coil, const TreatmentAir& air, Season season, const TreatmentAir& mixture)
    {
        // A coil is planned at most once, and only in its own design season. A coil with no design
        // season never equals `season`, so it is skipped here as well.
        if (!m_settings.active || coil.DesignSeason(m_settings) != season || m_coilIndex.count(&coil))
            return;
        TreatmentDesign::CoilChange change;
        change.coil = &coil;
        change.inputs = coil.DesignPointFor(air, season, m_settings, mixture);
        // A valid coil at an unchanged design point gets no entry, so it is neither rated again
        // nor mentioned by Describe.
        if (!change.inputs.changed && coil.IsValid())
            return;
        // A refused outcome is recorded like an accepted one: StateOf then continues with the coil
        // as refused, Describe gives the reasons, and Apply hands it to the coil.
        change.outcome = coil.RateInputs(m_engine, change.inputs);
        if (!change.outcome->IsAccepted())
            m_design.messages << QStringLiteral("%1: %2").arg(NameOf(coil), Reasons(change.outcome->messages));
        // Taken before the push, so it is the slot the change is about to fill: 0 for the first
        // coil.
        m_coilIndex[&coil] = m_design.coils.size();
        m_design.coils.push_back(std::move(change));
    }

    void DesignHeater(CBatteriaElettricaSect& heater, const TreatmentAir& air, Season season)
    {
        if (!m_settings.active || heater.DesignSeason(m_settings) != season || m_heaterPlanned.count(&heater))
            return;
        // Marked even when the inlet turns out unchanged, since StepOf uses the mark to choose how
        // it asks whether the heater works.
        m_heaterPlanned[&heater] = true;
        TreatmentAir inlet = air;
        // Rounded before the exact comparison below: air at 12.3456 becomes 12.35 and matches a
        // heater that already holds 12.35, which would otherwise be planned again for digits
        // beyond the second. The rounded air is also what Apply hands over.
        inlet.temp = RoundTo(2, air.temp);
        inlet.humidity = RoundTo(2, air.humidity);
        if (inlet.temp == heater.Row().Tgin && inlet.humidity == heater.Row().Umgin && heater.IsComputed())
            return;
        m_design.heaters.push_back({&heater, inlet, season == Season::Winter ? 0 : 1});
    }

    // Plans the section if `design` is set, then gives the step it makes with its planned state.
    // An empty result means that the section is neither a heater nor a coil with a policy.
    std::optional<TreatmentStep> StepOf(CBaseSect& section, const TreatmentAir& air, Season season, bool design,
                                        const TreatmentAir& mixture)
    {
        // Deck coils are designed at the air reaching the whole section, each with the same inlet;
        // they add no step of their own here.
        for (CBatteriaSect* deck : CoilsOf(section)) {
            if (design)
                Design(*deck, air, season, mixture);
        }
        if (auto* heater = dynamic_cast<CBatteriaElettricaSect*>(&section)) {
            heater->ClassifyByUpstreamSections(false);
            if (design)
                DesignHeater(*heater, air, season);
            // A planned heater does not hold its new inlet yet, so its present validity says
            // nothing about it; whether it can compute is asked instead.
            const bool computed = m_heaterPlanned.count(heater) ? heater->CanCompute() : heater->IsValid();
            return heater->AirWith(air, season, m_settings, computed);
        }
        auto* coil = dynamic_cast<CBatteriaSect*>(&section);
        if (!coil || !coil->GetPolicy())
            return std::nullopt;
        coil->ClassifyByUpstreamSections(false);
        if (design)
            Design(*coil, air, season, mixture);
        return coil->AirWith(StateOf(*coil), air, season, m_settings, m_engine);
    }

    // One season from mixture to outlet. With `design` false nothing is added to the plan, and the
    // coils answer with the states already found.
    UnitTreatmentResult Walk(Season season, bool design)
    {
        COffer::RecoveryInWalk recovery = COffer::RecoveryInWalk::Treats;
        const DesignAirState mixture = Mixture(season, recovery);
        const TreatmentAir mixed{mixture.dTemp, mixture.dHumidity, mixture.dAirFlow};
        return UnitTreatmentPass::Preview(m_unit, season, mixture, recovery,
                                          [this, season, design, &mixed](CBaseSect& section, const TreatmentAir& air) {
                                              return StepOf(section, air, season, design, mixed);
                                          });
    }

    // Return-side coils behind the recovery take the outdoor air of their mode's season.
    void PlanReturnSide()
    {
        // These sections lie before the start of the supply treatment, where the season walks do
        // not pass. A return position of 0 or less leaves nothing to do.
        for (int i = 0; i < std::max(0, m_unit.GetPosRipresa()); ++i) {
            auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.GetSectionAt(i));
            if (!coil || !coil->GetPolicy() || !coil->IsBehindRecovery())
                continue;
            const std::optional<Season> season = coil->DesignSeason(m_settings);
            if (!season)
                continue;
            const DesignAirState& outdoor = *season == Season::Winter ? m_states.winterOutdoor : m_states.summerOutdoor;
            // Temperature and humidity are those of outdoor air, but the flow is the coil's own.
            // The same air also stands in for the mixture, as no mixture reaches this side.
            const TreatmentAir air{outdoor.dTemp, outdoor.dHumidity, coil->GetAirFlow()};
            Design(*coil, air, *season, air);
        }
    }

    // References to the arguments of Plan, valid because the Planner lives only within that call.
    COffer& m_unit;
    const TreatmentSettings& m_settings;
    const TreatmentDesignStates& m_states;
    const ICoilRatingEngine& m_engine;
    TreatmentDesign m_design;
    // Indices rather than pointers, since the vector of changes may move its elements as it grows.
    std::map<const CBatteriaSect*, size_t> m_coilIndex;
    // Only the presence of a key counts; the value is never read.
    std::map<const CBatteriaElettricaSect*, bool> m_heaterPlanned;
};

TreatmentInput InputOf(const TreatmentDesignStates& s)
{
    TreatmentInput in;
    in.tempInvEsterna = s.winterOutdoor.dTemp, in.umInvEsterna = s.winterOutdoor.dHumidity, in.portInvEsterna = s.winterOutdoor.dAirFlow;
    in.tempInvRicir = s.winterRoom.dTemp, in.umInvRicir = s.winterRoom.dHumidity, in.portInvRicir = s.winterRoom.dAirFlow;
    in.tempEstEsterna = s.summerOutdoor.dTemp, in.umEstEsterna = s.summerOutdoor.dHumidity, in.portEstEsterna = s.summerOutdoor.dAirFlow;
    in.tempEstRicir = s.summerRoom.dTemp, in.umEstRicir = s.summerRoom.dHumidity, in.portEstRicir = s.summerRoom.dAirFlow;
    return in;
}

} // namespace

TreatmentDesignStates TreatmentDesignStates::Of(const COffer& unit)
{
    TreatmentDesignStates s;
    // Outdoor comes first and room second. Both have the same type, so a swapped order would still
    // compile.
    std::tie(s.winterOutdoor, s.winterRoom) = unit.TreatmentStates(Season::Winter);
    std::tie(s.summerOutdoor, s.summerRoom) = unit.TreatmentStates(Season::Summer);
    return s;
}

// The values "before" are read from the coils themselves, so this has to be called before Apply
// gives them their new ratings.
QStringList TreatmentDesign::Describe(int idValuta, bool sizeChosen) const
{
    QStringList lines;
    for (const CoilChange& change : coils) {
        if (!change.outcome)
            continue;
        const CBatteriaSect& coil = *change.coil;
        const CoilRatingOutcome& outcome = *change.outcome;
        if (!outcome.IsAccepted()) {
            lines << Fill(kTextCoilNotRated, {NameOf(coil), Reasons(outcome.messages)});
            continue;
        }
        const QString price = CoilPriceText::Format(outcome.product.CostoBatteria, idValuta, sizeChosen);
        QString line;
        if (coil.IsRated()) {
            const QString before = CoilPriceText::Format(coil.Product().CostoBatteria, idValuta, sizeChosen);
            line = Fill(kTextCoilRatedAgain, {NameOf(coil), coil.Row().Sigla, outcome.row.Sigla, before, price});
        } else {
            line = Fill(kTextCoilRatedNew, {NameOf(coil), outcome.row.Sigla, price});
        }
        // A rating that stands with a notice (a liquid-side error, a set point exceeded) says so.
        if (const QString notice = Reasons(outcome.messages); !notice.isEmpty())
            line += QStringLiteral(" (%1)").arg(notice);
        lines << line;
    }
    return lines;
}

namespace UnitTreatmentDesign {

// A season's chart line: its outdoor air and the recovered outdoor air where the mixture hides
// them, then `line` (the mixture first).
PointList SeasonPoints(const COffer& unit, Season season, const DesignAirState& outdoor, const PointList& line)
{
    const bool winter = season == Season::Winter;
    PointList points;
    // A season without a line draws nothing, not even its outdoor air, and front() below needs at
    // least one point.
    if (line.empty())
        return points;
    const pnt& start = line.front();
    // Differences up to 0.005 count as none: with outdoor air at 5.00, a line starting at 5.004
    // keeps its own first point, while one starting at 5.02 gets the outdoor air drawn before it.
    // The flow is not compared.
    const bool hidden = std::abs(start.temp - outdoor.dTemp) > 0.005 || std::abs(start.rh - outdoor.dHumidity) > 0.005;
    if (hidden) {
        pnt out;
        out.temp = outdoor.dTemp;
        out.rh = outdoor.dHumidity;
        out.winter = winter;
        out.penUp = true;
        out.label = QStringLiteral("E");
        points.push_back(out);
        // Pen down, so the recovery's effect is drawn as a stroke from E to R; without a recovered
        // state the mixture joins E directly.
        if (const std::optional<DesignAirState> recovered = unit.RecoveredOutdoor(season, outdoor)) {
            pnt rec = out;
            rec.temp = recovered->dTemp;
            rec.rh = recovered->dHumidity;
            rec.penUp = false;
            rec.label = QStringLiteral("R");
            points.push_back(rec);
        }
    }
    const size_t first = points.size();
    points.insert(points.end(), line.begin(), line.end());
    if (hidden) {
        // The line's first point came with its pen up; lowering it joins the mixture to the E or R
        // point just added.
        points[first].penUp = false;
        points[first].label = QStringLiteral("M");
    }
    return points;
}

PointList ChartPoints(const COffer& unit, const TreatmentSettings& settings, const TreatmentDesignStates& states,
                      const PointList& winterLine, const PointList& summerLine)
{
    PointList points = SeasonPoints(unit, Season::Winter, states.winterOutdoor, winterLine);
    const PointList summer = SeasonPoints(unit, Season::Summer, states.summerOutdoor, summerLine);
    points.insert(points.end(), summer.begin(), summer.end());
    TreatmentMixingLines::Append(InputOf(states), TreatmentSections::Scan(unit).mixingBoxAtReturn, settings.takeRecovery,
                                 points);
    // A check printed with its coil that the lines do not run through: its own pair of states.
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        std::vector<CBatteriaSect*> coils = CoilsOf(*unit.GetSectionAt(i));
        if (auto* coil = dynamic_cast<CBatteriaSect*>(unit.GetSectionAt(i)); coil && coil->GetPolicy())
            coils.push_back(coil);
        for (CBatteriaSect* coil : coils) {
            const CoilSectionRow& r = coil->Row();
            // Both flags must be set and a check point must exist. Where the treatment already
            // checks the coil in that same season, its line runs through these states and a pair
            // here would draw them twice.
            if (r.STAMPAVERIFICA == 0 || r.VERIFICA == 0 || !coil->HasCheckPoint() ||
                coil->CheckedSeason(settings) == coil->CheckSeason())
                continue;
            const bool winter = coil->CheckSeason() == Season::Winter;
            // Pen up starts a stroke of its own, from the air entering the check to the air
            // leaving it.
            points.push_back(pnt{r.TGINVER, r.UMGINVER, winter, true, QString()});
            points.push_back(pnt{r.TGOUTVER, r.UMGOUTVER, winter, false, QString()});
        }
    }
    return points;
}

TreatmentDesign Plan(COffer& unit, const TreatmentSettings& settings, const TreatmentDesignStates& states,
                     const ICoilRatingEngine& engine)
{
    return Planner(unit, settings, states, engine).Run();
}

QStringList Apply(COffer& unit, const TreatmentDesign& design)
{
    QStringList messages = design.messages;
    // The sections must hold their new inputs before the walks below, which let each section treat
    // the air itself.
    for (const TreatmentDesign::CoilChange& change : design.coils)
        change.coil->TakeDesign(change.inputs, change.outcome);
    for (const TreatmentDesign::HeaterChange& change : design.heaters) {
        // Zero means the inlet was taken; any other value is the id of the text that explains the
        // refusal.
        if (const int refused = change.heater->TakeTreatmentInlet(change.inlet, change.season == 0))
            messages << Fill(kTextHeaterInletRefused, {NameOf(*change.heater), g_Language.GetText(refused)});
    }
    // Read from the unit again, not from the design, so the design must have been planned for the
    // treatment the unit stores.
    const TreatmentSettings settings = unit.GetTreatmentSettings();
    const TreatmentDesignStates states = TreatmentDesignStates::Of(unit);
    PointList lines[2];
    for (const Season season : {Season::Winter, Season::Summer}) {
        const bool winter = season == Season::Winter;
        const DesignAirState& outdoor = winter ? states.winterOutdoor : states.summerOutdoor;
        const DesignAirState& room = winter ? states.winterRoom : states.summerRoom;
        const DesignAirState mixture = unit.TreatmentMixture(season, outdoor, room, settings.takeRecovery);
        const UnitTreatmentResult pass = UnitTreatmentPass::Run(
            unit, season, mixture, unit.JunctionRecoveryInWalk(season, settings.takeRecovery, room.dAirFlow));
        messages << pass.messages;
        // A season in which no section treated the air stores zeros as its outlet, not the
        // mixture.
        unit.SetSeasonOutlet(season, pass.treated ? pass.outlet.dTemp : 0.0, pass.treated ? pass.outlet.dHumidity : 0.0);
        lines[winter ? 0 : 1] = pass.points;
    }
    const PointList points = ChartPoints(unit, settings, states, lines[0], lines[1]);
    unit.SetTreatmentPoints(points);
    unit.InvalidatePrice();
    messages.removeDuplicates();
    return messages;
}

QStringList Run(COffer& unit, const ICoilRatingEngine& engine)
{
    QStringList messages;
    if (unit.IsLoading())
        return messages;
    // The recoveries first: the mixture takes the outdoor air as the junction's recovery gives it.
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* recovery = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
        if (recovery && !recovery->TakeNewDesignStates())
            messages << QStringLiteral("%1: %2").arg(NameOf(*recovery), g_Language.GetText(kTextRecoveryNotListed));
    }
    // The messages about the recoveries are still returned when the states cannot be updated.
    if (!unit.UpdateAirStates())
        return messages;
    const TreatmentSettings settings = unit.GetTreatmentSettings();
    // Comes before the test for an active treatment, because the recoveries may have been rated
    // anew even when no coil is designed.
    unit.InvalidatePrice();
    if (!settings.active)
        return messages;
    const TreatmentDesign design = Plan(unit, settings, TreatmentDesignStates::Of(unit), engine);
    messages << Apply(unit, design);
    messages.removeDuplicates();
    return messages;
}

} // namespace UnitTreatmentDesign
