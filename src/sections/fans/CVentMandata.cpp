/*
 * Carries a fan section from duty point to finished product. The pressure drops of the unit's
 * other sections and the section's settings make a duty point, a maker search turns it into
 * candidate rows, and the row taken gets its motor, belt drive, switchgear and base frame. The
 * chosen fan is the shared state behind length, weight, prices, stored rows, panel divisions and
 * drawings. Whatever replaces it must refresh the motor technology first, then fit the parts, then
 * update the length, since each step reads the one before. A later change of the duty point makes
 * the section invalid without touching the fan.
 */
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanMirrorRule.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "data/StartupTables.h"
#include "makers/CMakerEngines.h"
#include "makers/fans/FanText.h"
#include "platform/CDBCmdBase.h"
#include "platform/NumberUtil.h"
#include "platform/SitePressure.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/CostCategory.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/JointEntities.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/ProfileEntities.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPictureNames.h"
#include "sections/fans/FanArticleCode.h"
#include "sections/fans/FanHousingSizes.h"
#include "sections/fans/FanJointPicture.h"
#include "sections/fans/FanListPrice.h"
#include "sections/fans/FanOutletSizes.h"
#include "sections/fans/FanPriceCodes.h"
#include "sections/fans/FanPanelDividers.h"
#include "sections/fans/FanRecordJson.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/fans/FanSectionRow.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/FanWallFit.h"
#include "sections/fans/GebhardtSearch.h"
#include "sections/fans/FanBlockName.h"
#include "sections/fans/HousedFanOutlet.h"
#include "sections/fans/PlugFanDrawing.h"
#include "sections/fans/PlugFanCompletion.h"
#include "data/CPrezzi.h"
#include "sections/misc/DamperMaterial.h"
#include "sections/core/IPartPrices.h"
#include "sections/fans/FanDescriptionValues.h"
#include "sections/fans/FanAccessoryCoupling.h"
#include "sections/fans/FanAccessoryMarks.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanFormulaNames.h"
#include "sections/fans/FanQuotationText.h"
#include "sections/fans/FanSwitchgearPrice.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace FanTextIds;

// Tiers are compared as years: GetErpYear and CheckFanEfficiencyErP test for this year or later,
// and FitParts takes a fan with a two-speed motor out of exactly this tier by setting it to 0.
constexpr int kErpYear = 2015;
constexpr int kNoErpYear = -99;

bool g_bSelecting = false;               // a selection runs (the makers' libraries are not re-entrant)

// Holds the selection flag for one selection; a nested one finds it set.
class SelectionGuard
{
public:
    // The member initialiser runs before the constructor's body, so the flag is read before it is
    // raised. The outermost guard finds false and becomes the owner; one created while it lives
    // finds true and owns nothing.
    SelectionGuard() : m_bOwner(!g_bSelecting) { g_bSelecting = true; }
    ~SelectionGuard()
    {
        // A guard that is not the owner must leave the flag raised, otherwise the end of a refused
        // nested selection would announce the outer one as finished.
        if (m_bOwner)
            g_bSelecting = false;
    }
    // A copied guard would be a second owner, and its end would lower the flag while the first
    // selection still runs.
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;
    bool Owns() const { return m_bOwner; }

private:
    bool m_bOwner;
};

// Messages and warnings come from this language; the offer's description goes through PrintText,
// so the two must not be exchanged when a text moves from one to the other.
QString Text(int id)
{
    return g_Language.GetText(id);
}

// Texts of the offer's description, in the printing language.
QString PrintText(int id)
{
    return g_PrintLanguage.GetText(id);
}

// The unit's cost total of a fan section's price item: the fan, its motor and its drive
// (pulleys and belt); the other items count among the section's other costs.
std::optional<int> CostCategoryOfItem(int textId)
{
    switch (textId) {
    case kTextFanItem: return CostCategory::kFans;
    case kTextMotorItem: return CostCategory::kMotors;
    case kTextDriveItem: return CostCategory::kDrives;
    case kTextStandbyDamperItem: return CostCategory::kDampers;
    default: return std::nullopt;
    }
}

// The text id travels in CodiceRiepilogo, where CostCategoryOfItem reads it back to find the cost
// total. A code without a price row gives an invalid price instead of 0, so that the callers can
// note the problem; the code stays in Testo2 for that message.
priceInfo PriceListItem(const QString& code, double quantity, int textId)
{
    priceInfo item;
    item.Qta = quantity;
    item.CodiceRiepilogo = textId;
    item.Testo2 = code;
    if (const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(code)) {
        item.Prezzo = row->PREZZO;
        item.CodArt = row->CODARTICOLO;
        item.Valore1 = row->PESO;
    } else {
        item.Prezzo = Currency::Invalid();
    }
    return item;
}

constexpr double kThreeDamperBoxDrop = 50.0;   // Pa the return fan meets in a three-damper box
constexpr int kThreeBoxTypeAccessory = 176;
constexpr int kThreeBoxWithoutDamper = 479;

constexpr double kSectionEndRing = -2.0;   // AddNeighbourOmega: the ring in the section's last corner
constexpr int kEndDivision = 2;            // HasPanelDivision: the divider at the section end
constexpr int kRingDivision = 2;           // HasPanelDivision: that divider is a ring

// The position counts from 1. Loops that count sections from 0 must pass index + 1, as
// CountsSection does.
bool IsReturnPart(const IUnitGeometry& unit, int position)
{
    return unit.GetPartValue(PartValue::kPartNumber, position) != 0.0;
}

// Empty section slots are passed over. The count decides in CountsSection whether a unit without a
// level split still has to be divided into return and supply part.
int FanCount(const ISectionUnit& unit)
{
    int fans = 0;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        fans += unit.GetSectionAt(i) && unit.GetSectionAt(i)->GetKind() == kFan ? 1 : 0;
    return fans;
}

// What the section at the level split puts on the air of the return (`returnFan`) or the
// supply part, Pa; -1 when it cannot be computed.
double SplitShare(CBaseSect& junction, bool returnFan)
{
    // The −1 is not a pressure: SumInternalPressureDrop turns a negative share into a message that
    // names the section, and gives up the sum.
    if (!junction.IsValid())
        return -1.0;
    switch (junction.GetKind()) {
    case kPlateRecovery:
    case kRotaryRecovery:
        return returnFan ? junction.GetOtherPartPressureDrop() : junction.GetPressureDrop();
    case kMixingBox3:
        // The supply side of a three-damper box takes the computed drop. The return side takes a
        // flat 50 Pa, or 0 when the box type is the one without the damper.
        if (!returnFan)
            return junction.GetPressureDrop();
        return junction.GetAccessoryValue(kThreeBoxTypeAccessory) == kThreeBoxWithoutDamper ? 0.0 : kThreeDamperBoxDrop;
    default:
        return junction.GetPressureDrop();
    }
}

} // namespace

CVentMandata::CVentMandata(ISectionUnit* unit) : CBaseSectGrid(unit, kFan)
{
    ApplyKind(kFan);
}

// The base load must come first, because the kind's row is looked up afterwards. The nominal
// length is kept apart from m_dLength, which UpdateLength overwrites with the fan's measured
// length; without the copy DropFan could not go back to it.
bool CVentMandata::LoadCatalogData()
{
    if (!CBaseSectGrid::LoadCatalogData())
        return false;
    const infoCfgSezione* kind = g_aInfoCfgSezione.Find(m_nKind);   // the base load found it
    m_dNominalLength = kind ? kind->LEN : m_dLength;
    UpdateLength();
    return true;
}

// Brings the settings into range before comparing them, so a request that ends up equal to the
// present state changes nothing and leaves the price standing. The fan count is at least 1.
// Stand-by fans are limited to 1 below three fans and to 2 from three on: 2 fans with 2 stand-by
// become 2 with 1, while 3 with 2 stay as they are.
void CVentMandata::SetSettings(const FanSectionSettings& settings)
{
    constexpr int kLeastFansForTwoSpares = 3;
    FanSectionSettings taken = settings;
    taken.fanCount = std::max(1, settings.fanCount);
    taken.standby = std::clamp(settings.standby, 0, taken.fanCount < kLeastFansForTwoSpares ? 1 : 2);
    if (taken == m_settings)
        return;
    // A fan of another maker is no longer the section's: a new selection chooses one.
    if (m_chosen && settings.maker != m_settings.maker)
        DropFan();
    // The assignment comes after the test for another maker, which needs the old settings to
    // compare with.
    m_settings = taken;
    NoteChange();
    // The accessories must agree with the new settings before FitParts runs, because InverterKind
    // and WantsIsolator ask the accessory first and the setting second.
    MatchDriveAccessories();
    if (m_chosen) {
        // The messages are dropped here, but FitParts still acts: when no inverter is large enough
        // it switches the setting off.
        QStringList ignored;
        FitParts(ignored);
    }
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

// Removes the fan and what was derived from it. The fan goes first, so that TakeChosenMotor falls
// back to a default technology and UpdateLength to the nominal length. The selected row and the
// price are left to the callers: ClearFan resets both, SetSettings invalidates the price at its
// end.
void CVentMandata::DropFan()
{
    m_chosen.reset();
    TakeChosenMotor();
    m_motor.reset();
    m_drive.reset();
    m_inverter.reset();
    m_isolator.reset();
    m_baseFrame.reset();
    m_powers = FanPowers{};
    m_nMotorType = -1;
    RecordResultInputs();   // without a fan there is no duty point to follow
    UpdateLength();
}

// For the third maker the margin is the parameter TOLERANCESTDEBM, a negative value counting as 0;
// for the others it is a fixed 10 %.
double CVentMandata::PlugFanMargin(FanMaker maker)
{
    constexpr double kPlugFanMargin = 10.0;   // % on the first maker's plug fans
    return maker == FanMaker::EbmPapst ? std::max(0.0, GetParamNumber(QStringLiteral("TOLERANCESTDEBM"))) : kPlugFanMargin;
}

// Works on a copy of the settings taken at the start and hands it over whole at the end. Whatever
// an accessory change writes into m_settings in between is therefore overwritten by the copy. The
// maker's change itself makes SetSettings drop the chosen fan.
void CVentMandata::ChangeMaker(FanMaker maker)
{
    FanSectionSettings s = m_settings;
    s.maker = maker;
    if (maker == FanMaker::Gebhardt) {
        s.motorMargin = 0.0;
        if (GetFanType() != FanDutyPoint::kPlugFan)
            s.fanCount = 1;
    } else {
        // The first and third makers offer plug fans only.
        SetAccessoryValue(kFanTypeAccessory, FanDutyPoint::kPlugFan);
        s.motorMargin = PlugFanMargin(maker);
    }
    // −1 means that the section has no such accessory set, and it is then left alone. A value the
    // new maker also accepts maps to itself and is not written again.
    const int protection = GetAccessoryValue(FanAccessoryMarks::kThermalProtectionAccessory);
    if (protection != -1 && FanAccessoryMarks::ThermalProtectionFor(maker, protection) != protection)
        SetAccessoryValue(FanAccessoryMarks::kThermalProtectionAccessory, FanAccessoryMarks::ThermalProtectionFor(maker, protection));
    SetSettings(s);
}

// Follows a change of the fan type. A housed type forces the second maker, no margin and one fan.
// The chosen fan is dropped when its drive contradicts the type: belt driven (true) against plug
// (true) is equal and drops it, direct (false) against housed (false) likewise, while belt driven
// against housed differs and keeps it. While a unit loads nothing happens, since LoadOwnRow brings
// the stored settings.
void CVentMandata::ApplyFanType(int value)
{
    if (m_pUnit && m_pUnit->IsLoading())
        return;
    FanSectionSettings s = m_settings;
    if (value == FanDutyPoint::kPlugFan) {
        s.motorMargin = PlugFanMargin(s.maker);
    } else {
        s.maker = FanMaker::Gebhardt;
        s.motorMargin = 0.0;
        s.fanCount = 1;
    }
    // A fan chosen for the other construction (plug or housed) is no longer the section's; the
    // selection a new fan type runs starts from the first row.
    if (m_chosen && m_chosen->beltDriven == (value == FanDutyPoint::kPlugFan))
        DropFan();
    // With −1 SelectAgain finds no valid earlier row and takes row 1.
    m_nRigaSelezionata = -1;
    SetSettings(s);
}

int CVentMandata::GetFanSplitOption() const
{
    return HasTopOutlet() ? 1 : 0;
}

// An accessory that is unset or not positive counts as a plug fan here. Code that compares the
// accessory directly with kPlugFan, such as PanelPlace or GetSizeInfo, treats the same unset value
// as not plug, so the two forms cannot be swapped freely.
int CVentMandata::GetFanType() const
{
    const int value = GetAccessoryValue(kFanTypeAccessory);
    return value > 0 ? value : FanDutyPoint::kPlugFan;
}

// Tells whether the section at a zero-based index lies on the air path of the return or the supply
// fan. In a unit without a level split and with fewer than two fans the one fan meets every
// section. Otherwise the part number decides. The geometry is used unchecked, so callers test it
// first.
bool CVentMandata::CountsSection(int index, bool returnFan, int fans) const
{
    const IUnitGeometry& unit = *m_pUnitGeometry;
    if (unit.GetLevelSplitIndex() < 0 && fans < 2)
        return true;
    return IsReturnPart(unit, index + 1) == returnFan;
}

double CVentMandata::GetInternalPressureDrop(QString* problem) const
{
    const MeasureCache::Value sum = InternalDrop();
    if (problem)
        *problem = sum.problem;
    return sum.number;
}

// Two stores stand behind this sum. MeasureCache answers within one pass; m_keptDrop outlives the
// pass and is valid as long as the revisions of unit and catalogue equal those it was made with.
MeasureCache::Value CVentMandata::InternalDrop() const
{
    // Every check of the duty point reads this sum: a costing pass sums it once, and the unit's
    // next pass takes it again while what it read stands.
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::InternalDrop))
        return *known;
    const std::optional<DropInputs> inputs = CurrentDropInputs();
    // The order of the tests matters: the kept pair and the inputs are read in the last one, which
    // is reached when both exist.
    if (!inputs || !m_keptDrop || m_keptDrop->first != *inputs) {
        MeasureCache::Value sum;
        sum.number = SumInternalPressureDrop(sum.problem);
        // Without known revisions nothing could show later that the sum is stale, so it is
        // returned and stored nowhere.
        if (!inputs)
            return sum;
        // A failed sum is kept too, −1 together with its message, so the failure is not computed
        // again until a revision changes.
        m_keptDrop.emplace(*inputs, sum);
    }
    MeasureCache::Store(this, MeasureCache::Measure::InternalDrop, m_keptDrop->second);
    return m_keptDrop->second;
}

// Empty when no measuring pass is open, when there is no unit, or when the unit cannot name its
// revision; InternalDrop then sums afresh.
std::optional<CVentMandata::DropInputs> CVentMandata::CurrentDropInputs() const
{
    if (!MeasureCache::IsOpen() || !m_pUnit)
        return std::nullopt;
    const std::optional<ISectionUnit::StateRevision> unit = m_pUnit->GetStateRevision();
    if (!unit)
        return std::nullopt;
    // The catalogue's revision belongs to the key because new catalogue data can change the drops
    // of sections while the unit's own revision stays the same.
    return DropInputs{*unit, CCatalogue::Instance().Revision()};
}

// Adds up the drops on this fan's air path in Pa. Without unit or geometry the sum is 0. The first
// section whose drop is negative ends it with −1 and a message, as a partial sum would size the
// fan too small.
double CVentMandata::SumInternalPressureDrop(QString& problem) const
{
    if (!m_pUnit || !m_pUnitGeometry)
        return 0.0;
    const int split = m_pUnitGeometry->GetLevelSplitIndex();
    const bool returnFan = IsReturnPart(*m_pUnitGeometry, m_nPosition);
    const int fans = FanCount(*m_pUnit);
    double sum = 0.0;
    for (int i = 0; i < m_pUnit->GetSectionCount(); ++i) {
        CBaseSect* s = m_pUnit->GetSectionAt(i);
        // Fans add no drop, neither this one nor another in the unit.
        if (!s || s == this || s->GetKind() == kFan)
            continue;
        double drop = 0.0;
        // The section at the level split is crossed by both air streams, so it is not given to one
        // part by CountsSection: each fan gets its own share from SplitShare.
        if (i == split)
            drop = SplitShare(*s, returnFan);
        else if (CountsSection(i, returnFan, fans))
            drop = s->GetPressureDrop();
        if (drop < 0.0) {
            problem = Text(kTextDropUnknown).arg(s->GetPosition()).arg(s->GetName());
            return -1.0;
        }
        sum += drop;
    }
    // Rounded to whole Pa: drops of 40.3 and 60.4 give 101. Changes that vanish in the rounding
    // leave the duty point as it was, and with it the chosen fan valid.
    return std::round(sum);
}

// In a unit without a level split the section keeps the name it has, since there are no two fans
// to tell apart.
void CVentMandata::UpdatePartName()
{
    constexpr int kReturnFanName = 10407, kSupplyFanName = 10403;
    if (!m_pUnitGeometry || m_pUnitGeometry->GetLevelSplitIndex() < 0)
        return;
    m_nNameTextId = IsReturnPart(*m_pUnitGeometry, m_nPosition) ? kReturnFanName : kSupplyFanName;
    m_strName = g_Language.GetText(m_nNameTextId);
}

// Acts in the first pass and reports true in either case. The fan tells the other sections on its
// air path whether they belong to the return fan, picking them by the same CountsSection rule as
// the pressure sum, so that both agree on which sections are its own.
bool CVentMandata::CheckSection(bool firstPass)
{
    if (!firstPass || !m_pUnit || !m_pUnitGeometry)
        return true;
    UpdatePartName();
    const bool returnFan = IsReturnPart(*m_pUnitGeometry, m_nPosition);
    const int fans = FanCount(*m_pUnit);
    for (int i = 0; i < m_pUnit->GetSectionCount(); ++i) {
        CBaseSect* s = m_pUnit->GetSectionAt(i);
        if (s && s != this && s->GetKind() != kFan && CountsSection(i, returnFan, fans))
            s->SetFanEnd(returnFan);
    }
    UpdateMirrorFlag();
    return true;
}

void CVentMandata::UpdateMirrorFlag()
{
    SetFanEnd(IsPictureMirrored());
}

// The comparison of two truth values works as an exclusive or: the unit's mirror rule and the
// user's reversal cancel each other. A fan the rule mirrors and the user reverses is drawn
// unmirrored.
bool CVentMandata::IsPictureMirrored() const
{
    return m_pUnitGeometry && FanMirrorRule::IsMirrored(*m_pUnitGeometry, *this) != IsReversed();
}

// Collects what a selection depends on. A failed pressure sum arrives as −1 and is raised to 0
// here, so dropProblem is what still carries the failure; the number must not be read without
// asking IsPressureKnown. Without geometry, unit values or unit the related fields keep their
// defaults.
FanDutyPoint CVentMandata::GetDutyPoint() const
{
    FanDutyPoint duty;
    duty.fanType = GetFanType();
    duty.usefulStatic = m_settings.usefulStatic;
    duty.extraPressure = m_settings.extraPressure;
    duty.temperature = m_settings.temperature;
    duty.motorMargin = m_settings.motorMargin;
    duty.fanCount = m_settings.fanCount;
    duty.standby = m_settings.standby;
    duty.internalDrop = std::max(0.0, GetInternalPressureDrop(&duty.dropProblem));
    if (m_pUnitGeometry) {
        duty.flow = m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition);
        duty.partWidth = m_pUnitGeometry->GetOuterWidth(m_nPosition);
        duty.partHeight = m_pUnitGeometry->GetOuterHeight(m_nPosition);
        duty.partBase = m_pUnitGeometry->GetPartValue(PartValue::kBase, m_nPosition);
    }
    if (m_pUnitValues) {
        // The names are literals: every check of the duty point asks them, without a conversion.
        const auto value = [this](const QString& name) {
            // A name the unit has no value for counts as 0, which then becomes the altitude or the
            // size limit handed on.
            return m_pUnitValues->GetUnitFormulaValue(name, m_nPosition).value_or(0.0);
        };
        duty.airPressure = SitePressure::FromAltitude(value(QStringLiteral("ALTITUDINE")));
        const auto size = [&value](const QString& name) { return static_cast<int>(value(name)); };
        duty.sizeLimits = {size(QStringLiteral("VENTMAX")),          size(QStringLiteral("VENTMAXPF")),
                           size(QStringLiteral("VENTMAXPFEC")),      size(QStringLiteral("VENTMAXRISERVA")),
                           size(QStringLiteral("VENTMAXRISERVAPF")), size(QStringLiteral("VENTMAXRISERVAPFE"))};
    }
    if (m_pUnit)
        duty.sizeClass = m_pUnit->GetSizeClass();
    return duty;
}

// Returns the candidate rows without choosing one. Conditions that make a search pointless are
// tested before the maker is asked. makerAsked is true when the search ran without a problem,
// which is how the caller tells an empty result from a search that never gave an answer. A
// selection may raise the motor margin in m_settings directly, without the steps SetSettings adds.
std::vector<FanSelectionRow> CVentMandata::SelectFans(CMakerEngines& engines, QString& message, bool* makerAsked)
{
    if (makerAsked)
        *makerAsked = false;
    // The guard has to live until the function returns, through the early returns as well, so it
    // is a local object and not a pair of assignments.
    SelectionGuard guard;
    if (!guard.Owns()) {
        message = QStringLiteral("A fan selection is already running.");
        return {};
    }
    FanDutyPoint duty = GetDutyPoint();
    if (!duty.IsPressureKnown()) {
        message = duty.dropProblem;
        return {};
    }
    if (!duty.IsTemperatureAccepted()) {
        message = Text(kTextTemperatureOutOfRange);
        return {};
    }
    // The second maker sizes a housed fan's motor with at least its own margin: the section takes
    // it, so that the motor chosen with the fan is the one the maker rated.
    if (m_settings.maker == FanMaker::Gebhardt)
        m_settings.motorMargin = duty.motorMargin = GebhardtSearch::MotorMargin(duty);
    QString problem;
    std::vector<FanSelectionRow> rows = FanSelection::Run(engines, duty, m_settings.maker, problem);
    if (makerAsked)
        *makerAsked = problem.isEmpty();
    // A problem reported by the search goes before the message for an empty list; with rows and no
    // problem the message is empty.
    message = !problem.isEmpty() ? problem : rows.empty() ? NoCandidateMessage(duty) : QString();
    return rows;
}

// Repeats the selection and takes the same row again. When the makers gave no answer the present
// fan stays, for nothing speaks against it; when they answered with no candidate it is cleared.
std::vector<FanSelectionRow> CVentMandata::SelectAgain(CMakerEngines& engines, QString& message, QStringList& messages)
{
    bool asked = false;
    std::vector<FanSelectionRow> rows = SelectFans(engines, message, &asked);
    if (!asked)
        return rows;
    if (rows.empty()) {
        ClearFan();
        return rows;
    }
    // Rows count from 1. With 5 candidates an earlier row 3 is taken again as element 2, while an
    // earlier row 7 or −1 falls back to row 1.
    const int row = m_nRigaSelezionata >= 1 && m_nRigaSelezionata <= static_cast<int>(rows.size()) ? m_nRigaSelezionata : 1;
    // ChooseFan may refuse the row. The section then keeps the fan it had, and the reason is in
    // the messages.
    ChooseFan(rows[static_cast<size_t>(row - 1)].fan, messages, row);
    return rows;
}

void CVentMandata::ClearFan()
{
    DropFan();
    m_nRigaSelezionata = -1;
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

// Completes the motor and the belt drive of a belt-driven fan; a direct-driven one needs neither
// and succeeds at once. A motor handed in is kept, an empty one is chosen from shaft power, margin
// and the type suited to the fan's speed. On failure one of the two may still be filled, so
// callers that want a whole pair or none must clear both.
bool CVentMandata::FitDriveTrain(const FanCandidate& fan, std::optional<FanMotor>& motor, std::optional<BeltDrive>& drive,
                                 QStringList& messages) const
{
    if (!fan.beltDriven)
        return true;
    if (!motor)
        motor = FanMotor::Choose(fan.shaftPower, m_settings.motorMargin, FanMotor::TypeForSpeed(fan.speed));
    // The drive is assigned when there is a motor. Without one it keeps what the caller passed in,
    // which is why callers pass it empty.
    if (motor)
        drive = BeltDrive::Choose(motor->RatedPower(), motor->type, motor->DriveSpeed(), fan.speed);
    if (!motor || !drive) {
        messages << Text(kTextNoMotor);
        return false;
    }
    // A very large motor is reported and still accepted; GetWarnings then stays silent for it.
    if (motor->RatedPower() > FanMotor::kLargestBeltMotor)
        messages << Text(kTextLargeMotor);
    return true;
}

// The accessory decides when it is set, and the older yes-or-no option stands in for it at −1. An
// option that is on means the IP20 kind. WantsIsolator follows the same order of precedence.
int CVentMandata::InverterKind() const
{
    const int kind = GetAccessoryValue(FanDriveAccessories::kInverterAccessory);
    if (kind != -1)
        return kind;
    return m_settings.inverter ? FanDriveAccessories::kInverterIp20 : FanDriveAccessories::kNoInverter;
}

bool CVentMandata::WantsIsolator() const
{
    const int value = GetAccessoryValue(FanDriveAccessories::kIsolatorAccessory);
    return value == -1 ? m_settings.isolator : value != FanDriveAccessories::kWithoutIsolator;
}

// Carries the settings over to the accessories, the opposite way to OnAccessoryChanged.
// Accessories at −1 are not created. The inverter is compared by whether its kind has a power
// column, not by the kind itself, so another kind than IP20 survives as long as the setting still
// asks for an inverter.
void CVentMandata::MatchDriveAccessories()
{
    using namespace FanDriveAccessories;
    const int kind = GetAccessoryValue(kInverterAccessory);
    if (kind != -1 && PowerColumn(kind).has_value() != m_settings.inverter)
        SetAccessoryValue(kInverterAccessory, m_settings.inverter ? kInverterIp20 : kNoInverter);
    if (GetAccessoryValue(kIsolatorAccessory) != -1)
        SetAccessoryValue(kIsolatorAccessory, m_settings.isolator ? kWithIsolator : kWithoutIsolator);
}

// Carries a changed accessory over to the settings and refits what depends on it. The fan type
// takes its own way through ApplyFanType; accessories other than fan type, inverter and isolator
// end here after the base class has seen them.
void CVentMandata::OnAccessoryChanged(int accessory, int value)
{
    CBaseSectGrid::OnAccessoryChanged(accessory, value);
    if (accessory == kFanTypeAccessory) {
        ApplyFanType(value);
        return;
    }
    const bool inverter = accessory == FanDriveAccessories::kInverterAccessory;
    if (inverter)
        m_settings.inverter = FanDriveAccessories::PowerColumn(value).has_value();
    else if (accessory == FanDriveAccessories::kIsolatorAccessory)
        m_settings.isolator = value != FanDriveAccessories::kWithoutIsolator;
    else
        return;
    if (m_chosen) {
        QStringList ignored;
        // The motor is chosen anew before FitParts, which sizes inverter and isolator by its
        // power. This also gives up a motor type set through SetMotorType. During loading it is
        // skipped, because the stored motor is to be kept.
        if (inverter && !(m_pUnit && m_pUnit->IsLoading()))
            ChooseMotorAgain(ignored);
        FitParts(ignored);
    }
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

std::vector<std::pair<int, int>> CVentMandata::CoupledAccessories(int accessory, int value) const
{
    return FanAccessoryCoupling::Of(*this, accessory, value);
}

// Fits inverter, isolator and base frame to the motor power and the fan, replacing the earlier
// ones. It must run after a change of motor, fan or related settings. The efficiency figures come
// last because they depend on whether an inverter was found.
void CVentMandata::FitParts(QStringList& messages)
{
    const double motorPower = GetMotorPower();
    // No inverter of the kind is large enough: the section goes without one, as the catalogue says.
    const std::optional<int> column = FanDriveAccessories::PowerColumn(InverterKind());
    m_inverter = column ? FanSwitchgear::Inverter(motorPower, *column) : std::nullopt;
    if (column && !m_inverter) {
        // The setting is switched off as well and the accessory follows it; otherwise InverterKind
        // would go on asking for an inverter the section does not have.
        messages << Text(kTextNoInverter);
        m_settings.inverter = false;
        MatchDriveAccessories();
    }
    // Unlike the inverter, a wanted isolator stays wanted when none is large enough: the message
    // is given and the setting is left on.
    const bool isolator = WantsIsolator();
    m_isolator = isolator ? FanSwitchgear::Isolator(motorPower) : std::nullopt;
    if (isolator && !m_isolator)
        messages << Text(kTextNoIsolator);
    const double partWidth = m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kBase, m_nPosition) : 0.0;
    // A plug fan (a fan without a belt drive) stands on its own frame: it takes no base frame.
    const bool framed = m_settings.baseFrame && m_chosen && m_chosen->beltDriven;
    m_baseFrame = framed ? FanSwitchgear::BaseFrame(m_chosen->diameter, partWidth) : std::nullopt;
    if (framed && !m_baseFrame)
        messages << Text(kTextNoBaseFrame);
    if (!m_chosen)
        return;
    // Stand-by fans are left out, as they do not run at the duty point. A fan without a separate
    // motor passes a null pointer.
    m_powers = FanPowers::Compute(*m_chosen, m_inverter.has_value(), RunningFans(), m_motor ? &*m_motor : nullptr);
    // A two-speed motor takes the fan out of the 2015 tier.
    if (m_motor && m_motor->IsTwoSpeed() && m_powers.erpTier == kErpYear)
        m_powers.erpTier = 0;
}

// Starts from an empty motor, so that FitDriveTrain chooses one instead of keeping the present
// one. The result is taken as a pair: without a matching belt the motor is removed too, and HasFan
// then reports the section as incomplete.
void CVentMandata::ChooseMotorAgain(QStringList& messages)
{
    if (!m_chosen || !m_chosen->beltDriven)
        return;
    std::optional<FanMotor> motor;
    std::optional<BeltDrive> drive;
    if (FitDriveTrain(*m_chosen, motor, drive, messages)) {
        m_motor = motor;
        m_drive = drive;
    } else {
        m_motor.reset();
        m_drive.reset();
    }
    m_nMotorType = m_motor ? m_motor->type : -1;
    UpdateLength();
}

// Without a motor this gives the type last asked for or stored with the row, or −1 after the fan
// was dropped.
int CVentMandata::GetMotorType() const
{
    return m_motor ? m_motor->type : m_nMotorType;
}

// Chooses the motor of a belt-driven fan by a given type. When that type has no fitting motor,
// m_motor is still empty on entering FitDriveTrain, which then tries the type that suits the fan's
// speed. A failure leaves the section with its fan but without motor and belt, and returns false.
bool CVentMandata::SetMotorType(int type, QStringList& messages)
{
    if (!m_chosen || !m_chosen->beltDriven)
        return false;
    m_nMotorType = type;
    m_motor = FanMotor::Choose(m_chosen->shaftPower, m_settings.motorMargin, type);
    // The old belt belongs to the old motor; it is cleared because FitDriveTrain does not touch
    // the drive when it finds no motor.
    m_drive.reset();
    const bool fitted = FitDriveTrain(*m_chosen, m_motor, m_drive, messages);
    if (!fitted) {
        m_motor.reset();
        m_drive.reset();
    }
    // A two-speed motor runs without an inverter.
    if (FanMotor::IsTwoSpeedType(type)) {
        m_settings.inverter = false;
        MatchDriveAccessories();
    }
    // Comes after the two-speed rule, so that no inverter is fitted to a motor that runs without
    // one, and before UpdateLength, which reads the base frame.
    FitParts(messages);
    UpdateLength();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
    return fitted;
}

namespace {
constexpr double kHighPressure = 1000.0;   // Pa: a forward-curved fan is warned of from here
constexpr int kForwardCurved = 146;        // accessory 51: a forward-curved fan in a housing
} // namespace

QString CVentMandata::NoCandidateMessage(const FanDutyPoint& duty) const
{
    // A forward-curved fan found none for its high pressure: the pressure is said to be the cause.
    if (duty.SelectionPressure() >= kHighPressure && GetFanType() == kForwardCurved)
        return Text(kTextForwardCurvedPressure);
    return Text(kTextNoCandidate);
}

// Speaks for a complete belt drive with a motor up to the largest belt motor; larger ones were
// reported when the drive was fitted. The pressure tested is the one the fan was chosen for, not
// the unit's present one. A highest speed of 0 means it is not known and gives no warning.
QStringList CVentMandata::GetWarnings() const
{
    QStringList warnings;
    if (!m_chosen || !m_chosen->beltDriven || !m_motor || !m_drive || m_motor->RatedPower() > FanMotor::kLargestBeltMotor)
        return warnings;
    if (m_dDutyPressure >= kHighPressure && GetFanType() == kForwardCurved)
        warnings << Text(kTextForwardCurvedPressure);
    if (m_chosen->maxSpeed > 0.0 && m_chosen->speed > m_chosen->maxSpeed)
        warnings << Text(kTextAboveMaxSpeed);
    return warnings;
}

// m_chosenMotor is derived from m_chosen and does not follow it by itself. DropFan, ChooseFan and
// LoadOwnRow call this right after they change the fan.
void CVentMandata::TakeChosenMotor()
{
    m_chosenMotor = m_chosen ? FanMotorTechnology::Of(*m_chosen) : FanMotorTechnology{};
}

// Takes a candidate as the section's fan. Drive and article are tested on local values first, so a
// refused candidate leaves the present fan, motor and belt untouched. The article is not looked up
// when the drive already failed.
bool CVentMandata::ChooseFan(const FanCandidate& fan, QStringList& messages, int row)
{
    std::optional<FanMotor> motor;
    std::optional<BeltDrive> drive;
    if (!FitDriveTrain(fan, motor, drive, messages) || !CheckArticle(fan, messages))
        return false;
    m_chosen = fan;
    m_nRigaSelezionata = row;
    m_nMotorType = motor ? motor->type : -1;
    TakeChosenMotor();
    // The missing figures are filled into the section's own copy; the caller's candidate stays as
    // the maker gave it. The plug fan's completion asks whether the motor is EC, so
    // TakeChosenMotor has to come before it.
    FanOutletSizes::Complete(*m_chosen);
    FanHousingSizes::Complete(*m_chosen);
    PlugFanCompletion::Complete(*m_chosen, m_chosenMotor.ec, messages);
    m_loadMessages.clear();
    m_motor = motor;
    m_drive = drive;
    // The flow and pressure at the moment of choosing are kept with the fan: SaveToOffer stores
    // them and CollectStoredResultInputs hands them back after loading. RecordResultInputs then
    // takes the present inputs as the state the fan was chosen for.
    const FanDutyPoint duty = GetDutyPoint();
    m_dDutyFlow = duty.flow;
    m_dDutyPressure = duty.SelectionPressure();
    RecordResultInputs();
    // The base frame and motor decide a housed fan's length, so the parts are fitted before the
    // length is updated.
    FitParts(messages);
    UpdateLength();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
    return true;
}

bool CVentMandata::IsDutyChanged() const
{
    if (!m_chosen)
        return false;
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::DutyChanged))
        return known->number != 0.0;
    // Compared now, not only at the unit's checks: a section changed on the fan's air path moves
    // its duty point without a change of the fan.
    const bool changed = ChangedResultInput().has_value();
    // The cache holds numbers, so the answer goes in as 1 or 0 and is read back as a test against
    // 0.
    MeasureCache::Store(this, MeasureCache::Measure::DutyChanged, {changed ? 1.0 : 0.0, {}});
    return changed;
}

// Lists the values the chosen fan depends on. An unknown internal drop goes in as −1, which no
// known drop can equal since those are 0 or more; a sum that begins to fail is therefore seen as a
// change.
void CVentMandata::CollectResultInputs(ResultInputs& inputs) const
{
    CBaseSectGrid::CollectResultInputs(inputs);
    const FanDutyPoint duty = GetDutyPoint();
    inputs.Add({kTextInternalDropInput}, duty.IsPressureKnown() ? duty.internalDrop : -1.0);
    inputs.Add({kTextUsefulStaticInput}, duty.usefulStatic);
    inputs.Add({kTextExtraPressureInput}, duty.extraPressure);
    inputs.Add({kTextAirPressureInput}, duty.airPressure);
    inputs.Add({kTextAirTemperatureInput}, duty.temperature);
    inputs.Add({kTextDutyPressureInput}, duty.SelectionPressure());
}

// The offer row holds the flow and the selection pressure of the duty point, so a loaded fan is
// compared by these two. The flow the base class adds is the unit's present one and has to be
// replaced by the stored figure; adding it would leave both in the list.
void CVentMandata::CollectStoredResultInputs(ResultInputs& inputs) const
{
    CBaseSectGrid::CollectResultInputs(inputs);
    inputs.Replace({kAirFlowInput}, m_dDutyFlow);
    inputs.Add({kTextDutyPressureInput}, m_dDutyPressure);
}

// A direct-driven fan brings its motor along. A belt-driven one without a separate motor does not
// count as a fan.
bool CVentMandata::HasFan() const
{
    return m_chosen && (!m_chosen->beltDriven || m_motor);
}

// The duty comparison stands last because it can sum the drops of the whole unit; it is reached
// when the cheaper tests have passed.
bool CVentMandata::IsValid() const
{
    return IsValidApartFromDuty() && HasFan() && !IsDutyChanged();
}

bool CVentMandata::IsValidApartFromDuty() const
{
    // The fan's only result is its duty point, compared at every check (IsDutyChanged): a
    // change undone between two checks of the unit leaves it valid at once, whatever the last
    // check of the unit marked.
    return m_bCatalogLoaded && m_bValid;
}

// Gives a section with several fans its rows and columns, and resets both to 0 for a single fan.
// Layouts of the other makers are cleared before the check sees them, while the third maker's own
// is handed in. A wall that does not fit is reported and kept.
void CVentMandata::FitWall(FanCandidate& fan)
{
    // Only the third maker lays its walls out itself; the others' walls are fitted by the table.
    if (fan.maker != FanMaker::EbmPapst)
        fan.wallRows = fan.wallColumns = 0;
    const FanDutyPoint duty = GetDutyPoint();
    const FanWallLayout wall = FanWallFit::Check(m_settings.fanCount, fan, duty.partBase, duty.partHeight, fan.diameter);
    fan.wallRows = m_settings.fanCount > 1 ? wall.rows : 0;
    fan.wallColumns = m_settings.fanCount > 1 ? wall.columns : 0;
    if (m_settings.fanCount > 1 && !wall.Fits())
        m_loadMessages << Text(kTextWallDoesNotFit);
}

// Three fans with one stand-by give 2. One fan with one stand-by would give 0 and is raised to 1,
// which also keeps the logarithm in the sound levels finite.
int CVentMandata::RunningFans() const
{
    return std::max(1, m_settings.fanCount - m_settings.standby);
}

bool CVentMandata::IsReturnFan() const
{
    return m_pUnitGeometry && IsReturnPart(*m_pUnitGeometry, m_nPosition);
}

QString CVentMandata::GetDescriptionValues(int marker, const QString& templ) const
{
    const std::optional<QString> value = FanDescriptionValues::Value(*this, CodeNumber(marker, templ));
    return value ? *value : CBaseSectGrid::GetDescriptionValues(marker, templ);
}

// Codes from 1 to 1000 go to the extended lookup; 0, negative codes and those above 1000 go to the
// base class.
QString CVentMandata::GetCodeText(int marker, const QString& templ) const
{
    constexpr int kLastAccessoryCode = 1000;
    const int code = CodeNumber(marker, templ);
    return code >= 1 && code <= kLastAccessoryCode ? GetCodeTextEx(marker, templ)
                                                   : CBaseSectGrid::GetCodeText(marker, templ);
}

void CVentMandata::GetShortDescription(QStringList& lines) const
{
    FanQuotationText::ShortDescription(*this, lines);
}

void CVentMandata::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    GetAccessoryRows(grid);
    FanQuotationText::QuotationRows(*this, grid, idValuta);
}

// A separate motor's rated power goes before the power the fan itself carries. Without a fan it is
// 0. FitParts sizes inverter and isolator by this value.
double CVentMandata::GetMotorPower() const
{
    if (m_motor)
        return m_motor->RatedPower();
    return m_chosen ? m_chosen->motorPower : 0.0;
}

// Equal sources add up by 10 × log10(n): one running fan adds 0 dB, two add about 3 dB, four about
// 6 dB. Stand-by fans are silent and not counted. The outlet side follows the same rule.
FanSound::Bands CVentMandata::GetSoundInlet() const
{
    return m_chosen ? FanSound::Raised(m_chosen->octavesInlet, 10.0 * std::log10(RunningFans())) : FanSound::Bands{};
}

FanSound::Bands CVentMandata::GetSoundOutlet() const
{
    return m_chosen ? FanSound::Raised(m_chosen->octavesOutlet, 10.0 * std::log10(RunningFans())) : FanSound::Bands{};
}

bool CVentMandata::HasDoubleMotor() const
{
    constexpr int kDoubleMotorAccessory = 231;
    constexpr int kDoubleMotor = 612;
    return GetAccessoryValue(kDoubleMotorAccessory) == kDoubleMotor;
}

// Puts the section into a fixed state for trying sizes: 350 Pa useful static pressure, a
// forward-curved fan up to machine id 20 and a housed fan above. Without a unit the id counts as
// 0.
void CVentMandata::PrepareForSizeTest()
{
    constexpr double kTestStatic = 350.0;   // Pa
    constexpr int kLargestForwardCurvedSize = 20;
    FanSectionSettings s = m_settings;
    s.usefulStatic = kTestStatic;
    SetSettings(s);
    const int machine = m_pUnit ? m_pUnit->GetMachineId() : 0;
    SetAccessoryValue(kFanTypeAccessory, machine > kLargestForwardCurvedSize ? FanDutyPoint::kHousedFan : FanDutyPoint::kForwardCurvedFan);
}

// A negative casing weight means unknown and is passed on as it is. Otherwise, with two fans of 80
// kg, motors of 30 kg, rails of 5 kg and pulleys of 2 and 6 kg, 2 × 123 = 246 kg are added to the
// casing. A second motor doubles the motor's weight but not that of its rails, and the base rails
// are doubled for a stand-by twin, not per fan.
double CVentMandata::GetWeight()
{
    const double casing = CBaseSectGrid::GetWeight();
    if (!m_chosen || casing < 0.0)
        return casing;
    // Every fan the section holds, a stand-by twin included, weighs with its motor, drive and
    // base; the casing is one.
    const int fans = GetInstalledFans();
    double weight = casing + m_chosen->weight * fans;
    if (m_motor)
        weight += (m_motor->weight * (HasDoubleMotor() ? 2 : 1) + m_motor->railWeight) * fans;
    if (m_drive)
        weight += (m_drive->motorPulley.weight + m_drive->fanPulley.weight) * fans;
    if (m_baseFrame)
        weight += m_baseFrame->weight * fans;
    return weight + BaseRailWeight() * (HasStandbyTwin() ? 2 : 1);
}

// Adds two rails along the section and two across it, in mm, and turns them into kg by the weight
// per metre. It reads the chosen fan unchecked, so the caller tests for one first.
double CVentMandata::BaseRailWeight() const
{
    constexpr double kRailEnd = 5.0;          // mm each rail along the section stops short of its ends
    constexpr double kCrossAllowance = 50.0;  // mm more the rails across it stop short
    constexpr int kLargeEbmImpeller = 630;
    const FanSizeInfo& info = GetSizeInfo();
    const bool ownFrameless = m_chosen->maker == FanMaker::EbmPapst && m_chosen->diameter >= kLargeEbmImpeller;
    // The double negation comes down to this: an EC fan has no such rails unless it is the third
    // maker's from 630 mm on; a fan without EC has them. An unknown or zero weight per metre also
    // gives 0.
    if (info.railWeightPerMetre <= 0.0 || !(ownFrameless || !GetMotorTechnology().ec))
        return 0.0;
    const double length = GetLength();
    const double rails = (length - kRailEnd) * 2.0 + (length - PlugFanDrawing::kBaseRailDistance - kCrossAllowance) * 2.0;
    return rails / 1000.0 * info.railWeightPerMetre;
}

// The last loaded figures are kept with the five values they depend on and loaded again when one
// of them differs. The reference stays good until a call with another key replaces the entry, so
// it should not be held across a change of fan, maker or outlet.
const FanSizeInfo& CVentMandata::GetSizeInfo() const
{
    const bool plug = GetAccessoryValue(kFanTypeAccessory) == FanDutyPoint::kPlugFan;
    const SizeInfoKey key{m_pUnit ? m_pUnit->GetMachineId() : -1, m_chosen ? m_chosen->diameter : 0,
                          static_cast<int>(m_settings.maker), GetAccessoryValue(kOutletAccessory), plug};
    if (!m_sizeInfo || !(m_sizeInfo->first == key))
        m_sizeInfo.emplace(key, FanSizeInfo::Load(key.machine, key.diameter, m_settings.maker, plug, key.outlet));
    return m_sizeInfo->second;
}

// The height in mm the unit lacks for a housed fan, 0 when it fits. Mounts, base profile and
// support make up the stand, and a high base frame adds a second profile. The housing gets 30 mm
// of air above it unless its outlet goes through the roof.
int CVentMandata::GetExtraHeight() const
{
    constexpr int kHousingAllowance = 30;   // mm above the housing unless the outlet leaves through the roof
    constexpr int kStep = 10, kLeast = 50;
    if (!m_chosen || !m_pUnitGeometry)
        return 0;
    const FanSizeInfo& info = GetSizeInfo();
    const int profile = std::max(0, info.profileHeight);
    int stand = info.MountHeightOrZero() + profile + std::max(0, info.supportHeight);
    if (HasHighBaseFrame())
        stand += profile;
    const int outlet = GetAccessoryValue(kOutletAccessory);
    const bool roof = outlet == kTopOutletValue || outlet == kTopOutletValue2;
    const int housing = m_chosen->housingA + (roof ? 0 : kHousingAllowance);
    if (m_pUnitGeometry->GetInnerHeight(m_nPosition) > stand + housing)
        return 0;
    // Whether the fan fits is tested against the inner height, but the excess is measured from
    // kAlt1. It is raised to the next step of 10, a full step included, and to at least 50: 73
    // gives 80, 70 gives 80, 20 gives 50.
    const int over = static_cast<int>(stand + housing - m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition));
    return std::max(kLeast, over / kStep * kStep + kStep);
}

// Outlet width plus impeller diameter, less the part's width, raised by steps of 10: an excess of
// 42 gives 50. There is no test for a fan that fits. The integer division cuts towards zero, so
// −35 gives −30 + 10 = −20, and a caller must expect values of 0 and below.
int CVentMandata::GetExtraWidth() const
{
    constexpr int kStep = 10;
    if (!m_chosen || !m_pUnitGeometry)
        return 0;
    // The fan's excess over its part (the width the outlet and the impeller take beside each other).
    const double fan = m_chosen->outletWidth + m_chosen->diameter;
    const int over = static_cast<int>(fan - m_pUnitGeometry->GetPartValue(PartValue::kBase, m_nPosition));
    return over / kStep * kStep + kStep;
}

// A fan blowing up or down cannot be reversed, and the request is refused with nothing changed.
// Taking a reversal back is accepted for every outlet.
bool CVentMandata::SetReversed(bool reversed)
{
    if (reversed && HasVerticalOutlet())
        return false;
    m_bReversed = reversed;
    UpdateMirrorFlag();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
    return true;
}

// Keeps a direct-driven fan out of the section when its article is missing or has no price.
// Belt-driven fans and those without an article code pass unchecked.
bool CVentMandata::CheckArticle(const FanCandidate& fan, QStringList& messages) const
{
    const QString code = FanListPrice::ArticleCode(fan);
    if (fan.beltDriven || code.isEmpty())
        return true;
    const FanArticleCode article = FanArticleCode::Resolve(code);
    if (article.IsFound())
        return true;
    messages << Text(article.status == FanArticleCode::Status::Missing ? kTextArticleMissing : kTextArticleWithoutPrice)
                    .arg(code);
    return false;
}

// The price code is built from fan type, mount type and height: a plug fan on rubber mounts of
// height 40 gives AMMZ_G_40, another fan on other mounts of height 50 gives AMM_M_50. No item is
// made for EC fans, for the third maker's fans below 630 mm, or when number or height of the
// mounts is unknown. The chosen fan is read unchecked.
std::optional<priceInfo> CVentMandata::MountsItem() const
{
    constexpr int kRubberMounts = 578;
    constexpr int kSmallEbmImpeller = 630;
    const FanSizeInfo& info = GetSizeInfo();
    const bool ownFrame = m_chosen->maker == FanMaker::EbmPapst && m_chosen->diameter < kSmallEbmImpeller;
    if (ownFrame || GetMotorTechnology().ec || info.mounts <= 0 || info.mountHeight <= 0)
        return std::nullopt;
    const bool plug = GetAccessoryValue(kFanTypeAccessory) == FanDutyPoint::kPlugFan;
    const bool rubber = GetAccessoryValue(kMountAccessory) == kRubberMounts;
    const QString code = QStringLiteral("%1_%2_%3")
                             .arg(plug ? QStringLiteral("AMMZ") : QStringLiteral("AMM"), rubber ? QStringLiteral("G") : QStringLiteral("M"))
                             .arg(info.mountHeight);
    return PriceListItem(code, info.mounts * (HasStandbyTwin() ? 2 : 1), kTextMountsItem);
}

bool CVentMandata::HasFurtherInsulation() const
{
    return GetAccessoryValue(kInsulationAccessory) == kFurtherInsulation;
}

// The part's end wall is converted from mm² to m²: 2000 by 1500 mm gives 3 m². The casing area is
// added twice.
double CVentMandata::GetInsulationArea() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const double endWall = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, m_nPosition) *
                           m_pUnitGeometry->GetPartValue(PartValue::kBase, m_nPosition) / 1000000.0;
    return endWall + 2.0 * GetCasingArea();
}

std::optional<priceInfo> CVentMandata::InsulationItem() const
{
    constexpr int kLastFiftyMillimetrePanel = 4;   // panel thickness codes 1 to 4: the 50 mm panels
    if (!HasFurtherInsulation() || !m_pUnitGeometry)
        return std::nullopt;
    const int panels = m_pUnitGeometry->GetPanelThicknessCode();
    const bool fifty = panels >= 1 && panels <= kLastFiftyMillimetrePanel;
    return PriceListItem(fifty ? QStringLiteral("ACC07PAN50") : QStringLiteral("ACC07"), GetInsulationArea(),
                         kTextInsulationItem);
}

bool CVentMandata::HasInstallationLength() const
{
    return m_chosen && !m_chosen->beltDriven && m_chosen->length > 0;
}

// Tells whether the fan gives the section its length. A direct-driven fan without an installation
// length does not, and the section then keeps its nominal length. FanLength reads the chosen fan
// unchecked and may be called only after this returned true.
bool CVentMandata::MeasuresItself() const
{
    return HasInstallationLength() || (m_chosen && m_chosen->beltDriven);
}

double CVentMandata::FanLength() const
{
    return HasInstallationLength() ? PlugFanLength() : HousedFanLength();
}

// The outlet offset is a by-product of PlugFanLength. It is cleared first, so that a housed fan or
// an empty section does not keep the offset of an earlier plug fan.
void CVentMandata::UpdateLength()
{
    m_nOutletOffset = 0;
    if (MeasuresItself())
        m_dLength = FanLength();
    else if (m_dNominalLength > 0.0)
        m_dLength = m_dNominalLength;
}

// Measures the section on demand, because a plug fan's length depends on neighbours that change
// without telling it. The method is const and still refreshes m_dLength and the outlet offset. In
// production mode the length already stored is used instead of a new measurement.
double CVentMandata::GetLength() const
{
    if (m_bMeasuring || !m_bCatalogLoaded || !MeasuresItself() || (m_pUnit && m_pUnit->IsProductionMode()))
        return CBaseSectGrid::GetLength();
    // A costing pass asks the length again and again; its neighbours' panel divisions, which
    // the length follows, stand while the pass runs.
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::Length)) {
        m_dLength = known->number;
        return CBaseSectGrid::GetLength();
    }
    // Measuring asks a neighbour for its panel divisions, and that can lead back to this section's
    // length. The flag lets such a nested call return the last known length instead of measuring
    // without end.
    m_bMeasuring = true;
    m_dLength = FanLength();
    m_bMeasuring = false;
    MeasureCache::Store(this, MeasureCache::Measure::Length, {m_dLength, {}});
    return CBaseSectGrid::GetLength();
}

bool CVentMandata::HasHighBaseFrame() const
{
    constexpr int kHighFrame = 2, kHighFrame2 = 3;   // TIPOBAS of the base frames the fan stands high on
    return m_baseFrame && (m_baseFrame->id == kHighFrame || m_baseFrame->id == kHighFrame2);
}

// Example with the outlet to the side: motor rails of 600 mm and a housing of 700 mm give 600 +
// 700 + 180 = 1480 mm, and 1580 mm behind a cooling coil. On a high base frame the motor no longer
// counts: an impeller of 500 mm gives 250 + 700 + 80 = 1030 mm. The outlet accessory decides which
// housing dimension lies along the unit.
double CVentMandata::HousedFanLength() const
{
    constexpr int kEndOutlet = 148, kEndOutlet2 = 176;   // motor positions that lay housing dimension A along the unit
    constexpr double kEndAllowance = 220.0, kSideAllowance = 180.0;          // mm beside motor and housing
    constexpr double kEndBaseAllowance = 120.0, kSideBaseAllowance = 80.0;   // mm beside half impeller and housing
    constexpr double kAfterCoolingCoil = 100.0;   // mm more for the condensate a cooling coil before it drips
    const FanCandidate& fan = *m_chosen;
    const int outlet = GetAccessoryValue(kOutletAccessory);
    const bool alongA = outlet == kEndOutlet || outlet == kEndOutlet2;
    const double housing = alongA ? fan.housingA : fan.housingB;
    double length = HasHighBaseFrame() ? fan.diameter * 0.5 + housing + (alongA ? kEndBaseAllowance : kSideBaseAllowance)
                                       : (m_motor ? m_motor->railLength : 0) + housing + (alongA ? kEndAllowance : kSideAllowance);
    if (FollowsCoolingCoil())
        length += kAfterCoolingCoil;
    return length;
}

// One junction between coil and fan is looked through. A neighbour can be found only with a
// geometry, so the second search needs no test of its own.
bool CVentMandata::FollowsCoolingCoil() const
{
    const IUnitGeometry* unit = m_pUnitGeometry;
    const CBaseSect* prev = unit ? unit->FindPrevSectionOfGroup(m_nPosition, 1) : nullptr;
    if (prev && prev->GetKind() == kJunction)
        prev = unit->FindPrevSectionOfGroup(m_nPosition, 2);
    return prev && (prev->GetKind() == kCoolingCoil || prev->GetKind() == kEvaporatingCoil);
}

// Null means that nothing lies on that side, or nothing behind the junction. PlugFanLength treats
// the two directions differently in that case.
const CBaseSect* CVentMandata::PlugNeighbour(bool forwards) const
{
    const IUnitGeometry* unit = m_pUnitGeometry;
    if (!unit)
        return nullptr;
    // Forwards the fan's own plenum comes first; a junction is passed over.
    const int k = forwards ? 2 : 1;
    const CBaseSect* s = forwards ? unit->FindNextSectionOfGroup(m_nPosition, k) : unit->FindPrevSectionOfGroup(m_nPosition, k);
    if (s && s->GetKind() == kJunction)
        s = forwards ? unit->FindNextSectionOfGroup(m_nPosition, k + 1) : unit->FindPrevSectionOfGroup(m_nPosition, k + 1);
    return s;
}

// Length, drawings and door rules use this narrower answer, in which the third maker's large fans
// do not count as EC. GetMotorTechnology().ec still says true for them, and BaseRailWeight has to
// handle that case itself.
bool CVentMandata::IsStandAloneEc() const
{
    constexpr int kLargeEbmImpeller = 630;   // mm: from this size an ebm-papst fan counts as without EC
    return m_chosen && GetMotorTechnology().ec &&
           !(m_chosen->maker == FanMaker::EbmPapst && m_chosen->diameter >= kLargeEbmImpeller);
}

// Example with an installation length of 500 mm and a 400 mm impeller: half is 200 and e is 810. A
// stand-alone EC fan takes 810 mm, or 610 beside a plenum. Another fan takes 50 mm more, 860, or
// 660 without its outlet offset; an RDP fan takes 860 + 200 = 1060. m_nOutletOffset is set on the
// way, and panels and drawings read it later.
double CVentMandata::PlugFanLength() const
{
    constexpr double kPlugAllowance = 110.0;      // mm beside the installation length and half impeller
    constexpr double kOwnMotorAllowance = 50.0;   // mm more for a plug fan without an EC motor
    constexpr int kSmallImpeller = 340;           // mm: below it the neighbour must divide its panels
    const FanCandidate& fan = *m_chosen;
    const double half = fan.diameter * 0.5;
    const double e = fan.length + half + kPlugAllowance;
    const CBaseSect* next = PlugNeighbour(true);
    const CBaseSect* prev = PlugNeighbour(false);
    const auto plenum = [](const CBaseSect* s) { return s && s->GetKind() == kPlenum; };
    const int split = m_pUnitGeometry ? m_pUnitGeometry->GetLevelSplitIndex() : -1;
    // The air leaves towards the unit's end when exactly one of two things holds: the fan is
    // mirrored, or it lies in the return part at or before the level split. The split is an index
    // from 0, hence the position less 1.
    const bool forwards = IsFanEnd() != (GetReturnPartFlag() && m_nPosition - 1 <= split);
    if (IsStandAloneEc()) {
        m_nOutletOffset = fan.maker == FanMaker::Gebhardt ? 0 : static_cast<int>(half);
        // The two ends are not alike: forwards an open end counts like a plenum, backwards only a
        // real plenum does.
        const bool beside = forwards ? (!next || plenum(next)) : plenum(prev);
        return beside ? e - half : e;
    }
    m_nOutletOffset = static_cast<int>(half);
    const double length = e + kOwnMotorAllowance;
    if (fan.designation.contains(QLatin1String("RDP")))
        return length + m_nOutletOffset;
    const CBaseSect* side = forwards ? next : prev;
    // The half impeller and the offset stay when the fan blows backwards at an open end, or when a
    // neighbour other than a plenum stands there and either the impeller has 340 mm or more or
    // that neighbour divides its panels on the facing side.
    const bool keeps = (!forwards && !side) ||
                       (side && !plenum(side) &&
                        (fan.diameter >= kSmallImpeller || side->HasPanelDivision(forwards ? 1 : 2) != 0));
    if (keeps)
        return length;
    // The offset must go together with the half impeller. PanelPlace and PanelCondition read it to
    // learn which of the two lengths was taken.
    m_nOutletOffset = 0;
    return length - half;
}

// Builds the price items anew and takes the cost totals from the finished list. A missing price is
// noted and its item stays in the list with an invalid price, so the gap shows in the total and
// not as a cheaper fan.
void CVentMandata::BuildPriceItems()
{
    m_aPriceItems.Clear();
    if (!m_chosen)
        return;
    const double fans = GetInstalledFans();
    QString reason;
    priceInfo fan;
    fan.Qta = fans;
    fan.CodiceRiepilogo = kTextFanItem;
    fan.Testo2 = m_chosen->Title();
    fan.CodArt = FanListPrice::PriceCode(*m_chosen);
    const auto price = FanListPrice::Cost(*m_chosen, GetFanType() == FanDutyPoint::kPlugFan, reason);
    fan.Prezzo = price ? *price : Currency::Invalid();
    if (!price)
        NotePriceProblem(reason);
    m_aPriceItems.Add(fan);
    std::vector<priceInfo> parts;
    if (m_motor) {
        // The motor is bought at the discount of its price class; its list price stays beside it.
        priceInfo& motor = parts.emplace_back(
            PriceListItem(FanPriceCodes::MotorCode(*m_motor), fans * (HasDoubleMotor() ? 2 : 1), kTextMotorItem));
        // The list price has to be saved before the discount is applied: at a list price of 400
        // and a discount of 0.25, Prezzo2 keeps 400 and Prezzo becomes 300. An invalid price is
        // not multiplied, so it still counts as invalid in the check further down.
        motor.Prezzo2 = motor.Prezzo;
        if (!motor.Prezzo.IsInvalidPrice())
            motor.Prezzo = MultiplyCurrency(motor.Prezzo, 1.0 - m_motor->Discount());
        // Adding to the list can move its items in memory, so the reference to the motor's item
        // must not be used after this point.
        if (!m_motor->railPriceCode.isEmpty())
            parts.push_back(PriceListItem(m_motor->railPriceCode, fans, kTextBaseItem));
    }
    // The motor's pulley sits on the motor shaft and the fan's pulley on the fan shaft, so the
    // same bush size can give two codes. A pulley for which no bush code results adds no bush.
    if (m_drive) {
        // Each pulley with the taper bush for the shaft it sits on.
        const std::pair<const Pulley*, double> pulleys[] = {{&m_drive->motorPulley, m_motor ? m_motor->shaft : 0.0},
                                                            {&m_drive->fanPulley, double(m_chosen->shaftDiameter)}};
        for (const auto& [pulley, bore] : pulleys) {
            parts.push_back(PriceListItem(pulley->priceCode, fans, kTextDriveItem));
            const QString bush = FanPriceCodes::BushCode(pulley->bush, bore);
            if (!bush.isEmpty())
                parts.push_back(PriceListItem(bush, fans, kTextDriveItem));
        }
        // Each groove carries a belt: two fans with three grooves need 6 belts.
        parts.push_back(PriceListItem(m_drive->beltCode, fans * m_drive->motorPulley.grooves, kTextDriveItem));
    }
    if (const std::optional<priceInfo> mounts = MountsItem())
        parts.push_back(*mounts);
    if (const std::optional<priceInfo> insulation = InsulationItem())
        parts.push_back(*insulation);
    if (m_baseFrame)
        parts.push_back(PriceListItem(m_baseFrame->priceCode, fans, kTextBaseItem));
    for (const priceInfo& item : parts) {
        if (item.Prezzo.IsInvalidPrice())
            NotePriceProblem(QStringLiteral("price code \"%1\" is not in the price list").arg(item.Testo2));
        m_aPriceItems.Add(item);
    }
    AddSwitchgearItems(fans);
    AddStandbyDampers();
    // This loop has to follow the switchgear and the dampers, since the stand-by dampers belong to
    // a cost total as well. The carpentry item is added after it and so stays out of these totals.
    for (const priceInfo& item : m_aPriceItems.Items())
        if (const std::optional<int> category = CostCategoryOfItem(item.CodiceRiepilogo))
            AddToCostTotal(*category, item);
    m_aPriceItems.Items().emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

// The inverters are priced for the given number of fans, the isolators by their own count. A
// second motor speed of 1 or more asks for the two-speed isolator, which may come as several
// items, all with the same text id.
void CVentMandata::AddSwitchgearItems(double fans)
{
    std::vector<priceInfo> items;
    if (m_inverter) {
        items.push_back(FanSwitchgearPrice::Inverter(*m_inverter, InverterKind(), fans));
        items.back().CodiceRiepilogo = kTextInverterItem;
    }
    // One isolator switches the section's fans, two with stand-by fans.
    const double isolators = m_settings.standby > 0 ? 2.0 : 1.0;
    const bool twoSpeed = m_motor && m_motor->speed2 >= 1.0;
    if (m_isolator)
        for (priceInfo& item : FanSwitchgearPrice::Isolator(*m_isolator, twoSpeed, isolators)) {
            item.CodiceRiepilogo = kTextIsolatorItem;
            items.push_back(item);
        }
    for (const priceInfo& item : items) {
        if (item.Prezzo.IsInvalidPrice())
            NotePriceProblem(QStringLiteral("the price list has no price for \"%1\"").arg(item.Testo2));
        m_aPriceItems.Add(item);
    }
}

// Adds the dampers of the stand-by fans to the price list and the bill of materials. The item is
// placed before its price is known, so a failure on the way leaves a visible item with an invalid
// price.
void CVentMandata::AddStandbyDampers()
{
    constexpr int kDamperPriceList = 0;
    constexpr int kDampersPerPair = 2;
    constexpr int kDamperRowGroup = 155270;   // the bill of materials' damper group
    if (m_settings.standby <= 0 || !m_chosen)
        return;
    priceInfo& item = m_aPriceItems.Items().emplace_back(Currency::Invalid());
    item.CodiceRiepilogo = kTextStandbyDamperItem;
    const IPartPrices* prices = m_pUnit ? m_pUnit->GetPartPrices() : nullptr;
    if (!prices) {
        NotePriceProblem(QStringLiteral("the damper price grids are not available"));
        return;
    }
    // The fan's height gives the square damper's side, or the impeller's diameter when no height
    // is known. A side of 630 mm is written as 2x630x630.
    const int side = m_chosen->height >= 1 ? m_chosen->height : m_chosen->diameter;
    PanelDivisionInfo damper;
    damper.m_nCount = kDampersPerPair;
    damper.m_dFirstSize = damper.m_dSecondSize = side;
    damper.m_strText = QStringLiteral("%1x%2x%2").arg(kDampersPerPair).arg(side);
    QString reason;
    item.Prezzo = prices->GetDamperPrice(kDamperPriceList, damper, side, side, reason);
    item.Testo2 = damper.m_strText;
    // With a count of 2 in the damper, one stand-by fan gives 2 × 2 × 1 = 4.
    item.Qta = kDampersPerPair * damper.m_nCount * m_settings.standby;
    if (item.Prezzo.IsInvalidPrice()) {
        NotePriceProblem(QStringLiteral("stand-by dampers %1: %2").arg(damper.m_strText, reason));
        return;
    }
    const DamperMaterial material = DamperMaterial::Of(prices->GetDamperMaterial(), damper.m_nDamperType);
    AddBomRow(QStringLiteral("SERRANDA %1 %2 MM").arg(QLatin1String(material.blade), damper.m_strText), item.Prezzo,
              QLatin1String(material.code), QString(), static_cast<int>(item.Qta), kDamperRowGroup);
    // Ties the price item to the last row of the bill of materials, so it must directly follow the
    // call that adds the damper's row.
    item.RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
}

// The lines for the offer, in the printing language. After loading, a motor can stand without a
// belt drive; its line then shows 0 for both pulleys and no belt. The tier line says that the
// requirement is not met when the tier is 0.
QStringList CVentMandata::GetFanDescription() const
{
    if (!m_chosen)
        return {PrintText(kTextNoFanChosen)};
    const FanCandidate& f = *m_chosen;
    const auto n = [](double v, const char* format) { return QString::fromStdString(FanText::Format(format, v)); };
    QStringList lines;
    lines << QStringLiteral("%1 x %2 %3 (%4 mm)").arg(m_settings.fanCount).arg(f.series, f.Title()).arg(f.diameter);
    lines << PrintText(kTextDescDuty)
                 .arg(n(f.flow, "%.0f"), n(f.staticPressure, "%.0f"), n(f.totalPressure, "%.0f"), n(f.speed, "%.0f"));
    lines << PrintText(kTextDescPowers)
                 .arg(n(f.shaftPower, "%.2f"), n(m_powers.inputPower, "%.2f"), n(f.staticEfficiency, "%.1f"),
                      n(m_powers.overallEfficiency, "%.1f"));
    if (m_motor)
        lines << PrintText(kTextDescBelt)
                     .arg(m_motor->description, n(m_drive ? m_drive->motorPulley.diameter : 0.0, "%.0f"),
                          n(m_drive ? m_drive->fanPulley.diameter : 0.0, "%.0f"), m_drive ? m_drive->beltCode : QString());
    else
        lines << PrintText(kTextDescDirect).arg(n(f.motorPower, "%.2f"));
    lines << PrintText(kTextDescSound).arg(n(f.lwaInlet, "%.1f"), n(f.lwaOutlet, "%.1f"));
    lines << (m_powers.erpTier > 0 ? PrintText(kTextDescErp).arg(m_powers.erpTier) : PrintText(kTextDescErpNotMet));
    return lines;
}

int CVentMandata::GetErpYear() const
{
    return m_chosen && m_powers.erpTier >= kErpYear ? kErpYear : kNoErpYear;
}

// Gives 0 without a fan or tier, 2 for the 2015 tier or a later one, and 1 for other tiers.
int CVentMandata::CheckFanEfficiencyErP() const
{
    if (!m_chosen || m_powers.erpTier == 0)
        return 0;
    return m_powers.erpTier >= kErpYear ? 2 : 1;
}

// Writes the base row, the fan's own row and the kept record in this order, and stops at the first
// that fails. A failure is logged with the section's position and reported as false.
bool CVentMandata::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    FanSectionRow row;
    row.settings = m_settings;
    row.motorType = GetMotorType();
    row.reversed = m_bReversed;
    row.fan = m_chosen;
    row.selectedRow = m_nRigaSelezionata;
    row.motorPower = m_motor ? m_motor->power : 0.0;
    row.motorPoles = m_motor ? m_motor->poles : 0;
    row.dutyFlow = m_dDutyFlow;
    row.dutyPressure = m_dDutyPressure;
    QString error;
    if (row.Write(db, idOfferRighe, idSezOfferta, error) && SaveKeptRecord(db, idOfferRighe, idSezOfferta, error))
        return true;
    qWarning().noquote() << QStringLiteral("Fan section %1 cannot be saved: %2").arg(m_nPosition).arg(error);
    return false;
}

// A section without fan and without reversal has nothing to keep, and that counts as success. A
// reversal without a fan is still written. Motor id 0 stands for no motor; LoadOwnRow then looks
// the motor up by power and poles.
bool CVentMandata::SaveKeptRecord(CDBCmdBase& db, int idOfferRighe, int idSezOfferta, QString& error) const
{
    if (!m_chosen && !m_bReversed)
        return true;
    const FanKeptRecord kept{m_chosen.value_or(FanCandidate{}), m_motor ? m_motor->id : 0, m_bReversed};
    if (SectionResultStore::Write(db, idOfferRighe, idSezOfferta, {FanRecordJson::Write(kept, m_chosen.has_value()), QJsonObject{}}))
        return true;
    error = db.LastError();
    return false;
}

// Restores the section from its offer row and, when there is one, the kept record with the fuller
// fan figures. Missing catalogue entries become load messages and do not stop the loading; a
// database error or a damaged record does, and returns false.
bool CVentMandata::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    FanSectionRow row;
    if (!row.Read(db, idSezOfferta, error))
        return false;
    std::optional<StoredSectionResult> stored;
    if (!results.Find(db, idSezOfferta, stored, error))
        return false;
    std::optional<FanKeptRecord> kept;
    if (stored) {
        // The record is filled with the row's fan before it is read, so the reader starts from the
        // figures the row holds.
        kept = FanKeptRecord{row.fan.value_or(FanCandidate{}), 0, false};
        if (!FanRecordJson::Read(stored->result, *kept)) {
            error = QStringLiteral("the stored figures of the fan are damaged");
            return false;
        }
        m_bReversed = kept->reversed || row.reversed;
        // The record's fan is taken when the row names a fan too. If either has none, the record
        // is set aside, and the steps below treat the fan like one stored without it: they
        // complete it, judge its tier anew and find its motor by power and poles.
        if (row.fan && FanRecordJson::HoldsFan(stored->result))
            row.fan = kept->fan;
        else
            kept.reset();
    } else {
        m_bReversed = row.reversed;
    }
    m_loadMessages.clear();
    m_settings = row.settings;
    // Rows stored before the inverter and the isolator were accessories hold them as options only.
    MatchDriveAccessories();
    m_dDutyFlow = row.dutyFlow;
    m_dDutyPressure = row.dutyPressure;
    m_chosen = row.fan;
    TakeChosenMotor();
    m_nRigaSelezionata = m_chosen ? row.selectedRow : -1;
    if (m_chosen) {
        FanOutletSizes::Complete(*m_chosen);
        FanHousingSizes::Complete(*m_chosen);
        // A plug fan kept before its catalogue figures were completed takes them now.
        if (!m_chosen->beltDriven && (m_chosen->length <= 0 || !kept))
            PlugFanCompletion::Complete(*m_chosen, m_chosenMotor.ec, m_loadMessages);
        // A fan kept before its tier was stored is judged again from the fan data.
        if (!kept)
            FanSelection::JudgeErp(CMakerEngines::App(), *m_chosen);
        FitWall(*m_chosen);
    }
    m_motor.reset();
    m_drive.reset();
    if (m_chosen) {
        if (m_chosen->beltDriven) {
            // The stored motor is kept: a motor the catalogue no longer has is reported, not replaced.
            m_motor = kept && kept->motorId > 0 ? FanMotor::ById(kept->motorId) : FanMotor::Find(row.motorPower, row.motorPoles);
            // The stored motor is already in place, so FitDriveTrain keeps it and adds the belt.
            // Its answer is not used: without a fitting belt the motor stays and the messages say
            // so.
            if (m_motor)
                FitDriveTrain(*m_chosen, m_motor, m_drive, m_loadMessages);
            else
                m_loadMessages << Text(kTextNoMotor);
        }
        m_nMotorType = m_motor ? m_motor->type : row.motorType;
        QString reason;
        // A fan without a list price stays in the offer, and the message names it.
        if (!FanListPrice::Of(*m_chosen, reason))
            m_loadMessages << Text(kTextFanGone) + QStringLiteral(" ") + m_chosen->Title();
        // The length of a housed fan depends on the base frame fitted here, so UpdateLength has to
        // come after it.
        FitParts(m_loadMessages);
    }
    UpdateLength();
    return true;
}

// --- panel divisions ---------------------------------------------------------------------------

void CVentMandata::SetModuleEndMarks(IPanelModule& module) const
{
    const IUnitGeometry& unit = *GetUnitGeometry();
    // The first section of a unit with more than two sections marks a module end: the second one
    // when the unit has a level split, the first one otherwise.
    if (m_nPosition == 1 && unit.GetSectionCount() > 2)
        module.SetEndMark(unit.GetLevelSplitIndex() >= 0 ? 2 : 1, true);
    if (IsLevelEnd())
        module.SetEndMark(2, true);
}

// Adds the ring on the fan's outlet side where the fan adjoins another section. Its own plenum is
// looked through when searching for the next section. One of the top outlet positions takes no
// ring.
void CVentMandata::AddFanEndRing(IPanelModule& module) const
{
    if (GetAccessoryValue(kOutletAccessory) == kTopOutletValue)
        return;
    const IUnitGeometry& unit = *GetUnitGeometry();
    const CBaseSect* prev = unit.FindPrevSectionOfGroup(m_nPosition, 1);
    const CBaseSect* next = unit.FindNextSectionOfGroup(m_nPosition, 1);
    if (next && next->GetKind() == kFanPlenum)
        next = unit.FindNextSectionOfGroup(m_nPosition, 2);
    const bool mirrored = m_bFanEnd;
    const bool returnPart = GetReturnPartFlag();
    const bool prevOpen = prev && prev->GetKind() != kJunction;
    const bool nextOpen = next && next->GetKind() != kJunction;
    // A ring needs an open neighbour, one that exists and is not a junction. For a mirrored fan of
    // the supply part that is the section before it; for an unmirrored fan, or one of the return
    // part, the section after it.
    if (!(prevOpen && mirrored && !returnPart) && !(nextOpen && (!mirrored || returnPart)))
        return;
    const DeckIndices& deck = unit.GetDeckIndices();
    const int index = m_nPosition - 1;
    const double clearance = SeriesConstants::Clearance(unit.GetSerie());
    const bool placed = (next && !mirrored && next->GetStoredLength() > clearance) || (mirrored && prev) ||
                        (mirrored && !prev && returnPart) || (!mirrored && index == deck.S.lastUpper) ||
                        (mirrored && index == deck.R.firstUpper);
    // Where the module goes on, the ring goes into the section's last corner, which the negative
    // mark stands for; otherwise it is placed at the section's length.
    if (placed)
        AddNeighbourOmega(module, ModuleGoesOnAfter() ? kSectionEndRing : GetLength());
}

// HasPanelDivision announces a ring at this end to the neighbours, who place their own profiles by
// it. The ring is added here so that the announcement holds.
void CVentMandata::AddPromisedEndRing(IPanelModule& module) const
{
    const bool mirrored = m_bFanEnd && !m_pUnitGeometry->GetDamperSettings().noMirror;
    if (!mirrored && IsModuleEnd() && ModuleGoesOnAfter() && HasPanelDivision(kEndDivision) == kRingDivision)
        AddNeighbourOmega(module, kSectionEndRing);
}

bool CVentMandata::HasInspectionAccess(int side) const
{
    const bool plug = GetAccessoryValue(kFanTypeAccessory) == FanDutyPoint::kPlugFan;
    return side == 1 ? plug : !plug;
}

// For large impellers one panel of the outlet wall is marked as an opening, large enough to bring
// the fan in; the wall follows from the outlet: top, bottom or end. The base marking follows in
// each case except for an invalid section, which marks nothing.
void CVentMandata::MarkModulePanels(IPanelModule& module)
{
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!IsValid() || !unit)
        return;
    if (GetFanNominalSize() >= kLargeImpeller) {
        constexpr int kEndWall = 2;
        constexpr int kTopWall = 4;
        constexpr int kBottomWall = 5;
        const int outlet = GetAccessoryValue(kOutletAccessory);
        const bool top = outlet == kTopOutletValue || outlet == kTopOutletValue2;
        const bool bottom = outlet == kBottomOutletValue;
        const int wall = top ? kTopWall : bottom ? kBottomWall : kEndWall;
        const double height = unit->GetInnerHeight(PartValue::kSupplyPart) - kAssemblyHeightAllowance;
        const double length = GetLength() + (IsModuleEnd() ? SeriesConstants::Clearance(unit->GetSerie()) : 0.0);
        for (int i = 0; i < module.GetPanelCount(wall); ++i) {
            const bool assembly = DoorPanelMarks::OpeningFits(module, wall, i, kAssemblyPanel, height);
            // On a top or bottom wall a panel also serves when it runs the section's whole length
            // at the assembly width. The end wall is judged by height alone.
            const bool run = DoorPanelMarks::Same(module.GetPanelOpening(wall, i, true), length) &&
                             DoorPanelMarks::Same(module.GetPanelOpening(wall, i, false), kAssemblyPanel);
            if (assembly || ((top || bottom) && run)) {
                module.SetPanelMark(wall, i, IPanelWallRecord::kOpeningMark);
                // The first fitting panel ends the search, so one opening is marked and not
                // several.
                break;
            }
        }
    }
    CBaseSect::MarkModulePanels(module);
}

// Together with its own plenum the fan must not exceed the longest module: 1400 + 900 = 2300 mm
// against 2200 gives true. A next section of another kind gives false, and one of 50 mm or less,
// or none, leaves the base rule in charge.
bool CVentMandata::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    constexpr double kNegligibleLength = 50.0;   // mm: a shorter next section leaves the base rule
    const IUnitGeometry* unit = GetUnitGeometry();
    const CBaseSect* next = unit ? unit->FindNextSectionOfGroup(GetPosition(), 1) : nullptr;
    if (!next || next->GetLength() <= kNegligibleLength)
        return CBaseSect::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
    return next->GetKind() == kFanPlenum && GetLength() + next->GetLength() > maxModuleLength;
}

// Divides the section's panels. The plug opening and the fan's own panel length must be set before
// the shared division runs, because GetPanelLength reads the latter. Housed fans then get their
// door panel, ring and dividers, plug fans the standard division and the door's profiles.
void CVentMandata::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid() || !GetUnitGeometry())
        return;
    if (module.GetVariantCode() > 0) {
        module.SetCompletionFlag(false);
        return;
    }
    SetModuleEndMarks(module);
    SetPlugOpening();
    const int fanType = GetAccessoryValue(kFanTypeAccessory);
    const bool plug = fanType == FanDutyPoint::kPlugFan;
    // a plug fan's panel length follows its installation length; any other fan's is the
    // standard door panel, whose door-side profile the catalogue's rows place (LENPORTA)
    m_dFanPanelLength = !plug || HasInstallationLength() ? PlugFanRules::DivisionPanelLength(PanelPlace()) : 0.0;
    CBaseSect::CalcPanelDivisions(module);
    AddPromisedEndRing(module);
    if (!plug) {
        KeepDoorPanel();
        if (fanType != kFanWallModule)
            AddFanEndRing(module);
        AddPanelDividers(module);
        return;
    }
    if (IsLevelEnd())
        module.SetEndMark(2, true);
    CalcStandardDivisions(module, m_dPanelLength, false);
    AddPlugDoorProfiles(module);
}

// Example: length 1500, door 600, corner 50 and offset 850. The door starts at s + 850 and its
// profiles stand at s + 800 and s + 1450. Mirrored, it starts at s + 1500 − 850 − 600 = s + 50,
// and the second profile stands at s + 650.
void CVentMandata::AddPlugDoorProfiles(IPanelModule& module) const
{
    if (!HasInstallationLength())
        return;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const double door = GetPanelLength();
    const double length = GetLength();
    const double corner = SeriesConstants::CornerSize(unit.GetSerie());
    const double offset = GetDoorProfileOffset();
    if (door <= 0.0 || offset < 0.0 || offset + door > length)
        return;   // the door would reach beyond the fan: no panel of the fan can be it
    // a mirrored fan's outlet lies at its start: its door is the mirror of the offset's
    const bool mirrored = m_bFanEnd && !unit.GetDamperSettings().noMirror && !m_bOnTop;
    const double s = module.GetSectionStart();
    const double start = s + (mirrored ? length - offset - door : offset);
    const CPanelDivisions divisions(*this, unit);
    const bool doubleDoor = HasDoubleDoor(false);   // a second partition: the same door on the other side
    // At the module's very start there is no room for a profile before the door, and none is set.
    if (start - corner > 0.0)
        divisions.AddDoorProfile(module, start - corner, doubleDoor);
    // A door that reaches the section's end needs a profile there only if another section of the
    // module follows; otherwise the module's own corner closes it.
    if (start + door < s + length || ModuleGoesOnAfter())
        divisions.AddDoorProfile(module, start + door, doubleDoor);
}

// A neighbour of no length, a junction or a section that begins a module of its own does not
// continue this one. The geometry is used unchecked.
bool CVentMandata::ModuleGoesOnAfter() const
{
    const CBaseSect* next = m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1);
    return next && next->GetLength() > 0.0 && next->GetKind() != kJunction && !next->IsModuleStart();
}

bool CVentMandata::ClosesItsModule() const
{
    return IsModuleEnd() && !ModuleGoesOnAfter();
}

// The fan's own panel length holds while it is switched on and positive; a 0 from
// CalcPanelDivisions gives the base class's length.
double CVentMandata::GetPanelLength() const
{
    return m_bOwnPanelLength && m_dFanPanelLength > 0.0 ? m_dFanPanelLength : CBaseSect::GetPanelLength();
}

// With length 1500, panel 600 and corner 50 the door lies at 850, or at 900 when the fan closes
// its module and no corner follows. On the upper deck it is counted from the other end: 1500 − 850
// − 600 = 50. The result is negative when the panel is longer than the section, which
// AddPlugDoorProfiles tests for.
double CVentMandata::GetDoorProfileOffset() const
{
    if (GetAccessoryValue(kFanTypeAccessory) != FanDutyPoint::kPlugFan || !m_pUnitGeometry)
        return 0.0;
    const double length = GetLength();
    const double panel = GetPanelLength();
    double x = length - panel;
    if (!ClosesItsModule())
        x -= SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie());
    if (!m_bOnTop)
        return x;
    return IsModuleStart() ? 0.0 : length - x - panel;
}

// While a unit loads, only the deck is noted; LoadOwnRow updates the length once the fan is there.
void CVentMandata::SetOnTop(bool onTop)
{
    CBaseSectGrid::SetOnTop(onTop);
    if (m_pUnit && m_pUnit->IsLoading())
        return;
    UpdateLength();
    UpdatePartName();
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

// The length is asked first for a reason: GetLength also refreshes the outlet offset, which is
// read further down. Turning the order round could pair a new length with an old offset.
PlugFanRules::Place CVentMandata::PanelPlace() const
{
    PlugFanRules::Place p;
    p.length = GetLength();
    p.corner = m_pUnitGeometry ? SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie()) : 0.0;
    p.plugLength = m_chosen ? PlugFanRules::PlugLength(m_chosen->length) : 0.0;
    p.plug = GetAccessoryValue(kFanTypeAccessory) == FanDutyPoint::kPlugFan;
    p.upperDeck = m_bOnTop;
    p.startsModule = IsModuleStart();
    p.endsModule = ClosesItsModule();
    p.outletOffset = m_nOutletOffset != 0;
    return p;
}

// Both values go back to 0 for a housed fan or none. A wall module takes its opening from the
// outlet: height 1000, width 800 and outlet 600 give an offset of 200 + 100 = 300 mm.
void CVentMandata::SetPlugOpening()
{
    m_dPlugOpening = 0.0;
    m_dPlugOffset = 0.0;
    const int fanType = GetAccessoryValue(kFanTypeAccessory);
    if (!m_chosen || (fanType != FanDutyPoint::kPlugFan && fanType != kFanWallModule))
        return;
    m_dPlugOpening = PlugFanRules::BulkheadOpening(m_chosen->diameter);
    if (fanType == kFanWallModule) {
        const FanCandidate& fan = *m_chosen;
        m_dPlugOpening = fan.outletHeight;
        m_dPlugOffset = (fan.height - fan.width) + (fan.width - fan.outletHeight) * 0.5;
    }
}

// Parts narrower than the least width get no dividers. The two limits are sorted into a least and
// a largest panel, so it does not matter which of the formula values is the greater.
void CVentMandata::AddPanelDividers(IPanelModule& module) const
{
    const IUnitGeometry& unit = *m_pUnitGeometry;
    if (unit.GetPartValue(PartValue::kBase, m_nPosition) < FanPanelDividers::kLeastPartWidth || !m_pUnitValues)
        return;
    // Literal names: the panelisation asks them for every module, without a conversion.
    const auto value = [this](const QString& name) {
        return m_pUnitValues->GetUnitFormulaValue(name, m_nPosition).value_or(0.0);
    };
    const double limit1 = value(QStringLiteral("LIMITEPANNELLO1"));
    const double limit2 = value(QStringLiteral("LIMITEPANNELLO2"));
    FanPanelDividers::Input in;
    in.outlet = GetAccessoryValue(kOutletAccessory);
    in.diameter = m_chosen ? m_chosen->diameter : 0;
    in.corner = SeriesConstants::CornerSize(unit.GetSerie());
    in.firstPanel = value(QStringLiteral("PANNELLO1"));
    in.minPanel = std::min(limit1, limit2);
    in.maxPanel = std::max(limit1, limit2);
    in.supplyInnerWidth = unit.GetInnerWidth(PartValue::kSupplyPart);
    in.supplyInnerHeight = unit.GetInnerHeight(PartValue::kSupplyPart);
    in.partInnerWidth = unit.GetInnerWidth(m_nPosition);
    in.partInnerHeight = unit.GetInnerHeight(m_nPosition);
    in.endWallHeight = GetDimensionByUnitKind() - 2.0 * SeriesConstants::PanelProfileWidth(unit.GetSerie());
    in.length = GetLength();
    in.sectionStart = module.GetSectionStart();
    in.startsModule = IsModuleStart();
    in.levelEnd = IsLevelEnd();
    FanPanelDividers::Add(module, in);
}

bool CVentMandata::HasDoubleDoor(bool) const
{
    constexpr int kPartitionAccessory = 245;
    constexpr int kSecondPartition = 663;   // a second plug-fan partition: a door on both sides
    return GetAccessoryValue(kPartitionAccessory) == kSecondPartition;
}

int CVentMandata::MakerCode() const
{
    // The catalogue formulas name the makers by their stored codes (COSTRUTTORE: 0, 2, 3).
    return static_cast<int>(m_settings.maker);
}

// Resolves a name used in the catalogue's formulas, without regard to case. FanFormulaNames is
// asked first and wins over the names listed here; a name nobody knows goes to the base class in
// its original spelling.
std::optional<double> CVentMandata::GetFormulaVariable(const QString& name) const
{
    constexpr double kPlugFanCode = 4.0;   // TIPOFAN / TIPOFANLEN: a plug fan (or a door panel of the whole length)
    constexpr double kHousedFanCode = 1.0;
    const QString n = name.toUpper();
    const bool plug = GetAccessoryValue(kFanTypeAccessory) == FanDutyPoint::kPlugFan;
    if (const std::optional<double> value = FanFormulaNames::Number(*this, n))
        return value;
    if (n == QLatin1String("COSTRUTTORE"))
        return MakerCode();
    if (n == QLatin1String("EC"))
        return GetMotorTechnology().ec ? 1.0 : 0.0;
    if (n == QLatin1String("DIAM"))
        return GetFanNominalSize();
    if (n == QLatin1String("NGIRI"))
        return m_chosen ? m_chosen->speed : 0.0;
    if (n == QLatin1String("NUMFAN"))   // the stand-by fans are counted among the section's fans
        return m_settings.fanCount;
    if (n == QLatin1String("RISERVA"))
        return m_settings.standby > 0 ? 1.0 : 0.0;
    if (n == QLatin1String("TIPOFAN"))
        return plug ? kPlugFanCode : kHousedFanCode;
    if (n == QLatin1String("TIPOFANLEN"))
        return plug || PlugFanRules::DivisionPanelLength(PanelPlace()) == GetLength() ? kPlugFanCode : kHousedFanCode;
    if (n == QLatin1String("ABOCCA"))
        return m_chosen ? m_chosen->outletHeight : 0.0;
    if (n == QLatin1String("LBOCCA"))
        return m_chosen ? m_chosen->outletWidth : 0.0;
    if (n == QLatin1String("LENPORTA"))
        return PlugFanRules::DoorPanelLength(PanelPlace());
    // The two names differ by the corner: with a plug length of 900 and a corner of 50 the first
    // gives 950 and the second 900.
    if (n == QLatin1String("LENPANNPEAF") || n == QLatin1String("LENPANNPEAF2")) {
        const double plugLength = m_chosen ? PlugFanRules::PlugLength(m_chosen->length) : 0.0;
        const double corner = m_pUnitGeometry ? SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie()) : 0.0;
        return n == QLatin1String("LENPANNPEAF") ? corner + plugLength : plugLength;
    }
    if (n.startsWith(QLatin1String("CONDOMEGA")) && m_pUnitGeometry)
        return PanelCondition(n);
    return CBaseSectGrid::GetFormulaVariable(name);
}

std::optional<QString> CVentMandata::GetTextVariable(const QString& text) const
{
    const std::optional<QString> value = FanFormulaNames::Text(*this, text);
    return value ? value : CBaseSectGrid::GetTextVariable(text);
}

// Answers the yes-or-no conditions that place the panel profiles, as 1 or 0. The name must come in
// capitals, as GetFormulaVariable passes it.
std::optional<double> CVentMandata::PanelCondition(const QString& n) const
{
    constexpr double kWidePart = 1800.0;   // mm
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const bool plug = GetAccessoryValue(kFanTypeAccessory) == FanDutyPoint::kPlugFan;
    const double length = GetLength();
    const double corner = SeriesConstants::CornerSize(unit.GetSerie());
    const double clearance = SeriesConstants::Clearance(unit.GetSerie());
    const double plugLength = m_chosen ? PlugFanRules::PlugLength(m_chosen->length) : 0.0;
    const CBaseSect* prev = unit.FindPrevSectionOfGroup(m_nPosition, 1);
    const bool afterJunction = prev && prev->GetKind() == kJunction;
    const bool afterBox = prev && prev->GetKind() == kOneDamperBox;
    const bool ownPanel = PlugFanRules::DivisionPanelLength(PanelPlace()) != length;   // the door panel is not the whole section
    const bool wide = unit.GetPartValue(PartValue::kBase, m_nPosition) > kWidePart;
    const bool doubleDoor = plug && HasDoubleDoor(false);
    const bool plugDoor = plug && !(afterJunction && m_nOutletOffset == 0);
    // With length 1500, plug length 900, corner 50 and clearance 10, rest is 500 and rest2 is 560.
    // A value of 0 or less means that no panel remains beside the door.
    const double rest = length - (corner + plugLength) - corner;      // L - LENPANNPEAF - c
    const double rest2 = length - plugLength - corner + clearance;    // L - LENPANNPEAF2 - c + clearance
    const auto flag = [](bool set) { return set ? 1.0 : 0.0; };
    static const QHash<QString, int> kNames{{"CONDOMEGA1", 1}, {"CONDOMEGA2", 2}, {"CONDOMEGA3", 3}, {"CONDOMEGA4", 4},
                                            {"CONDOMEGA5", 5}, {"CONDOMEGA6", 6}, {"CONDOMEGA7", 7}, {"CONDOMEGA8", 8},
                                            {"CONDOMEGA9", 9}, {"CONDOMEGA10", 10}};
    // A name outside the table, such as CONDOMEGA11, gives 0 and goes to the base class.
    // Conditions 1 and 5 divide the one-damper box between them: 1 holds when it is longer than
    // the clearance, 5 when it is not and the fan is no plug fan.
    switch (kNames.value(n, 0)) {
    case 1: return flag(ownPanel && (!prev || (!afterJunction && !afterBox) || (afterBox && prev->GetLength() > clearance)));
    case 2: return flag(ownPanel && afterJunction && !plug);
    case 3: return flag(!afterJunction && wide);
    case 4: return flag(afterJunction && wide);
    case 5: return flag(ownPanel && afterBox && !plug && prev->GetLength() <= clearance);
    case 6: return flag(doubleDoor);
    case 7: return flag(plugDoor && rest > 0.0);
    case 8: return flag(plugDoor && rest2 > 0.0);
    case 9: return flag(doubleDoor && rest > 0.0);
    case 10: return flag(doubleDoor && rest2 > 0.0);
    default: return CBaseSectGrid::GetFormulaVariable(n);
    }
}

// --- production drawing ----------------------------------------------------------------------------

namespace {
constexpr double kFanFrameHeight = 100.0;   // mm, the support frame's profile in the side view
constexpr double kBaseRailWidth = 60.0;     // mm, the base rails in plan

// The mounts, base profile and support of the fan's size in the unit, unknown values as 0, into
// the values of either fan drawing.
template <class Values>
void SetMountValues(Values& v, const FanSizeInfo& size, int mountType)
{
    v.mountHeight = size.MountHeightOrZero();
    v.mountOffset = std::max(0, size.mountOffset);
    v.profileHeight = std::max(0, size.profileHeight);
    v.supportWidth = std::max(0, size.supportWidth);
    v.mountType = mountType;
}
} // namespace

bool CVentMandata::HasTopOutlet() const
{
    const int outlet = GetAccessoryValue(kOutletAccessory);
    return outlet == kTopOutletValue || outlet == kTopOutletValue2;
}

bool CVentMandata::HasVerticalOutlet() const
{
    const int outlet = GetAccessoryValue(kOutletAccessory);
    return outlet == kTopOutletValue || outlet == kTopOutletValue2 || outlet == kBottomOutletValue;
}

// Finds the name of the first drawing block that begins with the prefix, or an empty name when the
// query fails. The wildcards of LIKE are escaped so that they match themselves: K_50 is searched
// as K\_50%, and *K_50 as %K\_50%.
QString CVentMandata::FirstLibraryBlock(const QString& prefix)
{
    // A leading "*" finds the rest anywhere in the block's name.
    const bool anywhere = prefix.startsWith(QLatin1Char('*'));
    QString pattern = anywhere ? prefix.mid(1) : prefix;
    // The backslash must be doubled first. Done after the other two, it would also double the
    // backslashes they put in and so undo their effect.
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    pattern.replace(QLatin1Char('%'), QLatin1String("\\%"));
    pattern.replace(QLatin1Char('_'), QLatin1String("\\_"));
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT NOMEBLOCCO FROM FILEDWG WHERE NOMEBLOCCO LIKE ? ESCAPE '\\' ORDER BY IDFILEDWG"),
                CPrezzi::Catalogue, {(anywhere ? QStringLiteral("%") : QString()) + pattern + QLatin1Char('%')}))
        return QString();
    return q.GetString(0);
}

bool CVentMandata::BaseFrameCarriesFan() const
{
    constexpr int kLargeUnitIndex = 17;   // from this size index the high base frame carries the fan
    return HasHighBaseFrame() && m_pUnitGeometry->GetSizeIndex(m_nPosition) >= kLargeUnitIndex;
}

// Gathers what the plug fan drawing needs into plain values, so the drawing code does not reach
// back into the section. Geometry and fan are read unchecked; AddProductionEntities tests both.
PlugFanDrawing::Values CVentMandata::PlugDrawingValues(double start) const
{
    constexpr int kSmallImpeller = 340;   // mm: up to it only an EC fan loses its outlet offset beside a plenum
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const FanCandidate& fan = *m_chosen;
    const FanSizeInfo& size = GetSizeInfo();
    PlugFanDrawing::Values v;
    v.casing = DrawingCasing::At(unit, m_nPosition);
    v.start = start;
    v.sectionHeight = GetDimensionByUnitKind();
    v.outletOffset = m_nOutletOffset;
    v.installLength = fan.length;
    v.fanWidth = fan.width;
    v.fanHeight = fan.height;
    SetMountValues(v, size, GetAccessoryValue(kMountAccessory));
    if (fan.wallRows > 0 && fan.wallColumns > 0) {
        v.rows = fan.wallRows;
        v.columns = fan.wallColumns;
    }
    const FanMotorTechnology technology = GetMotorTechnology();
    v.ec = IsStandAloneEc();
    v.permanentMagnet = technology.permanentMagnet;
    v.gr = FanBlockName::IsGrFan(fan);
    v.highBaseFrame = HasHighBaseFrame();
    v.baseFrameCarriesProfiles = BaseFrameCarriesFan();
    v.mirrored = IsPictureMirrored();
    v.stacked = unit.IsStacked();
    v.endsModule = IsModuleEnd();
    v.rightHand = !m_pUnit || m_pUnit->GetSides().inspection == 1;
    const auto plenum = [](const CBaseSect* s) { return s && s->GetKind() == kPlenum; };
    const CBaseSect* before = unit.FindPrevSectionOfGroup(m_nPosition, 1);
    v.beforeLongPlenum = plenum(before) && before->GetLength() > v.casing.k;
    // A small fan without EC gets no test for a plenum beside it, so the value keeps its default.
    // The direction follows the same exclusive or as in PlugFanLength.
    if (v.ec || fan.diameter > kSmallImpeller) {
        const bool forwards = v.mirrored != (v.stacked && m_nPosition - 1 <= unit.GetLevelSplitIndex());
        const CBaseSect* beside = PlugNeighbour(forwards);
        v.plenumBeside = forwards ? !beside || plenum(beside) : plenum(beside);
    }
    const int motorPosition = GetAccessoryValue(kOutletAccessory);
    v.length = GetLength();
    v.panelLength = GetPanelLength();
    v.startsLevel = IsLevelStart();
    v.endsLevel = IsLevelEnd();
    v.secondPartition = HasDoubleDoor(false);
    v.sideBlock = FanBlockName::PlugFan(fan, technology, motorPosition, true, FirstLibraryBlock);
    v.planBlock = FanBlockName::PlugFan(fan, technology, motorPosition, false, FirstLibraryBlock);
    return v;
}

// Gathers the values for the housed fan's drawing. The next section's length counts when the fan
// ends its module, since the outlet may then reach across the gap. Without a motor the fields for
// it keep their defaults.
HousedFanDrawing::Values CVentMandata::HousedDrawingValues(double start) const
{
    HousedFanDrawing::Values v;
    v.start = start;
    v.length = GetLength();
    v.endsModule = IsModuleEnd();
    v.casing = DrawingCasing::At(*m_pUnitGeometry, m_nPosition);
    const CBaseSect* next = v.endsModule ? m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1) : nullptr;
    v.lengthToNext = v.length + (next ? next->GetLength() : 0.0);
    v.motorPosition = GetAccessoryValue(kOutletAccessory);
    v.arrangement = m_settings.standby > 0 ? 1 : 0;
    const FanCandidate& fan = *m_chosen;
    v.housingA = fan.housingA;
    v.housingB = fan.housingB;
    if (fan.maker == FanMaker::Gebhardt) {
        if (const std::optional<FanHousing> housing = FanHousingSizes::Gebhardt(fan.diameter)) {
            v.quotaC = housing->quotaC;
            v.quotaD = housing->quotaD;
        }
    }
    SetMountValues(v, GetSizeInfo(), GetAccessoryValue(kMountAccessory));
    v.supportHeight = std::max(0, GetSizeInfo().supportHeight);
    v.fanWidth = fan.width;
    v.ec = IsStandAloneEc();
    v.permanentMagnet = GetMotorTechnology().permanentMagnet;
    v.gr = FanBlockName::IsGrFan(fan);
    v.highBaseFrame = HasHighBaseFrame();
    v.baseFrameCarriesProfiles = BaseFrameCarriesFan();
    v.rightHand = !m_pUnit || m_pUnit->GetSides().inspection == 1;
    if (m_motor) {
        v.axisHeight = m_motor->axisHeight;
        v.value17 = m_motor->value17;
        v.railBase = m_motor->railBase;
        v.railHeight = m_motor->railHeight;
        v.sideMotorBlock = FanBlockName::Motor(m_motor->description, true, v.rightHand);
        v.planMotorBlock = FanBlockName::Motor(m_motor->description, false, v.rightHand);
    }
    v.fanHeight = fan.height;
    v.diameter = fan.diameter;
    v.outletWidth = fan.outletWidth;
    v.outletHeight = fan.outletHeight;
    v.wallRows = fan.wallRows;
    v.wallColumns = fan.wallColumns;
    v.secondBand = GetAccessoryValue(kOutletBandAccessory) == kSecondOutletBand;
    v.endsLevel = IsLevelEnd();
    v.sideFanBlock = FanBlockName::HousedFan(fan, v.motorPosition, true);
    v.planFanBlock = FanBlockName::HousedFan(fan, v.motorPosition, false);
    return v;
}

double CVentMandata::GetBaseFrameLength(double length) const
{
    return HasHighBaseFrame() ? m_baseFrame->length : length;
}

// The dashed line of AddInletLine stands this far from the section's start: the panel profile's
// width and 100 mm behind a cooling coil, or 30 mm otherwise.
double CVentMandata::GetInletClearance() const
{
    constexpr double kBehindCoolingCoil = 100.0;   // mm, as a cooling coil's condensate needs
    constexpr double kOpenInlet = 30.0;            // mm beyond the profile otherwise
    const int serie = m_pUnitGeometry ? m_pUnitGeometry->GetSerie() : 0;
    return SeriesConstants::PanelProfileWidth(serie) + (FollowsCoolingCoil() ? kBehindCoolingCoil : kOpenInlet);
}

// Draws the fan into the module, a plug fan by its own drawing and any other with housing, outlet,
// frame and rails. Nothing is drawn without geometry or fan.
void CVentMandata::AddProductionEntities(IPanelModule& module)
{
    if (!m_pUnitGeometry || !m_chosen)
        return;
    if (GetFanType() == FanDutyPoint::kPlugFan) {
        CadEntityWriter out(module, m_nPosition);
        PlugFanDrawing::Draw(out, PlugDrawingValues(module.GetSectionStart()));
        return;
    }
    const double start = module.GetSectionStart();
    CadEntityWriter out(module, m_nPosition);
    const HousedFanDrawing::Values v = HousedDrawingValues(start);
    HousedFanDrawing::Draw(out, v);
    const DrawingCasing& c = v.casing;
    const double length = v.length;
    // The frame is as wide as the impeller where the casing allows it, and is centred in the
    // section. With start 0, length 1500, a profile of 50 and an impeller of 560 mm in a casing
    // 1200 by 1000 inside, B and W are 560 and x is 470.
    const double B = std::min<double>(m_chosen->diameter, std::min(c.innerWidth, c.innerHeight));
    const double W = std::min(B, length - 2.0 * c.P);
    const double x = start + (length - W) / 2.0;
    out.SetLayer(QString());
    HousedFanOutlet::Draw(out, v);
    if (GetAccessoryValue(kFrameAccessory) != -1) {
        for (const double foot : HousedFanDrawing::FrameFeet(v))
            JointEntities::DrawFanFrame1(out, {x, W, foot, foot + kFanFrameHeight, 1, 0.0, c.P, c.S});
        JointEntities::DrawFanFrame1(out, {x, W, (c.innerWidth - B) / 2.0, 0.0, 4, B, c.P, c.S});
    }
    // the base rails in plan, as long as the fan's high base frame when it stands on one
    const double rails = GetBaseFrameLength(W);
    const double railX = start + (length - rails) / 2.0;
    const double railLow = c.P + (c.innerWidth - B) / 2.0;
    ProfileEntities::DrawRoundedProfile(out, 4, railX, railLow, rails, kBaseRailWidth);
    // The second rail is set back by its own width, so that the outer edges of the pair lie
    // exactly B apart.
    ProfileEntities::DrawRoundedProfile(out, 4, railX, railLow + B - kBaseRailWidth, rails, kBaseRailWidth);
    AddInletLine(out, v);
    HousedFanOutlet::DrawFrontOutline(out, v);
}

// The room the fan keeps free before its inlet ends at a dashed line across the side view.
void CVentMandata::AddInletLine(CadEntityWriter& out, const HousedFanDrawing::Values& v) const
{
    const double x = v.start + GetInletClearance();
    // The line ends as far below the section's top as it starts above its bottom.
    const double base = HousedFanDrawing::SideBase(v);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.SetDashed(true);
    out.Line(HousedFanDrawing::kSideWall, x, base, x, GetDimensionByUnitKind() - base);
    // The writer is shared with the steps that follow, and the front outline drawn next would
    // otherwise be dashed.
    out.SetDashed(false);
}

QString CVentMandata::GetPictureBaseName(const QString&) const
{
    return SectionPictureNames::FanBaseName(GetFanType() == FanDutyPoint::kPlugFan,
                                            m_chosen ? m_chosen->designation : QString(), GetMotorTechnology().ec);
}

// The joint appears in the picture when the second outlet band is chosen; mirroring follows the
// same rule as the drawing, so that picture and drawing agree on the fan's side.
PictureOverlays CVentMandata::GetPictureOverlays(const PictureSizeOf& sizeOf) const
{
    FanJointPicture::Input in;
    in.outlet = GetAccessoryValue(kOutletAccessory);
    in.joint = GetAccessoryValue(kOutletBandAccessory) == kSecondOutletBand;
    in.levelEnd = IsLevelEnd();
    in.mirrored = IsPictureMirrored();
    in.width = GetPictureWidth();
    return FanJointPicture::Of(in, sizeOf);
}
