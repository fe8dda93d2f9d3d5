/*
 * Works out how one module piece of a plate section is divided into panels. CalcDivisions uses the
 * module's variant code as the view, decides whether that piece exists, writes reference height,
 * section start, end marks and damper flags to the wall record, and then adds the omega profiles.
 * MarkOpenings marks the panels and faces that the dampers open; it reads the opening flags and
 * the division records that CalcDivisions changes, so it belongs after it. Side-by-side and
 * stacked units take separate paths through both the figures and the profiles. The results live in
 * the module, the wall record, the dampers' divisions and the plate's split offset, not in this
 * object.
 */
#include "sections/recovery/PlatePanelRules.h"

#include "sections/core/DoorPanelMarks.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/OmegaProfileRecord.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryFilterBanks.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kLongOpening = 589;          // accessory 221: the opening reaches past the section
constexpr double kLongOpeningAllowance = 200.0;   // mm
constexpr int kStartMark = 1;
constexpr int kEndMark = 2;
constexpr int kFirstOpening = 1;
constexpr int kSecondOpening = 2;
constexpr int kSupplyPiece = 0;
constexpr int kUpperPiece = 1;
constexpr int kSplitPiece = 2;
constexpr int kOutdoorFace = 1;
constexpr int kExhaustFace = 3;
constexpr int kTopFace = 5;
constexpr int kBottomFace = 6;
constexpr double kHalfDiagonal = 0.7071;   // half the diagonal of a unit square
constexpr double kTallUnit = 2600.0;       // mm
constexpr double kTopDamperMargin = 80.0;  // mm: a top damper this close to the inner width spans it
constexpr double kRoofMargin = 100.0;      // mm
constexpr double kShortNeighbour = 20.0;   // mm
constexpr double kShortN1 = 40.0;          // mm
constexpr double kTallSupplyPart = 1260.0; // mm
constexpr double kTallLowering = 305.0;    // mm
constexpr double kLowering = 152.5;        // mm
constexpr int kLoweredMachine = 2;         // the machine whose reference height is not lowered
constexpr int kNoLevel = -1;               // the unit's first level value when it has none
constexpr double kStackedRecirculationOffset = 100.0;   // mm: the recirculation damper of a long stacked section
constexpr double kOrientationOffset = 30.0;   // mm the reference height shrinks by with V = 0
constexpr double kFrontalOpeningAllowance = 40.0;   // mm beside a frontal damper's width
constexpr double kLowSupplyPart = 610.0;   // mm
constexpr double kOneLeafLimit = 2480.0;   // mm
constexpr double kOneLeafLimitFitted = 2350.0;   // mm
constexpr double kSplitLeafPanel = 1190.0; // mm
constexpr double kTwoLeafAllowance = 345.0;   // mm
constexpr double kNeighbourRingEnd = -2.0;
constexpr double kFreeSpaceClearance = 10.0;   // mm: from this clearance on the space above the damper holds
constexpr int kBottomWall = 5;
constexpr int kTopWall = 4;
constexpr int kLeftWall = 1;
constexpr int kRightWall = 3;
constexpr int kStartWall = 0;
constexpr int kEndWall = 2;
constexpr int kLayoutWallSelector = 1;

} // namespace

// The length is read once here, so an object made before the section's length changes goes on
// calculating with the old length.
PlatePanelRules::PlatePanelRules(CRecupStaticoSect& plate, const IUnitGeometry& unit, IPanelModule& module,
                                 IPanelWallRecord& wall, const Measures& measures)
    : m_plate(plate), m_unit(unit), m_module(module), m_wall(wall), m_measures(measures), m_casing(plate, unit),
      m_dLength(plate.GetLength())
{
}

bool PlatePanelRules::IsShort() const
{
    // The base is consulted only for a section longer than the limit. A section exactly at the
    // limit is not short here, whatever its base.
    const double base = m_unit.GetPartValue(PartValue::kBase, m_plate.GetPosition());
    return m_dLength < kShortSection || (m_dLength > kShortSection && base < kShortSection);
}

bool PlatePanelRules::IsShortOr2300() const
{
    // Differs from IsShort in one case: a length exactly at the limit with a base below it is
    // accepted here and rejected there. Swapping the two predicates changes the result for that
    // length.
    return m_dLength < kShortSection || m_unit.GetPartValue(PartValue::kBase, m_plate.GetPosition()) < kShortSection;
}

bool PlatePanelRules::IsFrontal(const CSerrandeSect& damper) const
{
    return damper.Has(Codes::kPositionAccessory, Codes::kFrontPosition);
}

bool PlatePanelRules::IsTop(const CSerrandeSect& damper) const { return damper.Has(Codes::kPositionAccessory, Codes::kTopPosition); }

// Everything but kOpeningOnly counts, so a damper for which Has finds no such value is treated as
// having an opening. HasFilter below works the same way with kNoFilter.
bool PlatePanelRules::HasOpening(const CSerrandeSect& damper) const { return !damper.Has(Codes::kFittedAccessory, Codes::kOpeningOnly); }

bool PlatePanelRules::HasFilter(const CSerrandeSect& damper) const { return !damper.Has(Codes::kFilterAccessory, Codes::kNoFilter); }

double PlatePanelRules::SectionOffset() const { return m_module.GetSectionStart(); }

// The neighbour can be absent, so callers go through IsPlain, IsJunction or a null test before
// they read its length.
const CBaseSect* PlatePanelRules::N1() const { return m_casing.UpperAfterPiece(); }

const CBaseSect* PlatePanelRules::N2() const { return m_casing.UpperBeforePiece(); }

int PlatePanelRules::OmegaWall() const
{
    // The single-sided profiles of the upper piece all go to this one wall, so the joint and the
    // filter profiles stay on the same side.
    return m_unit.GetDamperSettings().secondSideOption == kLayoutWallSelector ? kLeftWall : kRightWall;
}

// For an upright profile `position` is the place along the wall and `length` its height. A
// horizontal one starts at `position`, lies at height `offset` and runs `length` along the wall.
void PlatePanelRules::AddOmega(int wall, double position, double offset, double length, bool horizontal)
{
    OmegaProfileRecord omega;
    omega.POSXOMEGA = position;
    omega.POSYOMEGA = offset;
    omega.LUNGHEZZA = length;
    omega.ORIZZONTALE = horizontal;
    m_module.AddOmegaProfile(wall, omega);
}

// --- divisions -----------------------------------------------------------------------------------

bool PlatePanelRules::CalcDivisions()
{
    // The result says whether the upper piece of a side-by-side unit has a filter at a damper. A
    // finished piece of another kind returns false too, so success cannot be read from it; whether
    // the piece exists is told by the module's completion flag.
    const int view = m_module.GetVariantCode();
    const bool stacked = m_unit.IsStacked();
    if (IsShort()) {
        // A short section has just the lower and the upper piece, so a higher view is reported as
        // not existing.
        if (view > kUpperPiece) {
            m_module.SetCompletionFlag(false);
            return false;
        }
        if (view == kUpperPiece && !stacked) {
            m_plate.m_dSplitOffset = 0.0;
            // Both flags steer MarkOpenings: either one has the floor opening marked in the
            // ordinary layout, and the first also makes that opening cover the piece's whole floor
            // instead of the damper's size.
            m_wall.SetOpeningFlag(kFirstOpening, true);
            m_wall.SetOpeningFlag(kSecondOpening, true);
        }
    } else if (view > kUpperPiece && !m_plate.KeepsPiecesAfterSplit()) {
        // The pieces after the split exist only where the split leaves some of the section.
        m_module.SetCompletionFlag(false);
        return false;
    }
    // Set before the piece routines run, because the side-by-side ones take it back when a long
    // section has no length before the split.
    m_module.SetCompletionFlag(true);
    if (stacked)
        StackedPiece(view);
    else
        SideBySidePiece(view);
    return AddProfiles(view);
}

void PlatePanelRules::PlaceDampers()
{
    CSerrandeSect& recirculation = m_plate.GetDamper(CRecuperatoreSect::kRecirculationDamper);
    const double hi = m_unit.GetInnerHeight(m_plate.GetPosition());
    const double side = m_plate.GetWinterResult().rALTEZZA;
    if (!recirculation.Has(Codes::kRecirculationAccessory, Codes::kNoRecirculation)) {
        PanelDivisionInfo& r = recirculation.GetPanelDivision();
        // The inner height plus F less half the diagonal of the pack turned by 45°. With an inner
        // height of 1200, F of 30 and a plate side of 800 this gives 1230 - 565.68 = 664.32; a
        // damper 400 high is then centred in it at (664.32 - 400) / 2 + 30 = 162.16.
        r.m_adOpeningHeights.front() = hi + m_casing.F() - side * kHalfDiagonal;
        r.m_adVertOffsets.front() = (r.m_adOpeningHeights.front() - recirculation.Height()) * 0.5 + m_casing.F();
    }
    // Half of the length that remains after E and K; the least run a top damper's opening gets
    // below.
    const double half = (m_dLength - (m_casing.E() + m_casing.K())) * 0.5;
    for (auto which : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kExhaustDamper}) {
        CSerrandeSect& damper = m_plate.GetDamper(which);
        PanelDivisionInfo& d = damper.GetPanelDivision();
        double height = hi;
        if (IsTop(damper)) {
            // The production drawing places a top outdoor damper one profile width into the
            // section (its x start P); the divisions take that place from the casing, never from
            // where an earlier drawing left the damper.
            const double start = which == CRecuperatoreSect::kOutdoorDamper ? m_casing.P() + damper.Height() : damper.Height();
            // For a top damper this field holds a run along the roof, not a height. With a half of
            // 750, an exhaust damper of 500 still gets 750, and one of 900 gets 900.
            height = std::max(start, half);
        }
        d.m_adOpeningHeights.front() = height;
        // A frontal damper is placed against the top of the supply part's inner height; others
        // start at 0.
        d.m_adVertOffsets.front() = IsFrontal(damper) ? m_unit.GetInnerHeight(PartValue::kSupplyPart) - damper.Height() : 0.0;
    }
}

void PlatePanelRules::SideBySidePiece(int view)
{
    const bool hasUpper = m_unit.GetDeckIndices().S.firstUpper >= 0 || m_unit.GetDeckIndices().R.firstUpper >= 0;
    if (view == kUpperPiece && !hasUpper) {
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kOutdoorDamper, true);
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kExhaustDamper, true);
    }
    // Has to come before the switch: the CalcDamperDivisions calls in the branches are handed the
    // division records whose first height and offset are filled in here.
    PlaceDampers();
    CSerrandeSect& exhaust = m_plate.GetDamper(CRecuperatoreSect::kExhaustDamper);
    const double lbs = m_measures.beforeSplit;
    const double twoP = 2.0 * m_casing.P();
    switch (view) {
    case kSupplyPiece:
        m_wall.SetReferenceHeight(m_measures.partition);
        if (IsShortOr2300()) {
            if (m_plate.IsAtModuleSplit()) {
                m_module.SetEndMark(kStartMark, false);
                m_wall.SetJunctionFlag(true);
            }
            // The frontal exhaust damper of a side-by-side unit is divided in one of three places:
            // here with an upper deck, in UpperPieceDampers without one, and in
            // AddUpperPieceProfiles when the section fails IsShortOr2300. The conditions exclude
            // one another; loosening one would divide the damper twice.
            if (hasUpper && IsFrontal(exhaust) && HasOpening(exhaust)) {
                m_wall.SetDamperDivisionFlag(IPanelWallRecord::kOutdoorDamper, true);
                m_plate.CalcDamperDivisions(m_module, 1, &exhaust.GetPanelDivision(), 4);
            }
        } else {
            // A long section ends at its split in this piece, so the end mark goes and the start
            // is set from the length before the split, less two profile widths. Without such a
            // length there is no lower piece.
            m_module.SetEndMark(kEndMark, false);
            if (lbs > 0.0)
                m_wall.SetSectionStart(SectionOffset() + lbs - twoP);
            else
                m_module.SetCompletionFlag(false);
        }
        break;
    case kUpperPiece: SideBySideUpperPiece(); break;
    case kSplitPiece:
        // The piece above the partition takes what the lower one leaves: of 2000 with the
        // partition at 900, it gets 1100.
        m_wall.SetReferenceHeight(m_plate.GetDimensionByUnitKind() - m_measures.partition);
        m_module.SetEndMark(kEndMark, false);
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kExhaustDamper, true);
        m_wall.SetSectionStart(m_dLength - lbs - twoP);
        if (const CBaseSect* n1 = N1(); RecoveryCasing::IsPlain(n1)) {
            // A plain neighbour replaces the start just set. One up to 20 mm long pulls it back by
            // C; a longer one pushes it on by C and K.
            const double shift = n1->GetLength() <= kShortNeighbour ? -m_casing.C() : m_casing.C() + m_casing.K();
            m_wall.SetSectionStart(SectionOffset() + shift);
        }
        break;
    default:
        // The last piece lies below the partition again, hence the partition as its reference
        // height, and it gives up its start mark where the split piece gives up its end mark.
        m_module.SetEndMark(kStartMark, false);
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kExhaustDamper, false);
        m_wall.SetSectionStart(m_dLength - lbs - twoP);
        m_wall.SetReferenceHeight(m_measures.partition);
        break;
    }
}

void PlatePanelRules::SideBySideUpperPiece()
{
    const DeckIndices& deck = m_unit.GetDeckIndices();
    const bool noUpperDeck = deck.S.firstUpper < 0 && deck.R.firstUpper < 0;
    const double lbs = m_measures.beforeSplit;
    if (IsShortOr2300())
        UpperPieceDampers(noUpperDeck);
    else if (lbs <= 0.0)
        m_module.SetCompletionFlag(false);
    if (m_plate.IsAtModuleSplit() || noUpperDeck)
        m_module.SetEndMark(kEndMark, false);
    // A short section lies in this piece with its whole length, a long one with the part before
    // the split less two profile widths.
    double offset = IsShort() ? m_dLength : lbs - 2.0 * m_casing.P();
    if (IsShort()) {
        for (auto which : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kExhaustDamper}) {
            const CSerrandeSect& d = m_plate.GetDamper(which);
            // Counted per damper: an 1800 mm section with two such top dampers reaches 2200.
            if (IsTop(d) && d.Has(Codes::kFittedAccessory, kLongOpening))
                offset += kLongOpeningAllowance;
        }
    }
    // The order matters: this call takes `offset` by reference and may shorten it, so the
    // neighbour's shift is added afterwards and the final figure is stored last.
    m_wall.SetReferenceHeight(UpperPieceReference(noUpperDeck, offset));
    offset += NeighbourShift();
    if (RecoveryCasing::IsJunction(N1()) && RecoveryCasing::IsJunction(N2()))
        m_wall.SetJunctionFlag(true);
    m_wall.SetSectionStart(offset);
    // The plate keeps the same figure as the wall record because MarkDamperOpening takes the
    // floor's run from the plate's split offset.
    m_plate.m_dSplitOffset = offset;
}

void PlatePanelRules::UpperPieceDampers(bool noUpperDeck)
{
    CSerrandeSect& outdoor = m_plate.GetDamper(CRecuperatoreSect::kOutdoorDamper);
    CSerrandeSect& exhaust = m_plate.GetDamper(CRecuperatoreSect::kExhaustDamper);
    // A top damper gets the flag but no division here; its profiles come later from
    // AddUpperPieceProfiles. The division itself is calculated for a frontal damper alone.
    if (HasOpening(outdoor) && (IsFrontal(outdoor) || IsTop(outdoor)))
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kOutdoorDamper, true);
    if (HasOpening(outdoor) && IsFrontal(outdoor))
        m_plate.CalcDamperDivisions(m_module, 1, &outdoor.GetPanelDivision(), 4);
    if (noUpperDeck && IsFrontal(exhaust) && HasOpening(exhaust)) {
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kExhaustDamper, true);
        m_plate.CalcDamperDivisions(m_module, 3, &exhaust.GetPanelDivision(), 4);
    }
}

double PlatePanelRules::UpperPieceReference(bool noUpperDeck, double& offset) const
{
    double reference = m_unit.GetOuterHeight(PartValue::kSupplyPart) + m_casing.T();
    const int level = m_plate.GetLevelValue(1);
    const bool noFilters = !HasFilter(m_plate.GetDamper(CRecuperatoreSect::kOutdoorDamper)) &&
                           !HasFilter(m_plate.GetDamper(CRecuperatoreSect::kExhaustDamper));
    // The plain height stands when the unit has a level value, unless there is neither an upper
    // deck nor a filter at the two dampers. The cases below are the exceptions.
    if (level != kNoLevel && !(noUpperDeck && noFilters))
        return reference;
    // It is the caller's offset that loses 30 mm here, not the height. Since level 0 passes the
    // test above only without upper deck and filters, the cut is confined to that case.
    if (level == 0)
        offset -= kOrientationOffset;
    // A measured reference acts as an upper limit and 0 means there is none. With 1350 calculated,
    // a limit of 1300 gives 1300. Without a limit a tall supply part gives 1350 - 305 = 1045, and
    // a lower one 1350 - 152.5 = 1197.5 unless the machine is kLoweredMachine.
    if (m_measures.reference > 0.0 && reference >= m_measures.reference)
        return m_measures.reference;
    if (m_unit.GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) > kTallSupplyPart)
        return reference - kTallLowering;
    return m_measures.machineId != kLoweredMachine ? reference - kLowering : reference;
}

// The piece is joined with the modules of its line after it; the return part's upper-deck run
// before it closes its own module before the junction, against the piece's start frame, so
// nothing of that run stands in the piece's casing and it moves none of the piece's figures.
double PlatePanelRules::NeighbourShift() const
{
    const CBaseSect* n1 = N1();
    double shift = 0.0;
    // The two shifts add up: at a module split, a plain neighbour of 300 mm gives C here and C + K
    // below, 2C + K in all.
    if (m_plate.IsAtModuleSplit() && RecoveryCasing::IsPlain(n1) && n1->GetLength() > kShortNeighbour)
        shift += m_casing.C();
    if (RecoveryCasing::IsPlain(n1)) {
        // A neighbour of up to 20 mm is looked through to the next section of its group. If that
        // one is absent or just as short, nothing is added.
        const CBaseSect* after = n1->GetLength() <= kShortNeighbour ? m_unit.FindNextSectionOfGroup(n1->GetPosition(), 1) : n1;
        if (after && after->GetLength() > kShortNeighbour)
            shift += m_casing.C() + m_casing.K();
    }
    return shift;
}

// The piece's offset runs to where the neighbour it is joined with starts; the joint between
// them stands across the floor just before, at the offset less K. The floor over the recovery
// is the one panel place from the piece's start to that joint.
bool PlatePanelRules::HasFloorJoint() const
{
    const CBaseSect* n1 = N1();
    // The limit is higher than the one in NeighbourShift: a plain neighbour of 30 mm moves the
    // piece's offset but gets no joint.
    return RecoveryCasing::IsPlain(n1) && n1->GetLength() > kShortN1;
}

void PlatePanelRules::StackedPiece(int view)
{
    CSerrandeSect& recirculation = m_plate.GetDamper(CRecuperatoreSect::kRecirculationDamper);
    const double hi = m_unit.GetInnerHeight(m_plate.GetPosition());
    if (!recirculation.Has(Codes::kRecirculationAccessory, Codes::kNoRecirculation)) {
        PanelDivisionInfo& r = recirculation.GetPanelDivision();
        // Stacked units do not pass through PlaceDampers, so the recirculation opening is set here
        // by the same formula; the vertical offset is written for a long section and otherwise
        // left as it was.
        r.m_adOpeningHeights.front() = hi + m_casing.F() - m_plate.GetWinterResult().rALTEZZA * kHalfDiagonal;
        if (m_dLength > kLongSection)
            r.m_adVertOffsets.front() = kStackedRecirculationOffset;
    }
    // These three settings suit the lower and upper piece; the branch for the pieces after the
    // split overwrites the outdoor flag and the reference height.
    m_wall.SetDamperDivisionFlag(IPanelWallRecord::kOutdoorDamper, true);
    m_wall.SetDamperDivisionFlag(IPanelWallRecord::kExhaustDamper, false);
    m_wall.SetReferenceHeight(m_unit.GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) + m_casing.T());
    const double lbs = m_measures.beforeSplit;
    const double height = m_plate.GetDimensionByUnitKind();
    if (view == kSupplyPiece || view == kUpperPiece) {
        const auto which = view == kSupplyPiece ? CRecuperatoreSect::kOutdoorDamper : CRecuperatoreSect::kExhaustDamper;
        CSerrandeSect& damper = m_plate.GetDamper(which);
        if (view == kSupplyPiece)
            m_wall.SetOpeningPosition(0.0);
        if (IsFrontal(damper))
            damper.GetPanelDivision().m_adOpeningHeights.front() = hi;
        // The lower piece divides the outdoor damper and the upper piece the exhaust damper, and
        // the third case below divides neither. A frontal damper's opening height must be in its
        // record before this call.
        if (HasOpening(damper))
            m_plate.CalcDamperDivisions(m_module, view == kSupplyPiece ? 1 : 3, &damper.GetPanelDivision(), 0);
        if (view == kSupplyPiece && RecoveryCasing::IsJunction(m_casing.OnDeck(-1)))
            m_module.SetEndMark(kEndMark, false);
        if (view == kUpperPiece && m_plate.IsAtModuleSplit())
            m_module.SetEndMark(kStartMark, false);
        if (view == kSupplyPiece && m_dLength > kLongSection)
            m_wall.SetSectionStart(lbs);
        if (view == kUpperPiece && m_dLength <= kLongSection)
            m_wall.SetSectionStart(m_dLength);
    } else {
        m_wall.SetDamperDivisionFlag(IPanelWallRecord::kOutdoorDamper, false);
        m_wall.SetOpeningPosition(lbs + 2.0 * m_casing.P());
        // For a long section this is the remainder after the split less two profile widths;
        // otherwise the length before the split is used.
        m_wall.SetSectionStart(m_dLength > kLongSection ? m_dLength - lbs - 2.0 * m_casing.P() : lbs);
        if (view == kSplitPiece) {
            m_wall.SetReferenceHeight(height - m_measures.partition);
            m_wall.SetOpeningFlag(kSecondOpening, true);
        } else {
            m_wall.SetReferenceHeight(m_measures.partition);
        }
    }
    // Comes last because it clears one more mark whatever the branches did: the start mark in the
    // lower and split pieces, the end mark in the upper and last ones.
    if (height >= kTallUnit)
        m_module.SetEndMark(view == kSupplyPiece || view == kSplitPiece ? kStartMark : kEndMark, false);
}

// --- omega profiles ------------------------------------------------------------------------------

bool PlatePanelRules::AddProfiles(int view)
{
    const bool stacked = m_unit.IsStacked();
    if (view == kSupplyPiece && stacked) {
        // The ring goes on walls 1, 3, 4 and 5, so a module without its full set of walls is left
        // alone before those numbers are used. It also needs a plain section before this one on
        // the deck.
        if (m_module.GetWallCount() < IPanelModule::kWallCount || !RecoveryCasing::IsPlain(m_casing.OnDeck(-1)))
            return false;
        const double x = SectionOffset();
        for (int wall : {kLeftWall, kRightWall})
            AddOmega(wall, x, 0.0, m_unit.GetInnerHeight(PartValue::kSupplyPart), false);
        for (int wall : {kTopWall, kBottomWall})
            AddOmega(wall, x, 0.0, m_unit.GetInnerWidth(PartValue::kSupplyPart), false);
        return false;
    }
    if (view == kSupplyPiece) {
        // The qualified name runs CBaseSect's own version and bypasses an override in the plate
        // class.
        m_plate.CBaseSect::CalcPanelDivisions(m_module);
        return false;
    }
    if (view == kUpperPiece && stacked) {
        m_plate.AddStackedPieceRing(m_module, m_wall);
        return false;
    }
    // Views after the upper piece add no profiles and return false.
    return view == kUpperPiece && AddUpperPieceProfiles();
}

bool PlatePanelRules::AddUpperPieceProfiles()
{
    CSerrandeSect& outdoor = m_plate.GetDamper(CRecuperatoreSect::kOutdoorDamper);
    CSerrandeSect& exhaust = m_plate.GetDamper(CRecuperatoreSect::kExhaustDamper);
    if (HasOpening(outdoor)) {
        // The section's own division is overwritten by each damper that has an opening, so the
        // exhaust damper's record is the one that remains when both do. Reversing the two blocks
        // would leave the other.
        m_plate.GetPanelDivision() = outdoor.GetPanelDivision();
        if (IsFrontal(outdoor)) {
            m_wall.SetDamperDivisionFlag(IPanelWallRecord::kOutdoorDamper, true);
            m_plate.CalcDamperDivisions(m_module, 1, &outdoor.GetPanelDivision(), 0);
        } else {
            m_plate.CalcOmegaProfiles(m_module, m_plate, 0, outdoor.GetPanelDivision(), -SectionOffset());
        }
    }
    if (HasOpening(exhaust)) {
        m_plate.GetPanelDivision() = exhaust.GetPanelDivision();
        if (IsFrontal(exhaust)) {
            if (!IsShortOr2300()) {
                m_wall.SetDamperDivisionFlag(IPanelWallRecord::kExhaustDamper, true);
                m_plate.CalcDamperDivisions(m_module, 3, &exhaust.GetPanelDivision(), 2);
            }
        } else {
            m_plate.CalcOmegaProfiles(m_module, m_plate, 0, exhaust.GetPanelDivision(), -exhaust.Height());
        }
    }
    const double reference = m_module.GetHeightOverride() - 2.0 * m_casing.F();
    const CBaseSect* n1 = N1();
    const bool hasN1 = RecoveryCasing::IsPlain(n1);
    // Where the neighbour shares its ring with the piece, the ring is the joint across both
    // side walls, as high as they are; a second, shorter joint in its place would panel the
    // wall twice over.
    const bool sharedRing = n1 && n1->GetStoredLength() > m_casing.C() && RecoveryCasing::IsPlain(m_casing.OnDeck(1));
    if (HasFloorJoint()) {
        // When just one damper has a filter, AddFilterProfiles sets an upright on this same wall,
        // so the joint's upright is added only when both or neither have one. The floor profile
        // does not depend on that.
        if (!sharedRing && HasFilter(outdoor) == HasFilter(exhaust))
            AddOmega(OmegaWall(), SectionOffset() - m_casing.K(), 0.0, reference, false);
        AddOmega(kBottomWall, SectionOffset() - m_casing.K(), 0.0, m_unit.GetInnerWidth(PartValue::kSupplyPart), false);
    }
    const bool filterPanel = HasFilter(outdoor) || HasFilter(exhaust);
    if (filterPanel)
        AddFilterProfiles(hasN1);
    if (sharedRing)
        m_plate.AddNeighbourOmega(m_module, kNeighbourRingEnd);
    return filterPanel;
}

void PlatePanelRules::AddFilterProfiles(bool hasN1)
{
    const bool outdoor = HasFilter(m_plate.GetDamper(CRecuperatoreSect::kOutdoorDamper));
    const bool exhaust = HasFilter(m_plate.GetDamper(CRecuperatoreSect::kExhaustDamper));
    const RecoveryFilterBanks& banks = m_plate.FilterBanks();
    const bool outdoorTop = banks.Get(RecoveryFilterBanks::kOutdoorBank).IsTopMounted();
    const bool exhaustTop = banks.Get(RecoveryFilterBanks::kExhaustBank).IsTopMounted();
    const double s = SectionOffset();
    const double k = m_casing.K();
    const double f2 = 2.0 * m_casing.F();
    const double r0 = m_module.GetHeightOverride() - f2;
    // r0 is the full upright height; r1 lies one filter panel length and one K below it and is the
    // level of the horizontal profiles. g is the usable run, which ends one K early when there is
    // a plain neighbour: 2000 with K of 50 leaves 1950.
    const double r1 = m_module.GetHeightOverride() - kFilterPanelLength - k - f2;
    const double g = hasN1 ? s - k : s;
    const int w = OmegaWall();
    const double panel = kFilterPanelLength;
    if (outdoor && !exhaust) {
        if (outdoorTop) {
            // A lone top filter takes the first half of the piece: with an offset of 2000 and K of
            // 50 the upright stands at 950 and the horizontal runs from 0 to it.
            const double h = s * 0.5 - k;
            AddOmega(w, h, 0.0, r0, false);
            AddOmega(w, 0.0, r1, h, true);
        } else {
            AddOmega(w, panel, 0.0, r0, false);
        }
    } else if (exhaust && !outdoor) {
        if (exhaustTop) {
            // less C for the side without a neighbour in the piece's casing: the start always
            // (see NeighbourShift), the end without N1
            double h = s - (s * 0.5 + 3.0 * m_casing.C());
            if (!hasN1)
                h -= m_casing.C();
            AddOmega(w, h, 0.0, r0, false);
            AddOmega(w, h + k, r1, s - h - 2.0 * m_casing.C(), true);
        } else {
            AddOmega(w, g - panel - k, 0.0, r0, false);
        }
    } else if (outdoorTop && exhaustTop) {
        // With filters at both dampers, two top banks share one horizontal over the whole run. If
        // just one is on top, an upright parts off one panel length for the other and the
        // horizontal fills the rest. If neither is, no profile is added here.
        AddOmega(w, 0.0, r1, g, true);
    } else if (outdoorTop) {
        AddOmega(w, g - panel - k, 0.0, r0, false);
        AddOmega(w, 0.0, r1, g - panel - k, true);
    } else if (exhaustTop) {
        AddOmega(w, panel, 0.0, r0, false);
        AddOmega(w, panel + k, r1, g - panel - k, true);
    }
}

// --- damper openings -----------------------------------------------------------------------------

void PlatePanelRules::MarkOpenings()
{
    const int view = m_module.GetVariantCode();
    // The flag separates the pieces in the upright layout: with it the outdoor damper and the
    // floor are handled, in the lower piece, and without it the exhaust damper and the roof.
    const bool first = m_wall.IsOpeningFlag(kFirstOpening);
    if (m_plate.GetAccessoryValue(CRecupStaticoSect::kLayoutAccessory) == CRecupStaticoSect::kLayoutUpright) {
        if (view == kSupplyPiece && first)
            MarkDamperPanel(m_plate.GetDamper(CRecuperatoreSect::kOutdoorDamper));
        if (!first)
            MarkDamperPanel(m_plate.GetDamper(CRecuperatoreSect::kExhaustDamper));
        const double lbs = m_measures.beforeSplit;
        // An upper or lower piece of a section that is not long keeps the start it already has.
        if (view <= kUpperPiece && m_dLength > kLongSection)
            m_wall.SetSectionStart(lbs);
        else if (view > kUpperPiece)
            m_wall.SetSectionStart(m_dLength - lbs - 2.0 * m_casing.P());
        if (view == kSupplyPiece && first)
            MarkDamperOpening(kBottomFace, false);
        // Leaving here keeps the roof marking at the end to pieces without the first opening; in
        // the other layout that marking is made for each piece.
        if (first)
            return;
    } else {
        MarkDamperOpening(kOutdoorFace, true);
        MarkDamperOpening(kExhaustFace, true);
        if (first || m_wall.IsOpeningFlag(kSecondOpening))
            MarkDamperOpening(kBottomFace, false);
    }
    MarkDamperOpening(kTopFace, false);
}

void PlatePanelRules::MarkDamperOpening(int face, bool byOrientation)
{
    // Top and bottom faces take the exhaust damper as well; the outdoor damper belongs to its own
    // face alone.
    const CSerrandeSect& damper =
        m_plate.GetDamper(face == kOutdoorFace ? CRecuperatoreSect::kOutdoorDamper : CRecuperatoreSect::kExhaustDamper);
    const PanelDivisionInfo size(damper.GetPanelDivision().m_strText);
    double width = size.m_dSecondSize + m_casing.E();
    double height = size.m_dFirstSize;
    // Faces count from 1 and walls from 0, so the top face 5 is wall 4 and the bottom face 6 is
    // wall 5. By orientation, a top damper moves to the roof and others to the start or end wall.
    int wall = face - 1;
    if (byOrientation)
        wall = IsTop(damper) ? kTopWall : (face == kOutdoorFace ? kStartWall : kEndWall);
    const double innerWidth = m_unit.GetInnerWidth(PartValue::kSupplyPart);
    if (byOrientation && (face == kOutdoorFace || face == kExhaustFace)) {
        height = damper.Height();
        // A top damper within 80 mm of the inner width is widened to it: at 1200, a width of 1130
        // becomes 1200 and one of 1100 stays.
        if (IsFrontal(damper) || (IsTop(damper) && std::fabs(width - innerWidth) <= kTopDamperMargin))
            width = innerWidth;
    }
    // A remaining strip under 100 mm is taken into the opening: 1120 of 1200 becomes 1200. A
    // height beyond the inner width is brought back to it by the same test.
    if (wall == kTopWall && innerWidth - height < kRoofMargin)
        height = innerWidth;
    const bool first = m_wall.IsOpeningFlag(kFirstOpening);
    double along = width;
    // In these two cases the opening is the whole roof or floor of the piece, so the damper's own
    // measures are replaced on both sides.
    if ((face == kTopFace && !first) || (face == kBottomFace && first)) {
        height = m_unit.GetInnerWidth(m_plate.GetPosition());
        const bool stacked = m_unit.IsStacked();
        double m = face == kBottomFace && !stacked ? m_plate.SplitOffset() : m_dLength;
        const auto plainAndLong = [this](const CBaseSect* s) {
            return RecoveryCasing::IsPlain(s) && s->GetStoredLength() > m_casing.C();
        };
        if (stacked) {
            along = m;
        } else if (face == kTopFace) {
            // The roof gives up one K for each plain neighbour longer than C, before and after:
            // 2000 with K of 50 and both neighbours leaves 1900.
            if (plainAndLong(m_casing.OnDeck(-1)))
                m -= m_casing.K();
            along = plainAndLong(m_casing.OnDeck(1)) ? m - m_casing.K() : m;
        } else {
            // the floor of the piece (on its own, or joined with its neighbour, whatever piece
            // the joined module counts as) up to its joint with that neighbour
            along = HasFloorJoint() ? m - m_casing.K() : m;
        }
    }
    RecoveryCasing::MarkOpening(m_module, wall, along, height);
}

void PlatePanelRules::MarkDamperPanel(const CSerrandeSect& damper)
{
    const PanelDivisionInfo& record = damper.GetPanelDivision();
    const int position = m_plate.GetPosition();
    const double innerWidth = m_unit.GetInnerWidth(position);
    const bool fitted = HasOpening(damper);
    // An empty division still asks for one panel, so the count used for marking is never below 1.
    const int count = std::max(1, record.m_nCount);
    double q = damper.Height();
    double l = m_unit.GetInnerWidth(PartValue::kSupplyPart);
    bool twoPanels = false;
    if (IsFrontal(damper)) {
        l = innerWidth;
        // q and l are the height and width a panel must offer. In a low part the height becomes
        // the filter panel length and the width stays the full inner width.
        if (fitted && m_unit.GetInnerHeight(position) >= kLowSupplyPart) {
            if (m_casing.C() >= kFreeSpaceClearance)
                q = damper.Height() + 2.0 * m_casing.C() + m_casing.K();
            l = damper.Width() + kFrontalOpeningAllowance;
        } else if (fitted) {
            q = kFilterPanelLength;
        }
        // Too wide for one leaf: 2400 plus 40 exceeds 2350, so a first leaf of 1190 is sought and
        // a second one for the rest. A record that already has two leaves splits the inner width
        // instead: (2345 - 345) / 2 = 1000.
        if (record.m_nCount <= 1 && l > (fitted ? kOneLeafLimitFitted : kOneLeafLimit)) {
            l = kSplitLeafPanel;
            twoPanels = true;
        } else if (record.m_nCount == 2) {
            l = (innerWidth - kTwoLeafAllowance) * 0.5;
        }
    }
    const bool last = position == m_unit.GetSectionCount();
    // The last section opens through the end wall. A unit of a single section is first and last at
    // once and uses the start wall.
    const int wall = last && position > 1 ? kEndWall : kStartWall;
    if (wall >= m_module.GetWallCount()) {
        qWarning("The plate section %d asked for wall %d, which its module does not have.", position, wall);
        return;
    }
    const DamperSettings& settings = m_unit.GetDamperSettings();
    const double largest = std::trunc(std::min(settings.largestPanelSide, settings.largestShortPanelSide));
    // The second leaf's width: 2440 - 1190 - 50 = 1200 with K of 50. It has to be worked out here,
    // while l still holds the first leaf.
    const double rest = (fitted ? damper.Width() + kFrontalOpeningAllowance : innerWidth) - l - m_casing.K();
    // An opening wider than the largest panel side needs twice the panels; a pair of unequal
    // leaves stays at two.
    const int wanted = l > largest ? (twoPanels ? 2 : 2 * count) : (twoPanels ? 2 : count);
    int marks = 0;
    for (int i = 0; i < m_module.GetPanelCount(wall) && marks < wanted; ++i) {
        // Panels that already carry a mark are passed over, except when the opening exceeds the
        // largest panel side.
        if (l <= largest && m_module.GetPanelMark(wall, i) != 0)
            continue;
        if (!DoorPanelMarks::OpeningFits(m_module, wall, i, l, q))
            continue;
        m_module.SetPanelMark(wall, i, IPanelWallRecord::kOpeningMark);
        ++marks;
        if (twoPanels && l <= largest) {
            l = rest;
            // The increment makes this 0, so the search for the second leaf starts again from the
            // first panel, which may fit it although it was too small for the first leaf. The
            // count of marks ends the loop after the second.
            i = -1;
        }
    }
}
