/*
 * Rates a recovery coil together with its partner and carries the result through editing, saving,
 * loading, air treatment and quotation. The setters compare before they store, note a change only
 * when something differs, and, where the rating depends on the input, drop it on both coils.
 * RatePair turns each coil into a RecoveryPairSide, adds the loop inputs in MakeRequest and
 * spreads the outcome with TakeResults, TakeSummerOther and CopyPartner. m_bCalcolata tells
 * whether the result members count, because dropping a rating leaves most of them at their last
 * values. The partner is looked up through the unit at each use and no pointer to it is kept.
 */
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/core/SeriesConstants.h"

#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "platform/CDBCmdBase.h"
#include "platform/NumberUtil.h"
#include "platform/SitePressure.h"
#include "sections/coils/AppRecoveryCoilEngine.h"
#include "sections/coils/ElectricHeating.h"
#include "sections/coils/RecoveryCoilRow.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/CoilCatalogueFigures.h"
#include "sections/coils/CoilDescriptionValues.h"
#include "sections/coils/CoilQuotationText.h"
#include "sections/coils/RecoveryCoilDescriptionValues.h"
#include "sections/coils/RecoveryComponentLists.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SheetGrid.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/StoredSectionResults.h"

#include <QDebug>
#include <cmath>

namespace {

// Turns the rater's kW into the kcal/h the row stores: 12.5 kW becomes 10750.
constexpr double kKcalPerKw = 860.0;
constexpr int kHeadingColumn = 2;
constexpr int kTextPartnerInletTempInput = 197006;       // names of the partner's inputs
constexpr int kTextPartnerInletHumidityInput = 197007;
constexpr double kP40ThickFin = 0.25;   // mm
// What choosing a side gives the coils.
constexpr double kRoomTemp = 20.0;         // °C, winter room air
constexpr double kRoomRh = 50.0;           // %
constexpr double kOutdoorTemp = -5.0;      // °C, when the unit names no winter outdoor air
constexpr double kOutdoorRh = 80.0;        // %
constexpr double kSupplySideRecRh = 80.0;  // %, summer exhaust inlet the supply coil assumes
constexpr double kSideFinPitch = 2.5;      // mm
constexpr short kSideRows = 4;
constexpr double kFrameAllowance = 20.0;   // mm beside the double panel around the free frame
constexpr double kLowestDesignTemp = -40.0;   // °C, when the unit names no design limits
constexpr double kHighestDesignTemp = 70.0;

// The fin the rater is given for a chosen fin: on P40 the aluminium fin takes 0.25 mm beyond a
// 7 mm pitch, and the second fin material beyond 4 mm or when it is already a thick one.
void FillFin(RecoveryPairSide& s, int finChoice)
{
    // Without a chosen fin the side keeps the default fin code and thickness of RecoveryPairSide.
    if (finChoice <= 0)
        return;
    const CoilListItem fin{0, finChoice};
    s.finCode = fin.Material();
    s.finThickness = fin.Thickness();
    // Geometry and fin pitch are read from here on, so callers must have filled both before
    // calling.
    if (s.geometry != CoilGeometryLists::kP40)
        return;
    // The limits on the pitch are strict: on P40, material 1 at 7.0 mm keeps its own thickness and
    // at 7.5 mm takes 0.25. Material 2 takes 0.25 at any pitch once it is 0.2 mm thick or more.
    if ((fin.Material() == 1 && s.finPitch > 7.0) ||
        (fin.Material() == 2 && (s.finThickness >= 0.2 || s.finPitch > 4.0)))
        s.finThickness = kP40ThickFin;
}

} // namespace

CBatteriaRecuperoSect::CBatteriaRecuperoSect(ISectionUnit* unit) : CBatteriaSect(unit, kRecoveryCoil)
{
    // Set after the base constructor has run, so a new recovery coil starts without a drop
    // eliminator.
    m_row.Separatore = 0;
}

void CBatteriaRecuperoSect::SetPairInputs(const CoilSectionRow& edited, const PairInputs& pair)
{
    // Compared before the two assignments below; afterwards the members would equal the arguments
    // and no change would ever be seen.
    const bool changed = !(edited == m_row) || !(pair == m_pair);
    m_row = edited;
    m_pair = pair;
    if (!changed)
        return;
    NoteChange();
    // Runs after the new row is in place: on a rated coil it sets the row count to 0, which SideOf
    // reads as 4 at the next rating.
    DropPairRating();
    if (CBatteriaRecuperoSect* partner = FindPartner()) {
        // Copies from before ShareLoop, so the partner is marked changed only when the shared
        // inputs really alter it. An edit of this coil's own fin pitch, for example, leaves both
        // equal.
        const PairInputs loop = partner->m_pair;
        const CoilSectionRow row = partner->m_row;
        ShareLoop(*partner);
        if (!(loop == partner->m_pair) || !(row == partner->m_row))
            partner->NoteChange();
        // Dropped even when the partner's own inputs stayed the same, since its results came from
        // a rating that included this coil.
        partner->DropPairRating();
    }
}

void CBatteriaRecuperoSect::SetProvisionOnly(bool provisionOnly)
{
    if ((m_row.PREDISP != 0) == provisionOnly)
        return;
    m_row.PREDISP = provisionOnly ? 1 : 0;
    // No rating is dropped here: the provision flag affects the price alone.
    NoteChange();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

void CBatteriaRecuperoSect::SetOuterDimensions(bool on)
{
    const int value = on ? 1 : 0;
    if (m_row.FUORITUTTO == value)
        return;
    m_row.FUORITUTTO = value;
    NoteChange();
    DropPairRating();
    // Both coils carry the same flag, because MakeRequest takes it from one coil while SideOf
    // tests it on each.
    if (CBatteriaRecuperoSect* partner = FindPartner()) {
        if (partner->m_row.FUORITUTTO != value) {
            partner->m_row.FUORITUTTO = value;
            partner->NoteChange();
        }
        partner->DropPairRating();
    }
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

std::optional<std::pair<double, double>> CBatteriaRecuperoSect::FreeFrame() const
{
    // Positions count from 1; a lower one means the section has no place in a unit whose width
    // could be read.
    if (!m_pUnitGeometry || m_nPosition < 1)
        return std::nullopt;
    const double allowance = SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode()) + kFrameAllowance;
    // The profiles on both sides are added to the inner width before the allowance comes off. With
    // an inner width of 1000 mm, 50 mm profiles and a 100 mm double panel, the frame is 1100, the
    // allowance 120 and the free width 980.
    const double frame = m_pUnitGeometry->GetInnerWidth(m_nPosition) +
                         2.0 * SeriesConstants::PanelProfileWidth(m_pUnitGeometry->GetSerie());
    const double width = frame - allowance;
    // A missing height reads as 0, which makes the result negative and ends in the empty return
    // below.
    const double height = UnitValue("ALTEZZAMACCHINA", 0.0) - allowance;
    // A unit whose height is not computed yet has no free frame.
    if (width <= 0.0 || height <= 0.0)
        return std::nullopt;
    return std::pair{width, height};
}

void CBatteriaRecuperoSect::SetThermostat(bool thermostat)
{
    const int value = thermostat ? 1 : 0;
    if (m_row.TERMOSTATO == value)
        return;
    m_row.TERMOSTATO = value;
    NoteChange();
}

void CBatteriaRecuperoSect::SetHeaderSizes(int own, int other)
{
    // The supply field holds this coil's own header size and the exhaust field the other coil's,
    // whichever side the coil is on.
    if (m_pair.headerSizeSupply == own && m_pair.headerSizeExhaust == other)
        return;
    m_pair.headerSizeSupply = own;
    m_pair.headerSizeExhaust = other;
    NoteChange();
}

// Builds complete new inputs on copies and hands them to the two setters, which need the old
// members intact to detect a change. A partner section keeps its own side; if both end up on the
// same one, RefusedInput stops the rating.
void CBatteriaRecuperoSect::ChooseSide(int side)
{
    const bool supply = side == kSupplySide;
    const double outdoorTemp = UnitValue("TEMPINVESTERNA", kOutdoorTemp);
    const double outdoorRh = UnitValue("UMINVESTERNA", kOutdoorRh);
    CoilSectionRow row = m_row;
    PairInputs pair = m_pair;
    RecoveryPartnerCoil other = m_partner;
    pair.side = side;
    // The two coils get mirrored winter air. With no outdoor figures in the unit, a supply coil
    // takes -5 °C and 80 % and describes the other with 20 °C and 50 %; an exhaust coil has the
    // two swapped.
    row.Tgin = supply ? outdoorTemp : kRoomTemp;
    row.Umgin = supply ? outdoorRh : kRoomRh;
    other.inletTemp = supply ? kRoomTemp : outdoorTemp;
    other.inletRh = supply ? kRoomRh : outdoorRh;
    // The present value is passed as the fallback, so a figure the unit does not hold stays as it
    // was.
    pair.summerTemp = UnitValue("TEMPESTESTERNA", pair.summerTemp);
    pair.summerRh = UnitValue("UMESTESTERNA", pair.summerRh);
    pair.summerRecTemp = UnitValue("TEMPESTRICIR", pair.summerRecTemp);
    // Only the exhaust side reads the unit's summer extract humidity; the supply side uses the
    // fixed 80 %.
    pair.summerRecRh = supply ? kSupplySideRecRh : UnitValue("UMESTRICIR", pair.summerRecRh);
    row.TipoBatt = other.geometry = CoilGeometryLists::kP3012;
    row.PassoAlette = other.finPitch = kSideFinPitch;
    row.TipoAletta = other.finType = 0;
    row.Ranghi = other.rows = kSideRows;
    row.Separatore = 0;
    pair.drainPan = supply ? 0 : 1;
    // The other coil is assumed to carry the same air flow as this one until told otherwise.
    other.airFlow = PartAirFlow();
    // Goes first so that the loop and summer inputs also reach a partner section through
    // ShareLoop; SetPartnerCoil changes this section alone.
    SetPairInputs(row, pair);
    SetPartnerCoil(other);
}

void CBatteriaRecuperoSect::SetPartnerCoil(const RecoveryPartnerCoil& partner)
{
    if (partner == m_partner)
        return;
    m_partner = partner;
    NoteChange();
    DropPairRating();
}

// Makes the coil unrated but leaves efficiency, outlet air and cost at their last values, so
// readers have to test m_bCalcolata first, as TreatAir, IsValid and GetRecoveryEfficiency do.
void CBatteriaRecuperoSect::DropPairRating()
{
    // Makes repeated calls harmless: an unrated coil keeps the row count entered for it and is not
    // marked changed again.
    if (!m_bCalcolata)
        return;
    m_bCalcolata = false;
    m_summerResults.reset();
    m_row.Ranghi = 0;   // stored: the coil is changed, and with it its unit's price
    NoteChange();
}

// Scans the unit in order and stops at the first other section of this kind. With coils A, B and
// C, A and B find each other, while C finds A although A does not find C.
CBatteriaRecuperoSect* CBatteriaRecuperoSect::FindPartner() const
{
    if (!m_pUnit)
        return nullptr;
    for (int i = 0; i < m_pUnit->GetSectionCount(); ++i) {
        CBaseSect* s = m_pUnit->GetSectionAt(i);
        if (s && s != this && s->GetKind() == kRecoveryCoil)
            return dynamic_cast<CBatteriaRecuperoSect*>(s);
    }
    return nullptr;
}

// Describes this coil to the rater from its row. Circuits are left out here, because MakeRequest
// fills them for both sides from the pair inputs.
RecoveryPairSide CBatteriaRecuperoSect::SideOf() const
{
    RecoveryPairSide s;
    s.airFlow = PartAirFlow();
    s.inletTemp = m_row.Tgin;
    s.inletRh = m_row.Umgin;
    s.summerTemp = m_pair.summerTemp;
    s.summerRh = m_pair.summerRh;
    s.finnedLength = m_row.BASE;
    s.finnedHeight = m_row.ALT;
    // Until a face is given the coil takes the face of its unit part.
    if (m_row.BASE * m_row.ALT < 1 && m_pUnitGeometry && m_nPosition >= 1) {
        // Only the request gets this face now; TakeResults writes it into the row once the rating
        // succeeds.
        s.finnedLength = m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition);
        s.finnedHeight = m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition);
    }
    // Comes after the given face and the part's face so that the free frame overrides either.
    // Without a free frame the earlier face stands, even with the outer dimensions on.
    if (const auto free = FreeFrame(); free && UsesOuterDimensions()) {
        s.finnedLength = free->first;
        s.finnedHeight = free->second;
    }
    // A row count of 0, as DropPairRating leaves it, is rated as 4 rows.
    s.rows = m_row.Ranghi > 0 ? m_row.Ranghi : 4;
    s.finPitch = m_row.PassoAlette;
    s.geometry = m_row.TipoBatt;
    // A negative tube item is raised to 0 before it is read as a list item.
    const CoilListItem tube{0, std::max(0, WaterCoilRating::TubeItem(m_row))};
    s.tubeCode = tube.Material();
    s.tubeThickness = tube.Thickness();
    s.frameMaterial = m_row.MATTELAIO;
    // Has to follow the geometry and the fin pitch set above, which decide the P40 thickness.
    FillFin(s, m_row.SELALETTA);
    return s;
}

// Counterpart of SideOf for a coil alone in its unit, fed from m_partner instead of a section. The
// summer air stays at its defaults until MakeRequest sets it.
RecoveryPairSide CBatteriaRecuperoSect::PartnerSideOf() const
{
    RecoveryPairSide s;
    s.airFlow = m_partner.airFlow;
    s.inletTemp = m_partner.inletTemp;
    s.inletRh = m_partner.inletRh;
    s.finnedLength = m_partner.base;
    s.finnedHeight = m_partner.height;
    // Alone, the other coil fits the same free frame as this one.
    if (const auto free = FreeFrame(); free && UsesOuterDimensions()) {
        s.finnedLength = free->first;
        s.finnedHeight = free->second;
    }
    s.rows = m_partner.rows > 0 ? m_partner.rows : 4;
    s.finPitch = m_partner.finPitch;
    s.geometry = m_partner.geometry;
    const CoilListItem tube{0, std::max(0, m_partner.tubeChoice)};
    s.tubeCode = tube.Material();
    // With no tube chosen, the default thickness of RecoveryPairSide is kept rather than that of
    // item 0.
    s.tubeThickness = m_partner.tubeChoice > 0 ? tube.Thickness() : s.tubeThickness;
    s.frameMaterial = m_partner.frame;
    FillFin(s, m_partner.finChoice);
    return s;
}

RecoveryPairRequest CBatteriaRecuperoSect::MakeRequest(const RecoveryPairSide& supply, const RecoveryPairSide& exhaust) const
{
    // The loop and the summer case belong to the pair: their inputs are those of the coil that
    // rates it (the supply coil of a pair), whichever coil asks.
    RecoveryPairRequest q;
    q.supply = supply;
    q.exhaust = exhaust;
    // Replaces the summer air SideOf wrote, so both sides take it from the one coil that makes the
    // request.
    q.supply.summerTemp = m_pair.summerTemp;
    q.supply.summerRh = m_pair.summerRh;
    q.exhaust.summerTemp = m_pair.summerRecTemp;
    q.exhaust.summerRh = m_pair.summerRecRh;
    q.supply.circuits = m_pair.supplyCircuits;
    q.exhaust.circuits = m_pair.exhaustCircuits;
    q.glycolPercent = m_row.PercGlicole;
    q.glycolType = m_row.TipoGlic;
    // The limit on the liquid pressure drop is passed only when TipoCircuiti is 0; otherwise the
    // request carries 0.
    q.liquidDpMax = m_row.TipoCircuiti == 0 ? m_row.CIRCUITIDPMAX : 0.0;
    q.loopFlow = m_pair.loopFlow;
    q.minEfficiency = m_pair.minEfficiency;
    q.tolerance = m_pair.tolerance;
    q.safety = m_row.safety;
    q.summerCase = m_pair.summerCase != 0;
    q.outerDimensions = UsesOuterDimensions();
    q.sitePressure = GetSitePressure();
    return q;
}

int CBatteriaRecuperoSect::RefusedInput(const CBatteriaRecuperoSect* partner) const
{
    // Checked first, so two coils on one side are refused with this text even if a temperature is
    // out of range too.
    if (partner && partner->m_pair.side == m_pair.side)
        return RecoveryPairRating::kTextInletsTooClose;
    const double lowest = UnitValue("TEMPLIMMIN", kLowestDesignTemp);
    const double highest = UnitValue("TEMPLIMMAX", kHighestDesignTemp);
    const auto outside = [&](double t) { return t < lowest || t > highest; };
    // The limits themselves are allowed: with the fallbacks, -40 and 70 °C pass and -40.1 does
    // not. The described coil's inlet counts only when there is no partner section.
    if (outside(m_row.Tgin) || (!partner && outside(m_partner.inletTemp)))
        return kTextOutsideDesignLimits;
    return 0;
}

// Must run before SideOf and PartnerSideOf, which copy the frame material into the request.
void CBatteriaRecuperoSect::ApplyFrameRule()
{
    const CoilListItem tube{0, std::max(0, WaterCoilRating::TubeItem(m_row))};
    m_row.MATTELAIO = static_cast<short>(RecoveryComponentLists::FrameForTube(tube.Material(), m_row.MATTELAIO));
    // Without a tube choice for the other coil there is no material to go by, and its frame stays
    // as entered.
    if (m_partner.tubeChoice > 0)
        m_partner.frame =
            RecoveryComponentLists::FrameForTube(CoilListItem{0, m_partner.tubeChoice}.Material(), m_partner.frame);
}

bool CBatteriaRecuperoSect::ShowsEcodesignWarning() const
{
    // An unrated coil counts as 0 %, so under ECO it shows the warning as well; exactly 67 % does
    // not.
    return UnitValue("ECO", 0.0) != 0.0 && GetRecoveryEfficiency(0) < kEcodesignWarningEfficiency;
}

// May be called on either coil of a pair with the same effect: the roles are sorted out below, and
// both sections are filled or both dropped.
RecoveryPairOutcome CBatteriaRecuperoSect::RatePair(IRecoveryCoilEngine& engine)
{
    CBatteriaRecuperoSect* partner = FindPartner();
    ApplyFrameRule();
    if (partner)
        partner->ApplyFrameRule();
    // The maker is tested before the inputs, and either refusal returns without calling the
    // engine.
    const int refused = m_row.MARCA == CoilGeometryLists::kMaker2 ? kTextMakerNotRated : RefusedInput(partner);
    if (refused) {
        DropPairRating();
        if (partner)
            partner->DropPairRating();
        RecoveryPairOutcome outcome;
        outcome.messages.push_back({refused, false});
        return outcome;
    }
    if (!partner)
        return RateAlone(engine);
    // The references name the coils by role, so the code below does not depend on which coil was
    // asked. This coil counts as supply unless its side is the exhaust.
    CBatteriaRecuperoSect& supply = m_pair.side == kExhaustSide ? *partner : *this;
    CBatteriaRecuperoSect& exhaust = m_pair.side == kExhaustSide ? *this : *partner;
    // Made by the supply coil, so its loop, glycol, tolerance and summer inputs apply to the pair.
    const RecoveryPairRequest q = supply.MakeRequest(supply.SideOf(), exhaust.SideOf());
    const RecoveryPairOutcome outcome = RecoveryPairRating(engine).Rate(q);
    if (!outcome.rated) {
        supply.DropPairRating();
        exhaust.DropPairRating();
        return outcome;
    }
    const RecoveryCoilResults* summer = outcome.summer ? &*outcome.summer : nullptr;
    // The requested side goes along because TakeResults stores the face that was rated, which may
    // have come from the unit part or the free frame.
    supply.TakeResults(outcome.winter.supply, summer ? &summer->supply : nullptr, q.supply);
    exhaust.TakeResults(outcome.winter.exhaust, summer ? &summer->exhaust : nullptr, q.exhaust);
    // Crossed on purpose: each coil keeps the summer outlet of the opposite one.
    supply.TakeSummerOther(summer ? &summer->exhaust : nullptr);
    exhaust.TakeSummerOther(summer ? &summer->supply : nullptr);
    // 0 stands for no second efficiency; GetRecoveryEfficiency then falls back on the coil's own
    // side.
    supply.m_dEfficiencyAlt = exhaust.m_dEfficiencyAlt = outcome.winter.secondEfficiency.value_or(0.0);
    supply.m_summerResults = exhaust.m_summerResults = outcome.summer;
    // Only after both TakeResults calls, because the copies include the new rows, face, outlet air
    // and pressure drop.
    supply.CopyPartner(exhaust);
    exhaust.CopyPartner(supply);
    return outcome;
}

// Same course as RatePair, with m_partner standing in for the second section and receiving the
// other coil's figures.
RecoveryPairOutcome CBatteriaRecuperoSect::RateAlone(IRecoveryCoilEngine& engine)
{
    const bool exhaustSide = m_pair.side == kExhaustSide;
    const RecoveryPairSide own = SideOf();
    const RecoveryPairSide other = PartnerSideOf();
    // The rater tells the coils apart by their place in the request, so this coil goes in the
    // place of its own side, and its results are read back from there.
    const RecoveryPairRequest q = exhaustSide ? MakeRequest(other, own) : MakeRequest(own, other);
    const RecoveryPairOutcome outcome = RecoveryPairRating(engine).Rate(q);
    if (!outcome.rated) {
        DropPairRating();
        return outcome;
    }
    const RecoveryCoilSideResults& mine = exhaustSide ? outcome.winter.exhaust : outcome.winter.supply;
    const RecoveryCoilSideResults& theirs = exhaustSide ? outcome.winter.supply : outcome.winter.exhaust;
    const RecoveryCoilSideResults* summerMine = nullptr;
    const RecoveryCoilSideResults* summerTheirs = nullptr;
    if (outcome.summer) {
        summerMine = exhaustSide ? &outcome.summer->exhaust : &outcome.summer->supply;
        summerTheirs = exhaustSide ? &outcome.summer->supply : &outcome.summer->exhaust;
    }
    TakeResults(mine, summerMine, exhaustSide ? q.exhaust : q.supply);
    TakeSummerOther(summerTheirs);
    m_summerResults = outcome.summer;
    m_dEfficiencyAlt = outcome.winter.secondEfficiency.value_or(0.0);
    const auto rounded = [](const std::optional<double>& v) {
        // A figure the rater does not give becomes kNoValue, which keeps it apart from a real 0.
        return v ? RoundTo(2, *v) : RecoveryPartnerCoil::kNoValue;
    };
    m_partner.outletTemp = rounded(theirs.airOutletTemp);
    m_partner.outletRh = rounded(theirs.airOutletRh);
    m_partner.airPressureDrop = rounded(theirs.airPressureDrop);
    // Without a row count from the rater, the one entered for the other coil stays.
    if (theirs.rows)
        m_partner.rows = static_cast<short>(std::trunc(*theirs.rows));
    // Shortened before the next statement, which needs this height for the face velocity.
    m_partner.height = RecoveryPairRating::TruncatedHeight(static_cast<int>(m_partner.height), m_partner.geometry);
    m_partner.faceVelocity =
        RecoveryPairRating::FaceVelocity(m_partner.airFlow, m_partner.base, m_partner.height).value_or(0.0);
    return outcome;
}

// Copies inputs and results alike from the partner's row. Should the partner later leave the unit,
// RateAlone can go on with this description.
void CBatteriaRecuperoSect::CopyPartner(const CBatteriaRecuperoSect& partner)
{
    const CoilSectionRow& r = partner.m_row;
    m_partner.geometry = r.TipoBatt;
    m_partner.finPitch = r.PassoAlette;
    m_partner.tubeType = r.TipoTubo;
    m_partner.finType = r.TipoAletta;
    m_partner.rows = r.Ranghi;
    m_partner.inletTemp = r.Tgin;
    m_partner.inletRh = r.Umgin;
    m_partner.airFlow = partner.PartAirFlow();
    m_partner.base = r.BASE;
    m_partner.height = r.ALT;
    m_partner.tubeChoice = r.SELTUBO;
    m_partner.finChoice = r.SELALETTA;
    m_partner.frame = r.MATTELAIO;
    m_partner.outletTemp = r.Tgout;
    m_partner.outletRh = r.Umgout;
    m_partner.airPressureDrop = r.DpAir;
    m_partner.faceVelocity = r.Velgas;
}

// Writes straight into the partner without noting a change; SetPairInputs compares before and
// after for that. Side, drain pan and header sizes are not shared, as they belong to the single
// coil.
void CBatteriaRecuperoSect::ShareLoop(CBatteriaRecuperoSect& partner) const
{
    PairInputs& p = partner.m_pair;
    p.loopFlow = m_pair.loopFlow;
    p.minEfficiency = m_pair.minEfficiency;
    p.tolerance = m_pair.tolerance;
    p.summerCase = m_pair.summerCase;
    p.summerTemp = m_pair.summerTemp;
    p.summerRh = m_pair.summerRh;
    p.summerRecTemp = m_pair.summerRecTemp;
    p.summerRecRh = m_pair.summerRecRh;
    p.supplyCircuits = m_pair.supplyCircuits;
    p.exhaustCircuits = m_pair.exhaustCircuits;
    partner.m_row.PercGlicole = m_row.PercGlicole;
    partner.m_row.TipoGlic = m_row.TipoGlic;
    partner.m_row.TipoCircuiti = m_row.TipoCircuiti;
    partner.m_row.CIRCUITIDPMAX = m_row.CIRCUITIDPMAX;
}

void CBatteriaRecuperoSect::TakeSummerOther(const RecoveryCoilSideResults* other)
{
    // 0 stands both for no summer case and for a figure the rater left out.
    m_dTgOutSummerOther = other && other->airOutletTemp ? RoundTo(2, *other->airOutletTemp) : 0.0;
    m_dUmOutSummerOther = other && other->airOutletRh ? RoundTo(2, *other->airOutletRh) : 0.0;
}

void CBatteriaRecuperoSect::TakeResults(const RecoveryCoilSideResults& r, const RecoveryCoilSideResults* summer,
                                        const RecoveryPairSide& rated)
{
    // Within the casing the rater chose the face.
    const bool chosen = UsesOuterDimensions() && r.finnedLength && r.finnedHeight;
    // Fractions of a millimetre are cut off, not rounded: 1250.8 becomes 1250.
    m_row.BASE = static_cast<short>(std::trunc(chosen ? *r.finnedLength : rated.finnedLength));
    m_row.ALT = static_cast<short>(std::trunc(chosen ? *r.finnedHeight : rated.finnedHeight));
    // Figures the rater leaves out are stored as 0. A missing cost therefore makes IsValid false
    // later on.
    const auto v = [](const std::optional<double>& value) { return value.value_or(0.0); };
    m_dEfficiency = v(r.efficiency);
    // Overwrites the requested row count with the rated one, so the row now holds a result where
    // it held an input.
    m_row.Ranghi = static_cast<short>(std::trunc(v(r.rows)));
    m_row.NCircuiti = static_cast<short>(std::trunc(v(r.circuits)));
    m_row.Tgout = v(r.airOutletTemp);
    m_row.Umgout = v(r.airOutletRh);
    m_row.Tlin = v(r.liquidInletTemp);
    m_row.Tlout = m_row.TLOUT1 = v(r.liquidOutletTemp);
    m_row.PortataLiq = v(r.liquidFlowLh);
    m_row.DpLiq = v(r.liquidPressureDrop);
    m_row.Velliq = v(r.liquidVelocity);
    m_row.Potenza = static_cast<int>(std::trunc(v(r.capacityKw) * kKcalPerKw));
    m_row.DpAir = v(r.airPressureDrop);
    m_row.Condensa = v(r.condensate);
    m_row.Superficie = v(r.surface);
    m_row.RappST = v(r.sensibleRatio);
    // The tolerance is appended to the designation: with a tolerance of 5, a designation ABC is
    // stored as ABC-5.
    m_row.Sigla = QStringLiteral("%1-%2").arg(r.designation.value_or(QString())).arg(m_pair.tolerance);
    m_row.COLLIN = r.connectionSize.value_or(QString());
    m_row.Spessore = static_cast<short>(std::trunc(v(r.coilDepth)));
    // Has to come after ALT is set and before the face velocity and the finned height below, which
    // both use the shortened value.
    m_row.ALT = static_cast<short>(RecoveryPairRating::TruncatedHeight(m_row.ALT, m_row.TipoBatt));
    m_row.Velgas = RecoveryPairRating::FaceVelocity(PartAirFlow(), m_row.BASE, m_row.ALT).value_or(0.0);
    // The rater gives one connection size, used for inlet and outlet alike.
    m_product.COLLOUT = m_row.COLLIN;
    m_product.CostoBatteria = v(r.cost);
    m_product.PesoBatteria = v(r.weight);
    m_product.DpAirSecco = v(r.dryAirPressureDrop);
    m_product.VolumeInterno = v(r.internalVolume);
    m_product.AltezzaAlettata = m_row.ALT;
    m_product.LunghezzaAlettata = m_row.BASE;
    m_product.LarghezzaTotale = v(r.overallWidth);
    m_product.AltezzaTotale = v(r.overallHeight);
    m_product.QuotaCollettori = v(r.headerDimension);
    m_product.ProfonditaPacco = v(r.packDepth);
    m_product.QuotaAttacchi = v(r.connectionHeight);
    m_product.SpessoreAletta = v(r.finThickness);
    m_product.SpessoreTubo = v(r.tubeThickness);
    // Without a summer case the outlets go back to 0, so nothing remains of an earlier rating that
    // had one.
    m_dTgOutSummer = summer ? v(summer->airOutletTemp) : 0.0;
    m_dUmOutSummer = summer ? v(summer->airOutletRh) : 0.0;
    m_bCalcolata = true;
    RecordResultInputs();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

// Stores the section, then the coil's inputs, then the rating if there is one; the first step that
// fails ends the save with false.
bool CBatteriaRecuperoSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    RecoveryCoilRow row;
    row.coil = m_row;
    row.airFlow = PartAirFlow();
    row.pair = m_pair;
    row.partner = m_partner;
    QStringList columns{QStringLiteral("IDOffer"), QStringLiteral("IDSezOfferta")};
    columns << RecoveryCoilRow::Columns();
    // The two ids lead both lists, and the row's values must follow in the order of its columns,
    // since the insert matches them by place.
    QVariantList values{idOfferRighe, idSezOfferta};
    values << row.Values();
    // The result is written only after the row went in. For an unrated coil the insert alone
    // decides, and no result is stored.
    return db.ExecuteSQL(RowBinding::InsertSql(QString::fromLatin1(RecoveryCoilRow::kTable), columns), values)
           && (!m_bCalcolata
               || SectionResultStore::Write(db, idOfferRighe, idSezOfferta,
                                            {RecoveryCoilResultJson::Write(Kept()), CatalogueFigures()}));
}

// Gathers what a rating leaves behind, both for saving and as the starting point in RestoreKept. A
// result member added here also has to be read back there, or it is lost on loading.
RecoveryCoilKeptResult CBatteriaRecuperoSect::Kept() const
{
    RecoveryCoilKeptResult kept;
    kept.row = m_row;
    kept.product = m_product;
    kept.partner = m_partner;
    kept.efficiency = m_dEfficiency;
    kept.efficiencyAlt = m_dEfficiencyAlt;
    kept.summerOutletTemp = m_dTgOutSummer;
    kept.summerOutletRh = m_dUmOutSummer;
    kept.summerOtherOutletTemp = m_dTgOutSummerOther;
    kept.summerOtherOutletRh = m_dUmOutSummerOther;
    kept.summer = m_summerResults;
    return kept;
}

// Returns false only when the stored results cannot be looked up. A coil with no kept rating, or
// one that cannot be read, is a success with `restored` false and its members untouched.
bool CBatteriaRecuperoSect::RestoreKept(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results,
                                       bool& restored, QString& error)
{
    restored = false;
    std::optional<StoredSectionResult> stored;
    if (!results.Find(db, idSezOfferta, stored, error))
        return false;
    // Starts from the current members because Read fills the structure in place.
    RecoveryCoilKeptResult kept = Kept();
    if (!stored || !RecoveryCoilResultJson::Read(stored->result, kept))
        return true;
    m_row = kept.row;
    m_product = kept.product;
    m_partner = kept.partner;
    m_dEfficiency = kept.efficiency;
    m_dEfficiencyAlt = kept.efficiencyAlt;
    m_dTgOutSummer = kept.summerOutletTemp;
    m_dUmOutSummer = kept.summerOutletRh;
    m_dTgOutSummerOther = kept.summerOtherOutletTemp;
    m_dUmOutSummerOther = kept.summerOtherOutletRh;
    m_summerResults = kept.summer;
    // By now the old figures are already in the members, but m_bCalcolata stays false, so they do
    // not count until the pair is rated again.
    if (FindChangedCatalogue(stored->catalogue))
        return true;
    m_bCalcolata = true;
    restored = true;
    return true;
}

QJsonObject CBatteriaRecuperoSect::CatalogueFigures() const
{
    const RecoveryPairSide own = SideOf();
    // With a partner section this coil is put on both sides, so the figures cover its own
    // construction only; the partner saves its own.
    const RecoveryPairSide other = FindPartner() ? own : PartnerSideOf();
    return CoilCatalogueFigures::Of(CMakerEngines::App().Coils(), RecoveryPairRating::BuildInput(MakeRequest(own, other)));
}

RecoveryCoilLoadRules::Context CBatteriaRecuperoSect::LoadContext() const
{
    // The defaults of Context remain wherever the unit has no place or no value for this section.
    RecoveryCoilLoadRules::Context unit;
    unit.partAirFlow = PartAirFlow();
    if (m_pUnitGeometry && m_nPosition >= 1) {
        unit.levelSize = m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition);
        unit.partHeight = m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition);
    }
    unit.summerOutdoorTemp = UnitValue("TEMPESTESTERNA", unit.summerOutdoorTemp);
    unit.summerOutdoorRh = UnitValue("UMESTESTERNA", unit.summerOutdoorRh);
    unit.summerExtractTemp = UnitValue("TEMPESTRICIR", unit.summerExtractTemp);
    unit.outerDimensions = UnitValue("FUORITUTTOUTA", 0.0) != 0.0 ? 1 : 0;
    return unit;
}

// Reads the inputs first, then tries the kept rating, and rates again only when that cannot be
// used. It fails on a row or result that cannot be read, not on a rating that is refused.
bool CBatteriaRecuperoSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_BATTERIERECUPERO WHERE IDSezOfferta = ? ORDER BY IDBatteriaRecupero"),
                      {idSezOfferta})) {
        error = QStringLiteral("Unable to load coils info: the recovery coil row cannot be read.");
        return false;
    }
    if (q.IsEOF()) {
        error = QStringLiteral("Unable to load coils info: SEZIONE_BATTERIERECUPERO holds no row of the coil.");
        return false;
    }
    RecoveryCoilRow row;
    row.coil = m_row;
    QSet<QString> missing;
    row.Read(q, missing);
    // Works on the columns Read reported missing and on the unit's own figures, before anything
    // reaches the members.
    RecoveryCoilLoadRules::Apply(row, missing, LoadContext());
    m_nIdSezOfferta = idSezOfferta;
    m_row = row.coil;
    m_dPortataAria = row.airFlow;
    m_pair = row.pair;
    m_partner = row.partner;
    m_bCalcolata = false;
    // Zero rows is what DropPairRating leaves in a saved coil, so there is no rating to restore or
    // renew.
    if (m_row.Ranghi == 0)
        return true;
    // A coil keeps its pair's rating; one saved before ratings were kept, or whose kept rating
    // used catalogue rows that have changed (this coil's or its partner's), rates the pair again
    // once both coils are in: by the second of a pair, or by a coil alone (the first of a pair
    // rated alone is rated again with its partner).
    bool restored = false;
    if (!RestoreKept(db, idSezOfferta, results, restored, error))
        return false;
    CBatteriaRecuperoSect* partner = FindPartner();
    // A coil restored from its own rating still goes on when the partner's catalogue rows have
    // changed, because the two were rated together.
    if (restored && !(partner && !partner->GetChangedCatalogue().isEmpty()))
        return true;
    // With coils at positions 2 and 5, the one at 2 stops here and the one at 5 rates both.
    if (partner && partner->GetPosition() > GetPosition())
        return true;
    AppRecoveryCoilEngine engine;
    // A refused rating leaves the coils unrated and the offer still loads. The warning is logged
    // only for a pair.
    if (!RatePair(engine).rated && partner)
        qWarning().noquote() << QStringLiteral("The recovery pair of section %1 cannot be rated again: it must be rated "
                                               "in its view.").arg(m_nPosition);
    return true;
}

double CBatteriaRecuperoSect::GetSitePressure() const
{
    // A unit without an altitude is rated as at 0 m.
    return SitePressure::FromAltitude(UnitValue("ALTITUDINE", 0.0));
}

void CBatteriaRecuperoSect::GetShortDescription(QStringList& lines) const
{
    lines << RecoveryCoilDescriptionValues::ShortDescription(*this);
}

QString CBatteriaRecuperoSect::GetDescriptionValues(int marker, const QString& templ) const
{
    // The recovery coil's codes are tried first, so they win over a water coil code of the same
    // number; the base section answers what neither knows.
    const std::optional<QString> own = RecoveryCoilDescriptionValues::Value(*this, CodeNumber(marker, templ));
    if (own)
        return *own;
    const std::optional<QString> coil = CoilDescriptionValues::Value(*this, CodeNumber(marker, templ));
    return coil ? *coil : CBaseSect::GetDescriptionValues(marker, templ);
}

bool CBatteriaRecuperoSect::IsValid() const
{
    // A cost of 0 is how TakeResults stores a coil the rater gave no cost for, so such a coil is
    // rated but not valid.
    return CBaseSect::IsValid() && m_bCalcolata && m_product.CostoBatteria > 0.0 && !GetStaleInput();
}

void CBatteriaRecuperoSect::CollectResultInputs(ResultInputs& inputs) const
{
    CBatteriaSect::CollectResultInputs(inputs);
    // The partner's inlet air is part of this coil's result, so it is listed beside the coil's own
    // inputs. A coil alone adds nothing here.
    if (const CBatteriaRecuperoSect* partner = FindPartner()) {
        inputs.Add({kTextPartnerInletTempInput}, partner->Row().Tgin);
        inputs.Add({kTextPartnerInletHumidityInput}, partner->Row().Umgin);
    }
}

void CBatteriaRecuperoSect::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    // The row count before the insertion is the index of the new last row, so the heading lands
    // below what the grid already holds and above the coil's rows.
    const int heading = grid.RowCount();
    grid.InsertRows(heading);
    grid.SetText(heading, kHeadingColumn,
                 m_pair.side == kExhaustSide ? g_PrintLanguage.GetText(QuotationTexts::kRecoveryCoilExhaust)
                                             : g_PrintLanguage.GetText(QuotationTexts::kRecoveryCoilSupply));
    CoilQuotationText::QuotationRows(*this, grid, idValuta);
}

TreatmentStep CBatteriaRecuperoSect::TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    TreatmentStep step = TreatmentStep::PassThrough(inlet);
    const CBatteriaRecuperoSect* partner = FindPartner();
    const bool winter = season == TreatmentAir::Season::Winter;
    // Tested before the rating, so an exhaust coil, or a supply coil in summer without a summer
    // case, passes the air on without an error even when unrated.
    if (m_pair.side != kSupplySide || (!winter && m_pair.summerCase == 0))
        return step;
    if (!m_bCalcolata) {
        step.ok = false;
        step.message = NotRatedMessage();
        return step;
    }
    // A coil alone in its unit meets the exhaust air it describes itself.
    const double winterExhaust = partner ? partner->Row().Tgin : m_partner.inletTemp;
    const double exhaustInlet = winter ? winterExhaust : m_pair.summerRecTemp;
    step.treated = true;
    // Moves the inlet towards the exhaust air by the efficiency. With 0.5, air at -5 °C meeting 20
    // °C leaves at 7.5 °C, and summer air at 35 °C meeting 26 °C leaves at 30.5 °C. The humidity
    // and capacity below need this outlet temperature.
    step.outlet.temp = inlet.temp + m_dEfficiency * (exhaustInlet - inlet.temp);
    step.outlet.humidity = ElectricHeating::HumidityAtSameRatio(inlet.temp, inlet.humidity, step.outlet.temp);
    step.capacity = ElectricHeating::PowerOf(step.outlet.temp - inlet.temp, inlet.airFlow);
    return step;
}

double CBatteriaRecuperoSect::GetRecoveryEfficiency(int) const
{
    if (!m_bCalcolata)
        return 0.0;
    // A fraction turned into percent: 0.68 with dry balanced air gives 68 even if the coil's own
    // side reaches 0.71, which counts only when the first is 0.
    return (m_dEfficiencyAlt > 0.0 ? m_dEfficiencyAlt : m_dEfficiency) * 100.0;
}
