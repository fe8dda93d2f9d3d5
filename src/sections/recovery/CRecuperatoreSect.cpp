/*
 * Models the heat recovery section of an air handling unit: an exchanger chosen by an engine run,
 * with outdoor, recirculation and exhaust dampers and two filter banks around it. The design data
 * of both air streams stand in m_inputs; Calculate rates them without storing anything in
 * m_inputs, and ApplySolution or ApplyToUnit then commits one listed row and sets m_bCalculated.
 * That flag decides whether drops, weight, prices and air treatment are given at all. The inputs a
 * result was chosen for are recorded with it, and DropStaleResult compares against that record to
 * clear the choice or rate the same model again. Damper sizing comes before the price items, and
 * the quotation prints the damper lines which BuildPriceItems stored.
 */
#include "sections/recovery/CRecuperatoreSect.h"

#include "data/CLanguage.h"
#include "makers/recovery/RecoveryAir.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"
#include "platform/NumberUtil.h"
#include "platform/SitePressure.h"
#include "sections/core/CostCategory.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SeriesConstants.h"
#include "platform/TextUtil.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/QuotationTexts.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryCasing.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryDamperItems.h"
#include "sections/recovery/RecoveryFilterBanks.h"
#include "sections/recovery/RecoveryInputCheck.h"
#include "sections/recovery/RecoveryPriceSlots.h"
#include "sections/recovery/RecoveryTextIds.h"

#include <QDebug>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The site pressure goes into the RecoveryAir model in bar, so it is divided by this first: 101325
// Pa becomes 1.01325.
constexpr double kPaPerBar = 100000.0;
// GetPanelDivisionText takes one of these two modes: the outdoor and exhaust dampers use the
// first, the recirculation damper the second.
constexpr int kDamperSizingMode = 1;
constexpr int kRecirculationSizingMode = 5;
constexpr int kSidePosition = 61;           // damper position code of a side opening
constexpr int kFrontPosition = 63;          // of a frontal opening
// Quotation columns of the dampers' rows.
constexpr int kLabelColumn = 3;
constexpr int kAmountColumn = 18;
constexpr int kCodeColumn = 40;
// A flat figure added once for the fitted damper of a stream, whatever its size or flow.
constexpr double kDamperDrop = 50.0;   // Pa, a damper fully open
// Data-sheet value codes ("/v" followed by the code) of the recovery sections.
constexpr int kDescriptionCode = 1;   // the description in the print language
// The dampers' codes: each damper's description, its joint, louvre, bird screen and control.
constexpr int kOutdoorDamperCode = 30;
constexpr int kOutdoorJointCode = 32;
constexpr int kRecirculationDamperCode = 35;
constexpr int kExhaustDamperCode = 39;
constexpr int kExhaustJointCode = 41;
constexpr int kRecirculationControlCode = 162;
constexpr int kOutdoorLouvreCode = 331;
constexpr int kOutdoorScreenCode = 332;
constexpr int kOutdoorControlCode = 333;
constexpr int kExhaustScreenCode = 411;
constexpr int kExhaustLouvreCode = 412;
constexpr int kExhaustControlCode = 413;

} // namespace

// All three dampers are created here, fitted or not, so the other methods use m_dampers without
// null checks; whether a damper counts is asked through IsFitted. The filter banks work on this
// section through the reference they are given.
CRecuperatoreSect::CRecuperatoreSect(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
{
    ApplyKind(kind);
    // The order follows the Damper index: outdoor, recirculation, exhaust. The same index gives
    // each damper its part number, counted up from kFirstDamperPart, so a reordering would change
    // both.
    const std::array<int, kDamperCount> kinds{CSerrandeSect::kAirDamperKind, CSerrandeSect::kRecirculationDamperKind,
                                              CSerrandeSect::kAirDamperKind};
    for (int i = 0; i < kDamperCount; ++i)
        m_dampers[i] = std::make_unique<CSerrandeSect>(unit, kinds[i], kFirstDamperPart + i);
    m_filterBanks = std::make_unique<RecoveryFilterBanks>(*this);
}

// Defaulted here, where CSerrandeSect and RecoveryFilterBanks are complete types, because
// destroying the unique_ptr members needs their full definitions.
CRecuperatoreSect::~CRecuperatoreSect() = default;

// The pointers stay owned by this section and are valid only as long as it lives. Dampers that are
// not fitted are in the list too; FittedDampers leaves them out.
std::vector<CBaseSect*> CRecuperatoreSect::GetNestedParts() const
{
    return {m_dampers[kOutdoorDamper].get(), m_dampers[kRecirculationDamper].get(), m_dampers[kExhaustDamper].get()};
}

std::vector<const CBaseSect*> CRecuperatoreSect::FittedDampers() const
{
    std::vector<const CBaseSect*> fitted;
    for (const auto& damper : m_dampers)
        if (damper->IsFitted())
            fitted.push_back(damper.get());
    return fitted;
}

// Asks the two banks in the order outdoor, exhaust; the list is empty when neither is fitted. The
// pointers refer to objects held by m_filterBanks.
std::vector<const CBaseSect*> CRecuperatoreSect::FittedFilterBanks() const
{
    std::vector<const CBaseSect*> fitted;
    for (const auto bank : {RecoveryFilterBanks::kOutdoorBank, RecoveryFilterBanks::kExhaustBank})
        if (m_filterBanks->IsFitted(bank))
            fitted.push_back(&m_filterBanks->Get(bank));
    return fitted;
}

// Puts the base section's own figures first, then for each damper a heading followed by that
// damper's entries. The heading is added without asking whether the damper is fitted or has any
// entries.
SheetMetalFigures CRecuperatoreSect::GetSheetMetalFigures() const
{
    constexpr std::array<int, kDamperCount> headings{RecoveryTextIds::kTextOutdoorDamperHeading,
                                                     RecoveryTextIds::kTextRecirculationDamperHeading,
                                                     RecoveryTextIds::kTextExhaustDamperHeading};
    SheetMetalFigures figures = CBaseSect::GetSheetMetalFigures();
    for (Damper which : {kOutdoorDamper, kRecirculationDamper, kExhaustDamper}) {
        figures.entries.emplace_back(SheetMetalFigures::Heading{headings[which]});
        SheetMetalFigures own = m_dampers[which]->GetSheetMetalFigures();
        // The entries are moved out of the local copy, which is not used again.
        std::move(own.entries.begin(), own.entries.end(), std::back_inserter(figures.entries));
    }
    return figures;
}

// Sizes all three dampers for the present flows and accessories, in the way the unit is built:
// return part stacked on the supply part, or not. Without unit geometry the earlier sizes stay as
// they are.
void CRecuperatoreSect::SizeDampers()
{
    if (!m_pUnitGeometry)
        return;
    if (m_pUnitGeometry->IsStacked())
        SizeStackedDampers();
    else
        SizeSideDampers();
    for (const auto& damper : m_dampers) {
        damper->ApplyDamperType();
        // This must follow the sizing, because SizeRecirculationDamper sets its damper's count to
        // 1 even when there is no recirculation. A damper that is not fitted ends with a count of
        // zero.
        if (!damper->IsFitted())
            damper->GetPanelDivision().m_nCount = 0;
    }
    // Comes last, since it overwrites a width that the sizing has just put into the record.
    FitRecirculationOpening();
}

// Narrows the first recirculation opening to what the section length leaves beside the damper's
// height and a fixed allowance. A 1500 mm section with a damper height of 400 gives 1500 - 100 -
// 400 = 1000.
void CRecuperatoreSect::FitRecirculationOpening()
{
    constexpr double kLongSection = 2400.0;   // mm: a longer section keeps the sized opening
    constexpr double kOpeningAllowance = 100.0;
    CSerrandeSect& recirculation = *m_dampers[kRecirculationDamper];
    PanelDivisionInfo& record = recirculation.GetPanelDivision();
    const double length = GetLength();
    // A damper that is not fitted, a length not yet known, a section of 2400 mm or more and a
    // record without openings all keep what the sizing gave. The empty test also protects the call
    // to front().
    if (!recirculation.IsFitted() || length <= 0.0 || length >= kLongSection || record.m_adOpeningWidths.empty())
        return;
    record.m_adOpeningWidths.front() = length - kOpeningAllowance - recirculation.Height();
}

// Sizes the outdoor and exhaust dampers for the flows of their own streams, unlike the stacked
// arrangement, which sizes them from the flow of the unit part.
void CRecuperatoreSect::SizeSideDampers()
{
    // Translates the position accessory into the position code used for sizing: 63 when the
    // accessory holds its front value, 61 for anything else. The two kFrontPosition constants
    // belong to different code sets.
    const auto face = [](const CSerrandeSect& damper) {
        return damper.Has(RecoveryDamperCodes::kPositionAccessory, RecoveryDamperCodes::kFrontPosition) ? kFrontPosition
                                                                                                       : kSidePosition;
    };
    CSerrandeSect& outdoor = *m_dampers[kOutdoorDamper];
    CSerrandeSect& exhaust = *m_dampers[kExhaustDamper];
    GetPanelDivisionText(&outdoor, face(outdoor), -1, kDamperSizingMode, false, m_inputs.PORTESTERNA);
    GetPanelDivisionText(&exhaust, face(exhaust), -1, kDamperSizingMode, false, m_inputs.PORTESPULSA);
    const double returnFlow = PartFlow(PartValue::kReturnPart);
    // A return part without flow falls back to the exhaust stream, so the recirculation damper
    // still gets a flow to be sized for.
    SizeRecirculationDamper(returnFlow > 0.0 ? returnFlow : m_inputs.PORTESPULSA);
}

// The return part on top of the supply part: the intake and exhaust dampers sit in the end faces
// of their parts and take the whole part's flow when their stream carries most of it (above
// 66 %), else half of it.
void CRecuperatoreSect::SizeStackedDampers()
{
    constexpr double kMostOfThePart = 0.66;
    const auto sizeFor = [this](CSerrandeSect& damper, double streamFlow, double partFlow) {
        // With a part flow of 10000, a stream of 7000 is a share of 0.70 and the damper is sized
        // for 10000; a stream of 6000 is 0.60 and gives 5000, half of the part flow and not the
        // stream's own 6000. A part flow of zero skips the division and gives zero.
        const double flow = partFlow > 0.0 && streamFlow / partFlow > kMostOfThePart ? partFlow : 0.5 * partFlow;
        GetPanelDivisionText(&damper, damper.GetAccessoryValue(RecoveryDamperCodes::kPositionAccessory),
                             damper.GetAccessoryValue(RecoveryDamperCodes::kFittedAccessory), kDamperSizingMode, false,
                             flow);
    };
    sizeFor(*m_dampers[kOutdoorDamper], m_inputs.PORTESTERNA, PartFlow(PartValue::kSupplyPart));
    const double returnFlow = PartFlow(PartValue::kReturnPart);
    sizeFor(*m_dampers[kExhaustDamper], m_inputs.PORTESPULSA, returnFlow);
    SizeRecirculationDamper(returnFlow);
}

// The recirculation damper is sized for the return part's flow with the recovery's wider damper
// proportion.
void CRecuperatoreSect::SizeRecirculationDamper(double returnFlow)
{
    constexpr double kRecoveryAspectLimit = 4.5;
    CSerrandeSect& damper = *m_dampers[kRecirculationDamper];
    // Set before the sizing and regardless of the accessory; SizeDampers takes the count back to
    // zero when the damper is not fitted.
    damper.GetPanelDivision().m_nCount = 1;
    // A reference to the unit's own settings, not a copy: the wider limit holds for the whole unit
    // until the last line puts the usual one back. A return added between the two would leave the
    // wider limit in force for later sizing.
    DamperSettings& settings = m_pUnitGeometry->GetDamperSettings();
    const double usual = settings.aspectLimit;
    settings.aspectLimit = kRecoveryAspectLimit;
    // Only two values reach the sizing: no recirculation, or fitted. Every other value of the
    // accessory counts as fitted.
    const int kindValue = damper.Has(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kNoRecirculation)
                              ? RecoveryDamperCodes::kNoRecirculation
                              : RecoveryDamperCodes::kRecirculationFitted;
    GetPanelDivisionText(&damper, -1, kindValue, kRecirculationSizingMode, false, returnFlow);
    settings.aspectLimit = usual;
}

// Exhaust flow divided by outdoor flow, so 4000 against 5000 gives 0.8. The value -1 stands for an
// outdoor flow that is not set, and also avoids a division by zero.
double CRecuperatoreSect::GetAirRatio() const
{
    return m_inputs.PORTESTERNA > 0.0 ? m_inputs.PORTESPULSA / m_inputs.PORTESTERNA : -1.0;
}

// There is no IsFitted test in this sum, so a damper that is left out counts with whatever its own
// DamperWeight returns.
double CRecuperatoreSect::DamperWeight() const
{
    double kg = 0.0;
    for (const auto& d : m_dampers)
        kg += d->DamperWeight();
    return kg;
}

// Takes new inputs only if they differ from the present ones, so setting the same values again
// neither notes a change nor invalidates the unit's price.
void CRecuperatoreSect::SetInputs(const RecoveryInputs& inputs)
{
    RecoveryInputs taken = inputs;
    // The maker is fixed before the comparison; inputs that differ in nothing but the maker
    // therefore count as unchanged.
    taken.MARCA = kOurMaker;
    if (taken == m_inputs)
        return;
    m_inputs = taken;
    NoteChange();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

double CRecuperatoreSect::FilterBankHeight(bool outdoor) const
{
    const int part = outdoor ? PartValue::kSupplyPart : PartValue::kReturnPart;
    return m_pUnitGeometry ? m_pUnitGeometry->GetInnerHeight(part) : 0.0;
}

// The inner height of the supply part plus the profile offset counted twice: with an inner height
// of 1000 and an offset of 30 the result is 1060. Without unit geometry it is 0.
double CRecuperatoreSect::GetPartitionHeight() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    return unit.GetInnerHeight(PartValue::kSupplyPart) +
           2.0 * SeriesConstants::UnitProfileOffset(unit.GetSerie(), unit.GetPanelThicknessCode());
}

// Asks the unit for a named value at this section's position. An empty optional means there is no
// answer, also when no value source is attached, and each caller picks its own fallback.
std::optional<double> CRecuperatoreSect::UnitValue(const char* name) const
{
    return m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QString::fromLatin1(name), m_nPosition) : std::nullopt;
}

// The flow of one unit part, cut to a whole number: 5000.7 becomes 5000. The inputs take their
// flows from here, which is why CheckAirFlows can compare them with plain inequality.
double CRecuperatoreSect::PartFlow(int position) const
{
    return m_pUnitGeometry ? std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, position)) : 0.0;
}

// A unit that does not answer this value counts as not bound to ecodesign.
bool CRecuperatoreSect::IsEcodesignUnit() const { return UnitValue("ECO").value_or(0.0) != 0.0; }

// The ecodesign minimum applies only until an exchanger is chosen. After that the minimum stored
// in the inputs is returned, so the figure used for the choice is not replaced.
double CRecuperatoreSect::StartMinEfficiency() const
{
    return IsEcodesignUnit() && !m_bCalculated ? EcodesignMinEfficiency() : m_inputs.RENDIMENTO;
}

// The multiplier of the price settings applies to a unit with a machine id of zero or more; a
// section without a unit, or a unit with a negative id, gets the default.
double CRecuperatoreSect::GridPriceMultiplier() const
{
    return m_pUnit && m_pUnit->GetMachineId() >= 0 ? CoilPriceText::PriceMultiplier() : CoilPriceText::kDefaultMultiplier;
}

double CRecuperatoreSect::SupplyFlow() const { return PartFlow(PartValue::kSupplyPart); }

// Call this only with unit geometry present, since the pointer is used without a test. Outer
// heights of 1200 and 1000, a double panel thickness of 50 and bottoms of 40 give 1200 + 1000 +
// 100 + 40 = 2340.
double CRecuperatoreSect::HeightOverBothParts() const
{
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const double bottoms = m_pUnitValues
                               ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("ALTFONDIDRENANTI"), m_nPosition).value_or(0.0)
                               : 0.0;
    return unit.GetOuterHeight(PartValue::kSupplyPart) + unit.GetOuterHeight(PartValue::kReturnPart) +
           2.0 * SeriesConstants::DoublePanelThickness(unit.GetPanelThicknessCode()) + bottoms;
}

// Sea level stands in for a pressure the unit does not answer and for one that is zero or
// negative, so the air calculations always get a positive pressure.
double CRecuperatoreSect::SitePressure() const
{
    const double p = UnitValue("PRESSIONESITO").value_or(SitePressure::kSeaLevel);
    return p > 0.0 ? p : SitePressure::kSeaLevel;
}

namespace {

// `inputs` with the unit's design states of both streams, as `value` answers them by name.
template <typename Value>
void TakeDesignStates(RecoveryInputs& inputs, const Value& value)
{
    // A field changes only when the unit answers its name; otherwise the value already in the
    // inputs stays.
    const auto take = [&value](const char* name, double& field) {
        if (const std::optional<double> v = value(name))
            field = *v;
    };
    // The first four names are the winter states and the last four the summer ones. In both
    // seasons the unit's recirculated air state becomes the inlet state of the exhaust stream.
    take("TEMPINVESTERNA", inputs.TEMPESTERNA);
    take("UMINVESTERNA", inputs.URESTERNA);
    take("TEMPINVRICIR", inputs.TEMPESPULSA);
    take("UMINVRICIR", inputs.URESPULSA);
    take("TEMPESTESTERNA", inputs.TEMPESTE);
    take("UMESTESTERNA", inputs.UMESTE);
    take("TEMPESTRICIR", inputs.TEMPESTR);
    take("UMESTRICIR", inputs.UMESTR);
}

} // namespace

// Stores the states directly, without noting a change or invalidating the price, unlike SetInputs.
void CRecuperatoreSect::TakeInletAirStates() { m_inputs = WithUnitStates(m_inputs); }

// Works on its own copy of the inputs and returns it, so the section stays unchanged until the
// caller stores the result.
RecoveryInputs CRecuperatoreSect::WithUnitStates(RecoveryInputs inputs) const
{
    TakeDesignStates(inputs, [this](const char* name) { return UnitValue(name); });
    // Must follow the design states: a coil upstream changes the outdoor air before it reaches the
    // exchanger, so its outlet replaces the unit's outdoor state.
    TakeOutdoorInletFromCoil(inputs);
    // The whole flow of the supply part is taken as outdoor flow, without subtracting recirculated
    // air.
    inputs.PORTESTERNA = PartFlow(PartValue::kSupplyPart);
    inputs.PORTESPULSA = PartFlow(PartValue::kReturnPart);
    return inputs;
}

// The dampers reload their accessories even when the section's own data failed to load; the
// returned value speaks only for the base section.
bool CRecuperatoreSect::LoadCatalogData()
{
    const bool loaded = CBaseSect::LoadCatalogData();
    for (const auto& damper : m_dampers)
        damper->ReloadAccessories();
    return loaded;
}

// Brings changed design temperatures and humidities into the section and tries to keep the chosen
// model. The flows are not touched here. False means that an exchanger was chosen and could not be
// kept; true also covers unchanged states and a section that had no exchanger.
bool CRecuperatoreSect::TakeNewDesignStates()
{
    RecoveryInputs inputs = m_inputs;
    TakeDesignStates(inputs, [this](const char* name) { return UnitValue(name); });
    TakeOutdoorInletFromCoil(inputs);
    if (inputs == m_inputs)
        return true;
    const bool calculated = m_bCalculated;
    // The model name is read before the new engine run, because row numbers mean nothing from one
    // run to the next and only the name can find the same exchanger again.
    const QString model = calculated ? ChosenSummary().model : QString();
    // Stored before Calculate, which reads m_inputs when it is called without arguments.
    m_inputs = inputs;
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
    if (!calculated)
        return true;
    const RecoverySelection selection = Calculate();
    for (int row : selection.ListedRows()) {
        if (selection.rows[row].model == model)
            return ApplySolution(selection, row);
    }
    m_bCalculated = false;
    RecordResultInputs();   // no exchanger: nothing stands on the inputs any more
    return false;
}

// Runs the engine again and prefers the model chosen so far; when that is no longer listed, the
// engine's automatic choice is taken. If neither can be applied, the choice is cleared and textId
// tells the user why.
bool CRecuperatoreSect::Reselect(int textId)
{
    const QString model = ChosenSummary().model;
    const RecoverySelection selection = Calculate();
    int row = selection.AutomaticChoice();
    for (int listed : selection.ListedRows())
        if (selection.rows[listed].model == model)
            row = listed;
    // AutomaticChoice can give a negative row when nothing suits, and a listed row can still be
    // refused when applied; both cases end in ClearSelection.
    if (row >= 0 && ApplyToUnit(selection, row))
        return true;
    ClearSelection(textId);
    return false;
}

// Sets the plain text of textId as the section's message. A caller that wants a text with values
// filled in must set it after this call.
void CRecuperatoreSect::ClearSelection(int textId)
{
    m_bCalculated = false;
    RecordResultInputs();   // no exchanger: nothing stands on the inputs any more
    SetMessageText(g_Language.GetText(textId));
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

// Lists everything the chosen exchanger depends on. Each key holds a text id for the kind of input
// and, where needed, an index for the part or accessory; DropStaleResult reads both to decide how
// to react, so a new kind of input falls to its last branch unless it is handled there.
void CRecuperatoreSect::CollectResultInputs(ResultInputs& inputs) const
{
    // The part flows first: a new size at a new flow is an exchanger for other streams, which
    // the choice cannot follow (DropStaleResult reads the first input that changed).
    inputs.Add({RecoveryTextIds::kTextSupplyPartFlowInput}, PartFlow(PartValue::kSupplyPart));
    inputs.Add({RecoveryTextIds::kTextReturnPartFlowInput}, PartFlow(PartValue::kReturnPart));
    CBaseSect::CollectResultInputs(inputs);
    if (m_pUnitGeometry) {
        // Index 0 marks the supply part and 1 the return part, so a change of size in either one
        // can be told apart.
        for (const auto& [part, position] : {std::pair{0, PartValue::kSupplyPart}, std::pair{1, PartValue::kReturnPart}}) {
            inputs.Add({RecoveryTextIds::kTextCasingWidthInput, part}, m_pUnitGeometry->GetInnerWidth(position));
            inputs.Add({RecoveryTextIds::kTextCasingHeightInput, part}, m_pUnitGeometry->GetInnerHeight(position));
        }
    }
    // The accessory's key becomes the index of the input, and DropStaleResult hands that same
    // number to SelectionAccessoryChanged.
    for (auto it = Accessories().cbegin(); it != Accessories().cend(); ++it)
        inputs.Add({kAccessoryInput, it.key()}, it.value().IDValAccessorio);
}

// Reacts to the first input that no longer matches the recorded ones. A changed part flow drops
// the exchanger, a changed accessory is left to the kind of exchanger, and anything else, such as
// a casing size, leads to a new rating of the same model.
void CRecuperatoreSect::DropStaleResult()
{
    // Call this only when there is a stale input, since the optional is read without a test.
    const ResultInputs::Key changed = *GetStaleInput();
    if (changed.nameTextId == RecoveryTextIds::kTextSupplyPartFlowInput ||
        changed.nameTextId == RecoveryTextIds::kTextReturnPartFlowInput) {
        // The new flows are stored before the choice is cleared, so the next calculation starts
        // from what the unit now carries.
        m_inputs.PORTESTERNA = PartFlow(PartValue::kSupplyPart);
        m_inputs.PORTESPULSA = PartFlow(PartValue::kReturnPart);
        ClearSelection(RecoveryTextIds::kTextFlowsChanged);
        return;
    }
    if (changed.nameTextId == kAccessoryInput) {
        SelectionAccessoryChanged(changed.index);
        // If the kind has dropped the exchanger there is no result left to record inputs for.
        if (m_bCalculated)
            RecordResultInputs();   // the kind kept the exchanger (or chose it again) for the new choice
        return;
    }
    RateAgainInNewCasing();
}

// Keeps the same model if the engine still lists it for the changed casing and it can be applied.
// No other model is put in its place; the choice is cleared and the message names the lost model.
void CRecuperatoreSect::RateAgainInNewCasing()
{
    const QString model = ChosenSummary().model;
    const RecoverySelection selection = Calculate();
    for (int row : selection.ListedRows())
        if (selection.rows[row].model == model && ApplySolution(selection, row))
            return;
    QString reason = g_Language.GetText(RecoveryTextIds::kTextSizeChanged);
    ReplaceFirst(reason, QStringLiteral("(V1)"), model);
    ClearSelection(RecoveryTextIds::kTextSizeChanged);
    // Follows ClearSelection, which has just stored the same text with its placeholder unfilled;
    // in the other order the model name would be lost.
    SetMessageText(reason);
}

// Returns -1 when either part flow differs from the flow in the inputs and 0 when both agree.
// Since PartFlow cuts decimals, a part at 5000.4 still agrees with an input of 5000.
double CRecuperatoreSect::CheckAirFlows() const
{
    return PartFlow(PartValue::kSupplyPart) != m_inputs.PORTESTERNA || PartFlow(PartValue::kReturnPart) != m_inputs.PORTESPULSA
               ? -1.0
               : 0.0;
}

bool CRecuperatoreSect::HasExtraDampers() const
{
    for (const auto& damper : m_dampers)
        if (damper->IsFitted())
            return true;
    return false;
}

// The new accessory may make the exchanger stale, so the recorded inputs are checked at once.
// While the unit is loading, accessories are set without that check.
void CRecuperatoreSect::OnAccessoryChanged(int accessory, int value)
{
    CBaseSect::OnAccessoryChanged(accessory, value);
    if (m_pUnit && !m_pUnit->IsLoading())
        CheckResultInputs();
}

// Fills the streams of a section that has none yet. As soon as either flow is above zero nothing
// more is taken, so repeated calls from OnPlaced and CheckSection do not overwrite entered values.
void CRecuperatoreSect::TakeStreamsOnce()
{
    if (m_pUnit && !m_pUnit->IsLoading() && m_pUnitGeometry && m_inputs.PORTESTERNA <= 0.0 && m_inputs.PORTESPULSA <= 0.0)
        TakeInletAirStates();
}

void CRecuperatoreSect::OnPlaced()
{
    CBaseSect::OnPlaced();
    TakeStreamsOnce();
    if (!UnitRecirculatesAir())
        LeaveOutRecirculationDamper();
}

// Looks for the coil that treats the outdoor air before it gets here. The nearest coil marked as
// behind the recovery decides: if that one is not valid the result is null and the search does not
// go on to the coils before it.
const CBatteriaSect* CRecuperatoreSect::CoilOnOutdoorPath() const
{
    if (!m_pUnitGeometry)
        return nullptr;
    // Positions count from 1 and indexes from 0, so this section has index m_nPosition - 1 and the
    // search starts one before it. At position 4 it tries the indexes 2, 1 and 0.
    for (int index = m_nPosition - 2; index >= 0; --index) {
        const auto* coil = dynamic_cast<const CBatteriaSect*>(m_pUnitGeometry->GetSectionAt(index));
        if (coil && coil->IsBehindRecovery())
            return coil->IsValid() ? coil : nullptr;
    }
    return nullptr;
}

// Replaces one season's outdoor state with the coil's outlet, namely the season the coil was
// designed for; the other season keeps the values it had.
void CRecuperatoreSect::TakeOutdoorInletFromCoil(RecoveryInputs& inputs) const
{
    const CBatteriaSect* coil = CoilOnOutdoorPath();
    if (!coil)
        return;
    const bool summer = coil->DesignSeason() == TreatmentAir::Season::Summer;
    (summer ? inputs.TEMPESTE : inputs.TEMPESTERNA) = coil->Row().Tgout;
    (summer ? inputs.UMESTE : inputs.URESTERNA) = coil->Row().Umgout;
}

// When only one season's recirculated flow is known, the other counts as zero: winter at 0 and
// summer unknown gives false, winter at 3000 gives true.
bool CRecuperatoreSect::UnitRecirculatesAir() const
{
    const std::optional<double> winter = UnitValue("PORTINVRICIR");
    const std::optional<double> summer = UnitValue("PORTESTRICIR");
    if (!winter && !summer)
        return true;   // not known: the catalogue's damper stays
    return winter.value_or(0.0) > 0.0 || summer.value_or(0.0) > 0.0;
}

void CRecuperatoreSect::LeaveOutRecirculationDamper()
{
    CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
    // A return value other than zero means the catalogue refused the setting. The damper then
    // keeps its present value and the refusal is only logged.
    if (recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kNoRecirculation) != 0)
        qWarning() << "the recovery's recirculation damper cannot be left out: its catalogue offers no value"
                   << RecoveryDamperCodes::kNoRecirculation;
}

// On the first pass the answer is always true and the dampers are left alone; only the later pass
// sizes them and reports whether the section is valid.
bool CRecuperatoreSect::CheckSection(bool firstPass)
{
    // A new section takes the unit's design states and part flows once it stands in the unit.
    TakeStreamsOnce();
    if (m_pUnit && !m_pUnit->IsLoading()) {
        // The inputs are recorded before the check that follows, which compares against that
        // record.
        if (HasResult() && !m_resultInputs)
            RecordResultInputs();   // a unit not opened from the offers: its exchanger was chosen for what it holds
        CheckResultInputs();
    }
    if (!firstPass) {
        // Comes after the result check, so the dampers are sized for the inputs that check leaves
        // behind.
        SizeDampers();
        FindTableRow(m_nKind, false);   // the attenuation of the accessories as they stand now
    }
    return firstPass || IsValid();
}

RecoverySelection CRecuperatoreSect::Calculate() { return Calculate(m_inputs, GetImposedSizes()); }

// Rates the exchangers for the given inputs and imposed sizes. Neither is stored in the section;
// the selection carries them along, and ApplySolution stores them if one of its rows is taken.
RecoverySelection CRecuperatoreSect::Calculate(const RecoveryInputs& inputs, const std::vector<RecoveryImposedSize>& imposed)
{
    RecoverySelection selection;
    selection.inputs = inputs;
    selection.inputs.MARCA = kOurMaker;
    selection.imposed = imposed;
    // The unit may narrow or widen the permitted temperatures; without its values the limits of
    // the input check apply.
    selection.messageTextId = RecoveryInputCheck::Check(selection.inputs,
                                                        UnitValue("TEMPLIMMIN").value_or(RecoveryInputCheck::kLowestTemp),
                                                        UnitValue("TEMPLIMMAX").value_or(RecoveryInputCheck::kHighestTemp));
    // Refused inputs return early with a message and without an engine run, so the run number does
    // not move and a selection made before remains applicable.
    if (selection.messageTextId != 0) {
        selection.message = g_Language.GetText(selection.messageTextId);
        return selection;
    }
    // Each engine run gets a new number. ApplySolution compares it, because a row refers to the
    // engine's solutions by index and that index belongs to the latest run alone.
    selection.run = ++m_nEngineRun;
    RunEngine(selection);
    return selection;
}

// Makes one row the section's exchanger and returns false when that is not possible. It does not
// write the design back to the unit; ApplyToUnit adds that step.
bool CRecuperatoreSect::ApplySolution(const RecoverySelection& selection, int row)
{
    // Refuses a row outside the list, a row the engine rated but did not list, and a selection
    // from an earlier run: after runs 7 and 8, a selection of run 7 can no longer be applied.
    if (row < 0 || row >= static_cast<int>(selection.rows.size()) || !selection.rows[row].listed ||
        selection.run != m_nEngineRun)
        return false;
    // The inputs and sizes that the row was rated for are in place before TakeSolution is called.
    m_inputs = selection.inputs;
    SetImposedSizes(selection.imposed);
    if (!TakeSolution(selection.rows[row].engineIndex))
        return false;
    m_bCalculated = true;
    SetMessageText(QString());
    // Recorded once the solution is stored, so later checks compare against the inputs of this
    // result.
    RecordResultInputs();
    NoteChange();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
    return true;
}

// Applies the row and hands flows and states to the unit. Reselect uses this, while rating again
// after a change in the unit uses ApplySolution alone, since the unit's own values were the source
// there.
bool CRecuperatoreSect::ApplyToUnit(const RecoverySelection& selection, int row)
{
    if (!ApplySolution(selection, row))
        return false;
    if (m_pUnit) {
        ISectionUnit::RecoveryDesign design;
        design.outdoorFlow = m_inputs.PORTESTERNA;
        // What the outdoor flow leaves of the supply part's flow is recirculated: 10000 in the
        // part and 4000 from outdoors give 6000.
        design.recirculatedFlow = SupplyFlow() - m_inputs.PORTESTERNA;
        design.takeStates = CoilOnOutdoorPath() == nullptr;   // a coil's outlet is no design state
        design.outdoorTemp = m_inputs.TEMPESTERNA;
        design.outdoorHumidity = m_inputs.URESTERNA;
        design.roomTemp = m_inputs.TEMPESPULSA;
        design.roomHumidity = m_inputs.URESPULSA;
        m_pUnit->TakeRecoveryDesign(design);
    }
    return true;
}

// Without a chosen exchanger the section is not valid, however complete its other data are.
bool CRecuperatoreSect::IsValid() const
{
    return CBaseSect::IsValid() && m_bCalculated;
}

// The supply side answers -1 when there is no valid result, while the other part's drop below
// answers 0 in the same case.
double CRecuperatoreSect::GetPressureDrop() { return IsValid() ? StreamPressureDrop(true) : -1.0; }

double CRecuperatoreSect::GetOtherPartPressureDrop() { return IsValid() ? StreamPressureDrop(false) : 0.0; }

// With the summer check switched on, the worse of the two seasons counts: a design drop of 180 Pa
// and a summer drop of 195 Pa give 195. Otherwise the summer figure is ignored.
double CRecuperatoreSect::ExchangerPressureDrop(bool supply) const
{
    const double design = DesignPressureDrop(supply);
    return m_inputs.STAMPAVERIFICA != 0 ? std::max(design, SummerPressureDrop(supply)) : design;
}

// Adds up everything one stream passes: exchanger, filter bank, damper and, on the supply side
// only, the kind's extra drop. An exchanger at 180 Pa, a filter at 90 and a fitted damper at 50
// make 320 Pa.
double CRecuperatoreSect::StreamPressureDrop(bool supply) const
{
    const RecoveryFilterBanks::Bank bank = supply ? RecoveryFilterBanks::kOutdoorBank : RecoveryFilterBanks::kExhaustBank;
    // Prepare runs only for a fitted bank, and its success is needed before the bank is asked for
    // a drop; if it fails, the filter counts as zero.
    const bool filter = m_filterBanks->IsFitted(bank) && m_filterBanks->Prepare();
    const Damper damper = supply ? kOutdoorDamper : kExhaustDamper;
    return ExchangerPressureDrop(supply) + (filter ? m_filterBanks->PressureDrop(supply) : 0.0) +
           (m_dampers[damper]->IsFitted() ? kDamperDrop : 0.0) + (supply ? ExtraSupplyPressureDrop() : 0.0);
}

// The argument is ignored: the same ecodesign efficiency is returned for every value, and 0 when
// no exchanger is chosen.
double CRecuperatoreSect::GetRecoveryEfficiency(int) const { return m_bCalculated ? GetEcodesignEfficiency() : 0.0; }

double CRecuperatoreSect::GetBalanceValue() const
{
    // The ratio of the exhaust flow to the outdoor flow through the exchanger.
    return m_inputs.PORTESTERNA > 0.0 ? m_inputs.PORTESPULSA / m_inputs.PORTESTERNA : -1.0;
}

// Indexes 0 and 1 give the reference drops, 2 and 3 the design drops, with the supply side first
// in each pair. A missing exchanger gives -1, an unknown index kNoRecoveryValue.
double CRecuperatoreSect::GetSidePressureDrop(int index) const
{
    if (!m_bCalculated)
        return -1.0;
    switch (index) {
    case 0:
        return ReferencePressureDrop(true);
    case 1:
        return ReferencePressureDrop(false);
    case 2:
        return DesignPressureDrop(true);
    case 3:
        return DesignPressureDrop(false);
    default:
        return kNoRecoveryValue;
    }
}

// The part of the arriving air that crosses the exchanger, never above 1. An outdoor flow of 4000
// in an inlet flow of 10000 gives 0.4. Where either flow is missing, all the air is taken to cross
// it.
double CRecuperatoreSect::OutdoorShare(const TreatmentAir& inlet) const
{
    if (inlet.airFlow <= 0.0 || m_inputs.PORTESTERNA <= 0.0)
        return 1.0;
    return std::min(1.0, m_inputs.PORTESTERNA / inlet.airFlow);
}

// Picks one of the four stored inlet states, by season and stream, and turns its temperature and
// relative humidity into a full air state at the given pressure.
RecoveryAirState CRecuperatoreSect::SeasonState(const RecoveryAir& air, TreatmentAir::Season season, bool exhaust) const
{
    const bool winter = season == TreatmentAir::Season::Winter;
    if (exhaust)
        return winter ? air.FromHumidity(m_inputs.TEMPESPULSA, m_inputs.URESPULSA)
                      : air.FromHumidity(m_inputs.TEMPESTR, m_inputs.UMESTR);
    return winter ? air.FromHumidity(m_inputs.TEMPESTERNA, m_inputs.URESTERNA)
                  : air.FromHumidity(m_inputs.TEMPESTE, m_inputs.UMESTE);
}

// Gives the state of the supply air after the exchanger. Without a valid exchanger the air passes
// through unchanged.
TreatmentStep CRecuperatoreSect::TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    TreatmentStep step = TreatmentStep::PassThrough(inlet);
    if (!IsValid())
        return step;
    const RecoveryAir air(SitePressure() / kPaPerBar);
    const RecoveryAirState in = air.FromHumidity(inlet.temp, inlet.humidity);
    const RecoveryAirState ex = SeasonState(air, season, true);
    // Only the outdoor air crosses the exchanger. Where the arriving air already holds
    // recirculated air, the outdoor share is warmed (and dried or wetted) from the season's
    // outdoor state, and the mixture moves by that share: M' = M + f (O' - O).
    const double share = OutdoorShare(inlet);
    // With a share of 1 the arriving air is itself the outdoor air, so its actual state is used
    // and not the stored design state.
    const RecoveryAirState outdoor = share < 1.0 ? SeasonState(air, season, false) : in;
    // For arriving air at 10 °C, a share of 0.4, a temperature ratio of 0.7, exhaust air at 20 °C
    // and outdoor air at -5 °C, this gives 10 + 0.4 × 0.7 × 25 = 17 °C.
    const double t = inlet.temp + share * TemperatureRatio(season) * (ex.temp - outdoor.temp);
    const RecoveryAirState out = air.FromRatio(t, in.x + share * MoistureRatio(season) * (ex.x - outdoor.x));
    step.treated = true;
    step.outlet.temp = out.temp;
    step.outlet.humidity = out.humidity;
    // Taken from the enthalpy difference, so moisture gained or lost counts as well as
    // temperature. The sign is positive when the air gains heat and negative when it is cooled.
    step.capacity = RecoveryAir::MassFlow(inlet.airFlow) * (out.h - in.h) / 1000.0;
    return step;
}

// Gives the two states of the outdoor air, before and after the exchanger, for a chart where that
// air is only a share of the flow. The list is empty when all the air crosses the exchanger or
// there is no valid one.
std::vector<TreatmentAir> CRecuperatoreSect::ChartPath(const TreatmentAir& inlet, TreatmentAir::Season season) const
{
    if (!IsValid() || OutdoorShare(inlet) >= 1.0)
        return {};
    const RecoveryAir air(SitePressure() / kPaPerBar);
    const RecoveryAirState outdoor = SeasonState(air, season, false);
    const RecoveryAirState ex = SeasonState(air, season, true);
    // The share is not applied here, because these points describe the outdoor air alone: -5 °C
    // outdoors, 20 °C exhaust and a ratio of 0.7 give 12.5 °C.
    const double t = outdoor.temp + TemperatureRatio(season) * (ex.temp - outdoor.temp);
    const RecoveryAirState recovered = air.FromRatio(t, outdoor.x + MoistureRatio(season) * (ex.x - outdoor.x));
    return {{outdoor.temp, outdoor.humidity, m_inputs.PORTESTERNA}, {recovered.temp, recovered.humidity, m_inputs.PORTESTERNA}};
}

// Zero means that no exchanger is chosen, -1 that the weight of the sheet metal could not be
// worked out. Otherwise sheets, exchanger, dampers and filter banks are added.
double CRecuperatoreSect::GetWeight()
{
    if (!IsValid())
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    return *sheets + ExchangerWeight() + DamperWeight() + m_filterBanks->Weight();
}

// Rebuilds the price list and the damper lines which GetQuotationRows prints later. The list is
// emptied first, so a section without a valid exchanger ends with no items.
void CRecuperatoreSect::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.clear();
    if (!IsValid())
        return;
    priceInfo unused;
    unused.Qta = 0.0;
    // Every slot exists from the start with quantity 0, so each item can be found at its fixed
    // index even when its component is not used.
    items.assign(RecoveryPriceSlots::kCount, unused);
    // This reference points into the item vector and must not be used after a step that may make
    // the vector grow.
    priceInfo& exchanger = items[RecoveryPriceSlots::kExchanger];
    exchanger.Prezzo = DoubleToCurrency(ExchangerPrice());
    exchanger.Qta = 1.0;
    exchanger.CodArt = BomCode();
    AddBomRow(QStringLiteral("REC %1 ;").arg(ChosenSummary().model), exchanger.Prezzo, BomCode(), BomCode(), 1, BomKind());
    // The bill of materials row has just been appended, so its index is the last one: with five
    // rows in the list, 4 is stored.
    exchanger.RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    AddToCostTotal(CostCategory::kHeatExchangers, exchanger);
    // The dampers are sized again before their items are built, so that the items rest on the
    // present flows and accessories.
    SizeDampers();
    m_damperLines = RecoveryDamperItems(*this).Build();
    // The outdoor, recirculation and exhaust damper items follow one another.
    for (int damper = RecoveryPriceSlots::kOutdoorDamper; damper < RecoveryPriceSlots::kOutdoorLouvre; ++damper)
        AddToCostTotal(CostCategory::kDampers, m_aPriceItems.Items()[static_cast<size_t>(damper)]);
    // The banks' lines are appended after the dampers' lines, and the quotation prints them in
    // that order. If Prepare fails, the section is priced without filter items.
    if (m_filterBanks->Prepare()) {
        const std::vector<RecoveryDamperLine> banks = m_filterBanks->AddPriceItems();
        m_damperLines.insert(m_damperLines.end(), banks.begin(), banks.end());
    }
    // Appended behind the fixed slots, so it does not move any of their indexes.
    m_aPriceItems.Items().emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

// Builds the general refusal text with the engine's code on a second line, and a third line with
// the explanation unless textId is 0.
QString CRecuperatoreSect::FailureMessage(int code, int textId)
{
    QString message = QStringLiteral("%1\nErr:%2").arg(g_Language.GetText(RecoveryTextIds::kTextNotSelectable)).arg(code);
    if (textId != 0)
        message += QLatin1Char('\n') + g_Language.GetText(textId);
    return message;
}

// The fallback replaces only a null column. A stored zero is a value and is returned as such.
double CRecuperatoreSect::ColumnOr(const DbRow& row, int column, double fallback)
{
    const QVariant v = row.Value(column);
    return v.isNull() ? fallback : v.toDouble();
}

int CRecuperatoreSect::ColumnOr(const DbRow& row, int column, int fallback)
{
    const QVariant v = row.Value(column);
    return v.isNull() ? fallback : v.toInt();
}

// Four names differ from kind to kind: the two humidities, the minimum efficiency and the maximum
// drop. The rest are the same for every kind.
QStringList CRecuperatoreSect::CommonInputNames(const InputColumns& kindNames)
{
    return {"PORTESTERNA", "PORTESPULSA", "TEMPESTERNA", "TEMPESPULSA", kindNames.outdoorHumidity,
            kindNames.exhaustHumidity, kindNames.minEfficiency, kindNames.maxDrop, "TEMPESTE", "UMESTE", "TEMPESTR",
            "UMESTR", "STAMPAVERIFICA", "TIPOREND"};
}

// Null columns are treated in three ways: a flow becomes 0, a winter state or the minimum
// efficiency keeps its present value, and a summer state gets a fixed default.
void CRecuperatoreSect::ReadCommonInputs(const DbRow& row, int defaultType)
{
    constexpr double kDefaultDrop = 250.0;   // Pa, for a stored drop that is empty or not positive
    RecoveryInputs& in = m_inputs;
    in.PORTESTERNA = ColumnOr(row, kInOutdoorFlow, 0.0);
    in.PORTESPULSA = ColumnOr(row, kInExhaustFlow, 0.0);
    in.TEMPESTERNA = ColumnOr(row, kInOutdoorTemp, in.TEMPESTERNA);
    in.TEMPESPULSA = ColumnOr(row, kInExhaustTemp, in.TEMPESPULSA);
    in.URESTERNA = ColumnOr(row, kInOutdoorHumidity, in.URESTERNA);
    in.URESPULSA = ColumnOr(row, kInExhaustHumidity, in.URESPULSA);
    in.RENDIMENTO = ColumnOr(row, kInMinEfficiency, in.RENDIMENTO);
    const double drop = ColumnOr(row, kInMaxDrop, 0.0);
    in.DPIMPOSTATA = drop > 0.0 ? drop : kDefaultDrop;
    in.TEMPESTE = ColumnOr(row, kInSummerOutdoorTemp, 32.0);
    in.UMESTE = ColumnOr(row, kInSummerOutdoorHumidity, 50.0);
    in.TEMPESTR = ColumnOr(row, kInSummerExhaustTemp, 26.0);
    in.UMESTR = ColumnOr(row, kInSummerExhaustHumidity, 50.0);
    // Any stored value other than zero is brought to 1, so inputs that mean the same also compare
    // as equal.
    in.STAMPAVERIFICA = ColumnOr(row, kInSummerCheck, 0) != 0 ? 1 : 0;
    const int type = ColumnOr(row, kInEfficiencyType, defaultType);
    // A type of zero or below is replaced by the kind's default, just as a null is.
    in.TIPOREND = type > 0 ? type : defaultType;
}

// Writes the base rows, the kind's own row and then the solution row, and stops at the first
// failure. The section's id is remembered only once the first two have been written.
bool CRecuperatoreSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db) || !SaveKindRow(idOfferRighe, idSezOfferta, db))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    // A row is written without an exchanger too, with the state saying so and no solution text.
    // When loading, a missing row has another meaning than this state.
    return db.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_RECUP_SOLUZIONE (IDOfferRighe, IDSezOfferta, STATO, SOLUZIONE) "
                                        "VALUES (?, ?, ?, ?)"),
                         {idOfferRighe, idSezOfferta, m_bCalculated ? kStateCalculated : kStateNotCalculated,
                          m_bCalculated ? SolutionText() : QString()});
}

bool CRecuperatoreSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults&, QString& error)
{
    // Cleared before the kind's row is read, because LoadKindRow may set it for an offer that has
    // no solution row, and LoadSolutionRow then leaves it alone.
    m_bCalculated = false;
    m_nIdSezOfferta = idSezOfferta;
    if (!LoadKindRow(db, idSezOfferta, error) || !LoadSolutionRow(db, idSezOfferta, error)) {
        // The position and name of the section are put before the reason, so the user can tell
        // which section of the unit failed.
        error = QStringLiteral("%1 %2: %3").arg(m_nPosition).arg(m_strName, error);
        return false;
    }
    m_inputs.MARCA = kOurMaker;
    return true;
}

// True means that the row could be dealt with, not that there is an exchanger; m_bCalculated tells
// that. Only a failed query or an unreadable solution text counts as an error.
bool CRecuperatoreSect::LoadSolutionRow(CDBCmdBase& db, int idSezOfferta, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT STATO, SOLUZIONE FROM SEZIONE_RECUP_SOLUZIONE WHERE IDSezOfferta = ?"),
                      {idSezOfferta})) {
        error = QStringLiteral("the exchanger solution cannot be read from SEZIONE_RECUP_SOLUZIONE");
        return false;
    }
    if (q.IsEOF()) {
        // Rows of earlier versions: the kind's own row decided (LoadKindRow).
        return true;
    }
    if (q.GetInt(1) != kStateCalculated) {
        m_bCalculated = false;
        return true;
    }
    if (!ReadSolution(q.Value(2).toString())) {
        error = QStringLiteral("the stored exchanger solution is not readable");
        return false;
    }
    // Figures no exchanger has: the unit opens, the section without an exchanger, saying which.
    if (const std::optional<QString> field = SolutionOutOfRange()) {
        m_bCalculated = false;
        QString reason = g_Language.GetText(RecoveryTextIds::kTextSolutionOutOfRange);
        ReplaceFirst(reason, QStringLiteral("(V1)"), *field);
        SetMessageText(reason);
        return true;
    }
    m_bCalculated = true;
    return true;
}

// Offers the code to each group in turn. A group answers an empty optional for a code that is not
// its own; a code nobody knows prints as a single blank.
QString CRecuperatoreSect::GetDescriptionValues(int marker, const QString& templ) const
{
    const int code = CodeNumber(marker, templ);
    if (code == kDescriptionCode)
        return Description();
    if (std::optional<QString> damper = DamperDescription(code))
        return *damper;
    if (std::optional<QString> eurovent = EuroventDescription(code))
        return *eurovent;
    return m_filterBanks->Description(code).value_or(QStringLiteral(" "));
}

// An empty optional means that the code belongs to something else. A blank text means that it is a
// damper code with nothing to print, which ends the search in GetDescriptionValues.
std::optional<QString> CRecuperatoreSect::DamperDescription(int code) const
{
    namespace Codes = RecoveryDamperCodes;
    constexpr int kTextOutdoorDamper = 102520, kTextExhaustDamper = 102530, kTextRecirculationDamper = 102540;
    constexpr int kTextJoint = 11540, kTextManual = 11560, kTextActuatorReady = 11570, kTextScreen = 11580;
    constexpr int kTextLouvre = 11690;
    const CSerrandeSect& outdoor = *m_dampers[kOutdoorDamper];
    const CSerrandeSect& recirculation = *m_dampers[kRecirculationDamper];
    const CSerrandeSect& exhaust = *m_dampers[kExhaustDamper];
    const auto damperText = [](int textId, const CSerrandeSect& damper, const QString& flow) {
        QString text = g_PrintLanguage.GetText(textId);
        const PanelDivisionInfo& d = damper.Record();
        ReplaceFirst(text, QStringLiteral("(V1)"), damper.MaterialText());
        ReplaceFirst(text, QStringLiteral("(V2)"), QStringLiteral("N°%1 %2").arg(d.m_nCount).arg(d.m_strText));
        ReplaceFirst(text, QStringLiteral("(V4)"), flow);
        return text;
    };
    const auto when = [](bool condition, int textId) {
        return condition ? g_PrintLanguage.GetText(textId) : QStringLiteral(" ");
    };
    // A fitted damper without the manual value is described as ready for an actuator; a damper
    // that is not fitted prints a blank.
    const auto control = [&](const CSerrandeSect& damper, int accessory, int manual) {
        return when(damper.IsFitted(), damper.Has(accessory, manual) ? kTextManual : kTextActuatorReady);
    };
    const double returnFlow = PartFlow(PartValue::kReturnPart);
    switch (code) {
    case kOutdoorDamperCode:
        return outdoor.IsFitted() ? damperText(kTextOutdoorDamper, outdoor, QString::number(m_inputs.PORTESTERNA, 'f', 0))
                                  : QStringLiteral(" ");
    case kOutdoorJointCode:
        return when(outdoor.Has(Codes::kJointAccessory, Codes::kJointFitted), kTextJoint);
    case kRecirculationDamperCode: {
        if (!recirculation.IsFitted())
            return QStringLiteral(" ");
        // When the return part carries more than is exhausted, the flow prints as a sum: a return
        // flow of 10000 with 4000 exhausted reads 4000+6000. Otherwise the flow the damper was
        // sized for is printed.
        const QString flow = returnFlow > m_inputs.PORTESPULSA
                                 ? QStringLiteral("%1+%2").arg(m_inputs.PORTESPULSA, 0, 'f', 0)
                                       .arg(returnFlow - m_inputs.PORTESPULSA, 0, 'f', 0)
                                 : QString::number(recirculation.Record().m_dAirFlow, 'f', 0);
        return damperText(kTextRecirculationDamper, recirculation, flow);
    }
    case kExhaustDamperCode:
        return exhaust.IsFitted() ? damperText(kTextExhaustDamper, exhaust, QString::number(m_inputs.PORTESPULSA, 'f', 0))
                                  : QStringLiteral(" ");
    case kExhaustJointCode:
        return when(exhaust.Has(Codes::kJointAccessory, Codes::kJointFitted), kTextJoint);
    case kRecirculationControlCode:
        return control(recirculation, Codes::kRecirculationControlAccessory, Codes::kRecirculationManual);
    case kOutdoorLouvreCode:
        return when(outdoor.Has(Codes::kLouvreAccessory, Codes::kLouvreFitted), kTextLouvre);
    case kOutdoorScreenCode:
        return when(outdoor.Has(Codes::kBirdScreenAccessory, Codes::kBirdScreenFitted), kTextScreen);
    case kOutdoorControlCode:
        return control(outdoor, Codes::kControlAccessory, Codes::kManualControl);
    case kExhaustScreenCode:
        return when(exhaust.Has(Codes::kBirdScreenAccessory, Codes::kBirdScreenFitted), kTextScreen);
    case kExhaustLouvreCode:
        return when(exhaust.Has(Codes::kLouvreAccessory, Codes::kLouvreFitted), kTextLouvre);
    case kExhaustControlCode:
        return control(exhaust, Codes::kControlAccessory, Codes::kManualControl);
    default:
        return std::nullopt;
    }
}

std::optional<QString> CRecuperatoreSect::EuroventDescription(int code) const
{
    constexpr int kSupplyPathCode = 6023, kExhaustPathCode = 6024;
    constexpr int kOutdoorDamperDropCode = 6025, kExhaustDamperDropCode = 6026, kRecirculationDropCode = 6027;
    constexpr int kRatioCode = 132;
    if (code != kRatioCode && (code < kSupplyPathCode || code > kRecirculationDropCode))
        return std::nullopt;
    // The codes are recognised before this test, so a unit without the Eurovent setting prints
    // blanks for them and they are not passed on to the filter banks.
    if (UnitValue("EUROVENT").value_or(0.0) == 0.0)
        return QStringLiteral(" ");
    // The unit holds a fraction and the print shows a percentage with one decimal: 0.853 prints as
    // 85.3.
    if (code == kRatioCode)
        return QString::number(UnitValue("RAPPEUROVENT").value_or(0.0) * 100.0, 'f', 1);
    // Drops are printed in whole pascals, rounded before they are put into the text.
    const auto filled = [](int textId, double value) {
        QString text = g_PrintLanguage.GetText(textId);
        ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(RoundTo(0, value), 'f', 0));
        return text;
    };
    const auto damperDrop = [&](Damper which, double drop) {
        return m_dampers[which]->IsFitted() ? filled(RecoveryTextIds::kTextEuroventDamperDrop, drop) : QStringLiteral(" ");
    };
    switch (code) {
    case kSupplyPathCode:
        return m_bCalculated ? filled(RecoveryTextIds::kTextEuroventSupplyDrop, StreamPressureDrop(true)) : QStringLiteral(" ");
    case kExhaustPathCode:
        return m_bCalculated ? filled(RecoveryTextIds::kTextEuroventExhaustDrop, StreamPressureDrop(false)) : QStringLiteral(" ");
    case kOutdoorDamperDropCode:
        return damperDrop(kOutdoorDamper, kDamperDrop);
    case kExhaustDamperDropCode:
        return damperDrop(kExhaustDamper, kDamperDrop);
    default:
        return damperDrop(kRecirculationDamper, 0.0);   // the recirculation damper is shut in the rated run
    }
}

// Without an exchanger the text says that nothing was calculated. Otherwise the kind's own text
// gets the model and the efficiency with one decimal, wherever their placeholders stand.
QString CRecuperatoreSect::Description() const
{
    if (!m_bCalculated)
        return g_PrintLanguage.GetText(RecoveryTextIds::kTextNotCalculated);
    QString text = g_PrintLanguage.GetText(DescriptionTextId());
    text.replace(QLatin1String("(V1)"), ChosenSummary().model);
    text.replace(QLatin1String("(V2)"), QString::number(RoundTo(1, GetEcodesignEfficiency()), 'f', 1));
    return text;
}

void CRecuperatoreSect::GetShortDescription(QStringList& lines) const { lines << Description(); }

// The damper lines and the exchanger's price come from the last BuildPriceItems, so that must have
// run for the present state before the quotation is printed.
void CRecuperatoreSect::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    GetAccessoryRows(grid);
    if (m_bCalculated) {
        ExchangerQuotationRows(grid, idValuta);
    } else {
        AddQuotationRow(grid, RecoveryTextIds::kTextNotSized);
        AddQuotationRow(grid, RecoveryTextIds::kTextSpaceOnly);
    }
    int row = grid.RowCount();
    // One row more than there are lines, for the heading with the outdoor damper's material: three
    // lines need four rows.
    grid.InsertRows(row, static_cast<int>(m_damperLines.size()) + 1);
    grid.SetText(row, kLabelColumn, g_PrintLanguage.GetText(QuotationTexts::kDampers) + m_dampers[kOutdoorDamper]->MaterialText());
    for (const RecoveryDamperLine& line : m_damperLines) {
        ++row;
        grid.SetText(row, kLabelColumn, line.text);
        // A line without an amount leaves its price cell empty and does not print a zero.
        if (line.amount)
            grid.SetText(row, kAmountColumn, CoilPriceText::FormatAmount(*line.amount, idValuta));
        grid.SetText(row, kCodeColumn, line.code);
    }
}

bool CRecuperatoreSect::PrintsSummerCheck() const
{
    // The summer figures print only when the engine rated them.
    return m_bCalculated && m_inputs.STAMPAVERIFICA != 0 && SummerFigures().Rated();
}

// What the path adds to the exchanger: a stream of 320 Pa with 180 Pa in the exchanger leaves 140
// for filter, damper and the kind's extra.
double CRecuperatoreSect::PathExtraDrop(bool supply) const
{
    return StreamPressureDrop(supply) - ExchangerPressureDrop(supply);
}

// Appends a row and returns its index, so the caller can fill further columns of that same row.
int CRecuperatoreSect::AddQuotationRow(SheetGrid& grid, int textId)
{
    const int row = grid.RowCount();
    grid.InsertRows(row, 1);
    grid.SetText(row, kLabelColumn, g_PrintLanguage.GetText(textId));
    return row;
}

// The caller passes the two drops and the number of pieces; the model and the price come from the
// section itself.
void CRecuperatoreSect::AddExchangerQuotationRows(SheetGrid& grid, int idValuta, double supplyDrop, double exhaustDrop,
                                                  int pieces) const
{
    constexpr int kDropColumn = 20;
    constexpr int kModelColumn = 11;
    constexpr int kPriceColumn = 26;
    const auto pascal = [](double drop) { return QString::asprintf("%.0f Pa", drop); };
    grid.SetText(AddQuotationRow(grid, RecoveryTextIds::kTextExhaustSideDrop), kDropColumn, pascal(exhaustDrop));
    grid.SetText(AddQuotationRow(grid, RecoveryTextIds::kTextSupplySideDrop), kDropColumn, pascal(supplyDrop));
    // The index is kept because price and article code go into the model's row further down.
    const int model = AddQuotationRow(grid, RecoveryTextIds::kTextSelectedModel);
    grid.SetText(model, kModelColumn, ChosenSummary().model);
    const std::vector<priceInfo>& items = m_aPriceItems.Items();
    // The list is empty when the prices were built without a valid exchanger, so the size is
    // tested before the slot is read. The model is printed in either case, and an invalid price
    // leaves both price and code blank.
    if (items.size() > RecoveryPriceSlots::kExchanger) {
        const priceInfo& exchanger = items[RecoveryPriceSlots::kExchanger];
        if (!exchanger.Prezzo.IsInvalidPrice()) {
            grid.SetText(model, kPriceColumn, CoilPriceText::FormatAmount(MultiplyCurrency(exchanger.Prezzo, exchanger.Qta), idValuta));
            grid.SetText(model, kCodeColumn, exchanger.CodArt);
        }
    }
    grid.SetText(AddQuotationRow(grid, RecoveryTextIds::kTextPieceCount), kModelColumn, QString::number(pieces));
}

// Does nothing without unit geometry, or for a kind that keeps its pieces after a split.
void CRecuperatoreSect::AddStackedPieceRing(IPanelModule& module, IPanelWallRecord& wall) const
{
    constexpr double kSectionEndRing = -2.0;
    if (!m_pUnitGeometry || KeepsPiecesAfterSplit())
        return;
    // The wall's start is set to this section's length whether or not the omega is added; only a
    // plain casing on deck 1 gets that profile.
    wall.SetSectionStart(GetLength());
    if (RecoveryCasing::IsPlain(RecoveryCasing(*this, *m_pUnitGeometry).OnDeck(1)))
        AddNeighbourOmega(module, kSectionEndRing);
}
