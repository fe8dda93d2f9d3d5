/*
 * Keeps one unit of an offer in step with its edits: the stored row and header, the ordered list
 * of sections, the price and the measures and air states derived from them. An edit is compared
 * with what is held, stored, and given a new number of the process-wide revision counter; price,
 * layout, validation and length are kept together with the revision they were worked out at and
 * count while it still matches. A change to the section list ends in ScanSections, which finds
 * decks and neighbours anew before anything reads them. A size has to be chosen, or a sized unit
 * loaded, before InsertSection accepts a section. Design air runs from the row through the
 * recovery at the level split into the seasonal mixtures, which the treatment walk starts from.
 */
#include "offer/COffer.h"
#include "sections/core/SectionPriceWork.h"
#include "offer/UnitTreatmentPass.h"
#include "offer/RecoveryUnitLinks.h"

#include "offer/ChosenSize.h"
#include "offer/DesignAirMixing.h"
#include "offer/StoredUnit.h"
#include "offer/UnitContents.h"
#include "offer/UnitFormulaValues.h"
#include "offer/UnitRowRules.h"
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "sections/SectionFactory.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/core/InvalidSectionReason.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/UnitDeckWalk.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/UnitSizeClass.h"
#include "offer/NewUnitDefaults.h"
#include "platform/RevisionCounter.h"
#include "platform/SitePressure.h"
#include "platform/NumberUtil.h"
#include "platform/Today.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

// A new unit's first revision is one no other unit had.
COffer::COffer() : m_nRevision(RevisionCounter::Next()), m_nOwnRevision(m_nRevision) { Reset(true); }

// A change of the unit itself moves both revisions, while one reported by a section through
// NoteSectionChange moves only m_nRevision. A result keyed on m_nOwnRevision therefore survives
// edits made inside the sections, but not a change of the row or of the section list.
void COffer::NoteChange()
{
    m_nOwnRevision = RevisionCounter::Next();
    AdvanceRevision();
}

// The listener is called once the revision and the price flag are set, but often before the
// calling method has finished: InsertSection rescans only after this call. Deck indices and user
// positions may still be the old ones at that moment.
void COffer::AdvanceRevision()
{
    m_nRevision = RevisionCounter::Next();
    m_bHasPrice = false;
    if (m_changeListener)
        m_changeListener();
}

// Sections are compared by address, so a copy does not count as held. A section still under
// construction in BuildSection is not in the list yet and leaves the revision and the price alone.
void COffer::NoteSectionChange(const CBaseSect& section)
{
    // An inner part (a mixing box's damper, a recovery's or a multizone's part) is the unit's
    // through the section that holds it.
    const auto holds = [&section](const auto& s) {
        const std::vector<CBaseSect*> parts = s->GetNestedParts();
        return s.get() == &section || std::find(parts.begin(), parts.end(), &section) != parts.end();
    };
    const bool held = std::any_of(m_sections.begin(), m_sections.end(), holds);
    if (held)
        AdvanceRevision();
}

// The two field groups are compared one after the other, and a column that stands in both is
// reported once. The names are the stored column names that IsPresentationColumn looks up.
QStringList COffer::ChangedColumns(const COfferteRigheRowAccessor& stored, const COfferteRigheRowAccessor& edited)
{
    QStringList changed;
    const auto note = [&changed](const char* column) {
        if (!changed.contains(QLatin1String(column)))
            changed << QString::fromLatin1(column);
    };
    RowBinding::DifferingFields(stored, edited, [](const auto& r, auto&& v) { COfferteRigheRowAccessor::RowFields(r, v); }, note);
    RowBinding::DifferingFields(stored, edited, [](const auto& r, auto&& v) { COfferteRigheRowAccessor::TermsFields(r, v); }, note);
    return changed;
}

namespace {

// Columns that change what the offer says or how the unit is drawn, not what it is or costs.
bool IsPresentationColumn(const QString& column)
{
    // A column missing from this list counts as one that affects the price. A newly added column
    // therefore drops the price when edited, until it is listed here.
    static const QStringList kColumns{
        QStringLiteral("Riferimento"), QStringLiteral("zoomFactor"), QStringLiteral("rappYX"),
        QStringLiteral("DrawXScaledPrn"), QStringLiteral("PREZZOPREC"), QStringLiteral("NComm"),
        QStringLiteral("Validita"), QStringLiteral("Consegna"), QStringLiteral("Pagamento"),
        QStringLiteral("Garanzia"), QStringLiteral("Trasporto"), QStringLiteral("Note")};
    return kColumns.contains(column);
}

} // namespace

// An empty result means that nothing differed: no revision is taken, the listener is not called
// and the price stands. The key is overwritten in the copy before the comparison, so a differing
// IDOfferRighe alone is no change.
QStringList COffer::ApplyRowEdit(const COfferteRigheRowAccessor& edited)
{
    COfferteRigheRowAccessor taken = edited;
    taken.IDOfferRighe = m_row.IDOfferRighe;   // the stored key belongs to the storage
    const QStringList changed = ChangedColumns(m_row, taken);
    if (changed.isEmpty())
        return changed;
    m_row = std::move(taken);
    // The row has to be in place first, because the velocities and the pressure worked out in this
    // call are read from m_row.
    TakeRowChange(changed);
    return changed;
}

// The result names changed row columns only. When just the size data differ, the list comes back
// empty although ApplySizeData has taken a new revision and dropped the price.
QStringList COffer::ApplyRowEdit(const COfferteRigheRowAccessor& edited, const UnitSizeData& size)
{
    ApplySizeData(size);
    return ApplyRowEdit(edited);
}

void COffer::ApplySizeData(const UnitSizeData& size)
{
    if (size == m_size)
        return;
    m_size = size;
    NoteChange();
}

// One column outside the presentation list is enough to drop the price, however many texts changed
// with it. The velocities and the pressure are refreshed before the sections compare their inputs,
// so that they are not held against values of the previous row.
void COffer::TakeRowChange(const QStringList& changed)
{
    if (std::all_of(changed.begin(), changed.end(), IsPresentationColumn))
        NotePresentationChange();
    else
        NoteChange();
    UpdateFaceVelocities();
    UpdatePressure();
    CheckSectionResults();
}

// The offer key of the edited header is ignored and the held one kept, as ApplyRowEdit does with
// the row's key. An equal header takes no revision.
void COffer::ApplyHeaderEdit(const COfferteRowAccessor& edited)
{
    COfferteRowAccessor taken = edited;
    taken.IDOffer = m_header.IDOffer;
    if (taken == m_header)
        return;
    // The delivery term prices the transport; the rest of the header is what the offer says.
    const bool priced = taken.RESA != m_header.RESA;
    // The delivery term is compared before this move, which replaces the header the comparison
    // reads.
    m_header = std::move(taken);
    if (priced)
        NoteChange();
    else
        NotePresentationChange();
}

// HasPrice has to be asked before the new revision is taken, since afterwards the priced revision
// lags behind and the answer would be false. With a price at revision 7 and a new revision 9, both
// numbers become 9 and the price stands; a unit without a valid price gains none. The own revision
// does not move.
void COffer::NotePresentationChange()
{
    // A text of the offer or a drawing option: the price stands on the unit as it now is.
    const bool priced = HasPrice();
    m_nRevision = RevisionCounter::Next();
    if (priced)
        m_nPricedRevision = m_nRevision;
    if (m_changeListener)
        m_changeListener();
}

// A price worked out in production mode depends on the layout and is dropped here; one worked out
// in design mode is carried to the new revision. Both questions are asked before the revision
// moves, because each compares with it. A layout that held is recorded again for the same reason,
// otherwise this change would make it stale.
void COffer::NoteProductionLayoutChange()
{
    const bool priceStands = HasPrice() && !m_bPricedInProduction;
    const bool layoutHolds = LayoutHolds();
    m_nRevision = RevisionCounter::Next();
    if (priceStands)
        m_nPricedRevision = m_nRevision;
    else
        m_bHasPrice = false;
    if (layoutHolds)
        RecordLayout();
    if (m_changeListener)
        m_changeListener();
}

// These are keys and figures the storage hands back after saving, so no revision is taken: a unit
// that had a price before the save still has it.
void COffer::SetStoredKeys(const COfferteRowAccessor& savedHeader, int idRow, int place, double storedPrice)
{
    m_header = savedHeader;
    m_row.IDOffer = savedHeader.IDOffer;
    m_row.IDOfferRighe = idRow;
    m_row.POSMACCHINA = place;
    m_row.PREZZOPREC = storedPrice;
}

// Meant for sizes set for the time of a measurement: the row is written without a new revision, so
// the price stands. The kept validation and length are dropped instead, since they were worked out
// with the other sizes. Putting the former sizes back is up to the caller, through the same
// method.
void COffer::SetMeasuringPartSizes(const PartSizes& sizes)
{
    if (sizes == GetPartSizes())
        return;   // the sizes put back where none were changed: nothing the sections read moved
    ForgetSectionChecks();
    m_row.BASE = sizes.base;
    m_row.ALTEZZA = sizes.height;
    m_row.BASERIP = sizes.returnBase;
    m_row.ALTEZZARIP = sizes.returnHeight;
}

void COffer::SetHeaderKey(int idOffer) { m_header.IDOffer = idOffer; }


// Setting the split it already has takes no revision, so repeating the call does not cost the unit
// its price.
void COffer::SetLevelSplit(int position)
{
    if (m_row.posRipresa == position)
        return;
    m_row.posRipresa = position;
    NoteChange();
}

void COffer::AddToCostTotal(int category, const Currency& amount)
{
    // Categories run from 0 to kCount - 1. Any other one is logged with its amount and left out,
    // because it would index outside m_costTotals.
    if (category < 0 || category >= CostCategory::kCount) {
        qWarning().noquote() << QStringLiteral("Cost total %1 does not exist: an amount of %2 is not counted")
                                    .arg(category)
                                    .arg(static_cast<double>(amount.TenThousandths()) / Currency::kScale, 0, 'f', 2);
        return;
    }
    // An item without a valid price makes its section's price invalid, which the section reports.
    if (!amount.IsInvalidPrice())
        m_costTotals[static_cast<size_t>(category)] += amount;
}

// For sections the user asks for: junctions and inspections are also entered in the list that
// IsUserSection reads. The entry is made after InsertSection has shifted the list. A section put
// at index 2 moves the entries from 3 on up by one and is then entered as 3; entered earlier, it
// would have been shifted to 4 itself.
CBaseSect* COffer::AddSection(int kind, int position)
{
    CBaseSect* added = InsertSection(kind, position);
    if (added) {
        if (std::vector<short>* list = UserListOf(kind))
            list->push_back(static_cast<short>(added->GetPosition()));
    }
    return added;
}

// The section is not entered in the user lists, which is how IsUserSection tells it from one added
// through AddSection.
CBaseSect* COffer::InsertAutomaticSection(int kind, int position)
{
    CBaseSect* added = InsertSection(kind, position);
    // An inspection the unit puts in by itself stays beside the section it serves.
    if (added && kind == kInspection)
        added->SetMovable(false);
    return added;
}

// Returns null and leaves the unit untouched when no size is chosen or the section cannot be
// built. The unit owns the section; the returned pointer is valid as long as the section stays in
// the list.
CBaseSect* COffer::InsertSection(int kind, int position)
{
    if (!m_bSizeChosen)
        return nullptr;
    std::unique_ptr<CBaseSect> section = BuildSection(kind);
    if (!section)
        return nullptr;
    CBaseSect* added = section.get();
    // A position outside the list means the end. With four sections, 0 to 4 are taken as given,
    // while -1 or 9 both append at index 4.
    const bool inside = position >= 0 && position <= GetSectionCount();
    const int index = inside ? position : GetSectionCount();
    m_sections.insert(m_sections.begin() + index, std::move(section));
    // While the automatic layout pass runs, single inserts and removals take no revision and do
    // not call the listener from here, so the pass does not drop the price once for each section
    // it handles.
    if (!m_bAutomaticLayoutPass)
        NoteChange();
    // The lists hold 1-based positions, so index + 1 is the place the new section takes. Inserting
    // at index 2 turns the entries 3 and 5 into 4 and 6, and an entry 2 stays.
    ShiftUserPositions(index + 1, 1);
    ScanSections();
    // A section that splits the unit (a recuperator, a three-damper box) makes the sections
    // before it a return part; one sized before it had none takes the supply part's size, as a
    // size chosen with a return part gives it, instead of a casing 0 mm wide and high.
    if (HasReturnPart() && m_row.NumeroMacchinaRip < 1 && m_row.BASERIP <= 0.0 && m_row.alt1 > 0)
        ChosenSize::CopyToReturn(m_row.portatarip, m_row, m_size);
    // Called last, when the scan has found the decks and a new return part has its size, so that
    // the section can read both of them from the unit.
    added->OnPlaced();
    return added;
}

// A section whose catalogue data cannot be loaded is destroyed here and never reaches the list, so
// InsertSection has nothing to undo.
std::unique_ptr<CBaseSect> COffer::BuildSection(int kind)
{
    std::unique_ptr<CBaseSect> section = CreateSection(kind, this);
    if (section && !section->LoadCatalogData())
        return nullptr;   // logged by the section
    return section;
}

bool COffer::RemoveSection(int index)
{
    if (index < 0 || index >= GetSectionCount())
        return false;
    // The removed section's own entry has to go before the shift. Removing index 2 from the
    // entries 3 and 4 drops the 3 and then turns 4 into 3; with the shift first, both would read 3
    // and both would be erased.
    for (std::vector<short>* list : {&m_aJunctionPositions, &m_aInspectionPositions})
        std::erase(*list, static_cast<short>(index + 1));
    m_sections.erase(m_sections.begin() + index);
    if (!m_bAutomaticLayoutPass)
        NoteChange();
    // index + 2 is the 1-based position of the section that followed the removed one; entries
    // before it keep their place.
    ShiftUserPositions(index + 2, -1);
    ScanSections();
    return true;
}

// The target is the index the section has after the move. For A B C D, moving 0 to 2 gives B C A
// D, and moving 2 to 0 gives C A B D. Indices outside the list are refused and nothing changes.
bool COffer::MoveSection(int from, int to)
{
    const int count = GetSectionCount();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    const auto first = m_sections.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    // A move onto its own place rotates nothing, so it takes no revision and the price stands; the
    // sections are scanned all the same.
    if (from != to)
        NoteChange();
    // The user lists follow their sections: the moved one takes its new place, those between
    // shift by one towards the place it left.
    for (std::vector<short>* list : {&m_aJunctionPositions, &m_aInspectionPositions}) {
        // Moving index 0 to 2 turns entry 1 into 3 and the entries 2 and 3 into 1 and 2, while 4
        // stays. The lists may end up unsorted, which is fine because IsUserSection searches them
        // from end to end.
        for (short& p : *list) {
            const int index = p - 1;
            if (index == from)
                p = static_cast<short>(to + 1);
            else if (from < to && index > from && index <= to)
                --p;
            else if (to < from && index >= to && index < from)
                ++p;
        }
    }
    ScanSections();
    return true;
}

// Takes a 0-based index, while the lists hold 1-based positions. Sections other than junctions and
// inspections give false, as does an index for which there is no section.
bool COffer::IsUserSection(int index) const
{
    const CBaseSect* section = GetSectionAt(index);
    if (!section || (section->GetKind() != kJunction && section->GetKind() != kInspection))
        return false;
    const std::vector<short>& list = section->GetKind() == kJunction ? m_aJunctionPositions : m_aInspectionPositions;
    return std::find(list.begin(), list.end(), static_cast<short>(index + 1)) != list.end();
}

// Null means that sections of this kind are not tracked, and AddSection then records nothing.
std::vector<short>* COffer::UserListOf(int kind)
{
    if (kind == kJunction)
        return &m_aJunctionPositions;
    if (kind == kInspection)
        return &m_aInspectionPositions;
    return nullptr;
}

// The entries do not follow the section list by themselves: whatever inserts or erases in
// m_sections has to call this with the first 1-based position that moves.
void COffer::ShiftUserPositions(int position, int delta)
{
    for (std::vector<short>* list : {&m_aJunctionPositions, &m_aInspectionPositions}) {
        for (short& p : *list) {
            if (p >= position)
                p = static_cast<short>(p + delta);
        }
    }
}

// The user lists are not cleared here; Reset does that itself right after calling this. A unit
// that is already empty takes no new revision.
void COffer::DeleteAllSections()
{
    if (!m_sections.empty())
        NoteChange();
    m_sections.clear();
    ScanSections();
}

// Has to run after every change of the section list. The geometry is scanned before the production
// data are told, and the sections compare their result inputs last, when the new decks are known.
void COffer::ScanSections()
{
    ForgetSectionChecks();   // the deck indices and neighbours the checks read are found anew
    m_geometry.Scan();
    if (m_production)
        m_production->SectionsChanged();
    CheckSectionResults();
}

// Extra price lines are part of what the unit costs, so a changed list drops the price; an equal
// one leaves it.
void COffer::SetExtraPrices(std::vector<przextra> lines)
{
    if (lines == m_aExtraPrices)
        return;
    m_aExtraPrices = std::move(lines);
    NoteChange();
}

// Glossary rows are text of the offer, so unlike the extra price lines they leave the price
// standing.
void COffer::SetGlossaryRows(std::vector<przgloss> rows)
{
    if (rows == m_aGlossaryRows)
        return;
    m_aGlossaryRows = std::move(rows);
    NotePresentationChange();
}

QString COffer::GetExtraPriceText(int index) const
{
    return index >= 0 && index < static_cast<int>(m_aExtraPrices.size()) ? m_aExtraPrices[static_cast<size_t>(index)].Descr
                                                                          : QString();
}

std::optional<double> COffer::GetUnitFormulaValue(const QString& name, int position) const
{
    // The value is noted also when there is none, so that price work which relied on its absence
    // is known to have asked for it.
    const std::optional<double> value = UnitFormulaValue(*this, name, position);
    // A section's price work keeps what it read of the unit.
    SectionPriceWork::NoteUnitValue(name, position, value);
    return value;
}

// Costing is no change of the unit: m_nRevision stays, and the price is stamped with it and with
// the catalogue's revision. An invalid price is stored along with its bill of materials, but the
// method returns false and HasPrice stays false.
bool COffer::SetCosting(UnitPrice price, std::vector<elemdistbase> bom)
{
    m_price = std::move(price);
    m_aBillOfMaterials = std::move(bom);
    m_bHasPrice = m_price.IsValid();
    m_bPricedInProduction = m_bProduction;
    m_nPricedRevision = m_nRevision;
    m_nPricedCatalogue = CCatalogue::Instance().Revision();
    m_nWorkedRevision = RevisionCounter::Next();
    if (m_changeListener)
        m_changeListener();
    return m_bHasPrice;
}

// The price is tied to the unit and the catalogue it was worked out from. If it was made at
// revision 12 and the unit now stands at 14, or the catalogue has been revised since, it no longer
// counts, even with the flag still set.
bool COffer::HasPrice() const
{
    return m_bHasPrice && m_nPricedRevision == m_nRevision && m_nPricedCatalogue == CCatalogue::Instance().Revision();
}

// The sections, the glossary rows and the size data are not part of the copy, so a preview that
// changes them is not undone by RestoreAfterPreview.
COffer::PreviewState COffer::KeepForPreview() const
{
    // The values are given by position. A further member needs its value at the matching place
    // here and its line in RestoreAfterPreview.
    return {m_row,       m_header,   m_aExtraPrices,    m_price,          m_aBillOfMaterials,
            m_bHasPrice, m_bPricedInProduction, m_nRevision, m_nPricedRevision, m_nPricedCatalogue, m_layoutRecord};
}

void COffer::RestoreAfterPreview(PreviewState kept)
{
    m_row = std::move(kept.row);
    m_header = std::move(kept.header);
    m_aExtraPrices = std::move(kept.extraPrices);
    m_price = std::move(kept.price);
    m_aBillOfMaterials = std::move(kept.bom);
    m_bHasPrice = kept.hasPrice;
    m_bPricedInProduction = kept.pricedInProduction;
    // The unit takes its old revision back. Every change takes a new number of the process's
    // counter, which this does not roll back, so the numbers the preview used name no state
    // after it; the own revision stays where the preview left it (a result keyed on it is taken
    // again, never mistaken).
    m_nRevision = kept.revision;
    m_nPricedRevision = kept.pricedRevision;
    m_nPricedCatalogue = kept.pricedCatalogue;
    m_layoutRecord = kept.layoutRecord;
    ForgetSectionChecks();   // the preview may have checked and measured the unit it left
    m_geometry.ForgetDeckOrder();   // one kept at the revision taken back may predate the preview
    // The return part's velocity and the pressure are not in the kept state; they are worked out
    // again from the row just put back.
    UpdateFaceVelocities();
    UpdatePressure();
    if (m_changeListener)
        m_changeListener();
}

// False as long as no layout is recorded, since an empty record equals no pair. A change of the
// unit or of the catalogue makes it false without anybody clearing the record.
bool COffer::LayoutHolds() const
{
    return m_layoutRecord == std::pair{m_nRevision, CCatalogue::Instance().Revision()};
}

void COffer::RecordLayout()
{
    m_layoutRecord = std::pair{m_nRevision, CCatalogue::Instance().Revision()};
}

// The machine height belongs to the key because CalcMachineHeight writes it into the row without
// taking a revision; by the revision alone a new height would go unnoticed.
COffer::ValidationRecord COffer::CurrentValidationInputs() const
{
    return {m_nRevision, CCatalogue::Instance().Revision(), m_row.AltezzaMacchina};
}

// The end allowance is added into the length by CalcLength, so a kept length is stale once the
// allowance differs, even at the same revision.
COffer::LengthRecord COffer::CurrentLengthInputs() const
{
    return {m_nRevision, CCatalogue::Instance().Revision(), m_dEndAllowance};
}

bool COffer::ValidationHolds() const { return m_validationRecord == CurrentValidationInputs(); }

bool COffer::LengthHolds() const
{
    // A module division of the unit as it stands gives the casing's length, not the estimate kept.
    return m_lengthRecord == CurrentLengthInputs() && !(m_production && m_production->CasingLength(*this));
}

// For changes of what the sections read that are no change of the unit: the kept answers go and
// the worked revision moves, but m_nRevision and with it the price stay.
void COffer::ForgetSectionChecks()
{
    ForgetChecksOfPanels();
    PanelDivisionMemo::Forget();   // the division answers read the same
    m_nWorkedRevision = RevisionCounter::Next();
}

// The narrower form of ForgetSectionChecks: the panel division memo and the worked revision are
// left as they are.
void COffer::ForgetChecksOfPanels()
{
    m_validationRecord.reset();
    m_lengthRecord.reset();
}

bool COffer::AllSectionsValid() const
{
    // The checks only read the sections: the lengths and fan drops they ask again and again
    // are measured once.
    const MeasureCache::Scope measures;
    // A unit without sections is not valid. The first test is needed because all_of is true for an
    // empty list.
    return !m_sections.empty() &&
           std::all_of(m_sections.begin(), m_sections.end(), [](const auto& s) { return s->IsValid(); });
}

// The section's call stands before the && so that it is made even after an earlier section has
// answered false; the other way round, the sections behind the first stale one would be skipped.
// During loading the comparison is put off and the answer is true.
bool COffer::CheckSectionResults()
{
    if (m_bLoading)
        return true;
    bool standing = true;
    for (const auto& section : m_sections)
        standing = section->CheckResultInputs() && standing;
    return standing;
}

void COffer::RecordSectionResults()
{
    for (const auto& section : m_sections)
        section->RecordStoredResultInputs();
}

// Gives one line for each invalid section, such as \"3 Name: reason\", and an empty list when
// there is none. Name and reason go into a single arg call, so a percent sign followed by a digit
// in the name is not taken for a placeholder.
QStringList COffer::DescribeInvalidSections() const
{
    QStringList lines;
    for (const auto& section : m_sections) {
        if (!section->IsValid())
            lines << QStringLiteral("%1 %2: %3")
                         .arg(section->GetPosition())
                         .arg(section->GetName(), InvalidSectionReason::Of(*section));
    }
    return lines;
}

// Without checkAll the result is what CheckSection answered; with it the sections' own valid flags
// must hold as well, so an empty unit passes the first way and fails the second. Template mode
// answers false without running the checks and leaves no validation record.
bool COffer::ValidateSections(bool checkAll)
{
    ForgetSectionChecks();
    m_dRecoveryOffset = 0.0;   // a plate's check sets it again
    CheckSectionResults();
    if (m_bTemplateMode)
        return false;
    bool valid = true;
    // The first pass checks every section with alone set, and only then does the second look at
    // them without it, so that it finds all the others through their first check. CheckSection
    // stands left of the && so that one failure does not keep the rest from being checked.
    for (bool alone : {true, false}) {
        for (const auto& section : m_sections)
            valid = section->CheckSection(alone) && valid;
        if (checkAll && !AllSectionsValid())
            valid = false;
    }
    m_nWorkedRevision = RevisionCounter::Next();   // what the checks sized
    // Taken after the checks, so that a revision or height they moved is in the key. It is
    // recorded for a failing unit too: ValidationHolds says that the checks are up to date, not
    // that they passed.
    m_validationRecord = CurrentValidationInputs();
    return valid;
}

// The search starts at the level split, so a box or recovery before it does not count; a negative
// split starts at the first section. Mode 1 answers false whatever the unit holds.
bool COffer::HasMixingOrRecovery(int mode) const
{
    if (mode == 1)
        return false;
    for (int i = std::max(0, GetPosRipresa()); i < GetSectionCount(); ++i) {
        const int kind = GetSectionAt(i)->GetKind();
        if (kind == kMixingBox2 || kind == kMixingBox3 || kind == kPlateRecovery || kind == kRotaryRecovery)
            return true;
    }
    return false;
}

// True does not mean that catalogue data were loaded: a unit without sections returns at once with
// its row unchanged, and a negative machine is stored without a load. A level split beyond the
// last section gives false, with the new machine already in the row.
bool COffer::SetMachine(int machine)
{
    if (m_sections.empty())
        return true;
    if (m_row.IDMacchina != machine)
        NoteChange();
    m_row.IDMacchina = machine;
    if (GetSectionCount() < m_row.posRipresa)
        return false;
    if (m_row.IDMacchina < 0)
        return true;
    const bool loaded = ReloadCatalogData();
    CheckSectionResults();
    return loaded;
}

// The load stands before the &&, so the remaining sections are loaded even when one has failed;
// the result is true only if all of them succeeded.
bool COffer::ReloadCatalogData()
{
    bool loaded = true;
    // Each section keeps the accessories chosen on it (its catalogue load does).
    for (const auto& section : m_sections)
        loaded = section->LoadCatalogData() && loaded;
    return loaded;
}

// The supply part is sized first because the return part is copied from it, with the return part's
// own flow. The structure prices are loaded last, for the size that is then in the row.
void COffer::ApplyMachineSize(const SizeListEntry& size)
{
    ChosenSize::ApplyToSupply(size, m_row, m_size);
    if (HasReturnPart())
        ChosenSize::CopyToReturn(m_row.portatarip, m_row, m_size);
    NoteChange();
    LoadStructurePrices();
}

void COffer::CopySizeToReturn(int returnFlow)
{
    ChosenSize::CopyToReturn(returnFlow, m_row, m_size);
    NoteChange();
}

// Sets the flag without which InsertSection refuses every section. The row must already hold the
// chosen size, since velocities, pressure, length and height are worked out from it here.
void COffer::FinishSizing()
{
    m_bHasPrice = false;
    m_bSizeChosen = true;
    m_bUnitReady = true;
    UpdateFaceVelocities();
    UpdatePressure();
    RemeasureUnit();
    // The size's structure and packing prices, as a loaded unit reads them: the same unit
    // prices the same whether it was just sized or opened again.
    LoadStructurePrices();
}

void COffer::RemeasureUnit()
{
    CalcLength();
    CalcMachineHeight();
}

// The next size is the one whose idMacchina is one higher, not the next entry of the list, so the
// order of the list does not matter. True means that the size was taken; a section that could not
// follow does not turn it into false.
bool COffer::ApplyNextSize(const std::vector<MachineSizeRow>& sizes)
{
    m_bHasPrice = false;   // the command asks for a price again, whether or not a size follows
    const int id = m_row.IDMacchina + 1;
    const auto next =
        std::find_if(sizes.begin(), sizes.end(), [id](const MachineSizeRow& s) { return s.idMacchina == id; });
    if (next == sizes.end())
        return false;   // the last size: the unit stays as it is, only its price is gone
    NoteChange();
    constexpr double kVelocity = 2.5;   // m/s through the free face of both parts
    // The flow follows from the free face and the velocity: 1000 mm × 800 mm at 2.5 m/s gives 7200
    // m³/h, with any fraction cut off.
    const int flow = static_cast<int>(next->b1 * kVelocity * 3600.0 * next->h1 / 1000.0 / 1000.0);
    // The flow held so far is saved before the next line overwrites it.
    m_size.prevPortata = m_row.Portata;
    m_row.Portata = flow;
    // The casing the size needs comes first, so that the structure prices are read for it.
    const int number = next->numeroMacchina;
    // The two codes go by different numbers: the panel code turns to 2 from numeroMacchina 15 on,
    // the series from idMacchina 14 on.
    m_row.SpessorePannelli = static_cast<short>(number > 14 ? 2 : 1);
    m_row.Serie = static_cast<short>(id >= 14 ? 2 : 1);
    ApplyMachineSize({*next, kVelocity});
    // Unlike the copy inside ApplyMachineSize, this one is made even without a return part, and it
    // gives the return side the same flow as the supply side.
    ChosenSize::CopyToReturn(flow, m_row, m_size);
    FinishSizing();
    UpdateAirStates();
    SetMachine(id);   // a section that cannot follow is marked invalid (logged)
    return true;
}

// Returns 0 and keeps no length record while loading, without sections, or when a part cannot be
// measured. A casing length from the module division is taken as it is; skipModules asks for the
// estimate even if there is one.
double COffer::CalcLength(bool skipModules)
{
    m_dLength = 0.0;
    m_lengthRecord.reset();
    if (m_bLoading || m_sections.empty())
        return 0.0;
    const std::optional<double> casing = m_production && !skipModules ? m_production->CasingLength(*this) : std::nullopt;
    if (casing) {
        m_dLength = *casing;
        return m_dLength;
    }
    double length = 0.0;
    if (!HasReturnPart()) {
        length = m_measures.CalcPartLength(m_geometry, 0);
    } else {
        const double returnPart = m_measures.CalcPartLength(m_geometry, 1);
        const double supplyPart = m_measures.CalcPartLength(m_geometry, 0);
        if (returnPart < 0.0 || supplyPart < 0.0)
            return 0.0;
        // Stacked parts share the length, parts in a row add up: 1500 and 2500 mm give 2500
        // stacked and 4000 in line.
        length = m_row.verticale != 0 ? std::max(returnPart, supplyPart) : returnPart + supplyPart;
    }
    if (length < 0.0)
        return 0.0;
    constexpr double kTechnicalCompartmentLength = 1220.0;   // mm
    // The allowance counts towards the technical compartment's minimum, while the profiles come on
    // top of it. A measured 1000 mm with an allowance of 100 gives 1100, which a compartment
    // raises to 1220 before the two profile widths are added.
    length += m_dEndAllowance;
    if (HasTechnicalCompartment())
        length = std::max(length, kTechnicalCompartmentLength);
    m_dLength = length + 2.0 * SeriesConstants::PanelProfileWidth(m_row.Serie);
    m_lengthRecord = CurrentLengthInputs();
    return m_dLength;
}

int COffer::GetSizeClass() const
{
    return UnitSizeClass::Of(m_row.IDMacchina, m_geometry.GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
}

int COffer::GetMachineWidth() const
{
    return static_cast<int>(m_geometry.GetFrameWidth(PartValue::kSupplyPart));
}

// Takes a new revision even when the flag already had this value. The unit is measured again
// because stacking changes both how the part lengths combine and which height applies.
void COffer::SetStacked(bool stacked)
{
    m_row.verticale = stacked ? 1 : 0;
    NoteChange();
    RemeasureUnit();
}

int COffer::GetBaseFrameExtraHeight() const
{
    constexpr int kDrainBottoms = 80;   // mm of the draining bottoms under the unit
    // The 80 mm count when draining bottoms are set and Basamento is not 1. A missing Basamento is
    // read as 2 and so does not prevent them.
    return m_row.FONDIDRENANTI.value_or(0) != 0 && m_row.Basamento.value_or(2) != 1 ? kDrainBottoms : 0;
}

int COffer::GetBaseFrameHeight() const
{
    return UnitMeasures::GetBaseFrameHeight(m_geometry, m_row.Basamento.value_or(0), m_row.matbasamento.value_or(0));
}

// Writes the height into the row without taking a revision; CurrentValidationInputs carries it for
// that reason. Without a machine (IDMacchina -1) it returns 0 and leaves the stored height alone.
double COffer::CalcMachineHeight()
{
    if (m_row.IDMacchina == -1)
        return 0.0;
    const int serie = m_row.Serie;
    const int doublePanel = SeriesConstants::DoublePanelThickness(m_row.SpessorePannelli);
    // Stacked: a return part on top of the supply part, or an upper deck without a return part
    // (the section at the level split is always a mixing or recovery section).
    const bool stacked = HasReturnPart() ? m_row.verticale != 0 : m_geometry.HasUpperDeck();
    if (stacked) {
        m_row.AltezzaMacchina = m_geometry.GetOuterHeight(PartValue::kSupplyPart) + m_geometry.GetOuterHeight(PartValue::kReturnPart) + 2 * doublePanel +
                                GetBaseFrameExtraHeight();
    } else if (m_geometry.IsSplitAtPlenum()) {
        // Two inner heights and four profile offsets: with ALTEZZA 900 and an offset of 50 the
        // unit is 2000 mm high.
        const double c = SeriesConstants::UnitProfileOffset(serie, m_row.SpessorePannelli);
        m_row.AltezzaMacchina = 2.0 * m_row.ALTEZZA + 4.0 * c;
    } else {
        // The higher of the two parts counts when they stand in line, and a section that is higher
        // than both raises the unit further.
        double height = HasReturnPart() ? std::max(m_row.ALTEZZA, m_row.ALTEZZARIP) : m_row.ALTEZZA;
        for (const auto& section : m_sections)
            height = std::max(height, section->GetDimensionByUnitKind());
        m_row.AltezzaMacchina = height;
    }
    return m_row.AltezzaMacchina;
}

// Run after a change of flows or design states. The winter flows are set first, then the recovery
// outlets that start from them, then the mixtures. False means only that the unit is still loading
// and nothing was updated.
bool COffer::UpdateAirStates()
{
    if (m_bLoading)
        return false;
    ForgetSectionChecks();   // the design air states the checks read, written anew
    // A box or recovery mixes the summer flows in winter too: a winter flow that moves is a
    // change of the unit (the sections on those streams follow or turn stale).
    if (HasMixingOrRecovery(0)) {
        EditRow([](COfferteRigheRowAccessor& row) {
            row.portinvricir = row.portestricir;
            row.portinvesterna = row.portestesterna;
        });
    }
    UpdateRecoveryOutlets();
    const bool takeRecovery = m_row.CALCOLOREC != 0;
    const auto [winterOutdoor, winterRoom] = TreatmentStates(TreatmentAir::Season::Winter);
    const auto [summerOutdoor, summerRoom] = TreatmentStates(TreatmentAir::Season::Summer);
    m_winterMix = TreatmentMixture(TreatmentAir::Season::Winter, winterOutdoor, winterRoom, takeRecovery);
    m_summerMix = TreatmentMixture(TreatmentAir::Season::Summer, summerOutdoor, summerRoom, takeRecovery);
    return true;
}

// Only the section at the level split is looked at, or the first one when the split is negative.
// An invalid recovery is treated as none, so the outdoor air then goes into the mixture
// unrecovered.
CBaseSect* COffer::GetJunctionRecovery() const
{
    CBaseSect* section = GetSectionAt(std::max(0, GetPosRipresa()));
    if (!section || (section->GetKind() != kPlateRecovery && section->GetKind() != kRotaryRecovery))
        return nullptr;
    return section->IsValid() ? section : nullptr;
}

namespace {

// The outdoor air leaving `recovery` in `season`; the plate reports its humidity in whole percent.
DesignAirState RecoveryOutlet(CBaseSect& recovery, TreatmentAir::Season season, const DesignAirState& outdoor)
{
    const TreatmentStep step = recovery.TreatAir({outdoor.dTemp, outdoor.dHumidity, outdoor.dAirFlow}, season);
    // The fraction is cut off, not rounded: a plate's 63.8 % becomes 63, while a rotary recovery
    // keeps 63.8.
    const double humidity = recovery.GetKind() == kPlateRecovery ? std::trunc(step.outlet.humidity) : step.outlet.humidity;
    return {step.outlet.temp, humidity, outdoor.dAirFlow};
}

} // namespace

std::optional<DesignAirState> COffer::RecoveredOutdoor(TreatmentAir::Season season, const DesignAirState& outdoor) const
{
    CBaseSect* recovery = GetJunctionRecovery();
    if (!recovery)
        return std::nullopt;
    return RecoveryOutlet(*recovery, season, outdoor);
}

// With a recovery and no recirculated air the seasons differ: in summer the untouched outdoor air
// is taken, in winter the recovered air. JunctionRecoveryInWalk relies on this split, so the two
// have to be changed together.
DesignAirState COffer::SeasonMixture(TreatmentAir::Season season, const DesignAirState& outdoor,
                                     const DesignAirState& recirculated,
                                     const std::optional<DesignAirState>& recovered) const
{
    const bool winter = season == TreatmentAir::Season::Winter;
    const bool outdoorOnly = recirculated.dAirFlow == 0.0;
    if (!recovered || (!winter && outdoorOnly))
        return DesignAirMixing::Mix(outdoor, recirculated, winter, m_gas);
    DesignAirState air{recovered->dTemp, recovered->dHumidity, outdoor.dAirFlow};
    const CBaseSect* recovery = GetJunctionRecovery();
    // Only winter gets here, as summer without recirculated air has returned above. The cap keeps
    // the humidity within range for the mixing: 100.3 goes on as 100.
    if (outdoorOnly && recovery && recovery->GetKind() == kRotaryRecovery) {
        air.dTemp = RoundTo(2, air.dTemp);
        air.dHumidity = std::min(100.0, RoundTo(2, air.dHumidity));
    }
    return DesignAirMixing::Mix(air, recirculated, winter, m_gas);
}

// Applies in memory the rule that UpdateAirStates writes into the row, so a reader gets the right
// flows without changing the unit. With a box or recovery, a summer outdoor flow of 3000 replaces
// a winter one of 2500, while the winter temperature and humidity stay.
std::pair<DesignAirState, DesignAirState> COffer::TreatmentStates(TreatmentAir::Season season) const
{
    const bool winter = season == TreatmentAir::Season::Winter;
    DesignAirState outdoor = winter ? GetWinterOutdoor() : GetSummerOutdoor();
    DesignAirState room = winter ? GetWinterRecirculated() : GetSummerRecirculated();
    if (winter && HasMixingOrRecovery(0)) {
        outdoor.dAirFlow = GetSummerOutdoor().dAirFlow;
        room.dAirFlow = GetSummerRecirculated().dAirFlow;
    }
    return {outdoor, room};
}

// Without a box or recovery from the level split on, nothing is mixed: the outdoor air passes as
// it is and the recirculated state is ignored.
DesignAirState COffer::TreatmentMixture(TreatmentAir::Season season, const DesignAirState& outdoor,
                                        const DesignAirState& recirculated, bool takeRecovery) const
{
    if (!HasMixingOrRecovery(0))
        return outdoor;
    const std::optional<DesignAirState> recovered = takeRecovery ? RecoveredOutdoor(season, outdoor) : std::nullopt;
    return SeasonMixture(season, outdoor, recirculated, recovered);
}

// Gathers the switches and targets from three places: the size data hold whether treatment is
// active, the row the options and the post-heating values, and m_treatmentTargets the coil and
// humidifier targets. An option counts as on for any value but 0.
TreatmentSettings COffer::GetTreatmentSettings() const
{
    TreatmentSettings t;
    t.active = m_size.treatmentActive != 0;
    t.takeRecovery = m_row.CALCOLOREC != 0;
    t.postInWinter = m_row.CALCOLOPOST != 0;
    t.post2InWinter = m_row.CALCOLOPOST2 != 0;
    t.checkPostInSummer = m_row.VERIFICAPOST != 0;
    t.checkCoolingInWinter = m_row.VerificaFredda != 0;
    t.coolingCheckLiquidIn = m_row.tlinFreddaVer;
    t.heatingCheckLiquidIn = m_row.tlinCaldaVer;
    t.coolingCheckOutlet = m_row.tempuscitafreddaver;
    const TreatmentTargets& targets = m_treatmentTargets;
    t.heatCoilTemp = targets.heatCoilTemp, t.heatCoilPower = targets.heatCoilPower;
    t.heatCoil2Temp = targets.heatCoil2Temp, t.heatCoil2Power = targets.heatCoil2Power;
    t.coolCoilTemp = targets.coolCoilTemp, t.coolCoilPower = targets.coolCoilPower;
    t.humidifierX = targets.humidifierX;
    t.postTemp = m_row.tempPost, t.postPower = m_row.potPost;
    t.post2Temp = m_row.tempPost2, t.post2Power = m_row.potPost2;
    return t;
}

// Goes through ApplySizeData, so a real switch takes a revision and drops the price, while setting
// the present state does nothing.
void COffer::SetTreatmentActive(bool active)
{
    UnitSizeData size = m_size;
    size.treatmentActive = active ? 1 : 0;
    ApplySizeData(size);
}

// The position is 1-based. There is no inlet when treatment is off, when no section stands there,
// or when it lies before the level split: with a split of 3, position 4 is the first one answered.
// Each call walks the treatment anew from the season's mixture.
std::optional<TreatmentAir> COffer::TreatedInlet(int position, TreatmentAir::Season season) const
{
    const TreatmentSettings settings = GetTreatmentSettings();
    const CBaseSect* section = GetSectionAt(position - 1);
    if (!settings.active || !section || position - 1 < std::max(0, GetPosRipresa()))
        return std::nullopt;
    const auto [outdoor, room] = TreatmentStates(season);
    const DesignAirState mixture = TreatmentMixture(season, outdoor, room, settings.takeRecovery);
    const UnitTreatmentResult pass = UnitTreatmentPass::Preview(
        *this, season, mixture, JunctionRecoveryInWalk(season, settings.takeRecovery, room.dAirFlow));
    return pass.InletOf(section);
}

// Settles where the recovery takes effect, so that it is not applied both in the mixture and in
// the walk. Without a valid recovery of this class at the junction the answer is Treats.
COffer::RecoveryInWalk COffer::JunctionRecoveryInWalk(TreatmentAir::Season season, bool takeRecovery,
                                                      double recirculatedFlow) const
{
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(GetJunctionRecovery());
    if (!recovery)
        return RecoveryInWalk::Treats;
    if (!takeRecovery)
        return RecoveryInWalk::LeftOut;
    // In these cases SeasonMixture has already taken the recovered air. What is left is summer
    // without recirculated air, where the mixture is plain outdoor air and STAMPAVERIFICA decides
    // whether the walk applies the recovery.
    if (season == TreatmentAir::Season::Winter || recirculatedFlow != 0.0)
        return RecoveryInWalk::InMixture;
    return recovery->GetInputs().STAMPAVERIFICA != 0 ? RecoveryInWalk::Treats : RecoveryInWalk::LeftOut;
}

// Both outlets start as the outdoor air, so a unit without a valid recovery at the junction
// reports the outdoor states and not those of an earlier one.
void COffer::UpdateRecoveryOutlets()
{
    m_winterRecovery = GetWinterOutdoor();
    m_summerRecovery = GetSummerOutdoor();
    CBaseSect* recovery = GetJunctionRecovery();
    if (!recovery)
        return;
    m_winterRecovery = RecoveryOutlet(*recovery, TreatmentAir::Season::Winter, m_winterRecovery);
    m_summerRecovery = RecoveryOutlet(*recovery, TreatmentAir::Season::Summer, m_summerRecovery);
}

// With newOffer false this prepares a further unit of the same offer: the header keeps its
// contents except the key, and the other unit rows stay. With true, both start afresh.
void COffer::Reset(bool newOffer, bool keepTerms)
{
    DeleteAllSections();
    m_aExtraPrices.clear();
    m_aGlossaryRows.clear();
    m_aJunctionPositions.clear();
    m_aInspectionPositions.clear();
    m_dLength = 0.0;
    m_dEndAllowance = 0.0;
    m_bHasPrice = false;
    m_layoutRecord.reset();
    ForgetSectionChecks();
    m_bCostSummaryMode = false;
    m_price = UnitPrice();
    m_aBillOfMaterials.clear();
    m_bUnitReady = false;
    m_bNewOffer = true;
    m_bNewUnit = true;
    ResetRow(newOffer, keepTerms);
    m_header.IDOffer = -1;
    if (newOffer) {
        m_header = COfferteRowAccessor();
        m_header.ANNO = static_cast<short>(Today::Date().year());
        m_header.PROGR = 0;
        m_header.CComm = 5;
        m_unitRows.clear();
    }
    m_dVelgasRip = 0.0;
    m_dPressure = SitePressure::kSeaLevel;
    m_structurePrices.ResetSheetSizes();
    m_measures.MaxModuleLength = -1;
    m_size = UnitSizeData();
    if (m_production)
        m_production->Clear();
    // Comes last because it writes into the new row and the new size data; run earlier, its air
    // states and the active treatment flag would be overwritten.
    ResetAirTreatment();
}

void COffer::SetDefaultTerms(const QStringList& terms)
{
    constexpr qsizetype kTerms = 5;
    // The five terms are taken by place: validity, guarantee, transport, delivery, payment. A list
    // of any other length is ignored as a whole instead of filling some of the fields.
    if (terms.size() != kTerms)
        return;
    EditRow([&terms](COfferteRigheRowAccessor& row) {
        row.Validita = terms[0];
        row.Garanzia = terms[1];
        row.Trasporto = terms[2];
        row.Consegna = terms[3];
        row.Pagamento = terms[4];
    });
}

// The new row is built beside the old one, because the kept fields are read from m_row until the
// last line replaces it. The terms and the casing are decided apart: a new offer with keepTerms
// keeps the texts but still takes the default casing.
void COffer::ResetRow(bool newOffer, bool keepTerms)
{
    COfferteRigheRowAccessor row;
    if (!newOffer || keepTerms) {
        row.Riferimento = m_row.Riferimento;
        row.NComm = m_row.NComm;
        row.Note = m_row.Note;
        row.Validita = m_row.Validita;
        row.Consegna = m_row.Consegna;
        row.Pagamento = m_row.Pagamento;
        row.Garanzia = m_row.Garanzia;
        row.Trasporto = m_row.Trasporto;
    } else {
        row.Validita = g_Language.GetText(25060);
        row.Consegna = g_Language.GetText(25090);
        row.Pagamento = g_Language.GetText(25100);
        row.Garanzia = g_Language.GetText(25070);
        row.Trasporto = g_Language.GetText(25080);
    }
    if (!newOffer) {
        // Casing codes, execution and technical compartment stay for a further unit.
        row.MatInterno = m_row.MatInterno;
        row.MatEsterno = m_row.MatEsterno;
        row.Serie = m_row.Serie;
        row.Isolante = m_row.Isolante;
        row.SpessorePannelli = m_row.SpessorePannelli;
        row.Costruzione = m_row.Costruzione;
        row.Viteria = m_row.Viteria;
        row.Tamponamenti = m_row.Tamponamenti;
        row.vanotecnico = m_row.vanotecnico;
        row.ESECUZIONE = m_row.ESECUZIONE;
    } else {
        row.MatInterno = NewUnitDefaults::kMatInterno;
        row.MatEsterno = NewUnitDefaults::kMatEsterno;
        row.Serie = NewUnitDefaults::kSerie;
        row.Isolante = NewUnitDefaults::kIsolante;
        row.SpessorePannelli = NewUnitDefaults::kSpessorePannelli;
        row.Costruzione = NewUnitDefaults::kCostruzione;
        row.Viteria = NewUnitDefaults::kViteria;
        row.Tamponamenti = NewUnitDefaults::kTamponamenti;
    }
    // -1 stands for no machine in SetMachine and CalcMachineHeight. The negative split lets
    // searches begin at the first section, and a NumeroMacchinaRip below 1 allows InsertSection to
    // give a new return part the supply part's size.
    row.IDMacchina = -1;
    row.idahurip = -1;
    row.NumeroMacchinaRip = -12;
    row.posRipresa = -1;
    row.POSMACCHINA = 1;
    row.NMACCHINE = 1;
    row.IDValuta = 11;
    row.cambio = 1.0;
    row.Moltiplicatore = 1.0;
    row.zoomFactor = 100;
    row.rappYX = 1.0;
    row.PrintScaledPrn = 1;
    row.Basamento = 2;
    row.matbasamento = 1;
    row.latoispezione = 1;
    row.matBacinella = 1;
    row.VELMAXAIR = 2.5;
    row.EUROVENT = 1;
    row.ECO = 1;
    row.OFFERTAFILTRIMEDI = 1;
    row.COUNTRY = 880;
    row.PLACE = 831;
    row.TEMPDRYSUM = -1.0;
    row.possovrapposta = -1;
    // Carried over in every case, also for a new offer without kept terms.
    row.Trans = m_row.Trans;
    m_row = row;
}

void COffer::ResetAirTreatment()
{
    UnitRowRules::ResetAirStates(m_row);
    m_winterMix = DesignAirState();
    m_summerMix = DesignAirState();
    m_winterOut = DesignAirState();
    m_summerOut = DesignAirState();
    m_treatmentTargets = TreatmentTargets();
    m_treatmentPoints.clear();
    m_size.treatmentActive = 1;
}

// Sets temperature and humidity only; the outlet's air flow keeps its value. The checks are
// forgotten because they may have read the old outlet, but the unit's revision and price stand.
void COffer::SetSeasonOutlet(TreatmentAir::Season season, double temp, double humidity)
{
    ForgetSectionChecks();
    DesignAirState& outlet = season == TreatmentAir::Season::Winter ? m_winterOut : m_summerOut;
    outlet.dTemp = temp;
    outlet.dHumidity = humidity;
}

void COffer::TakeRecoveryDesign(const RecoveryDesign& design) { RecoveryUnitLinks::TakeDesign(*this, design); }

void COffer::LinkRecuperatorDampers(int index) { RecoveryUnitLinks::LinkDampers(*this, index); }

// The return and supply paths count separately. The number returned is the current one, and the
// counter then stands at the next.
int COffer::NextFilterNumber(bool returnPath)
{
    int& next = m_filterNumbers[returnPath ? 0 : 1];
    return next++;
}

// Lets work number the filters from the start without disturbing a numbering in progress: the
// counters are saved before the restart and put back after it.
void COffer::NumberFiltersAfresh(const std::function<void()>& work) const
{
    const auto kept = m_filterNumbers;
    RestartFilterNumbers();
    work();
    m_filterNumbers = kept;
}

// Laying the parts in line takes the sections off the upper deck first. The scan has to follow
// before SetStacked, which measures the unit on the scanned geometry.
void COffer::TakePartsLayout(bool stacked)
{
    if (!stacked) {
        for (const auto& section : m_sections)
            section->SetOnTop(false);
        ScanSections();
    }
    SetStacked(stacked);
}

void COffer::SetCoolingCheckLiquidInlet(double temp)
{
    EditRow([temp](COfferteRigheRowAccessor& row) { row.tlinFreddaVer = temp; });
}

// The former contents end up in the other object instead of being destroyed, so the caller decides
// whether to keep them. The layout record and the checks are not exchanged but dropped, as they
// belong to the contents that leave.
void COffer::SwapContents(UnitContents& other)
{
    std::swap(m_header, other.header);
    std::swap(m_row, other.row);
    m_unitRows.swap(other.unitRows);
    m_aExtraPrices.swap(other.extraPrices);
    m_aGlossaryRows.swap(other.glossaryRows);
    m_aJunctionPositions.swap(other.junctionPositions);
    m_aInspectionPositions.swap(other.inspectionPositions);
    m_sections.swap(other.sections);
    m_production.swap(other.productionData);
    std::swap(m_bNewOffer, other.bNewOffer);
    std::swap(m_bNewUnit, other.bNewUnit);
    std::swap(m_bUnitReady, other.bUnitReady);
    std::swap(m_bSizeChosen, other.bSizeChosen);
    std::swap(m_bHasPrice, other.bHasPrice);
    m_bPricedInProduction = false;   // a unit is loaded in design mode
    m_layoutRecord.reset();
    ForgetSectionChecks();
    std::swap(m_bStoredInTemplates, other.bStoredInTemplates);
    std::swap(m_dVelgasRip, other.dVelgasRip);
    std::swap(m_dPressure, other.dPressure);
    // Needs the row and the sections of the same unit, so it runs after both have been swapped.
    ScanSections();
}

// Takes over everything but the sections, which follow one by one through AppendLoadedSection. The
// user lists have to be in place before that, because it asks them whether an inspection is the
// user's.
void COffer::AdoptStored(StoredUnit&& stored)
{
    m_header = std::move(stored.header);
    m_unitRows = std::move(stored.unitRows);
    m_row = std::move(stored.row);
    m_aExtraPrices = std::move(stored.extraPrices);
    m_aGlossaryRows = std::move(stored.glossaryRows);
    m_aJunctionPositions = std::move(stored.junctionPositions);
    m_aInspectionPositions = std::move(stored.inspectionPositions);
    UpdateFaceVelocities();
    UpdatePressure();
    m_bNewOffer = false;
    m_bUnitReady = true;
    // A unit stored without a machine still needs a size, and until then InsertSection refuses
    // sections.
    m_bSizeChosen = m_row.IDMacchina > 0;
    m_bHasPrice = false;
    m_layoutRecord.reset();
    ForgetSectionChecks();
}

// The stored positions already count this section, so the user lists are not shifted, and loading
// takes no revision here. An inspection missing from the user list is fixed in its place, as
// InsertAutomaticSection does with a new one.
CBaseSect* COffer::AppendLoadedSection(std::unique_ptr<CBaseSect> section)
{
    CBaseSect* added = section.get();
    m_sections.push_back(std::move(section));
    ScanSections();
    if (added->GetKind() == kInspection && !IsUserSection(GetSectionCount() - 1))
        added->SetMovable(false);
    return added;
}

// A row without a summer outdoor temperature is read as 32.0; the row itself stays without one.
DesignAirState COffer::GetSummerOutdoor() const
{
    return {m_row.tempestesterna.value_or(32.0), m_row.umestesterna, m_row.portestesterna};
}

DesignAirState COffer::GetSummerRecirculated() const
{
    return {m_row.tempestricir, m_row.umestricir, m_row.portestricir};
}

DesignAirState COffer::GetWinterOutdoor() const
{
    return {m_row.tempinvesterna, m_row.uminvesterna, m_row.portinvesterna};
}

DesignAirState COffer::GetWinterRecirculated() const
{
    return {m_row.tempinvricir, m_row.uminvricir, m_row.portinvricir};
}

ISectionUnit::MixingConditions COffer::GetMixingConditions() const
{
    const auto air = [](const DesignAirState& s) { return MixingAir{s.dTemp, s.dHumidity, s.dAirFlow}; };
    // All four states have the same type, so a wrong order would compile: summer and winter
    // outdoor come first, then summer and winter recirculated.
    return {air(GetSummerOutdoor()), air(GetWinterOutdoor()), air(GetSummerRecirculated()), air(GetWinterRecirculated())};
}

void COffer::SetSummerOutdoor(const DesignAirState& s)
{
    EditRow([&s](COfferteRigheRowAccessor& row) {
        row.tempestesterna = s.dTemp;
        row.umestesterna = s.dHumidity;
        row.portestesterna = s.dAirFlow;
    });
}

void COffer::SetSummerRecirculated(const DesignAirState& s)
{
    EditRow([&s](COfferteRigheRowAccessor& row) {
        row.tempestricir = s.dTemp;
        row.umestricir = s.dHumidity;
        row.portestricir = s.dAirFlow;
    });
}

void COffer::SetWinterOutdoor(const DesignAirState& s)
{
    EditRow([&s](COfferteRigheRowAccessor& row) {
        row.tempinvesterna = s.dTemp;
        row.uminvesterna = s.dHumidity;
        row.portinvesterna = s.dAirFlow;
    });
}

void COffer::SetWinterRecirculated(const DesignAirState& s)
{
    EditRow([&s](COfferteRigheRowAccessor& row) {
        row.tempinvricir = s.dTemp;
        row.uminvricir = s.dHumidity;
        row.portinvricir = s.dAirFlow;
    });
}

namespace {

// m³/h through a face of `height` × `width` mm, in m/s; 0 for a face without area.
double FaceVelocity(double flow, double height, double width)
{
    // 7200 m³/h through 800 × 1000 mm give 2.5 m/s: the factor 1000000 turns mm² into m², and 3600
    // turns hours into seconds. The test for an area keeps a unit without a size from dividing by
    // zero.
    const double area = height * width;
    return area > 0.0 ? flow / area / 3600.0 * 1000000.0 : 0.0;
}

} // namespace

// The velocities are derived values, so they are written straight into the unit without a new
// revision and the price stands; only the worked revision moves.
void COffer::UpdateFaceVelocities()
{
    m_row.velgas = FaceVelocity(m_row.Portata, m_row.alt1, m_row.base1);
    // The return part has its own free face: its velocity is measured on it.
    m_dVelgasRip = FaceVelocity(m_row.portatarip, m_row.alt1RIP, m_row.base1RIP);
    m_nWorkedRevision = RevisionCounter::Next();
}

// A missing altitude counts as 0.
void COffer::UpdatePressure()
{
    const double altitude = m_row.Altitudine.value_or(0.0);
    m_dPressure = SitePressure::FromAltitude(altitude);
    m_nWorkedRevision = RevisionCounter::Next();
}

// Takes off the panels on both sides: with a double thickness of 50, an outer 1000 mm leaves 950
// inside.
double COffer::InnerFromOuter(double outer) const
{
    return outer - SeriesConstants::DoublePanelThickness(m_row.SpessorePannelli);
}

// Both section calls are made while m_bProduction is false: entering runs before the flag is set,
// resetting after it is cleared. Switching takes no revision, so a price stands, but lengths and
// checks are worked out again.
void COffer::SetProductionMode(bool on)
{
    if (on == m_bProduction)
        return;
    if (on) {
        for (const auto& section : m_sections)
            section->EnterProduction();
    }
    m_bProduction = on;
    if (!on) {
        for (const auto& section : m_sections)
            section->ResetProduction();
    }
    ForgetSectionChecks();   // the sections' lengths are the other mode's now
}

// These four take the outer dimension and store the inner one, so SpessorePannelli must already be
// right in the row: a later change of it does not convert the stored sizes.
void COffer::SetInnerBase(double outer) { EditRow([this, outer](auto& row) { row.BASE = InnerFromOuter(outer); }); }
void COffer::SetInnerHeight(double outer) { EditRow([this, outer](auto& row) { row.ALTEZZA = InnerFromOuter(outer); }); }
void COffer::SetInnerBase2(double outer) { EditRow([this, outer](auto& row) { row.BASERIP = InnerFromOuter(outer); }); }
void COffer::SetInnerHeight2(double outer) { EditRow([this, outer](auto& row) { row.ALTEZZARIP = InnerFromOuter(outer); }); }

// Slashes become hyphens and are not counted. The result counts the removed characters, or with
// dropDots the removed dots alone: \"a/b:c?.d\" becomes \"a-bc.d\" and gives 2, with dropDots it
// becomes \"a-bcd\" and gives 1. An extension has to be added afterwards, as its dot would go too.
int COffer::MakeFileNameSafe(QString& text, bool dropDots)
{
    text.replace(QLatin1Char('\\'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString removed = QStringLiteral(":*?'><|\"");
    qsizetype count = 0;
    QString kept;
    for (QChar c : std::as_const(text)) {
        if (removed.contains(c) || c.category() == QChar::Other_Control)
            ++count;
        else
            kept += c;
    }
    text = kept;
    if (!dropDots)
        return static_cast<int>(count);
    const qsizetype before = text.size();
    text.remove(QLatin1Char('.'));
    return static_cast<int>(before - text.size());
}

ISectionUnit::QuotationTerms COffer::GetQuotationTerms() const
{
    // A row of an earlier build may hold no number of units: it offers one.
    return {std::max<int>(1, m_row.NMACCHINE), HasPrice(), m_row.sconto};
}

// The leading :: picks the free function; without it the lookup would stop at this member of the
// same name.
const CBaseSect* COffer::FindPreviousFan(int position) const { return ::FindPreviousFan(m_geometry, position); }
