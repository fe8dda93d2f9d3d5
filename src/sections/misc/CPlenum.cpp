/*
 * Works out how long a plenum is, whether it has a door and how its module is divided where the
 * unit splits, and prints and draws from those results. PlenumLengthRule supplies the length,
 * which is corrected for decks, tunnel and module and kept in m_dLength and MeasureCache. The
 * first pass of CheckSection has to come before the length is final, because it stores the chosen
 * accessory value and the deck extra that the length adds. Length and door depend on one another,
 * and m_bMeasuring breaks that circle.
 */
#include "sections/misc/CPlenum.h"

#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/DrainPanOutline.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/IUnitFormulaValues.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/PlenumLengthRule.h"
#include "sections/misc/PlenumModuleAllowance.h"

#include <algorithm>

CPlenum::CPlenum(ISectionUnit* unit, int kind)
    : CBaseSectGrid(unit, kind), m_nPlenumType(kind == kPlenum ? kUserPlenumType : kFanPlenumType)
{
    ApplyKind(kind);
    // A fan's plenum offers the accessories of the plenum the user chooses.
    if (kind == kFanPlenum)
        UseAccessoriesOfKind(kPlenum);
}

// --- length --------------------------------------------------------------------------------------

double CPlenum::LengthOfValue(int value) const
{
    const auto it = m_mapAccessoryValues.constFind(value);
    return it == m_mapAccessoryValues.constEnd() ? 0.0 : it.value().VAL1;
}

double CPlenum::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (!m_pUnitGeometry || (m_pUnit && m_pUnit->IsProductionMode()))
        return CBaseSect::GetLength();
    // A user's plenum before a tunnel comes back here while it is being measured: WorkingLength
    // asks HasInspectionAccess, which asks for the length again. Without this exit the two would
    // call each other without end. The nested call gets the previous m_dLength and leaves before
    // Store, so no interim length reaches the cache.
    if (m_bMeasuring)
        return m_dLength;
    // A cache hit also refreshes m_dLength, which GetDescriptionValues prints without calling
    // GetLength.
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::Length))
        return m_dLength = known->number;
    m_bMeasuring = true;
    // A closed rule gives 0, a final length is taken as it is, without deck extra or module
    // allowance, and otherwise the length is worked out from the accessory.
    const PlenumLengthRule::Result rule =
        PlenumLengthRule(*this, *m_pUnitGeometry, m_nPlenumType == kFanPlenumType).Evaluate();
    // The plenum's lengths are exact (305, 915 mm): no rounding up to the next 10 mm.
    if (!rule.open)
        m_dLength = 0.0;
    else if (rule.finalLength)
        m_dLength = *rule.finalLength;
    else
        m_dLength = m_dDeckExtraLength + WorkingLength(rule);
    m_bMeasuring = false;
    MeasureCache::Store(this, MeasureCache::Measure::Length, {m_dLength, {}});
    return m_dLength;
}

// The order of the steps matters: the minimum applies before the tunnel is taken off, so a fan's
// plenum of 305 mm is raised to 610 and, before a tunnel, is back at 305 when the module allowance
// is applied.
double CPlenum::WorkingLength(const PlenumLengthRule::Result& rule) const
{
    // The rule's choice goes before the stored accessory, so the length follows the rule even
    // where CheckSection has not yet written that choice.
    const int value = rule.chosenValue.value_or(GetAccessoryValue(PlenumLengthRule::kLengthAccessory));
    double length = LengthOfValue(value);
    // A plenum that equalises the decks is exempt, since m_dDeckExtraLength supplies its length
    // and the minimum would come on top of it.
    if (m_nPlenumType == kFanPlenumType && length <= kMinFanPlenumLength && value != PlenumLengthRule::kEqualiseDecks)
        length = kMinFanPlenumLength;
    if (ShortensBeforeTunnel(rule.tunnelTwoOn))
        length -= PlenumLengthRule::kTunnelShortening;
    return PlenumModuleAllowance(*this, *m_pUnitGeometry).Apply(length);
}

bool CPlenum::ShortensBeforeTunnel(bool tunnelTwoOn) const
{
    // A fan's plenum is settled without the door test, so it is the user's plenum that goes
    // through HasInspectionAccess and back into GetLength.
    return tunnelTwoOn && (m_nPlenumType == kFanPlenumType || HasInspectionAccess(1));
}

bool CPlenum::CheckSection(bool firstPass)
{
    if (!firstPass || !m_pUnitGeometry || !m_bCatalogLoaded)
        return true;
    const PlenumLengthRule::Result rule =
        PlenumLengthRule(*this, *m_pUnitGeometry, m_nPlenumType == kFanPlenumType).Evaluate();
    if (rule.chosenValue)
        SetAccessoryValue(PlenumLengthRule::kLengthAccessory, *rule.chosenValue);
    // Reset before DeckDifference runs, because the sums there can include this plenum, whose own
    // length contains the extra. An old extra would count as deck length and make the new one too
    // small.
    m_dDeckExtraLength = 0.0;
    if (GetAccessoryValue(PlenumLengthRule::kLengthAccessory) == PlenumLengthRule::kEqualiseDecks)
        m_dDeckExtraLength = DeckDifference();
    return true;
}

double CPlenum::DeckDifference() const
{
    // Positions count from 1, section indices from 0. With the split at index 5 of 12 sections,
    // the supply part is indices 0 to 4 and the other part 6 to 11; index 5 enters neither sum. A
    // negative split index puts the whole unit into one range.
    const int split = m_pUnitGeometry->GetLevelSplitIndex();
    const int self = m_nPosition - 1;
    const bool supplyPart = split < 0 || self < split;
    const int first = supplyPart ? 0 : split + 1;
    const int last = supplyPart ? (split < 0 ? m_pUnitGeometry->GetSectionCount() : split) : m_pUnitGeometry->GetSectionCount();
    double upper = 0.0;
    double lower = 0.0;
    for (int i = first; i < last; ++i) {
        const CBaseSect* s = m_pUnitGeometry->GetSectionAt(i);
        if (!s)
            continue;
        // A section without catalogue data can report -1, which must not shorten its deck's sum.
        const double length = std::max(0.0, s->GetLength());
        (s->IsOnTop() ? upper : lower) += length;
    }
    // Only a plenum on the shorter deck grows. Upper 2000, lower 3000 and a clearance of 40 give a
    // plenum on top 960 mm and one below 0. A difference smaller than the clearance gives 0 as
    // well.
    const double clearance = SeriesConstants::Clearance(m_pUnitGeometry->GetSerie());
    if (IsOnTop() && upper < lower)
        return std::max(0.0, lower - upper - clearance);
    if (!IsOnTop() && upper > lower)
        return std::max(0.0, upper - lower - clearance);
    return 0.0;
}

// --- texts -------------------------------------------------------------------------------------

QString CPlenum::FloorText() const
{
    const int floor = GetAccessoryValue(kFloorAccessory);
    if (floor < 0 || floor == kPlainFloor)
        return QStringLiteral(" ");
    return g_PrintLanguage.GetText(floor == kWalkOnFloor ? kWalkOnFloorText : kReinforcedFloorText);
}

QString CPlenum::GetDescriptionValues(int marker, const QString& templ) const
{
    switch (CodeNumber(marker, templ)) {
    case 1: {
        QString text = g_PrintLanguage.GetText(kLengthText);
        // Prints m_dLength as last computed, rounded to whole millimetres; nothing is recalculated
        // here.
        ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(m_dLength, 'f', 0));
        return text;
    }
    case 2: return FloorText();
    case 3: return GetAccessoryValue(kLightAccessory) == kWithLight ? g_PrintLanguage.GetText(kLightText) : QStringLiteral(" ");
    case 4: return g_PrintLanguage.GetText(m_nPlenumType == kFanPlenumType ? GetNameTextId() : kUserPlenumNameText);
    case 5: return GetAccessoryValue(kDoorAccessory) == kDoubleDoor ? g_PrintLanguage.GetText(kDoubleDoorText) : QString();
    default: return CBaseSectGrid::GetDescriptionValues(marker, templ);
    }
}

void CPlenum::GetShortDescription(QStringList& lines) const
{
    if (IsValid() && GetLength() > kShortDescriptionLength)
        lines << g_PrintLanguage.GetText(kShortDescriptionText);
}

void CPlenum::GetQuotationRows(SheetGrid& grid, int) const
{
    GetAccessoryRows(grid);
}

// --- panel divisions -----------------------------------------------------------------------------

double CPlenum::SplitPanelLength(bool splitFlag) const
{
    const double clearance = SeriesConstants::Clearance(GetUnitGeometry()->GetSerie());
    return GetLength() - (splitFlag ? 2.0 * clearance : 0.0);
}

void CPlenum::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid() || !GetUnitGeometry())
        return;
    CBaseSect::CalcPanelDivisions(module);
    const int split = module.GetVariantCode();
    if (split == 0)
        CalcStandardDivisions(module, kReinforcementLength, true);
    // Without a split at this plenum the work ends here. A variant code of 1 or more has its
    // completion flag cleared, while an ordinary module (code 0) keeps the flag it had.
    if (split < 0 || split > 1 || GetAccessoryValue(kSplitAccessory) != kSplitHere) {
        if (split >= 1)
            module.SetCompletionFlag(false);
        return;
    }
    module.SetCompletionFlag(true);
    if (IsLevelEnd())
        module.SetLevelEndMark(true);
    if (split == 1)
        module.SetModuleLength(GetLength());
    OmegaProfileRecord omega;
    // In the split's module the profile sits at the plenum's length less two clearances, in the
    // ordinary module at the module's present length.
    omega.POSXOMEGA = split == 1 ? SplitPanelLength(true) : module.GetModuleLength();
    omega.LUNGHEZZA = GetUnitGeometry()->GetInnerWidth(PartValue::kSupplyPart);
    CPanelDivisions::AddToWall(module, split == 0 ? kTopWall : kBottomWall, omega, m_nPosition);
    // Outside production GetDimensionByUnitKind doubles the base for a split plenum, so the half
    // is the full base again: 1000 becomes 2000, then 1000. In production mode the result is 500.
    module.SetHalfDimension(GetDimensionByUnitKind() / 2.0);
}

// The piece over the plenum is its upper part where the unit is split in it.
bool CPlenum::DividesPiece(int piece) const
{
    return piece == 1 && GetAccessoryValue(kSplitAccessory) == kSplitHere;
}

void CPlenum::MarkModulePanels(IPanelModule& module)
{
    const int split = module.GetVariantCode();
    if (!IsValid() || !GetUnitGeometry() || split < 0 || split > 1 || GetAccessoryValue(kSplitAccessory) != kSplitHere)
        return;
    const bool splitFlag = module.IsSplitFlag();
    const int wall = splitFlag ? kBottomWall : kTopWall;
    const double width = GetUnitGeometry()->GetInnerWidth(PartValue::kSupplyPart);
    const double length = SplitPanelLength(splitFlag);
    for (int i = 0; i < module.GetPanelCount(wall); ++i) {
        // Panels already marked are passed over, and one call marks at most one panel.
        if (DoorPanelMarks::OpeningFits(module, wall, i, width, length) && module.GetPanelMark(wall, i) == 0) {
            module.SetPanelMark(wall, i, kMarked);
            return;
        }
    }
}

// --- door ----------------------------------------------------------------------------------------

bool CPlenum::IsDoorExcluded() const
{
    // The geometry must exist: HasInspectionAccess tests it for null before it calls this method
    // or ServedSection.
    const IUnitGeometry* unit = GetUnitGeometry();
    const bool splitHere = unit->GetSplitSectionIndex() >= 0 && !unit->IsSplitAtFan() &&
                           GetAccessoryValue(kSplitAccessory) == kSplitHere;
    if (IsLevelEnd() && !splitHere)
        return true;
    const DeckIndices& deck = unit->GetDeckIndices();
    // With firstUpper at index 3 the excluded plenum stands at position 5, right after that
    // section; with lastLower at index 6 it is position 7, that section itself. The tests for >= 0
    // are needed because an index of -1 would otherwise exclude position 1.
    if ((deck.R.firstUpper >= 0 && m_nPosition == deck.R.firstUpper + 2) ||
        (deck.S.lastLower >= 0 && m_nPosition == deck.S.lastLower + 1))
        return true;
    const CBaseSect* previous = unit->FindPrevSectionOfGroup(m_nPosition, 1);
    return previous && previous->GetAccessoryValue(kClosingAccessory) == kClosingValue;
}

const CBaseSect* CPlenum::ServedSection() const
{
    const IUnitGeometry* unit = GetUnitGeometry();
    const bool splitPlenum = unit->GetSplitSectionIndex() >= 0 && !unit->IsSplitAtFan() &&
                             m_nPlenumType == kUserPlenumType && GetAccessoryValue(kSplitAccessory) == kSplitHere;
    if (!splitPlenum)
        return unit->FindNextSectionOfGroup(m_nPosition, 1);
    // GetSectionAt counts from 0, so this plenum's 1-based position is already the index of the
    // section after it. A junction there is stepped over.
    const CBaseSect* following = unit->GetSectionAt(m_nPosition);
    if (following && following->GetKind() == kJunction)
        following = unit->GetSectionAt(m_nPosition + 1);
    return following;
}

bool CPlenum::HasInspectionAccess(int) const
{
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!unit || IsDoorExcluded())
        return false;
    const CBaseSect* served = ServedSection();
    if (served && GetLength() > 0.0) {
        const bool largeFilter = served->GetKind() == kCellFilter && unit->GetSizeIndex(m_nPosition) > kLargeMachineSize;
        if (served->GetInspectionNeed() == kInspectionInFront || largeFilter ||
            (served->AcceptsInspectionDoor() && served->GetKind() != kMixingBox1))
            return true;
    }
    // Reached by a plenum of no length too, so the section before can still give it a door.
    const CBaseSect* previous = m_nPosition == 1 ? served : unit->FindPrevSectionOfGroup(m_nPosition, 1);
    return previous && previous->GetInspectionNeed() == kInspectionBehind;
}

// --- split and module limit ------------------------------------------------------------------

bool CPlenum::IsSplitPlenum() const
{
    return m_pUnitGeometry && m_pUnitGeometry->GetSplitSectionIndex() >= 0 && !m_pUnitGeometry->IsSplitAtFan() &&
           m_nPlenumType == kUserPlenumType && GetAccessoryValue(kSplitAccessory) == kSplitHere;
}

double CPlenum::GetDimensionByUnitKind() const
{
    const double base = CBaseSectGrid::GetDimensionByUnitKind();
    const bool production = m_pUnit && m_pUnit->IsProductionMode();
    return !production && IsSplitPlenum() ? 2.0 * base : base;
}

bool CPlenum::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    constexpr double kShortFanPlenum = 50.0;   // mm
    constexpr int kSectionsBefore = 2;
    if (m_nPlenumType != kFanPlenumType || !m_pUnitGeometry || moduleLength <= maxModuleLength || pass <= kSectionsBefore)
        return CBaseSectGrid::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
    const double length = GetLength();
    // Exactly 50 mm meets neither this test nor the one for shorter plenums below, and falls to
    // the base rule.
    if (length > kShortFanPlenum)
        return true;
    const CBaseSect* next = m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1);
    const CBaseSect* before = m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1);
    if (before && before->GetKind() == kJunction)
        before = m_pUnitGeometry->FindPrevSectionOfGroup(before->GetPosition(), 1);
    if (length < kShortFanPlenum && next && next->GetKind() != kJunction && before && before->GetKind() == kFan &&
        (!before->GetReturnPartFlag() || !m_pUnitGeometry->IsStacked()))
        return true;
    return CBaseSectGrid::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
}

void CPlenum::AddProductionEntities(IPanelModule& module)
{
    constexpr int kOutdoorExecution = 1;   // TIPOESEC of a unit in its weatherproof enclosure
    if (!m_pUnitGeometry || (m_nKind == kFanPlenum && GetLength() == 0.0))
        return;
    // Without unit values, or without a number for TIPOESEC, the execution counts as 0 and nothing
    // is drawn.
    const std::optional<double> execution =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("TIPOESEC"), m_nPosition) : std::nullopt;
    if (execution.value_or(0.0) != kOutdoorExecution)
        return;
    CadEntityWriter out(module, m_nPosition);
    const double profile = HasPanelDivision(2) != 0 ? DrawingCasing::At(*m_pUnitGeometry, m_nPosition).P : 0.0;
    DrainPanOutline::DrawExecutiveDimensions(out, *this, *m_pUnitGeometry, GetLength() - profile);
}
