/*
 * Models one coil section of an air handling unit: it keeps the coil's row of inputs and results,
 * has it rated by an engine and derives length, weight, prices, texts and drawing from that row.
 * An edit enters through SetInputs, which drops the rating by setting Ranghi to 0; Rate then
 * builds a request from the row and the unit, and TakeOutcome writes the answer back. The air
 * treatment rates copies through the const methods and stores a result through the Take methods.
 * The place flags m_bPostRisc, m_bPostRisc2 and m_bDopoRecupero steer seasons and targets, so
 * ClassifyByUpstreamSections has to run before those are asked for. Where the section's kind has
 * no policy, many methods hand over to CBaseSect.
 */
#include "sections/coils/CBatteriaSect.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbRow.h"
#include "platform/NumberUtil.h"
#include "platform/SitePressure.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "makers/CMakerEngines.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CoilBlockRules.h"
#include "sections/coils/CoilCatalogueFigures.h"
#include "sections/coils/CoilConnectionDiameter.h"
#include "sections/coils/CoilDrawing.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IPanelModule.h"
#include "sections/coils/CoilDescriptionValues.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilQuotationText.h"
#include "sections/coils/CoilResultJson.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/DeckCursor.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/core/SeparatorEntities.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/TreatmentEntities.h"
#include "sections/core/SectionPictureNames.h"

#include <QDebug>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kHeatingAllowance = 155.0;   // mm beside the coil depth
constexpr double kCoolingAllowance = 45.0;    // mm beside the coil depth (none behind another coil)
constexpr double kLampAllowance = 250.0;      // mm for a germicidal lamp, plus two corners
constexpr double kNoEliminatorAllowance = 100.0;
constexpr double kCarryOverVelocity = 2.5;    // m/s above which a cooling coil needs an eliminator
constexpr int kTextCarryOver = 102750;
constexpr int kTextCarryOverFiveInch = 102800;
constexpr int kTextFiveInch = 102810;
constexpr int kTextCoilAboveCasing = 102815;
constexpr int kTextNotRatedInTreatment = 21476;
constexpr int kTextCostMissing = 47499;
constexpr int kPriceItems = 4;
// Positions in the price item list that BuildPriceItems sizes to kPriceItems: the eliminator at 0,
// the coil at 1 and the carpentry at 2.
constexpr size_t kEliminatorItem = 0;
constexpr size_t kCoilItem = 1;
constexpr int kEliminatorBomKind = 100;
constexpr int kEliminatorCostItem = 155291;   // cost item (text) of the drop eliminators
constexpr int kCoilCostItem = 155289;         // cost item (text) of the coils
constexpr int kCoilSeparatorRow = 1;          // [SEPARATORI] row SEZ of the coils
constexpr int kTextEliminatorNotPriced = 47494;
constexpr size_t kCarpentryItem = 2;
constexpr int kCoolingBomKind = 103;
constexpr int kHeatingBomKind = 104;
// Converts the row's capacities, held in kcal/h, to kW: 8600 kcal/h divided by 860 gives 10 kW.
constexpr double kKcalPerKw = 860.0;
const QString kFiveInch = QStringLiteral("5\"");
constexpr int kEliminatorDropId = 1006;      // [PERDITE DI CARICO] of blade eliminators
constexpr int kEliminatorDropBase = 1000;    // + bends, of the other eliminators
// A marker, not a quantity. It is compared with == throughout, so it has to be stored and read
// back exactly.
constexpr double kCheckLiquidNotGiven = -1.0;   // PORTATALIQVER until the check's liquid is given
const QString kCheckLiquidFormColumn = QStringLiteral("TIPOPORTLIQVER");
constexpr double kLowestCheckFlow = 100.0;
// Key of the additional table row that FindTableRow adds to the coil's own when an eliminator is
// fitted.
constexpr int kEliminatorAttenuationRow = 100;
// Names of the inputs a rating stands on.
constexpr int kTextInletTempInput = 197000;
constexpr int kTextInletHumidityInput = 197001;
constexpr int kTextRequiredValueInput = 197002;
constexpr int kTextRequiredKindInput = 197003;
constexpr int kTextLiquidInletInput = 197004;
constexpr int kTextLiquidOutletInput = 197005;   // ATTENUAZIONI_SEZ row of a drop eliminator
constexpr int kLastJunctionFreePass = 7;         // splitting passes before two cooling coils part      // l/h; a smaller stored quantity is an outlet °C

// The form of the check's liquid quantity as stored; a row written before the column existed
// tells it by the quantity: below 100 it is an outlet temperature, a flow otherwise (and a
// quantity never given starts as a flow, taken from the design flow).
CoilCheckRating::LiquidForm StoredCheckLiquidForm(const QVariant& form, double quantity)
{
    // A stored form wins over the quantity. Any number other than that of OutletTemp is read as
    // Flow.
    if (!form.isNull())
        return form.toInt() == static_cast<int>(CoilCheckRating::LiquidForm::OutletTemp)
                   ? CoilCheckRating::LiquidForm::OutletTemp
                   : CoilCheckRating::LiquidForm::Flow;
    // The marker -1 also lies below 100, so it has to be excluded first. A stored 45 becomes an
    // outlet temperature, 100 and 1200 become flows, and -1 becomes a flow still to be given.
    const bool outlet = quantity != kCheckLiquidNotGiven && quantity < kLowestCheckFlow;
    return outlet ? CoilCheckRating::LiquidForm::OutletTemp : CoilCheckRating::LiquidForm::Flow;
}

bool IsCoilKind(int kind)
{
    // The range test relies on the numeric order of the kind constants; a coil kind numbered
    // outside it needs its own term, as the recovery coil has.
    return (kind >= kEvaporatingCoil && kind <= kElectricCoil) || kind == kRecoveryCoil;
}

// The blade and frame materials of a drop eliminator in its bill-of-materials row.
QString DropEliminatorMaterial(int type)
{
    // The numbers are the values of the row's Separatore. A type without a case gives an empty
    // text, which leaves a gap in the bill-of-materials description but does not stop the pricing.
    switch (type) {
    case 1: return QStringLiteral("ALETTE PVC - TELAIO ZN");
    case 2: return QStringLiteral("ALETTE E TELAIO INOX");
    case 3: return QStringLiteral("ALETTE E TELAIO ZN");
    case 4: return QStringLiteral("ALETTE E TELAIO AL");
    case 5: return QStringLiteral("ALETTE PVC-TELAIO AL");
    case 6: return QStringLiteral("ALETTE PVC-TELAIO INOX");
    case 16: return QStringLiteral("ALETTE E TELAIO INOX316");
    case 17: return QStringLiteral("ALETTE PVC-TELAIO INOX316");
    default: return QString();
    }
}

bool IsHumidifierKind(int kind) { return kind >= kSteamHumidifier && kind <= kSprayHumidifier; }

} // namespace

// A kind without a policy is still applied here, but the coil row then keeps its initial values.
// SetKind differs: it ignores such a kind altogether.
CBatteriaSect::CBatteriaSect(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
{
    ApplyKind(kind);
    m_nPictureWidth = 60;
    if (const CoilKindPolicy* policy = CoilKindPolicy::ForKind(kind))
        ApplyKindDefaults(*policy);
}

// Looks the policy up before touching anything, so an unknown kind leaves the section as it was. A
// known kind replaces mode, fluid, temperatures, eliminator and target with its defaults, and
// values the user entered for these are lost.
void CBatteriaSect::SetKind(int kind)
{
    const CoilKindPolicy* policy = CoilKindPolicy::ForKind(kind);
    if (!policy)
        return;
    ApplyKind(kind);
    ApplyKindDefaults(*policy);
}

void CBatteriaSect::ApplyKindDefaults(const CoilKindPolicy& policy)
{
    m_nModo = policy.mode;
    m_row.TipoLiq = policy.defaultFluid;
    m_row.Tgin = policy.defaultInletTemp;
    m_row.Umgin = policy.defaultInletHumidity;
    m_row.Tlin = policy.defaultLiquidIn;
    m_row.Tlout = policy.defaultLiquidOut;
    m_row.CIRCUITIDPMAX = policy.defaultMaxLiquidDrop;
    m_row.Separatore = policy.dropEliminatorByDefault ? 1 : 0;
    m_dValoreRichiesto = policy.defaultTarget;
}

// --- inputs and rating ------------------------------------------------------------------------

void CBatteriaSect::SetInputs(const CoilSectionRow& edited, double requiredValue, bool typed)
{
    // Remembers that the target is the user's own, which keeps DesignPointFor from replacing it.
    // Typing 0 gives the target back to the treatment; retyping the present value changes nothing.
    if (typed && requiredValue != m_dValoreRichiesto)
        m_bTargetTyped = requiredValue != 0.0;
    // A typed inlet keeps PrefillFromUnit from overwriting it. The flag stays until TakeDesign
    // puts the treatment's inlet in place.
    if (typed && (edited.Tgin != m_row.Tgin || edited.Umgin != m_row.Umgin || edited.TipoUmgin != m_row.TipoUmgin))
        m_bInletTyped = true;
    CoilSectionRow next = edited;
    // The results stay those of the current rating; only the inputs come from the edit.
    const CoilSectionRow& r = m_row;
    // Every result column is copied back from the current row, so an edit made on an older copy
    // cannot bring outdated results in. A result column added to the row belongs in this list too,
    // or an edit could overwrite it.
    next.Ranghi = r.Ranghi; next.DpAir = r.DpAir; next.DpLiq = r.DpLiq; next.PortataLiq = r.PortataLiq;
    next.Potenza = r.Potenza; next.Sigla = r.Sigla; next.Tgout = r.Tgout; next.Umgout = r.Umgout;
    next.Velliq = r.Velliq; next.Velgas = r.Velgas; next.Condensa = r.Condensa; next.RappST = r.RappST;
    next.NBatt = r.NBatt; next.Spessore = r.Spessore; next.COLLIN = r.COLLIN; next.NCircuiti = r.NCircuiti;
    next.Superficie = r.Superficie; next.PORTATALIQKG = r.PORTATALIQKG; next.UMGIN1 = r.UMGIN1; next.TLOUT1 = r.TLOUT1;
    // With the results made equal above, a difference found here comes from an input. All three
    // comparisons need the old row and so must stand before the assignment.
    const bool changed = !(next == m_row) || requiredValue != m_dValoreRichiesto;
    const bool lampChanged = next.SEZGER != m_row.SEZGER;
    const bool eliminatorChanged = next.Separatore != m_row.Separatore;
    m_row = next;
    m_dValoreRichiesto = requiredValue;
    // The lamp is looked up by the catalogue's machine, so without a loaded catalogue the search
    // is left to LoadCatalogData.
    if (lampChanged && m_bCatalogLoaded)
        LoadLamp();
    // The eliminator has its own table row beside the coil's, so fitting or removing one calls for
    // a new lookup.
    if (eliminatorChanged)
        FindTableRow(m_nKind, false);
    if (changed) {
        NoteChange();
        InvalidateRating();
    }
}

// Returns at once for an unrated coil, so a series of edits does not report the same loss of the
// rating again and again. The inputs and the other result columns stay as they are; Ranghi alone
// marks the rating as gone.
void CBatteriaSect::InvalidateRating()
{
    if (m_row.Ranghi == 0)
        return;
    m_row.Ranghi = 0;   // stored: the coil is changed, and with it its unit's price
    NoteChange();
}

// Gives the flow of the coil's place in the unit, in whole units.
double CBatteriaSect::PartAirFlow() const
{
    // A section being built is not placed in its unit yet: it keeps the flow it last took.
    if (!m_pUnitGeometry || m_nPosition < 1)
        return m_dPortataAria;
    // Dropping the decimals keeps tiny shifts from counting as a new flow: 5000.2 and 5000.7 both
    // give 5000, so LoadCatalogData, which compares this with m_dPortataAria, keeps the rating.
    return std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition));
}

// The fallback serves both a section without unit values and a name for which the unit has no
// value. A value of 0 held by the unit is returned as 0 and does not trigger the fallback.
double CBatteriaSect::UnitValue(const char* name, double fallback) const
{
    if (!m_pUnitValues)
        return fallback;
    return m_pUnitValues->GetUnitFormulaValue(QString::fromLatin1(name), m_nPosition).value_or(fallback);
}

CoilRatingRequest CBatteriaSect::MakeRequest() const
{
    return MakeRequestFor(m_row, m_dValoreRichiesto, m_twoPhase);
}

// Takes row, target and two-phase side as arguments instead of reading the members, so the
// treatment can rate a state the section has not adopted. Flow, velocity and outer sizes come from
// the unit as it stands; callers that rate another air flow overwrite airFlow afterwards.
CoilRatingRequest CBatteriaSect::MakeRequestFor(const CoilSectionRow& row, double requiredValue,
                                                const TwoPhaseSide& twoPhase) const
{
    CoilRatingRequest q;
    q.row = row;
    q.policy = GetPolicy();
    q.requiredValue = requiredValue;
    q.airFlow = PartAirFlow();
    q.noFanUpstream = HasNoFanUpstream();
    q.lampRefused = m_bLampRefused;
    q.twoPhase = twoPhase;
    q.sitePressure = SitePressure::FromAltitude(UnitValue("ALTITUDINE", 0.0));
    if (m_pUnitGeometry) {
        q.lastOnLevel = IsLevelEnd();
        q.faceVelocity = m_pUnitGeometry->GetPartValue(PartValue::kFaceVelocity, m_nPosition);
        q.partOuterWidth = m_pUnitGeometry->GetOuterWidth(m_nPosition);
        q.partOuterHeight = m_pUnitGeometry->GetOuterHeight(m_nPosition);
        // A product below 1 means that a side of the face is missing. The part's own face is
        // filled into the request's copy only, and m_row keeps its values here.
        if (q.row.BASE * q.row.ALT < 1) {
            q.row.BASE = static_cast<short>(m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition));
            q.row.ALT = static_cast<short>(m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition));
        }
    }
    if (m_pUnit)
        q.sizeClass = m_pUnit->GetSizeClass();
    return q;
}

// Stores the answer of a rating in one of three ways. A refused one changes nothing, so the former
// rating stays; an accepted one replaces row, product data and message; any other one keeps the
// inputs but leaves the coil unrated and the unit without a valid price.
void CBatteriaSect::TakeOutcome(const CoilRatingRequest& request, const CoilRatingOutcome& outcome)
{
    if (outcome.status == CoilRatingOutcome::Status::Refused)
        return;
    if (outcome.IsAccepted()) {
        // IsValid demands this list to be empty. A coil loaded with figures that differ from the
        // catalogue becomes valid again by being rated anew.
        m_changedCatalogue.clear();
        // Keeps the flow the rating was made for; LoadCatalogData drops the rating as soon as the
        // unit's flow differs from it.
        m_dPortataAria = request.airFlow;
        m_twoPhase = outcome.twoPhase;
        AdoptRating(outcome.row, outcome.product);
        // The message is chosen by rank: the outcome's own section message, then its first notice
        // with a positive text id, then the velocity advice. The casing message below overrides
        // them all, because it is assigned last.
        m_nSectionMessage = outcome.sectionMessage ? outcome.sectionMessage : FirstNotice(outcome.messages);
        // FaceVelocityAdvice reads velocity and connection from m_row, so it has to follow
        // AdoptRating.
        if (m_nSectionMessage == 0)
            m_nSectionMessage = FaceVelocityAdvice();
        if (const int casing = CasingMessage(m_product))
            m_nSectionMessage = casing;
        // CollectResultInputs reads the members, so the inputs are recorded after the new row has
        // been adopted.
        RecordResultInputs();
        return;
    }
    m_nSectionMessage = 0;
    // The coil counts as unrated from here on, though the other result columns still hold the
    // former values. The price is dropped even if Ranghi was already 0.
    m_row.Ranghi = 0;
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

int CBatteriaSect::FirstNotice(const std::vector<CoilRatingMessage>& messages)
{
    for (const CoilRatingMessage& message : messages)
        if (message.textId > 0)
            return message.textId;
    return 0;
}

// Compares the coil's overall size with the outer size of its part. A part 2400 wide and 1300 high
// gets the allowance 95, because the width is tested first: the coil may be up to 2375 wide and
// 1205 high. A size exactly on the limit still fits.
int CBatteriaSect::CasingMessage(const CoilProductData& product) const
{
    // A total width of 0 means that the coil's sizes are not known, so there is nothing to
    // compare.
    if (product.LarghezzaTotale <= 0.0 || !m_pUnitGeometry)
        return 0;
    const double width = m_pUnitGeometry->GetOuterWidth(m_nPosition);
    const double height = m_pUnitGeometry->GetOuterHeight(m_nPosition);
    const double allowance = width > 2200.0 ? 95.0 : height > 1200.0 ? 85.0 : 75.0;
    const bool above = product.LarghezzaTotale > width - 25.0 || product.AltezzaTotale > height - allowance;
    return above ? kTextCoilAboveCasing : 0;
}

// Row and product data belong to the same rating and are replaced together; the unit's price rests
// on both and is dropped with them.
void CBatteriaSect::AdoptRating(const CoilSectionRow& row, const CoilProductData& product)
{
    m_row = row;
    m_product = product;
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

// Rates the section's present inputs and stores the answer. The outcome is returned as well, so
// that the caller can read its messages even where TakeOutcome left the section unchanged.
CoilRatingOutcome CBatteriaSect::Rate(const ICoilRatingEngine& engine)
{
    if (!GetPolicy())
        return {};
    // The request is kept in a variable because TakeOutcome records the flow the rating was really
    // made with.
    const CoilRatingRequest request = MakeRequest();
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(request);
    TakeOutcome(request, outcome);
    return outcome;
}

// Rebuilds m_product for a stored coil while leaving m_row untouched. True also covers a coil with
// nothing to restore; false means that neither way of rating gave results.
bool CBatteriaSect::RestoreProductData(const ICoilRatingEngine& engine)
{
    if (!GetPolicy() || !IsRated())
        return true;
    // The stored inputs rated again choose the stored coil: its product data are then those it
    // was built for, at its design liquid flow even where its valve throttles it to its target.
    const CoilRatingOutcome design = WaterCoilRating(engine).Rate(MakeRequest());
    // Rows, circuits and designation must all match. With one of them different, cost and sizes
    // would be those of another coil than the stored one.
    if (design.IsAccepted() && design.row.Ranghi == m_row.Ranghi && design.row.NCircuiti == m_row.NCircuiti &&
        design.row.Sigla == m_row.Sigla) {
        m_product = design.product;
        return true;
    }
    // Second way: the stored coil itself is rated at its inlet without an outlet target. A
    // positive UMGIN1 is used as the inlet humidity; otherwise Umgin is.
    const WaterCoilRating::PointRating point =
        WaterCoilRating(engine).RateAtPoint(MakeRequest(), m_row.Tgin, m_row.UMGIN1 > 0.0 ? m_row.UMGIN1 : m_row.Umgin,
                                            std::nullopt);
    if (!point.results)
        return false;
    // Rated with its rows fixed: the rows' margin over the target was not kept by such a row.
    m_product = WaterCoilRating::ProductOf(*point.results, m_row);
    return true;
}

// --- check point ------------------------------------------------------------------------------

bool CBatteriaSect::HasCheckPoint() const
{
    // Says whether the coil can be rated in a second season. Of the two kinds allowed, a coil in
    // cooling mode qualifies, and a heating one does as the first post-heater. The answer is as
    // current as the last call of ClassifyByUpstreamSections.
    if (m_nKind != kCoolingCoil && m_nKind != kHeatingCoil)
        return false;
    return m_nModo == kCoolingMode || (m_bPostRisc && !m_bPostRisc2);
}

// Gives the season opposite to the one the coil is sized in. A cooling coil is sized in summer and
// checked in winter; a post-heater sized in winter is checked in summer, and one sized in summer
// is checked in winter.
TreatmentAir::Season CBatteriaSect::CheckSeason() const
{
    const bool sizedInWinter = UnitTreatment().postInWinter;
    return m_nModo == kHeatingMode && m_bPostRisc && sizedInWinter ? TreatmentAir::Season::Summer
                                                                    : TreatmentAir::Season::Winter;
}

// Copies the check's columns alone, so the design rating stays valid. The form is a member outside
// the row and is compared separately; otherwise switching from flow to temperature at the same
// number would go unnoticed.
void CBatteriaSect::SetCheckInputs(const CoilSectionRow& edited, CoilCheckRating::LiquidForm form)
{
    const CoilSectionRow before = m_row;
    const CoilCheckRating::LiquidForm formBefore = m_checkLiquidForm;
    m_row.TGINVER = edited.TGINVER;
    m_row.UMGINVER = edited.UMGINVER;
    m_row.TLINVER = edited.TLINVER;
    m_row.PORTATALIQVER = edited.PORTATALIQVER;
    m_row.TIPOPOTENZAVER = edited.TIPOPOTENZAVER;
    m_row.TEMPUSCITAFREDDAVER = edited.TEMPUSCITAFREDDAVER;
    m_row.STAMPAVERIFICA = edited.STAMPAVERIFICA;
    m_checkLiquidForm = form;
    if (!(m_row == before) || m_checkLiquidForm != formBefore)
        NoteChange();
}

// Sets the check's flow to the rated design flow in whole units: 1234.6 becomes 1235. A check
// given by its outlet temperature is left alone, since the number would then be read as degrees.
void CBatteriaSect::TakeDesignFlowForCheck()
{
    if (m_checkLiquidForm != CoilCheckRating::LiquidForm::Flow)
        return;
    const double flow = std::round(m_row.PortataLiq);
    if (m_row.PORTATALIQVER == flow)
        return;
    m_row.PORTATALIQVER = flow;
    NoteChange();
}

// Fills the check's inlet from the unit before the user rates it, and returns false when no check
// can be made. The rating itself is done by RunCheck.
bool CBatteriaSect::PrepareCheck()
{
    if (!IsValid() || m_row.PORTATALIQVER == kCheckLiquidNotGiven || !m_pUnit)
        return false;
    // CheckSeason depends on the place flags, so they are renewed first; the neighbouring sections
    // may have changed since they were last set.
    ClassifyByUpstreamSections(false);
    const std::optional<TreatmentAir> inlet = m_pUnit->TreatedInlet(m_nPosition, CheckSeason());
    if (!inlet)
        return false;
    const CoilSectionRow before = m_row;
    TakeCheckInlet(m_row, *inlet);
    if (!(m_row == before))
        NoteChange();
    return true;
}

// Writes into the row it is given, which lets PreviewCheck use it on a copy. The liquid inlet
// follows the unit's setting for a coil in cooling mode; in heating mode the row keeps its own.
void CBatteriaSect::TakeCheckInlet(CoilSectionRow& row, const TreatmentAir& inlet) const
{
    row.TGINVER = RoundTo(2, inlet.temp);
    row.UMGINVER = RoundTo(2, inlet.humidity);
    if (m_nModo == kCoolingMode)
        row.TLINVER = UnitTreatment().coolingCheckLiquidIn;
}

// Clears the result values but neither the VERIFICA flag nor the check velocity. Both callers
// reset those two themselves beforehand.
void CBatteriaSect::ClearCheckResults()
{
    m_dPortataLiqVerifica = 0.0;
    m_row.TGOUTVER = 0.0;
    m_row.UMGOUTVER = 0.0;
    m_row.TLOUTVER = 0.0;
    m_row.POTENZAVER = 0.0;
}

// Stores the results and, at the end, sets VERIFICA, by which the rest of the class recognises a
// rated check. Flow and velocity are kept in members because the row has no columns for them;
// missing ones become 0.
void CBatteriaSect::TakeCheckResults(const CoilRatingResults& r)
{
    m_dPortataLiqVerifica = r.liquidFlowLh.value_or(0.0);
    WriteCheckResults(m_row, r);
    m_dVelLiqVerifica = r.liquidVelocity.value_or(0.0);
    m_row.VERIFICA = 1;
}

// Outlet temperature, humidity and capacity must be present in the results, as they are read
// without a test. The liquid's outlet temperature may be absent and is then stored as 0.
void CBatteriaSect::WriteCheckResults(CoilSectionRow& row, const CoilRatingResults& r)
{
    row.TGOUTVER = *r.airOutletTemp;
    row.UMGOUTVER = *r.airOutletRh;
    row.TLOUTVER = r.liquidOutletTemp.value_or(0.0);
    row.POTENZAVER = *r.capacityKcal;
}

// Combines the given row with the section's own product data and liquid form, so the row has to
// describe this same coil. Nothing is stored.
CoilCheckRating::Answer CBatteriaSect::RateCheckRow(const CoilSectionRow& row, const ICoilRatingEngine& engine) const
{
    return CoilCheckRating(engine).Rate(row, m_product, m_checkLiquidForm, PartAirFlow(),
                                        SitePressure::FromAltitude(UnitValue("ALTITUDINE", 0.0)));
}

// Repeats a stored check to regain its liquid flow and velocity. The check's results already in
// the row are left as they were stored, even if the repeated rating differs.
void CBatteriaSect::RestoreCheckFlow(const ICoilRatingEngine& engine)
{
    if (m_row.VERIFICA == 0 || !IsRated())
        return;
    const CoilCheckRating::Answer answer = CoilCheckRating(engine).Rate(
        m_row, m_product, m_checkLiquidForm, m_dPortataAria, SitePressure::FromAltitude(UnitValue("ALTITUDINE", 0.0)));
    if (!answer.results)
        return;
    m_dPortataLiqVerifica = answer.results->liquidFlowLh.value_or(0.0);
    m_dVelLiqVerifica = answer.results->liquidVelocity.value_or(0.0);
}

// Compares the row before and after, so that rating an unchanged check again does not mark the
// section as changed.
CoilCheckRating::Answer CBatteriaSect::RunCheck(const ICoilRatingEngine& engine)
{
    const CoilSectionRow before = m_row;
    const CoilCheckRating::Answer answer = RateCheck(engine);
    if (!(m_row == before))
        NoteChange();
    return answer;
}

bool CBatteriaSect::IsCheckGiven() const
{
    return m_row.PORTATALIQVER != kCheckLiquidNotGiven;
}

// Shows what the check would give without storing it. An early return hands back the copied row
// with the inputs filled in so far, beside the outlets of the last stored check. Being const, it
// cannot renew the place flags, so CheckSeason works from the last classification.
CBatteriaSect::CheckPreview CBatteriaSect::PreviewCheck(const ICoilRatingEngine& engine) const
{
    CheckPreview preview{m_row};
    CoilSectionRow& r = preview.row;
    // The preview follows the design flow of the current rating even if the stored check holds an
    // older one.
    if (m_checkLiquidForm == CoilCheckRating::LiquidForm::Flow)
        r.PORTATALIQVER = std::round(m_row.PortataLiq);
    if (!IsValid() || !m_pUnit || r.MARCA == CoilGeometryLists::kMaker2 || r.PORTATALIQVER == kCheckLiquidNotGiven)
        return preview;
    const std::optional<TreatmentAir> inlet = m_pUnit->TreatedInlet(m_nPosition, CheckSeason());
    if (!inlet)
        return preview;
    TakeCheckInlet(r, *inlet);
    const CoilCheckRating::Answer answer = RateCheckRow(r, engine);
    if (!answer.results)
        return preview;
    WriteCheckResults(r, *answer.results);
    preview.liquidFlow = answer.results->liquidFlowLh.value_or(0.0);
    preview.liquidVelocity = answer.results->liquidVelocity.value_or(0.0);
    return preview;
}

CoilCheckRating::Answer CBatteriaSect::RateCheck(const ICoilRatingEngine& engine)
{
    // Both are reset before the first return, so each path without results leaves the coil marked
    // as unchecked.
    m_dVelLiqVerifica = 0.0;
    m_row.VERIFICA = 0;
    // The liquid inlet is a setting of the whole unit, from which TakeCheckInlet reads it again.
    // It is handed over before the tests below and so reaches the unit even when the check cannot
    // be rated.
    if (m_nModo == kCoolingMode && m_pUnit)
        m_pUnit->SetCoolingCheckLiquidInlet(m_row.TLINVER);
    // A coil stored for the second maker cannot be rated again: it has no check; nor has a
    // check whose liquid was never given.
    if (!IsValid() || m_row.MARCA == CoilGeometryLists::kMaker2 || m_row.PORTATALIQVER == kCheckLiquidNotGiven)
        return {};
    const CoilCheckRating::Answer answer = RateCheckRow(m_row, engine);
    // The former outlet values stay in the row here, but VERIFICA is already 0, so they do not
    // count as a check.
    if (answer.status == CoilCheckRating::Status::Skipped || answer.status == CoilCheckRating::Status::Refused)
        return answer;
    ClearCheckResults();
    if (answer.results)
        TakeCheckResults(*answer.results);
    // The check the user rated gives the air of its season that leaves the unit.
    if (answer.results && m_pUnit)
        m_pUnit->SetSeasonOutlet(CheckSeason(), m_row.TGOUTVER, m_row.UMGOUTVER);
    return answer;
}

// Rates the check of a given state at a given inlet without storing anything; TakeCheck adopts it
// afterwards. There are two ways: at the check's own liquid quantity or, for a coil in cooling
// mode with an outlet set in the unit, with the hot water flow adjusted to reach that outlet.
CBatteriaSect::CheckRating CBatteriaSect::CheckAt(const RatedState& state, const TreatmentAir& inlet,
                                                  const TreatmentSettings& settings, const ICoilRatingEngine& engine) const
{
    CheckRating check;
    check.row = state.row;
    CoilSectionRow& r = check.row;
    r.TGINVER = RoundTo(2, inlet.temp);
    r.UMGINVER = RoundTo(2, inlet.humidity);
    const bool cooling = m_nModo == kCoolingMode;
    if (cooling)
        r.TLINVER = settings.coolingCheckLiquidIn;
    // A quantity never given starts from the design flow, but only in the flow form; an outlet
    // temperature cannot be derived from it, so that check stays unrated.
    const bool flowForm = m_checkLiquidForm == CoilCheckRating::LiquidForm::Flow;
    if (r.PORTATALIQVER == kCheckLiquidNotGiven && flowForm)
        r.PORTATALIQVER = std::round(r.PortataLiq);
    if (!state.rated || r.MARCA == CoilGeometryLists::kMaker2 || r.PORTATALIQVER == kCheckLiquidNotGiven)
        return check;
    const double pressure = SitePressure::FromAltitude(UnitValue("ALTITUDINE", 0.0));
    // An outlet setting of 0 or less means that none is wanted, and the check runs at the quantity
    // in the row.
    if (!cooling || settings.coolingCheckOutlet <= 0.0) {
        check.answer = CoilCheckRating(engine).Rate(r, state.product, m_checkLiquidForm, inlet.airFlow, pressure);
        return check;
    }
    // Hot water in winter towards the unit's check outlet: the flow falls until the air is there.
    if (const int refused = CoilCheckRating::CheckTubeLimits(r)) {
        check.answer.status = CoilCheckRating::Status::Refused;
        check.answer.message = {refused, false};
        return check;
    }
    // Water can warm the air only if it is hotter: with air at 45 and water at 45 nothing is
    // rated, and the answer stays as it was constructed.
    if (inlet.temp >= r.TLINVER)
        return check;
    // The check's water takes the place of the design water on a further copy, because check.row
    // must still hold the design values when it is returned.
    CoilSectionRow hot = r;
    hot.Tlin = r.TLINVER;
    if (flowForm)
        hot.PortataLiq = r.PORTATALIQVER;
    CoilRatingRequest request = MakeRequestFor(hot, m_dValoreRichiesto, state.twoPhase);
    request.airFlow = inlet.airFlow;
    const WaterCoilRating::PointRating point =
        WaterCoilRating(engine).RateAtPoint(request, r.TGINVER, r.UMGINVER, settings.coolingCheckOutlet);
    check.answer.message = point.message;
    // Missing results count as Failed and not as Refused. TakeCheckValues relies on the
    // difference: Failed clears the stored outlets, Refused leaves them.
    check.answer.status = point.results ? CoilCheckRating::Status::Rated : CoilCheckRating::Status::Failed;
    check.answer.results = point.results;
    return check;
}

void CBatteriaSect::TakeCheck(const CheckRating& check)
{
    const CoilSectionRow before = m_row;
    TakeCheckValues(check);
    if (!(m_row == before))
        NoteChange();
}

// Clears the flag alone; the outlets stay in the row but are no longer taken for a check.
void CBatteriaSect::DropCheck()
{
    if (m_row.VERIFICA == 0)
        return;
    m_row.VERIFICA = 0;
    NoteChange();
}

// Takes over the four check inputs whatever the outcome, so the row shows the point that was
// tried. Skipped and Refused end there with VERIFICA at 0; a failed check clears the old outlets
// too, and a rated one replaces them.
void CBatteriaSect::TakeCheckValues(const CheckRating& check)
{
    m_row.TGINVER = check.row.TGINVER;
    m_row.UMGINVER = check.row.UMGINVER;
    m_row.TLINVER = check.row.TLINVER;
    m_row.PORTATALIQVER = check.row.PORTATALIQVER;
    m_dVelLiqVerifica = 0.0;
    m_row.VERIFICA = 0;
    const CoilCheckRating::Status status = check.answer.status;
    if (status == CoilCheckRating::Status::Skipped || status == CoilCheckRating::Status::Refused)
        return;
    ClearCheckResults();
    if (check.answer.results)
        TakeCheckResults(*check.answer.results);
}

// Compares the target with the result named by TIPOPOTENZAVER: 0 in kcal/h, 1 in kW, 2 as the
// air's outlet temperature. With type 1, a target of 10 and 8000 kcal/h the coil gives 9.3 kW and
// misses it. The target comes from the unit's values, not from the row.
bool CBatteriaSect::CheckMissesTarget() const
{
    const double target = UnitValue("TEMPUSCITAFREDDAVER", 0.0);
    switch (m_row.TIPOPOTENZAVER) {
    case 0: return target > m_row.POTENZAVER;
    case 1: return target > m_row.POTENZAVER / kKcalPerKw;
    case 2: return target > m_row.TGOUTVER;
    default: return false;
    }
}

// --- place in the unit and air treatment ---------------------------------------------------------

const CBaseSect* CBatteriaSect::PreviousOnDeck() const
{
    return m_pUnitGeometry ? m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1) : nullptr;
}

TreatmentSettings CBatteriaSect::UnitTreatment() const
{
    return m_pUnit ? m_pUnit->GetTreatmentSettings() : TreatmentSettings();
}

bool CBatteriaSect::IsDeckCoil() const
{
    // Positions count from 1 and indexes from 0, so this looks at the coil's own slot. Finding a
    // multizone section there instead of the coil itself means that the coil sits on one of its
    // decks.
    const CBaseSect* owner = m_pUnitGeometry ? m_pUnitGeometry->GetSectionAt(m_nPosition - 1) : nullptr;
    return owner && owner != this && owner->GetKind() == kMultizone;
}

// Sets the three place flags afresh from the sections the air has passed. m_bPostRisc marks a coil
// behind cooling or humidifying, m_bPostRisc2 one behind another such post-heater, m_bDopoRecupero
// one on the return side of a recovery junction. With anyMode the first flag is also given to a
// coil that does not heat.
void CBatteriaSect::ClassifyByUpstreamSections(bool anyMode)
{
    m_bPostRisc = false;
    m_bPostRisc2 = false;
    m_bDopoRecupero = false;
    if (!m_pUnitGeometry)
        return;
    const int returnStart = std::max(0, m_pUnitGeometry->GetLevelSplitIndex());
    // A coil up to and including the split index belongs to the return side: with the split at
    // index 3 these are positions 1 to 4. Its place depends on the junction alone, so the walk
    // upstream is left out.
    if (m_pUnitGeometry->GetLevelSplitIndex() >= 0 && m_nPosition - 1 <= returnStart && !IsDeckCoil()) {
        const CBaseSect* junction = m_pUnitGeometry->GetSectionAt(returnStart);
        const int kind = junction ? junction->GetKind() : 0;
        m_bDopoRecupero = (kind == kPlateRecovery && IsOnTop()) || (kind == kRotaryRecovery && !IsOnTop());
        return;
    }
    // Walks against the air, starting from the coil's place, until the cursor has no further
    // section.
    DeckCursor cursor(*m_pUnitGeometry, m_nPosition, -1);
    bool postBefore = false;
    for (const CBaseSect* before = cursor.Next(); before; before = cursor.Next()) {
        const int kind = before->GetKind();
        if ((kind == kEvaporatingCoil || kind == kCoolingCoil || IsHumidifierKind(kind)) &&
            (m_nModo == kHeatingMode || anyMode))
            m_bPostRisc = true;
        const auto* coil = dynamic_cast<const CBatteriaSect*>(before);
        // Reads the flag the upstream coil got when it was classified itself. That makes the
        // result depend on upstream coils having been classified before this one.
        if ((kind == kHeatingCoil || kind == kElectricCoil) && coil && coil->m_bPostRisc)
            postBefore = true;
    }
    // The heating coil of a multizone's hot deck post-heats the air the cold deck cools.
    if (IsDeckCoil() && m_nModo == kHeatingMode) {
        // Returning here leaves m_bPostRisc2 false, so a hot deck coil counts as the first
        // post-heater even with another one upstream.
        m_bPostRisc = true;
        return;
    }
    m_bPostRisc2 = postBefore;
}

// Looks for a fan from the coil's own slot back to the split, or to index 0 where there is no
// split. A section without a unit counts as having no fan before it.
bool CBatteriaSect::HasNoFanUpstream() const
{
    if (!m_pUnitGeometry)
        return true;
    const int stop = std::max(0, m_pUnitGeometry->GetLevelSplitIndex());
    for (int index = m_nPosition - 1; index >= 0; --index) {
        const CBaseSect* section = m_pUnitGeometry->GetSectionAt(index);
        if (section && section->GetKind() == kFan)
            return false;
        // The test stands after the fan test, so the section at the split is still looked at
        // before the search ends.
        if (index == stop)
            break;
    }
    return true;
}

// Gives the season the coil is sized in. The order of the tests matters: return-side coils go by
// mode alone, cooling comes before the deck test, and the deck test comes before the post-heating
// ones because a hot deck coil carries m_bPostRisc too.
std::optional<TreatmentAir::Season> CBatteriaSect::DesignSeason(const TreatmentSettings& settings) const
{
    if (m_bDopoRecupero)
        return m_nModo == kHeatingMode ? TreatmentAir::Season::Winter : TreatmentAir::Season::Summer;
    if (m_nModo == kCoolingMode)
        return TreatmentAir::Season::Summer;
    if (IsDeckCoil())
        return TreatmentAir::Season::Winter;
    if ((m_bPostRisc || m_bPostRisc2) && !settings.postInWinter)
        return TreatmentAir::Season::Summer;
    // Reached only when the unit sizes its post-heaters in winter; a second post-heater then has
    // no season of its own, and the callers leave it out of the design.
    if (m_bPostRisc2)
        return std::nullopt;
    return TreatmentAir::Season::Winter;
}

std::optional<TreatmentAir::Season> CBatteriaSect::DesignSeason() const { return DesignSeason(UnitTreatment()); }

// Tells in which season the treatment shall check the coil, or nothing if it shall not.
// CheckSeason names the season a check would have; this also asks whether the unit's settings want
// one.
std::optional<TreatmentAir::Season> CBatteriaSect::CheckedSeason(const TreatmentSettings& settings) const
{
    if (m_bDopoRecupero || IsDeckCoil())
        return std::nullopt;
    if (m_nKind == kCoolingCoil)
        return settings.checkCoolingInWinter ? std::optional(TreatmentAir::Season::Winter) : std::nullopt;
    const bool winterPostHeater = m_nModo == kHeatingMode && m_bPostRisc && !m_bPostRisc2 && settings.postInWinter;
    const bool checkable = m_nKind == kHeatingCoil || m_nKind == kCondensingCoil;
    if (checkable && winterPostHeater && settings.checkPostInSummer)
        return TreatmentAir::Season::Summer;
    return std::nullopt;
}

// Tells whether a rated heater upstream determines the air that reaches this coil. A return,
// recovery or other junction in between breaks that link, unless the upper deck is detached from
// the lower one.
bool CBatteriaSect::InletFromUpstreamHeater() const
{
    if (!m_pUnitGeometry)
        return false;
    // Only where no recovered or recirculated air of the junction enters between the two coils.
    const int split = m_pUnitGeometry->GetLevelSplitIndex();
    const CBaseSect* junction = split >= 0 ? m_pUnitGeometry->GetSectionAt(split) : nullptr;
    const bool mixesAtJunction = junction && junction->GetKind() != kMixingBox3;
    bool upperDeck = false;
    // A single section on top is enough to give the unit an upper deck; empty slots are passed
    // over.
    for (int i = 0; i < m_pUnitGeometry->GetSectionCount(); ++i)
        upperDeck = upperDeck || (m_pUnitGeometry->GetSectionAt(i) && m_pUnitGeometry->GetSectionAt(i)->IsOnTop());
    // Two decks count as detached when there is no junction, or when the junction is neither a
    // mixing box of this kind nor a plate or rotary recovery.
    const bool detached = upperDeck && (!junction || (junction->GetKind() != kMixingBox3 &&
                                                       junction->GetKind() != kPlateRecovery &&
                                                       junction->GetKind() != kRotaryRecovery));
    if (mixesAtJunction && !detached)
        return false;
    DeckCursor cursor(*m_pUnitGeometry, m_nPosition, -1);
    for (const CBaseSect* before = cursor.Next(); before; before = cursor.Next()) {
        const int kind = before->GetKind();
        const auto* coil = dynamic_cast<const CBatteriaSect*>(before);
        const bool heater = kind == kCondensingCoil || kind == kHeatingCoil || kind == kElectricCoil ||
                            (kind == kRecoveryCoil && coil && coil->GetMode() == kHeatingMode);
        // A heater that is not validly rated is passed over, and the search goes on further
        // upstream.
        if (heater && before->IsValid())
            return true;
    }
    return false;
}

// Supplies the inlet of a return-side coil from the unit's outdoor conditions. Where the unit has
// no such value, the coil's present inlet stands in for it.
TreatmentAir CBatteriaSect::OutdoorAir(TreatmentAir::Season season) const
{
    const bool winter = season == TreatmentAir::Season::Winter;
    return {UnitValue(winter ? "TEMPINVESTERNA" : "TEMPESTESTERNA", m_row.Tgin),
            UnitValue(winter ? "UMINVESTERNA" : "UMESTESTERNA", m_row.Umgin), PartAirFlow()};
}

CBatteriaSect::DesignInputs CBatteriaSect::DesignPointFor(const TreatmentAir& inlet, TreatmentAir::Season season,
                                                          const TreatmentSettings& settings,
                                                          const TreatmentAir& mixture) const
{
    // Works on copies, so the treatment can look at the design point before adopting it with
    // TakeDesign. A target is replaced only as far as the settings and the user's own entries
    // allow.
    DesignInputs in;
    in.row = m_row;
    in.target = m_dValoreRichiesto;
    CoilSectionRow& edited = in.row;
    TreatmentAir air = inlet;
    // The treatment's outlet temperature and power for the coil's place; a power given wins.
    double temp = settings.coolCoilTemp;
    double power = settings.coolCoilPower;
    bool secondHeater = false;
    // A heater with m_bPostRisc2 normally carries m_bPostRisc as well, so the second post-heater
    // has to be tested first or it would get the settings of the first.
    if (m_bPostRisc2) {
        temp = settings.post2Temp, power = settings.post2Power;
    } else if (m_bPostRisc) {
        temp = settings.postTemp, power = settings.postPower;
    } else if (m_nModo == kHeatingMode) {
        const CBaseSect* before = PreviousOnDeck();
        // The settings of the second heater apply when the section directly before on the deck is
        // a heater. With another section between them, the coil is treated as a first one.
        secondHeater = before && (before->GetKind() == kCondensingCoil || before->GetKind() == kHeatingCoil ||
                                  before->GetKind() == kElectricCoil);
        temp = secondHeater ? settings.heatCoil2Temp : settings.heatCoilTemp;
        power = secondHeater ? settings.heatCoil2Power : settings.heatCoilPower;
    }
    // A target the user set stays; a return-side coil takes no target of the treatment.
    if (!m_bTargetTyped && !m_bDopoRecupero) {
        // A setting of 0 means not given. With a power of 25 and a temperature of 30 the coil is
        // sized for 25 kW, type 1; with the power at 0 it is sized for 30 degrees, type 2; with
        // both at 0 it keeps its target.
        if (power != 0.0) {
            edited.TipoPotenza = 1, in.target = power;
        } else if (temp != 0.0) {
            edited.TipoPotenza = 2, in.target = temp;
            // A preheater behind another heating coil whose target lies below the air that coil
            // hands on is sized from the mixture.
            const bool preheater = m_nModo == kHeatingMode && !m_bPostRisc && !m_bPostRisc2;
            // If the heater ahead hands on 24 degrees and the target is 18, this coil would have
            // nothing to do; with a mixture at 5 degrees it is sized from 5 to 18 instead.
            if (preheater && air.temp > temp && InletFromUpstreamHeater())
                air = mixture;
        }
    }
    // Rounding to two decimals keeps small computing differences from counting as a change: 21.003
    // and 21.0 give the same row, so the rating is not dropped.
    edited.Tgin = RoundTo(2, air.temp);
    edited.Umgin = RoundTo(2, air.humidity);
    edited.TipoUmgin = 1;
    edited.TRATINVERNO = season == TreatmentAir::Season::Winter ? 1 : 0;
    in.changed = !(edited == m_row) || in.target != m_dValoreRichiesto;
    return in;
}

// Rates a design point without storing it. StateAfter tells what the coil would then be, and
// TakeDesign adopts it.
CoilRatingOutcome CBatteriaSect::RateInputs(const ICoilRatingEngine& engine, const DesignInputs& inputs) const
{
    if (!GetPolicy())
        return {};
    return WaterCoilRating(engine).Rate(MakeRequestFor(inputs.row, inputs.target, m_twoPhase));
}

void CBatteriaSect::TakeDesign(const DesignInputs& inputs, const std::optional<CoilRatingOutcome>& outcome)
{
    // Passing typed as false keeps the treatment's values from being taken for the user's own.
    // Changed inputs drop the present rating here, before the outcome is looked at.
    SetInputs(inputs.row, inputs.target, false);
    m_row.TRATINVERNO = inputs.row.TRATINVERNO;
    m_bInletTyped = false;
    // The request is built from the members, so SetInputs has to have run; the flow it carries
    // becomes the flow of the rating.
    if (outcome)
        TakeOutcome(MakeRequest(), *outcome);
}

bool CBatteriaSect::TakeDesignPoint(const TreatmentAir& inlet)
{
    ClassifyByUpstreamSections(false);
    const TreatmentSettings settings = UnitTreatment();
    const std::optional<TreatmentAir::Season> season = DesignSeason(settings);
    if (!season)
        return false;
    // No separate mixture is known here, so the inlet itself is passed for it, and the exchange
    // for a preheater then has no effect.
    const DesignInputs inputs = DesignPointFor(inlet, *season, settings, inlet);
    if (inputs.changed)
        TakeDesign(inputs, std::nullopt);
    return inputs.changed;
}

// Fills the inputs of a coil that is neither rated nor given an inlet by the user, so a finished
// coil is not disturbed by changes in the unit.
bool CBatteriaSect::PrefillFromUnit()
{
    if (!GetPolicy() || IsRated() || m_bInletTyped)
        return false;
    return TakeLastDesignPoints();
}

// Takes design and check inlets from the air the unit last worked out. True means that the inlet
// was found, even if it equals the present inputs.
bool CBatteriaSect::TakeLastDesignPoints()
{
    ClassifyByUpstreamSections(false);
    const TreatmentSettings settings = UnitTreatment();
    const std::optional<TreatmentAir::Season> season = DesignSeason(settings);
    if (!m_pUnit || !settings.active || !season)
        return false;
    // A return-side coil is given the outdoor air of its season; any other coil gets the air the
    // unit hands to its position.
    const std::optional<TreatmentAir> inlet =
        m_bDopoRecupero ? std::optional(OutdoorAir(*season)) : m_pUnit->TreatedInlet(m_nPosition, *season);
    if (!inlet)
        return false;
    // Turns the split index into a position counted from 1: without a split it is position 1, with
    // the split at index 3 it is position 4. If the unit knows no air there, the coil's own inlet
    // serves as mixture.
    const int first = std::max(0, m_pUnitGeometry ? m_pUnitGeometry->GetLevelSplitIndex() : 0) + 1;
    const TreatmentAir mixture = m_pUnit->TreatedInlet(first, *season).value_or(*inlet);
    const DesignInputs inputs = DesignPointFor(*inlet, *season, settings, mixture);
    if (inputs.changed)
        TakeDesign(inputs, std::nullopt);
    // When both seasons coincide, the check's inlet is left alone; the same holds when the unit
    // has no air for the check's season.
    if (HasCheckPoint() && CheckSeason() != *season) {
        if (const std::optional<TreatmentAir> check = m_pUnit->TreatedInlet(m_nPosition, CheckSeason())) {
            m_row.TGINVER = RoundTo(2, check->temp);
            m_row.UMGINVER = RoundTo(2, check->humidity);
        }
    }
    return true;
}

int CBatteriaSect::FaceVelocityAdvice() const
{
    const bool fiveInch = m_row.COLLIN == kFiveInch;
    const CBaseSect* next = m_pUnitGeometry ? m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1) : nullptr;
    const bool humidifierNext = next && IsHumidifierKind(next->GetKind());
    if (m_nModo == kCoolingMode && m_row.Separatore == 0 && m_row.Velgas > kCarryOverVelocity && !humidifierNext)
        return fiveInch ? kTextCarryOverFiveInch : kTextCarryOver;
    return fiveInch ? kTextFiveInch : 0;
}

// Sums header, fixed clearances and series allowance, less the panel, and goes up to the next ten.
// A header of 100 with series 2 and panel code 1 gives 100 + 85 + 100 - 70 = 215, hence 220. An
// exact multiple moves up as well: 210 also gives 220.
int CBatteriaSect::ConnectionSideWidth(double largestHeader, int serie, int panelThicknessCode)
{
    const int seriesAllowance = (serie == 1 || serie == 3) ? 80 : serie == 2 ? 100 : serie == 4 ? 120 : 0;
    int panelAllowance = 60;
    switch (panelThicknessCode) {
    case 1: panelAllowance = 70; break;
    case 2: panelAllowance = 100; break;
    case 3: panelAllowance = 50; break;
    case 4: panelAllowance = 120; break;
    default: break;
    }
    const int n = static_cast<int>(std::trunc(largestHeader + 10 + 65 + 10 + seriesAllowance - panelAllowance));
    return (n / 10 + 1) * 10;
}

// Uses the largest header among all coils of the unit, so that each of them reports the same
// width. Without a unit the coil's own header is used, with the default panel allowance and none
// for the series.
int CBatteriaSect::GetConnectionSideWidth() const
{
    double largest = m_product.QuotaCollettori;
    if (!m_pUnit || !m_pUnitGeometry)
        return ConnectionSideWidth(largest, 0, 0);
    for (int i = 0; i < m_pUnit->GetSectionCount(); ++i) {
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(m_pUnit->GetSectionAt(i)))
            largest = std::max(largest, coil->m_product.QuotaCollettori);
    }
    return ConnectionSideWidth(largest, m_pUnitGeometry->GetSerie(), m_pUnitGeometry->GetPanelThicknessCode());
}

std::optional<double> CBatteriaSect::GetConnectionDiameter(bool first) const
{
    // The second connection falls back to the first one when the product data name no size of
    // their own for it.
    const QString& text = first || m_product.COLLOUT.isEmpty() ? m_row.COLLIN : m_product.COLLOUT;
    return CoilConnectionDiameter::Of(text, CMakerEngines::App().Coils());
}

// --- CBaseSect ----------------------------------------------------------------------------------

bool CBatteriaSect::IsValid() const
{
    if (!GetPolicy())
        return CBaseSect::IsValid();
    // Having rows is not enough: a refused lamp, catalogue figures that differ from the stored
    // ones, or an input changed since the rating also make the coil invalid. GetPressureDrop and
    // CurrentState build on this.
    return CBaseSect::IsValid() && IsRated() && !m_bLampRefused && m_changedCatalogue.isEmpty() && !GetStaleInput();
}

// Pairs each input the rating stands on with the id of the text that names it, after the inputs of
// the base class.
void CBatteriaSect::CollectResultInputs(ResultInputs& inputs) const
{
    CBaseSect::CollectResultInputs(inputs);
    inputs.Add({kTextInletTempInput}, m_row.Tgin);
    inputs.Add({kTextInletHumidityInput}, m_row.Umgin);
    inputs.Add({kTextRequiredValueInput}, m_dValoreRichiesto);
    inputs.Add({kTextRequiredKindInput}, m_row.TipoPotenza);
    inputs.Add({kTextLiquidInletInput}, m_row.Tlin);
    inputs.Add({kTextLiquidOutletInput}, m_row.Tlout);
}

bool CBatteriaSect::LoadCatalogData()
{
    if (!GetPolicy())
        return CBaseSect::LoadCatalogData();
    const double flow = PartAirFlow();
    // Tested before the shortcut below, because a new flow must drop the rating even when the
    // catalogue is already loaded.
    if (flow != m_dPortataAria) {
        m_row.Ranghi = 0;
        m_dPortataAria = flow;
    }
    const double altitude = UnitValue("ALTITUDINE", 0.0);
    // The catalogue of this machine is already loaded, so only the altitude can matter: it sets
    // the site pressure used in each rating, and a change makes the present one void.
    if (m_pUnit && m_pUnit->GetMachineId() == m_nCatalogMachineId && m_bCatalogLoaded) {
        if (altitude != m_dLastAltitude)
            m_row.Ranghi = 0;
        m_dLastAltitude = altitude;
        return true;
    }
    if (!CBaseSect::LoadCatalogData())
        return false;
    m_dLastAltitude = altitude;
    if (m_pUnitGeometry && m_nPosition >= 1)
        TakePartFace();
    DbQuery q;
    if (CDatabases::App().m_dbMacchine.OpenQuery(
            q, QStringLiteral("SELECT HFUORITUTTO60, HFUORITUTTO30, HFUORITUTTO40 FROM MACCHINE WHERE IDMacchina = ?"),
            {m_nCatalogMachineId}) &&
        !q.IsEOF()) {
        // Keeps the three overall heights in the order of the query; ApplyLegacyRules picks one by
        // coil geometry.
        for (int i = 0; i < 3; ++i)
            m_aHFuoriTutto[i] = q.GetInt(i + 1);
    }
    // Data have been loaded for the machine anew, so a rating made before no longer counts.
    m_row.Ranghi = 0;
    LoadLamp();
    // Placed in its unit, a coil without a face cannot be built.
    if (m_pUnitGeometry && m_nPosition >= 1 && m_row.BASE * m_row.ALT < 1)
        m_bCatalogLoaded = false;
    return m_bCatalogLoaded;
}

// Takes face and flow as soon as the place is known. With the flow recorded here, the next
// LoadCatalogData sees no difference and does not drop a rating for that reason.
void CBatteriaSect::OnPlaced()
{
    if (!GetPolicy() || !m_pUnitGeometry || m_nPosition < 1)
        return;
    TakePartFace();
    m_dPortataAria = PartAirFlow();
}

// Needs the unit's geometry and a position of at least 1; both callers test for them first.
void CBatteriaSect::TakePartFace()
{
    m_row.BASE = static_cast<short>(m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition));
    m_row.ALT = static_cast<short>(m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition));
}

void CBatteriaSect::LoadLamp()
{
    m_bLampRefused = false;
    // Removes only the lamp's own message, so a message from the rating survives a new lamp
    // search.
    if (m_nSectionMessage == kTextLampNotOffered)
        m_nSectionMessage = 0;
    if (m_row.SEZGER == 0)
        return;
    QString error;
    if (const auto lamp = GermicidalLamp::Find(CDatabases::App(), m_nCatalogMachineId,
                                               GermicidalLamp::kCoilLamps, error)) {
        m_lamp = *lamp;
        return;
    }
    // The coil becomes invalid through IsValid, while SEZGER stays set: the user's wish is kept,
    // and the next search can satisfy it.
    m_bLampRefused = true;
    m_nSectionMessage = kTextLampNotOffered;
    qWarning().noquote() << error;
}

double CBatteriaSect::DropEliminatorAllowance() const
{
    const int s = m_row.Separatore;
    if (s == 0)
        return kNoEliminatorAllowance;
    const bool oneBend = m_row.PIEGHE == 1;
    // These three types are deeper than the rest: 255 mm with one bend and 295 mm otherwise,
    // against 225 and 275. GetHeight sets the same three apart.
    if (s == 1 || s == 6 || s == 17)
        return oneBend ? 255.0 : 295.0;
    return oneBend ? 225.0 : 275.0;
}

double CBatteriaSect::GetLength() const
{
    // Without a loaded catalogue, and in production mode, the length the base class holds is used
    // as it stands.
    if (!GetPolicy() || !m_bCatalogLoaded || (m_pUnit && m_pUnit->IsProductionMode()))
        return CBaseSect::GetLength();
    // With a depth of 200 a heating coil needs 200 + 155 = 355 mm. A cooling coil with eliminator
    // type 1 and one bend needs 200 + 45 + 255 = 500 mm, or 455 mm directly behind another coil,
    // where the 45 mm falls away.
    double working = m_row.Spessore;
    if (m_nModo == kHeatingMode) {
        working += kHeatingAllowance;
    } else {
        working += kCoolingAllowance;
        const CBaseSect* before = PreviousOnDeck();
        if (before && IsCoilKind(before->GetKind()))
            working -= kCoolingAllowance;
        working += DropEliminatorAllowance();
    }
    if (m_row.SEZGER != 0 && m_pUnitGeometry)
        working += kLampAllowance + 2.0 * SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie());
    // The working length is put into m_dLength before the base class is asked for the final one,
    // so the order of these two lines matters.
    m_dLength = working;
    return CBaseSect::GetLength();
}

double CBatteriaSect::GetHeight() const
{
    if (!GetPolicy())
        return CBaseSect::GetHeight();
    const int s = m_row.Separatore;
    // For these types the number of bends has no influence; for the others two bends give 170 and
    // any other number gives 100.
    if (s == 1 || s == 6 || s == 17)
        return 130.0;
    return m_row.PIEGHE == 2 ? 170.0 : 100.0;
}

double CBatteriaSect::GetComponentOffset() const
{
    if (!GetPolicy() || !m_pUnitGeometry)
        return CBaseSect::GetComponentOffset();
    return CoilBlockRules(*this, *m_pUnitGeometry).ComponentOffset();
}

bool CBatteriaSect::HasPartition() const
{
    return m_pUnitGeometry && CoilBlockRules(*this, *m_pUnitGeometry).HasPartition();
}

double CBatteriaSect::GetComponentFrame() const
{
    // GetFrameDepth asks the same question, so that rim and depth change together when a partition
    // is present.
    return HasPartition() ? kPartitionRim : CBaseSect::GetComponentFrame();
}

double CBatteriaSect::GetFrameDepth() const
{
    return HasPartition() ? GetComponentFrame() : CBaseSect::GetFrameDepth();
}

bool CBatteriaSect::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    // From pass 8 on, a module that is still too long may be parted before a following cooling
    // coil, provided that no treatment section stands before this coil. Up to pass 7, and in all
    // other cases, the base class decides.
    if (m_pUnitGeometry && pass > kLastJunctionFreePass && moduleLength > maxModuleLength) {
        const CBaseSect* next = m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1);
        const CBaseSect* before = PreviousOnDeck();
        if (next && next->GetKind() == kCoolingCoil && (!before || !SeparatorEntities::IsTreatmentKind(before->GetKind())))
            return true;
    }
    return CBaseSect::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
}

// Looks up the coil's own row first and then adds the eliminator's to it. The second call passes
// true whatever the caller asked for; with false it would not be requested as an addition to the
// coil's row.
void CBatteriaSect::FindTableRow(int key, bool add)
{
    CBaseSect::FindTableRow(key, add);
    if (m_row.Separatore > 0)
        CBaseSect::FindTableRow(kEliminatorAttenuationRow, true);
}

// A coil that is not loaded or not rated weighs 0, while -1 reports that the sheet metal weight
// could not be worked out.
double CBatteriaSect::GetWeight()
{
    if (!GetPolicy())
        return CBaseSect::GetWeight();
    if (!m_bCatalogLoaded || m_row.Ranghi == 0)
        return 0.0;
    // The unit's value replaces the one in the row, as it does in BuildPriceItems; without a unit
    // value the row keeps its own.
    m_row.MATBAC = static_cast<int>(UnitValue("MATBAC", m_row.MATBAC));
    const auto sheet = CalcSheetMetalWeight();
    if (!sheet)
        return -1.0;
    double weight = *sheet + m_product.PesoBatteria;
    // A coil in cooling mode counts the sheet metal twice and adds its eliminator: sheets of 20, a
    // coil of 50 and an eliminator of 6 give 96, while the heating case gives 70.
    if (m_nModo == kCoolingMode) {
        weight += *sheet;
        if (m_row.Separatore != 0)
            weight += GetDropEliminatorFactor(m_row.Separatore, static_cast<unsigned>(m_row.PIEGHE));
    }
    if (m_row.SEZGER != 0 && m_lamp.count > 0)
        weight += m_lamp.count * m_lamp.weight;
    return weight;
}

// --- storage ------------------------------------------------------------------------------------

bool CBatteriaSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!GetPolicy())
        return CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db);
    // The base class writes its part first; if that fails, no coil row is written.
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    // The statement is built once and reused. Its columns must stay in the same order and number
    // as the values appended below: the two ids, the coil row, the second connection and the
    // liquid form.
    static const QString sql = RowBinding::InsertSql(
        QString::fromLatin1(CoilSectionRow::kTable),
        QStringList{QStringLiteral("IDOffer"), QStringLiteral("IDSezOfferta")} + CoilSectionRow::Columns()
            + QStringList{QString::fromLatin1(kSecondConnectionColumn), kCheckLiquidFormColumn});
    QVariantList values{idOfferRighe, idSezOfferta};
    // The second connection is cut to the width kConnectionWidth before it is stored.
    values << m_row.Values() << m_product.COLLOUT.left(CoilSectionRow::kConnectionWidth)
           << static_cast<short>(m_checkLiquidForm);
    // The kept result is written only after the coil row has gone in.
    return db.ExecuteSQL(sql, values) && SaveKeptResult(idOfferRighe, idSezOfferta, db);
}

// Stores what the coil row has no columns for, such as the target, the typed flags, the product
// data and the check's flow, so that loading need not rate again. The catalogue figures go along
// for a rated coil only.
bool CBatteriaSect::SaveKeptResult(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) const
{
    CoilKeptResult kept;
    kept.target = m_dValoreRichiesto;
    kept.targetTyped = m_bTargetTyped;
    kept.inletTyped = m_bInletTyped;
    kept.rated = IsRated();
    kept.product = m_product;
    kept.checkLiquidFlow = m_dPortataLiqVerifica;
    kept.checkLiquidVelocity = m_dVelLiqVerifica;
    kept.TakeRow(m_row);
    return SectionResultStore::Write(db, idOfferRighe, idSezOfferta,
                                     {CoilResultJson::Write(kept), kept.rated ? CatalogueFigures() : QJsonObject{}});
}

QJsonObject CBatteriaSect::CatalogueFigures() const
{
    return CoilCatalogueFigures::Of(CMakerEngines::App().Coils(), WaterCoilRating::BuildInput(MakeRequest(), m_row));
}

// Compares the figures saved with the result against those of the present catalogue. Any
// difference makes the coil invalid until an accepted rating empties the list.
bool CBatteriaSect::FindChangedCatalogue(const QJsonObject& stored)
{
    m_changedCatalogue = SectionResultStore::ChangedFigures(stored, CatalogueFigures());
    return !m_changedCatalogue.isEmpty();
}

// False means that the stored results could not be read. A coil without a usable kept result gives
// true with restored at false, and LoadOwnRow then rates it again.
bool CBatteriaSect::LoadKeptResult(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, bool& restored,
                                   QString& error)
{
    restored = false;
    m_changedCatalogue.clear();
    std::optional<StoredSectionResult> stored;
    if (!results.Find(db, idSezOfferta, stored, error))
        return false;
    CoilKeptResult kept;
    kept.TakeRow(m_row);
    if (!stored || !CoilResultJson::Read(stored->result, kept))
        return true;
    // Target and typed flags are the user's inputs, so they are taken even for a coil that was
    // stored unrated.
    m_dValoreRichiesto = kept.target;
    m_bTargetTyped = kept.targetTyped;
    m_bInletTyped = kept.inletTyped;
    // The kept results are used only if both the stored result and the coil row say that the coil
    // was rated.
    if (!kept.rated || !IsRated())
        return true;
    m_product = kept.product;
    m_dPortataLiqVerifica = kept.checkLiquidFlow;
    m_dVelLiqVerifica = kept.checkLiquidVelocity;
    kept.GiveRow(m_row);
    // Runs after product and row have been restored, because the present figures are worked out
    // from them.
    FindChangedCatalogue(stored->catalogue);
    restored = true;
    return true;
}

// Loads the coil in a fixed order: row, adjustments for old rows, lamp, table rows, then the kept
// result or a new rating in its place. A read error returns false with a text; a rating that
// cannot be repeated only gives a warning, and the section still loads.
bool CBatteriaSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    if (!GetPolicy())
        return CBaseSect::LoadOwnRow(db, idSezOfferta, results, error);
    const QString where = QStringLiteral("section %1").arg(m_nPosition);
    DbQuery q;
    // Ordered by id, so if a section has several coil rows the first one stored is used.
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_BATTERIE WHERE IDSezOfferta = ? ORDER BY IDBatteria"),
                      {idSezOfferta})) {
        error = QStringLiteral("Unable to load coils info: the coil row cannot be read.");
        return false;
    }
    if (q.IsEOF()) {
        error = QStringLiteral("Unable to load coils info: SEZIONE_BATTERIE holds no row of the coil.");
        return false;
    }
    // Read into a local row, so a failed read leaves the section's own row as it was.
    CoilSectionRow row;
    QString rowError;
    if (!row.Read(q, rowError)) {
        error = QStringLiteral("Unable to load coils info: %1.").arg(rowError);
        return false;
    }
    // Columns that rows of earlier releases lack or leave empty, beside the coil's own row.
    enum LaterColumn { kFuoriTutto, kStampaVerifica, kSecondConnection, kCheckLiquidForm };
    static const QStringList laterNames = {QStringLiteral("FUORITUTTO"), QStringLiteral("STAMPAVERIFICA"),
                                           QString::fromLatin1(kSecondConnectionColumn), kCheckLiquidFormColumn};
    const DbRow later(q, laterNames);
    const bool fuoriTuttoMissing = later.IsNull(kFuoriTutto);
    const bool stampaMissing = later.IsNull(kStampaVerifica);
    const std::optional<QString> secondConnection = StoredSecondConnection(later.Value(kSecondConnection));
    m_nIdSezOfferta = idSezOfferta;
    m_row = row;
    m_checkLiquidForm = StoredCheckLiquidForm(later.Value(kCheckLiquidForm), row.PORTATALIQVER);
    // Taken before any rating is repeated; RestoreCheckFlow rates the check with this flow.
    m_dPortataAria = PartAirFlow();
    ApplyLegacyRules(fuoriTuttoMissing, stampaMissing);
    LoadLamp();
    FindTableRow(m_nKind, false);
    bool kept = false;
    if (!LoadKeptResult(db, idSezOfferta, results, kept, error))
        return false;
    // The engine is called only when no kept result was found.
    const bool restored = kept || RestoreProductData(AppCoilRatingEngine::Instance());
    // Set after the product data are restored, since either way of restoring replaces m_product as
    // a whole.
    if (secondConnection)
        m_product.COLLOUT = *secondConnection;
    // A kept result already carries the check's flow and velocity, so the check need not be
    // repeated.
    if (kept)
        return true;
    if (!restored) {
        qWarning().noquote() << QStringLiteral("The stored rating of %1 cannot be repeated: its cost and sizes stay "
                                               "unknown until the coil is rated again.")
                                    .arg(where);
        return true;
    }
    RestoreCheckFlow(AppCoilRatingEngine::Instance());
    return true;
}

// A null column means that no second connection was ever stored, and the restored product keeps
// its own. A stored text replaces it, even when it is empty.
std::optional<QString> CBatteriaSect::StoredSecondConnection(const QVariant& stored)
{
    if (stored.isNull())
        return std::nullopt;
    return stored.toString();
}

void CBatteriaSect::ApplyLegacyRules(bool fuoriTuttoMissing, bool stampaMissing)
{
    CoilSectionRow& r = m_row;
    // Maker numbers other than the two known ones become the first maker. This comes first because
    // the rules for fin spacing and tube type depend on MARCA.
    if (r.MARCA != CoilGeometryLists::kMakerZod && r.MARCA != CoilGeometryLists::kMaker2)
        r.MARCA = CoilGeometryLists::kMakerZod;
    if (r.MARCA == CoilGeometryLists::kMaker2 && r.PassoAlette > 4.0)
        r.PassoAlette = 4.0;
    // Turns the 0 of old rows into -1 for both selections. The tube type rule below tests for
    // negative values and so has to follow.
    if (r.SELTUBO == 0)
        r.SELTUBO = -1;
    if (r.SELALETTA == 0)
        r.SELALETTA = -1;
    // Renumbers the tube types of old rows: 4 becomes 7 and 5 becomes 9, others stay. It applies
    // only where neither tube nor fin was selected explicitly.
    if (r.MARCA == CoilGeometryLists::kMakerZod && r.SELTUBO < 0 && r.SELALETTA < 0)
        r.TipoTubo = r.TipoTubo == 4 ? 7 : r.TipoTubo == 5 ? 9 : r.TipoTubo;
    if (r.Separatore == 3)
        r.Separatore = 1;
    if (r.PIEGHE == 0)
        r.PIEGHE = 1;
    // A UMGIN1 outside the range above 0 up to 100 cannot be a relative humidity and is replaced
    // by the inlet humidity.
    if (r.TipoUmgin == 1 && (r.UMGIN1 <= 0.0 || r.UMGIN1 > 100.0))
        r.UMGIN1 = r.Umgin;
    if (stampaMissing)
        r.STAMPAVERIFICA = 1;
    // The row has no column for the target, so the stored result stands in for it: a Potenza of
    // 8600 with type 1 gives 10 kW, and type 2 takes the outlet temperature. LoadKeptResult
    // replaces this value where the true target was kept.
    switch (r.TipoPotenza) {
    case 0: m_dValoreRichiesto = r.Potenza; break;
    case 1: m_dValoreRichiesto = RoundTo(2, r.Potenza / kKcalPerKw); break;
    case 2: m_dValoreRichiesto = r.Tgout; break;
    default: m_dValoreRichiesto = r.Ranghi; break;
    }
    if (!fuoriTuttoMissing)
        return;
    // Rows without FUORITUTTO get the face height from the machine's overall height less 60: 660
    // gives 600. The heights come from LoadCatalogData, which therefore has to have run before;
    // other geometries keep their stored height.
    if (r.TipoBatt == CoilGeometryLists::kP60)
        r.ALT = static_cast<short>(m_aHFuoriTutto[0] - 60);
    else if (r.TipoBatt == CoilGeometryLists::kP3012 || r.TipoBatt == CoilGeometryLists::kP30)
        r.ALT = static_cast<short>(m_aHFuoriTutto[1] - 60);
    else if (r.TipoBatt == CoilGeometryLists::kP40)
        r.ALT = static_cast<short>(m_aHFuoriTutto[2] - 60);
}

// --- prices and texts ---------------------------------------------------------------------------

void CBatteriaSect::BuildPriceItems()
{
    if (!GetPolicy())
        return;
    m_row.MATBAC = static_cast<int>(UnitValue("MATBAC", m_row.MATBAC));
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    // Starts from fresh items, so a second run does not carry prices or row numbers over from the
    // first.
    items.assign(kPriceItems, priceInfo());
    PriceDropEliminator(items[kEliminatorItem]);
    // With PREDISP set, the coil itself is not priced and its missing cost is no problem. Its
    // bill-of-materials row is still written, with the item's initial price.
    if (m_row.PREDISP == 0) {
        if (m_product.CostoBatteria > 0.0) {
            items[kCoilItem].Prezzo = DoubleToCurrency(m_product.CostoBatteria);
        } else {
            // A coil without a known cost gets an invalid price and a noted problem, so it cannot
            // pass for one that costs nothing.
            items[kCoilItem].Prezzo = Currency::Invalid();
            NotePriceProblem(g_Language.GetText(kTextCostMissing));
        }
    }
    const QString side = UnitValue("POSATT", 0.0) == 1.0 ? QStringLiteral(" DX") : QStringLiteral(" SX");
    const bool special = m_row.TipoTubo != 1 || m_row.TipoAletta != 0 || m_row.MATTELAIO != 0;
    // A coil of the second maker names its connection size too.
    const QString connection = m_row.MARCA == CoilGeometryLists::kMaker2 ? m_row.COLLIN : QString();
    const QString descr = QStringLiteral("BAT %1%2%3%4 H spalle mm %5")
                              .arg(m_row.Sigla, side, special ? QStringLiteral("SP") : QStringLiteral("  "), connection)
                              .arg(30);
    const QString code = m_nKind == kEvaporatingCoil ? QStringLiteral("BA0ED") : QStringLiteral("BA0");
    AddBomRow(descr, items[kCoilItem].Prezzo, code, code, 1, kCoilCostItem);
    // Acts on the row just added, so it has to follow AddBomRow directly. A kind given by the
    // policy goes before the one derived from the mode.
    SetLastBomKind(GetPolicy()->bomKind ? GetPolicy()->bomKind : m_nModo == kCoolingMode ? kCoolingBomKind : kHeatingBomKind);
    // Links the price item to its bill-of-materials row by index, which holds only until another
    // row is added.
    items[kCoilItem].RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    items[kCarpentryItem].Prezzo = BuildCarpentrySheets(m_unitValues.defaultMaterial);
}

std::optional<double> CBatteriaSect::GetFormulaVariable(const QString& name) const
{
    if (!GetPolicy())
        return CBaseSect::GetFormulaVariable(name);
    // Names are compared in capitals, so a formula may write them in either case. Names not listed
    // here go to the base class.
    const QString n = name.toUpper();
    if (n == QLatin1String("QUOTAD"))
        return std::trunc(m_product.QuotaCollettori);
    if (n == QLatin1String("RANGHI"))
        return m_row.Ranghi;
    if (n == QLatin1String("TPC"))
        return m_nModo;
    if (n == QLatin1String("PRZGERMIC") || n == QLatin1String("PRZMASTER"))
        return m_lamp.code == QLatin1String("EL25") ? 25.0 : 48.0;
    if (n == QLatin1String("QTAGERMIC"))
        return m_lamp.count;
    if (n == QLatin1String("SEZGERMIC"))
        return m_row.SEZGER != 0 ? 1.0 : 0.0;
    if (n == QLatin1String("MASTER"))
        return m_row.MASTERSTICK != 0 ? 1.0 : 0.0;
    if (n == QLatin1String("CONDB"))
        return CondensateDrainVariable();
    return CBaseSect::GetFormulaVariable(name);
}

void CBatteriaSect::PriceDropEliminator(priceInfo& item)
{
    m_strDescrSeparatore.clear();
    const int type = m_row.Separatore;
    if (type == 0)
        return;
    const IPartPrices* prices = m_pUnit ? m_pUnit->GetPartPrices() : nullptr;
    // The price lookup also fills m_strDescrSeparatore, which the description below needs, so it
    // cannot be moved behind it.
    item.Prezzo = prices ? prices->GetDropEliminatorPrice(type, m_row.PIEGHE, kCoilSeparatorRow, m_strDescrSeparatore)
                         : Currency::Invalid();
    if (item.Prezzo.IsInvalidPrice())
        NotePriceProblem(g_Language.GetText(kTextEliminatorNotPriced));
    const QString descr = QStringLiteral("SEPARATORE DI GOCCE %1 %2 %3 %4 MM")
                              .arg(DropEliminatorMaterial(type))
                              .arg(m_row.PIEGHE)
                              .arg(m_row.PIEGHE < 2 ? QStringLiteral("PIEGA") : QStringLiteral("PIEGHE"),
                                   m_strDescrSeparatore);
    AddBomRow(descr, item.Prezzo, QStringLiteral("SEP"), QStringLiteral("SEP"), 1, kEliminatorCostItem);
    SetLastBomKind(kEliminatorBomKind);
    item.RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
}

double CBatteriaSect::CondensateDrainVariable() const
{
    double length = GetLength();
    // Index of the section directly before: the coil at position 3 has index 2, so its neighbour
    // has index 1.
    const CBaseSect* before = m_pUnit ? m_pUnit->GetSectionAt(m_nPosition - 2) : nullptr;
    if (before && IsCoilKind(before->GetKind()))
        length += before->GetLength();
    // The coil is measured together with a coil directly before it; from 200 mm on, the variable
    // is 0 whatever the face.
    if (length >= 200.0)
        return 0.0;
    const long long face = static_cast<long long>(m_row.BASE) * m_row.ALT / 1000000;
    return face < 1.5 ? 1.0 : 0.0;
}

QString CBatteriaSect::GetDescriptionValues(int marker, const QString& templ) const
{
    if (!GetPolicy())
        return CBaseSect::GetDescriptionValues(marker, templ);
    // Values particular to coils are tried first, and a marker unknown there is left to the base
    // class.
    const std::optional<QString> value = CoilDescriptionValues::Value(*this, CodeNumber(marker, templ));
    return value ? *value : CBaseSect::GetDescriptionValues(marker, templ);
}

void CBatteriaSect::GetShortDescription(QStringList& lines) const
{
    if (!GetPolicy())
        return CBaseSect::GetShortDescription(lines);
    lines << CoilQuotationText::ShortDescription(*this);
}

void CBatteriaSect::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    if (!GetPolicy())
        return CBaseSect::GetQuotationRows(grid, idValuta);
    CoilQuotationText::QuotationRows(*this, grid, idValuta);
}

bool CBatteriaSect::IsCheckPrinted() const
{
    // Printing takes the user's wish and a rated check together; a check dropped by DropCheck
    // therefore disappears from the sheets as well.
    return m_nModo == kCoolingMode && m_row.STAMPAVERIFICA != 0 && m_row.VERIFICA != 0 && !m_bPostRisc2;
}

QString CBatteriaSect::GetLayoutFile() const
{
    const CoilKindPolicy* policy = GetPolicy();
    if (!policy || policy->IsTwoPhase())
        return CBaseSect::GetLayoutFile();
    // Tested before the mode, so a unit that hides its geometry prints the same reduced sheet for
    // heating and cooling.
    if (!IsGeometryShown())
        return QStringLiteral("BatteriaStampaRidotta.ogl");
    return policy->IsHeating() && !IsCheckPrinted() ? QStringLiteral("bRiscaldamento.ogl")
                                                    : QStringLiteral("bRaffreddamento.ogl");
}

int CBatteriaSect::DrainPanMaterial() const { return static_cast<int>(UnitValue("MATBAC", 0.0)); }

bool CBatteriaSect::IsEuroventUnit() const { return UnitValue("EUROVENT", 0.0) != 0.0; }

bool CBatteriaSect::IsGeometryShown() const
{
    return UnitValue("VISUALIZZAGEOMETRIA", 0.0) != 0.0;
}

CBaseSect::TestDetails CBatteriaSect::GetTestDetails() const
{
    static constexpr std::array<int, 5> kKinds{kEvaporatingCoil, kCondensingCoil, kCoolingCoil, kHeatingCoil,
                                               kRecoveryCoil};
    // Kinds outside the list, the electric coil among them, get empty test details.
    if (std::find(kKinds.begin(), kKinds.end(), GetKind()) == kKinds.end())
        return {};
    TestDetails details;
    details.texts << m_row.Sigla;
    return details;
}

QString CBatteriaSect::GetDesignationPart(bool withNextWord) const
{
    CoilDesignationCut::Options options;
    options.head = DesignationHead();
    options.geometry = m_row.TipoBatt;
    options.maker = m_row.MARCA;
    options.showGeometry = IsGeometryShown();
    options.withNextWord = withNextWord;
    return CoilDesignationCut::Cut(m_row.Sigla, options);
}

QStringList CBatteriaSect::GetExtraDataSheetLayouts() const
{
    QStringList layouts = CBaseSect::GetExtraDataSheetLayouts();
    // The check's sheet goes in front of the eliminator's, after those of the base class.
    if (GetPolicy() && IsCheckPrinted())
        layouts << QStringLiteral("bRaffreddamentoVer.ogl");
    if ((m_nKind == kCoolingCoil || m_nKind == kEvaporatingCoil) && m_row.Separatore != 0)
        layouts << QStringLiteral("separatore.ogl");
    return layouts;
}

double CBatteriaSect::DropEliminatorPressureDrop() const
{
    const int type = m_row.Separatore;
    if (type == 0)
        return 0.0;
    // The listed types share row 1006. The others have one row per number of bends, so two bends
    // are looked up in 1000 + 2 = 1002. The drop is read at the coil's air velocity and its
    // decimals are cut.
    const bool blades = type == 1 || type == 3 || type == 5 || type == 6;
    return std::trunc(LookupPressureDrop(blades ? kEliminatorDropId : kEliminatorDropBase + m_row.PIEGHE, m_row.Velgas));
}

// An invalid coil gives -1, which callers must tell apart from a drop of 0. The eliminator is
// added in cooling mode only, so one left in the row of a heating coil has no effect.
double CBatteriaSect::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    return m_nModo == kCoolingMode ? m_row.DpAir + DropEliminatorPressureDrop() : m_row.DpAir;
}

// --- air treatment ------------------------------------------------------------------------------

CBatteriaSect::RatedState CBatteriaSect::CurrentState() const
{
    return {m_row, m_product, m_twoPhase, IsValid()};
}

// Describes the coil as it would be after TakeDesign, without changing it. An outcome that was not
// accepted gives the new inputs with Ranghi at 0 and rated at false.
CBatteriaSect::RatedState CBatteriaSect::StateAfter(const DesignInputs& inputs, const CoilRatingOutcome& outcome) const
{
    if (!outcome.IsAccepted()) {
        RatedState state{inputs.row, m_product, m_twoPhase, false};
        state.row.Ranghi = 0;
        return state;
    }
    // Changed catalogue figures and stale inputs are left out of this test, unlike in IsValid,
    // because adopting a new rating renews both.
    return {outcome.row, outcome.product, outcome.twoPhase, CBaseSect::IsValid() && !m_bLampRefused};
}

QString CBatteriaSect::NotRatedMessage() const
{
    return g_Language.GetText(kTextNotRatedInTreatment).replace(QStringLiteral("(V1)"),
                                                                 QStringLiteral("%1 %2").arg(m_nPosition).arg(m_strName));
}

// Works out the air leaving the coil in one season without storing anything. A coil neither sized
// nor checked in that season lets the air pass unchanged; one that should work but is not rated,
// or whose rating fails, gives a step with ok at false and a message.
TreatmentStep CBatteriaSect::AirWith(const RatedState& state, const TreatmentAir& inlet, TreatmentAir::Season season,
                                     const TreatmentSettings& settings, const ICoilRatingEngine& engine) const
{
    TreatmentStep step = TreatmentStep::PassThrough(inlet);
    // A return-side coil is sized from the outdoor air and does not treat the air passed in here,
    // so it never counts as designed.
    const bool designed = DesignSeason(settings) == season && !m_bDopoRecupero;
    const bool checked = CheckedSeason(settings) == season;
    if (!GetPolicy() || (!designed && !checked))
        return step;
    if (!state.rated) {
        step.ok = false;
        step.message = NotRatedMessage();
        return step;
    }
    std::optional<CoilRatingResults> results;
    CoilRatingMessage message;
    // Two-phase coils are rated at the inlet in either season, since the check with its liquid
    // quantity is not used for them.
    if (designed || GetPolicy()->IsTwoPhase()) {
        CoilRatingRequest request = MakeRequestFor(state.row, m_dValoreRichiesto, state.twoPhase);
        // The air that really arrives replaces the section's own flow, which MakeRequestFor took
        // from the unit.
        request.airFlow = inlet.airFlow;
        const WaterCoilRating::PointRating point =
            WaterCoilRating(engine).RateAtPoint(request, inlet.temp, inlet.humidity, std::nullopt);
        results = point.results;
        message = point.message;
    } else {
        // Its check rates the coil in the season it is not sized in; air that the check's liquid
        // would not warm passes it.
        const CheckRating check = CheckAt(state, inlet, settings, engine);
        if (check.answer.status == CoilCheckRating::Status::Skipped)
            return step;
        results = check.answer.results;
        message = check.answer.message;
    }
    if (!results || !results->airOutletTemp) {
        step.ok = false;
        step.message = QStringLiteral("%1 %2: %3").arg(m_nPosition).arg(m_strName,
                                                        CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message));
        return step;
    }
    step.treated = true;
    step.outlet.temp = results->airOutletTemp.value_or(inlet.temp);
    step.outlet.humidity = results->airOutletRh.value_or(inlet.humidity);
    // Cooling is counted as negative: 8600 kcal/h in the design season gives -10 kW. The same coil
    // run with hot water in its check season heats and so gets a positive capacity.
    const double sign = m_nModo == kCoolingMode && designed ? -1.0 : 1.0;
    step.capacity = sign * results->capacityKcal.value_or(0.0) / kKcalPerKw;
    step.condensate = results->condensate.value_or(0.0);
    return step;
}

TreatmentStep CBatteriaSect::TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    if (!GetPolicy())
        return CBaseSect::TreatAir(inlet, season);
    ClassifyByUpstreamSections(false);
    return AirWith(CurrentState(), inlet, season, UnitTreatment(), AppCoilRatingEngine::Instance());
}

// Unlike TreatAir, this also stores the check belonging to the season before it gives the outlet
// air.
TreatmentStep CBatteriaSect::TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    if (!GetPolicy())
        return CBaseSect::TakeTreatedAir(inlet, season);
    ClassifyByUpstreamSections(false);
    const TreatmentSettings settings = UnitTreatment();
    if (HasCheckPoint() && CheckSeason() == season) {
        // The check is renewed when the settings ask for it and the coil is valid. Otherwise a
        // coil in cooling mode loses its old check, while a post-heater keeps the one it has.
        if (CheckedSeason(settings) == season && IsValid())
            TakeCheck(CheckAt(CurrentState(), inlet, settings, AppCoilRatingEngine::Instance()));
        else if (m_nModo == kCoolingMode)
            DropCheck();
    }
    return AirWith(CurrentState(), inlet, season, settings, AppCoilRatingEngine::Instance());
}

double CBatteriaSect::GetSideFrameWidth(int code) const
{
    if (m_nKind == kElectricCoil)
        return 50.0;
    return code == 2 ? 40.0 : 30.0;
}

void CBatteriaSect::AddProductionEntities(IPanelModule& module)
{
    if (m_pUnitGeometry) {
        CadEntityWriter out(module, m_nPosition);
        CoilDrawing(*this, *m_pUnitGeometry).Add(out, module.GetSectionStart());
    }
    if (!m_pUnitGeometry)
        return;
    const CoilBlockRules block(*this, *m_pUnitGeometry);
    // Stays empty unless a coil in cooling mode has an eliminator, so an eliminator in the row of
    // a heating coil is not drawn.
    std::optional<TreatmentEntities::Separator> separator;
    if (m_nModo == kCoolingMode && m_row.Separatore != 0)
        separator = TreatmentEntities::Separator{block.SeparatorX(), GetComponentDepth()};
    TreatmentEntities::Add(module, *this, separator, block.PanLength());
}

QString CBatteriaSect::GetPictureBaseName(const QString& kindBaseName) const
{
    return SectionPictureNames::CoilBaseName(m_nKind, kindBaseName, m_row.PREDISP != 0, m_row.Separatore != 0);
}

QString CBatteriaSect::GetPictureSuffix() const
{
    return SectionPictureNames::LampSuffix(m_nKind, m_row.SEZGER != 0);
}
