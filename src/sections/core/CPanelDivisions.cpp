/*
 * Places the omega profiles that divide a section's panels on the walls of a module, and answers
 * whether a divider stands at either end of the section. Catalogue rows are filtered by kind and
 * condition, evaluated, tested against the neighbours and sent to a handler for their face; the
 * end profile and door reinforcements take a separate path through AddStandardDivisions. Sections
 * consult each other through HasPanelDivision, where 1 asks about the start and 2 about the end,
 * so one side can give way to the other at a shared boundary.
 */
#include "sections/core/CPanelDivisions.h"

#include "data/CCatalogue.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <QDebug>
#include <cmath>

namespace {

// Positions with a meaning of their own.
constexpr double kSectionStart = -1.0;
// Both markers are negative, so a test such as p > 0 picks out real positions measured from the
// section's start and leaves the markers aside.
constexpr double kSectionEnd = -2.0;

// Face codes of the table rows (1 to 6 name the walls 0 to 5).
constexpr int kDoorSide = CPanelDivisions::kDoorSideFace;
constexpr int kOtherSide = CPanelDivisions::kOtherSideFace;
constexpr int kSecondSide = -2;
constexpr int kSecondOtherSide = -4;
constexpr int kRing = -5;

// Walls of the module record.
constexpr int kFirstSideWall = 1;
constexpr int kSecondSideWall = 3;
constexpr int kTopWall = 4;
constexpr int kBottomWall = 5;

constexpr int kHorizontalRow = 1;
constexpr int kDoorReinforcement = 2;   // TIPOPROFILO of the door reinforcements
constexpr int kPlugFanAccessory = 51;
constexpr int kPlugFanValue = 650;
constexpr double kLongNeighbour = 20.0; // mm: a following section this long closes the door panel

} // namespace

// One catalogue row after its texts have become numbers; the face and orientation are taken over
// directly, the three measures go through ReadValue.
struct CPanelDivisions::RowValues
{
    int face = 0;
    double p = 0.0;            // position (column 4)
    int orientation = 0;       // column 7: 1 horizontal
    double length = 0.0;       // column 8
    double height = 0.0;       // column 9
};

CPanelDivisions::CPanelDivisions(const CBaseSect& section, const IUnitGeometry& unit)
    : m_section(section),
      m_unit(unit),
      m_nPosition(section.GetPosition()),
      m_dLength(section.GetLength()),
      m_dClearance(SeriesConstants::Clearance(unit.GetSerie())),
      m_dCorner(SeriesConstants::CornerSize(unit.GetSerie()))
{
    // The series fixes the clearance and the corner size taken above, so results of this object
    // depend on it and it is reported here.
    PanelDivisionMemo::NoteUnitValue(PanelDivisionMemo::UnitValue::Serie, unit.GetSerie());
}

// Asked of the unit on first use and then kept, so one object goes on giving the same height even
// if the unit changes meanwhile.
double CPanelDivisions::InnerHeight() const
{
    if (!m_innerHeight)
        m_innerHeight = m_unit.GetInnerHeight(m_nPosition);
    return *m_innerHeight;
}

double CPanelDivisions::InnerWidth() const
{
    if (!m_innerWidth)
        m_innerWidth = m_unit.GetInnerWidth(m_nPosition);
    return *m_innerWidth;
}

// --- small queries ---------------------------------------------------------------------------

int CPanelDivisions::ReadInteger(const QString& text)
{
    // atoi stops at the first character that does not belong to an integer: "12.7" gives 12, and
    // text without a leading number gives 0.
    return std::atoi(text.toLatin1().constData());
}

// Only a formula can come back without a value; plain text always yields a number through
// ReadInteger.
std::optional<double> CPanelDivisions::ReadValue(const QString& text) const
{
    if (text.startsWith(QLatin1Char('=')))
        return m_section.EvaluateFormula(text);
    return ReadInteger(text);
}

// The damper settings choose between walls 1 and 3 for the first and the second side separately,
// and the "other" codes take the opposite wall. Numbered faces shift down by one, so face 5 is
// wall 4. An unknown code gives -1, which AddToWall turns down with a warning.
int CPanelDivisions::WallOfFace(int faceCode) const
{
    const DamperSettings& settings = m_unit.GetDamperSettings();
    const bool firstOnWall1 = settings.firstSideOption == 1;
    const bool secondOnWall1 = settings.secondSideOption == 1;
    switch (faceCode) {
    case kDoorSide: return firstOnWall1 ? kFirstSideWall : kSecondSideWall;
    case kOtherSide: return firstOnWall1 ? kSecondSideWall : kFirstSideWall;
    case kSecondSide: return secondOnWall1 ? kFirstSideWall : kSecondSideWall;
    case kSecondOtherSide: return secondOnWall1 ? kSecondSideWall : kFirstSideWall;
    default: break;
    }
    return faceCode >= 1 && faceCode <= IPanelModule::kWallCount ? faceCode - 1 : -1;
}

// A section must be longer than this to get an end profile: in series 1 a length of 640 gives
// none, while 641 passes. Series outside 1 to 4 take the default.
double CPanelDivisions::EndProfileThreshold(int serie)
{
    switch (serie) {
    case 1: return 640.0;
    case 2:
    case 4: return 650.0;
    case 3: return 620.0;
    default: return 3610.0;
    }
}

// Mirroring exchanges the section's ends, so the vertical row handlers read a start marker as the
// far end and count inner positions back from there.
bool CPanelDivisions::IsMirrored() const
{
    return m_section.IsFanEnd() && !m_unit.GetDamperSettings().noMirror;
}

// The result is reported to the memo even when it is null. Prev reports the same position with -k,
// which keeps the two directions apart.
const CBaseSect* CPanelDivisions::Next(int k) const
{
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(m_nPosition, k);
    PanelDivisionMemo::NoteWalk(m_nPosition, k, next);
    return next;
}

const CBaseSect* CPanelDivisions::Prev(int k) const
{
    const CBaseSect* prev = m_unit.FindPrevSectionOfGroup(m_nPosition, k);
    PanelDivisionMemo::NoteWalk(m_nPosition, -k, prev);
    return prev;
}

bool CPanelDivisions::IsValid(const CBaseSect& s)
{
    const bool valid = s.IsValid();
    PanelDivisionMemo::NoteValidity(s, valid);
    return valid;
}

int CPanelDivisions::SectionCount() const
{
    const int count = m_unit.GetSectionCount();
    PanelDivisionMemo::NoteUnitValue(PanelDivisionMemo::UnitValue::SectionCount, count);
    return count;
}

bool CPanelDivisions::IsJunction(const CBaseSect* s) { return s && s->GetKind() == kJunction; }

// Reads the length fields directly and takes the production length only if the section has a unit
// in production mode; without a unit the plain length is used.
double CPanelDivisions::StoredLength(const CBaseSect& s)
{
    return s.m_pUnit && s.m_pUnit->IsProductionMode() ? s.m_dProdLength : s.m_dLength;
}

// Also false for a missing section or a junction, so true guarantees a real neighbour. Callers
// rely on this as their null check.
bool CPanelDivisions::IsFreeOfEndDivider(const CBaseSect* s) const
{
    return s && !IsJunction(s) && s->HasPanelDivision(2) == 0;
}

bool CPanelDivisions::PreviousLeavesStartOpen() const
{
    const CBaseSect* prev = Prev(1);
    if (!IsFreeOfEndDivider(prev))
        return false;
    // A previous section no longer than the clearance does not settle the matter alone: the one
    // before it must exist and be free as well.
    return prev->GetStoredLength() > m_dClearance || IsFreeOfEndDivider(Prev(2));
}

bool CPanelDivisions::NextTakesEndDivider(double shortLimit) const
{
    // At most one short section is stepped over. An answer of 2 from the section reached stands
    // for a ring at its start, as in HasRowDivision, and then no divider is placed on this side.
    const CBaseSect* next = Next(1);
    if (next && next->GetStoredLength() <= shortLimit)
        next = Next(2);
    return next && IsValid(*next) && !IsJunction(next) && next->HasPanelDivision(1) != 2;
}

// --- the kind's rows ---------------------------------------------------------------------------

std::optional<CPanelDivisions::RowValues> CPanelDivisions::Evaluate(const PanelDivisionRow& row) const
{
    RowValues values;
    values.face = static_cast<int>(row.FACCIA);
    values.orientation = row.ORIZZONTALE;
    const std::optional<double> p = ReadValue(row.POSIZIONE);
    const std::optional<double> length = ReadValue(row.LUNGHEZZA);
    const std::optional<double> height = ReadValue(row.ALTEZZA);
    // One missing value discards the whole row, so the handlers work with complete numbers.
    if (!p || !length || !height)
        return std::nullopt;
    values.p = *p;
    values.length = *length;
    values.height = *height;
    return values;
}

void CPanelDivisions::AddTableDivisions(IPanelModule& module) const
{
    for (const PanelDivisionRow& row : CCatalogue::Instance().InfoDivisioni().Rows()) {
        if (row.IDSEZIONE != m_section.GetKind())
            continue;
        // The condition is settled before the measures, so a row switched off by a zero condition
        // causes no warning about its other formulas. A condition that cannot be calculated also
        // skips the row, but is logged.
        if (!row.CONDIZIONE.isEmpty()) {
            const std::optional<double> condition = m_section.EvaluateFormula(row.CONDIZIONE);
            if (!condition) {
                qWarning().noquote() << QStringLiteral("Section %1: panel division %2 skipped, its condition has no value")
                                            .arg(m_nPosition)
                                            .arg(row.ORDER);
                continue;
            }
            if (*condition == 0.0)
                continue;
        }
        const std::optional<RowValues> values = Evaluate(row);
        if (!values) {
            qWarning().noquote() << QStringLiteral("Section %1: panel division %2 skipped, its position, length or height has no value")
                                        .arg(m_nPosition)
                                        .arg(row.ORDER);
            continue;
        }
        if (values->orientation == kHorizontalRow)
            AddHorizontalRow(module, *values);
        else
            AddVerticalRow(module, *values);
    }
}

// Horizontal rows take their length and height from the table and skip both the neighbour test and
// the mirroring that vertical rows go through.
void CPanelDivisions::AddHorizontalRow(IPanelModule& module, const RowValues& row) const
{
    if (row.length <= 0.0)
        return;
    const bool knownFace = row.face == kDoorSide || row.face == kSecondSide || (row.face >= 1 && row.face <= 6);
    if (!knownFace)
        return;
    // With a section length of 1000, a corner of 50 and a section start of 600, the end marker
    // gives 950. The door side then gets 1550, while faces 1 and 3 (walls 0 and 2) keep 950.
    double x = row.p == kSectionStart ? 0.0 : row.p == kSectionEnd ? m_dLength - m_dCorner : row.p;
    if (row.face != 1 && row.face != 3)
        x += module.GetSectionStart();
    OmegaProfileRecord omega;
    omega.POSXOMEGA = x;
    omega.POSYOMEGA = row.height;
    omega.LUNGHEZZA = row.length;
    omega.ORIZZONTALE = true;
    Add(module, WallOfFace(row.face), omega);
}

bool CPanelDivisions::PassesNeighbourTest(const RowValues& row) const
{
    // In a mirrored section the end row lies at the start, so it is the module start that rules it
    // out, and the other way round.
    if (IsMirrored()) {
        if (row.p == kSectionEnd)
            return !m_section.IsModuleStart();
        if (row.p == kSectionStart)
            return !m_section.IsModuleEnd();
        return true;
    }
    if (row.p == kSectionEnd) {
        if (m_section.IsModuleEnd())
            return false;
        // Looks past all following sections up to the clearance; at least one longer section must
        // follow for an end row to be kept.
        for (int k = 1; const CBaseSect* next = Next(k); ++k) {
            if (next->GetLength() > m_dClearance)
                return true;
        }
        return false;
    }
    if (row.p == kSectionStart) {
        if (m_section.IsModuleStart() && row.orientation == 0)
            return false;
        const CBaseSect* prev = Prev(1);
        if (prev && prev->GetLength() <= m_dClearance)
            prev = Prev(2);
        // With nothing before the section, a start row is kept only for a section that is not on
        // top.
        if (!prev)
            return !m_section.IsOnTop();
        return !IsJunction(prev);
    }
    return true;
}

void CPanelDivisions::AddVerticalRow(IPanelModule& module, const RowValues& row) const
{
    if (!PassesNeighbourTest(row))
        return;
    // The side codes are handled before the numbered walls, and a code that matches neither is
    // dropped without a warning.
    switch (row.face) {
    case kRing: AddRingRow(module, row.p); return;
    case kDoorSide: AddDoorSideRow(module, row); return;
    case kSecondSide:
    case kSecondOtherSide:
    case kOtherSide: AddSideRow(module, row); return;
    default: break;
    }
    if (row.face >= 1 && row.face <= IPanelModule::kWallCount)
        AddWallRow(module, row);
}

// --- the ring at a neighbour ---------------------------------------------------------------------

bool CPanelDivisions::RingIsPlaced(double p) const
{
    // The checks run on the position as the table gives it, before AddRingRow exchanges the ends
    // of a mirrored section.
    const CBaseSect* prev = Prev(1);
    if (p < m_dClearance && IsJunction(prev))
        return false;
    if (p == kSectionStart && m_section.IsLevelStart())
        return false;
    if (p == kSectionEnd) {
        const CBaseSect* next = Next(1);
        if (!next || !IsValid(*next))
            return false;
        // A next section no longer than the corner size is looked past once, so a junction right
        // behind it also prevents the end ring.
        if (next->GetLength() <= m_dCorner)
            next = Next(2);
        if (!next || IsJunction(next))
            return false;
    }
    // A section no longer than one corner size has no room for a ring at a module boundary.
    if (m_dLength <= m_dCorner) {
        if (p == kSectionEnd && m_section.IsModuleEnd())
            return false;
        if (p == kSectionStart && m_section.IsModuleStart())
            return false;
    }
    // The start case requires an existing previous section, which is what allows prev to be used
    // without a null check below. A position of exactly 0 matches none of the cases and places
    // nothing.
    const bool placed = (p == kSectionEnd && !m_section.IsLevelEnd()) || (p == kSectionStart && prev && !IsJunction(prev)) ||
                        p > 0.0;
    if (!placed)
        return false;
    if (p == kSectionStart && prev->GetStoredLength() <= m_dClearance)
        return IsFreeOfEndDivider(Prev(2));
    return true;
}

void CPanelDivisions::AddRingRow(IPanelModule& module, double p) const
{
    if (!RingIsPlaced(p))
        return;
    if (!IsMirrored()) {
        AddNeighbourOmega(module, p);
        return;
    }
    // A mirrored section measures from its end: the two ends exchange, a position p lies
    // at L - p - c from the start.
    if (p == kSectionStart)
        AddNeighbourOmega(module, kSectionEnd);
    else if (p == kSectionEnd)
        AddNeighbourOmega(module, kSectionStart);
    else
        AddNeighbourOmega(module, m_dLength - p - m_dCorner);
}

// Builds the ring from profiles on up to four walls at one x. It expects a marker or a position
// above 0 that is already mirrored; other values are logged and place nothing.
void CPanelDivisions::AddNeighbourOmega(IPanelModule& module, double value) const
{
    const double s = module.GetSectionStart();
    const double stored = StoredLength(m_section);
    double x = 0.0;
    if (value == kSectionStart) {
        const CBaseSect* prev = Prev(1);
        // A previous section that answers 2 already has a ring at this boundary, so this section
        // does not add its own.
        if (!prev || IsJunction(prev) || prev->HasPanelDivision(2) == 2)
            return;
        x = s;
    } else if (value == kSectionEnd) {
        const CBaseSect* next = Next(1);
        // A next section of zero length counts as no neighbour, except when this section is a fan.
        if (!next || IsJunction(next) || (next->GetLength() == 0.0 && m_section.GetKind() != kFan))
            return;
        x = s + stored - m_dCorner;
    } else if (value > 0.0) {
        x = s + value;
    } else {
        qWarning().noquote() << QStringLiteral("Section %1: no ring at position %2").arg(m_nPosition).arg(value);
        return;
    }
    // In variant 1 the section extends back from the section start. With a start of 600, a stored
    // length of 1000 and a corner of 50, an end ring moves from 1550 to 550.
    if (module.GetVariantCode() == 1)
        x -= stored;
    OmegaProfileRecord omega;
    omega.POSXOMEGA = x;
    omega.LUNGHEZZA = InnerHeight();
    module.AddOmegaProfile(kFirstSideWall, omega);
    module.AddOmegaProfile(kSecondSideWall, omega);
    omega.LUNGHEZZA = InnerWidth();
    // The side walls take the inner height, top and bottom the inner width. The wall count is
    // checked here, so a module without these two walls skips them without AddToWall's warning.
    for (int wall : {kTopWall, kBottomWall}) {
        if (wall < module.GetWallCount())
            module.AddOmegaProfile(wall, omega);
    }
}

// --- profiles on one wall ---------------------------------------------------------------------------

double CPanelDivisions::EndPosition(double p) const
{
    // Only the marker that lies at the far end gives L minus the corner; other values, including
    // 0, give the section's start.
    const double atEnd = IsMirrored() ? kSectionStart : kSectionEnd;
    return p == atEnd ? m_dLength - m_dCorner : 0.0;
}

// With length 1000, position 300, corner 50 and clearance 5, a mirrored section starts from 650. A
// start divider in a section that ends the module makes it 595; without that divider, a section
// that starts the module gets 655.
double CPanelDivisions::InnerPosition(double p) const
{
    if (!IsMirrored())
        return p;
    double x = m_dLength - p - m_dCorner;
    if (m_section.HasPanelDivision(1) != 0)
        x -= m_dCorner + (m_section.IsModuleEnd() ? m_dClearance : 0.0);
    else if (m_section.IsModuleStart())
        x += m_dClearance;
    return x;
}

void CPanelDivisions::AddDoorSideRow(IPanelModule& module, const RowValues& row) const
{
    const double s = module.GetSectionStart();
    OmegaProfileRecord omega;
    omega.POSYOMEGA = row.height;
    // A table length of 0 stands for the full inner height.
    omega.LUNGHEZZA = row.length == 0.0 ? InnerHeight() : row.length;
    if (row.p > 0.0) {
        omega.POSXOMEGA = s + row.p;
        if (IsMirrored()) {
            omega.POSXOMEGA = m_dLength + s - row.p - m_dCorner;
            // Unlike InnerPosition, no clearance enters here: a start divider takes off one more
            // corner size unless the section ends the module.
            if (m_section.HasPanelDivision(1) != 0 && !m_section.IsModuleEnd())
                omega.POSXOMEGA -= m_dCorner;
        }
        Add(module, WallOfFace(kDoorSide), omega);
        return;
    }
    if (row.p != kSectionStart && row.p != kSectionEnd && row.p != 0.0)
        return;
    omega.POSXOMEGA = s + EndPosition(row.p);
    // When the section start is 0, a start row lands on 0, the module's own edge, and is left out.
    if (omega.POSXOMEGA <= 0.0)
        return;
    // This row lies at the section's far end after mirroring, and there the module closes.
    if (IsMirrored() && row.p == kSectionStart && m_section.IsModuleEnd())
        return;
    // The neighbour beside the divider must leave their boundary open: the next section at the
    // section's end, the previous one at its start; a mirrored section's start row lies at its end.
    const bool atEnd = row.p == (IsMirrored() ? kSectionStart : kSectionEnd);
    if (atEnd ? !NextTakesEndDivider(m_dClearance) : !PreviousLeavesStartOpen())
        return;
    Add(module, WallOfFace(kDoorSide), omega);
}

// These profiles span the full inner height, whatever length and height the row gives. A position
// inside the section is accepted only for the other side, and a start row needs a previous section
// without an end divider.
void CPanelDivisions::AddSideRow(IPanelModule& module, const RowValues& row) const
{
    const double s = module.GetSectionStart();
    OmegaProfileRecord omega;
    omega.LUNGHEZZA = InnerHeight();
    if (row.p > 0.0) {
        if (row.face != kOtherSide)
            return;
        omega.POSXOMEGA = s + InnerPosition(row.p);
    } else if (row.p == kSectionEnd || (row.p == kSectionStart && IsFreeOfEndDivider(Prev(1)))) {
        omega.POSXOMEGA = s + EndPosition(row.p);
    } else {
        return;
    }
    Add(module, WallOfFace(row.face), omega);
}

// Only positions inside the section are placed; markers and 0 are ignored. Faces 1 to 4 take the
// inner height, faces 5 and 6, the top and bottom walls, the inner width.
void CPanelDivisions::AddWallRow(IPanelModule& module, const RowValues& row) const
{
    if (row.p <= 0.0)
        return;
    OmegaProfileRecord omega;
    omega.POSXOMEGA = module.GetSectionStart() + InnerPosition(row.p);
    omega.LUNGHEZZA = row.face <= 4 ? InnerHeight() : InnerWidth();
    Add(module, WallOfFace(row.face), omega);
}

void CPanelDivisions::Add(IPanelModule& module, int wall, const OmegaProfileRecord& omega) const
{
    AddToWall(module, wall, omega, m_nPosition);
}

// Profiles sent through Add end here, so a face without a wall, or a module with fewer walls,
// leads to a warning and a skipped profile instead of an index out of range.
void CPanelDivisions::AddToWall(IPanelModule& module, int wall, const OmegaProfileRecord& omega, int sectionNo)
{
    if (wall < 0 || wall >= module.GetWallCount()) {
        qWarning().noquote() << QStringLiteral("Section %1: the module has no wall %2 for a panel division")
                                    .arg(sectionNo)
                                    .arg(wall);
        return;
    }
    module.AddOmegaProfile(wall, omega);
}

// --- dividers at the boundaries ------------------------------------------------------------------

bool CPanelDivisions::HasRowDivision(int type, const PanelDivisionRow& row, int& answer) const
{
    const std::optional<double> read = ReadValue(row.POSIZIONE);
    if (!read)
        return false;
    const double p = *read;
    // Type 1 accepts both -1 and 0 as the start; type 2 accepts only the end marker.
    const bool candidate = (type == 1 && (p == kSectionStart || p == 0.0)) || (type == 2 && p == kSectionEnd);
    if (!candidate)
        return false;
    if (!row.CONDIZIONE.isEmpty()) {
        const std::optional<double> condition = m_section.EvaluateFormula(row.CONDIZIONE);
        if (!condition || *condition == 0.0)
            return false;
    }
    const CBaseSect* prev = Prev(1);
    if (p == kSectionStart && (!prev || IsJunction(prev)))
        return false;
    const int face = static_cast<int>(row.FACCIA);
    // A ring at the start answers before the divider checks, so it stands even if the previous
    // section already has a divider at its end.
    if (face == kRing && p == kSectionStart) {
        answer = 2;
        return true;
    }
    if (p == kSectionStart && !PreviousLeavesStartOpen())
        return false;
    // Position 0 asks only the immediate previous section, while -1 also looks past a short one
    // through PreviousLeavesStartOpen.
    if (p == 0.0 && !IsFreeOfEndDivider(prev))
        return false;
    answer = face == kRing ? 2 : 1;
    return true;
}

// Returns 0 for none, 1 for a plain divider and 2 for a ring. The first applicable row of the
// section's kind decides, so the catalogue order matters when a kind has several rows for one end.
// The end needs a valid next section that is not a junction, and the section at position 1 has no
// start divider.
int CPanelDivisions::HasPanelDivision(int type) const
{
    if (type == 2) {
        const CBaseSect* next = Next(1);
        if (m_nPosition >= SectionCount() || !next || IsJunction(next) || !IsValid(*next))
            return 0;
    } else if (type != 1 || m_nPosition <= 1) {
        return 0;
    }
    for (const PanelDivisionRow& row : CCatalogue::Instance().InfoDivisioni().Rows()) {
        int answer = 0;
        if (row.IDSEZIONE == m_section.GetKind() && HasRowDivision(type, row, answer))
            return answer;
    }
    return 0;
}

// The boundary counts as divided from either side: by this section's end or by the next section's
// start, looking past one section of zero length.
bool CPanelDivisions::HasPanelDivisionAtEnd() const
{
    if (m_section.HasPanelDivision(2) != 0)
        return true;
    if (m_nPosition >= SectionCount())
        return false;
    const CBaseSect* next = Next(1);
    if (next && next->GetStoredLength() == 0.0)
        next = Next(2);
    return next && next->HasPanelDivision(1) != 0;
}

// --- end profile and door reinforcements ---------------------------------------------------------------------

std::optional<double> CPanelDivisions::EndProfilePosition(const IPanelModule& module, double profileLength) const
{
    // A junction is looked past only to find the section that must accept an inspection door; the
    // length test further down still measures the direct neighbour.
    const CBaseSect* next = Next(1);
    const CBaseSect* beyond = IsJunction(next) ? Next(2) : next;
    if (!beyond || !beyond->AcceptsInspectionDoor() || m_dLength <= EndProfileThreshold(m_unit.GetSerie()))
        return std::nullopt;
    const double s = module.GetSectionStart();
    // In variant 1 the position is counted back from the section start, so the section's length
    // plays no part in it.
    if (module.GetVariantCode() == 1)
        return s - profileLength - (m_section.IsAtModuleSplit() ? m_dCorner : 2.0 * m_dCorner);
    // With length 1000, start 0, profile 100 and corner 50, v is 850. A neighbour of 20 mm or less
    // adds the clearance, giving 855 for a clearance of 5. Behind a longer one v stays 850 at a
    // module end and drops to 800 elsewhere.
    const double v = m_dLength + s - profileLength - m_dCorner;
    const bool closed = next && (next->GetLength() > kLongNeighbour ||
                                 (next->GetKind() == kCellFilter && next->GetStoredLength() > kLongNeighbour));
    if (!closed)
        return v + m_dClearance;
    return m_section.IsModuleEnd() ? v : v - m_dCorner;
}

// The flag holds back only the end profile; door reinforcements depend solely on the section being
// under pressure.
void CPanelDivisions::AddStandardDivisions(IPanelModule& module, double profileLength, bool addEndProfile) const
{
    const std::optional<double> end = EndProfilePosition(module, profileLength);
    if (end && addEndProfile) {
        OmegaProfileRecord omega;
        omega.POSXOMEGA = *end;
        omega.LUNGHEZZA = InnerHeight();
        AddToFaces(module, omega, m_section.HasDoubleDoor(false));
    }
    if (m_section.IsUnderPressure())
        AddDoorReinforcements(module, profileLength);
}

// The caller supplies x as a finished position in the module: neither the section start nor
// mirroring is applied here.
void CPanelDivisions::AddDoorProfile(IPanelModule& module, double x, bool otherSide) const
{
    OmegaProfileRecord omega;
    omega.POSXOMEGA = x;
    omega.LUNGHEZZA = InnerHeight();
    AddToFaces(module, omega, otherSide);
}

void CPanelDivisions::AddDoorReinforcements(IPanelModule& module, double profileLength) const
{
    const int size = m_section.m_nCatalogMachineId;
    // Sizes below 5 get one reinforcement, 5 to 10 two, 11 to 15 three and larger ones four. The
    // margin starts at size 5, exactly where there is more than one to spread.
    const int count = size < 5 ? 1 : size <= 10 ? 2 : size <= 15 ? 3 : 4;
    const double margin = size > 4 ? 200.0 : 0.0;
    const double s = module.GetSectionStart();
    const bool noMirror = m_unit.GetDamperSettings().noMirror;
    double x = s + m_section.GetDoorProfileOffset();
    if (m_section.IsModuleStart() && noMirror && m_section.IsFanEnd())
        x -= m_dCorner;
    // A top fan with accessory 51 at 650 keeps its door place; other mirrored or top sections have
    // it turned round. With start 600, length 1000, offset 100 and profile 300, x goes from 700 to
    // 1200, which leaves the same 100 free at the far end.
    const bool plugFanOnTop = m_section.GetKind() == kFan && m_section.IsOnTop() &&
                              m_section.GetAccessoryValue(kPlugFanAccessory) == kPlugFanValue;
    // measured from the section's other end: the door's place mirrored inside the section
    if ((IsMirrored() || m_section.IsOnTop()) && !plugFanOnTop)
        x = m_dLength + 2.0 * s - x - profileLength;
    // The step is the gap between two profiles. For an inner height of 1300, margin 200, corner 50
    // and three profiles it is (1300 - 400 - 150) / 2 = 375, so they stand at 200, 625 and 1050
    // and the last ends 200 below the top. The guard avoids dividing by zero for a single profile.
    const double step = count > 1 ? (InnerHeight() - 2.0 * margin - count * m_dCorner) / (count - 1) : 0.0;
    const bool doubleDoor = m_section.HasDoubleDoor(false);
    for (int i = 0; i < count; ++i) {
        OmegaProfileRecord omega;
        omega.POSXOMEGA = x;
        // A single reinforcement is centred on the inner height and cut to a whole number; several
        // start at the margin.
        omega.POSYOMEGA = count == 1 ? std::trunc((InnerHeight() - m_dCorner) / 2.0) : margin + i * (m_dCorner + step);
        omega.LUNGHEZZA = profileLength;
        omega.ORIZZONTALE = true;
        omega.ESCLUDI = true;
        omega.TIPOPROFILO = kDoorReinforcement;
        AddToFaces(module, omega, doubleDoor);
    }
}

// The door side always receives the profile; the opposite wall gets an identical copy only on
// request, such as for a double door.
void CPanelDivisions::AddToFaces(IPanelModule& module, const OmegaProfileRecord& omega, bool otherSide) const
{
    Add(module, WallOfFace(kDoorSide), omega);
    if (otherSide)
        Add(module, WallOfFace(kOtherSide), omega);
}
