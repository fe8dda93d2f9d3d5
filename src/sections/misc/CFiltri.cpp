/*
 * Fits catalogue filter cells into a section's face and derives from that layout the section's
 * validity, air velocity, pressure drop, weight, price items, texts and drawing values. The layout
 * is kept in mutable rows with the bank's area, width and height, so const getters can refresh it.
 * LoadCatalogData and OnAccessoryChanged mark it stale; EnsureLayout rebuilds a stale one, while
 * ArrangeCells compares its inputs with the last ones and lays the cells again when they differ.
 * Rows 0 and 1 hold the main and second cells, rows 2 and 3 the prefilters in front of them,
 * kStripRow and kCornerRow the cells that fill the edges.
 */
#include "sections/misc/CFiltri.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "data/StartupTables.h"
#include "platform/Profile.h"
#include "platform/TextUtil.h"
#include "platform/SitePressure.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/CostCategory.h"
#include "sections/core/DrainPanOutline.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/DripTray.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/PriceItemBuilder.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/ReversedFlowRule.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionMirrorRule.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/FilterBlockTest.h"
#include "sections/misc/FilterOptionCodes.h"
#include "sections/misc/FilterOptionTable.h"
#include "sections/misc/FilterQuotationRows.h"
#include "sections/misc/FilterServiceSide.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kStripRow = RigaFiltro::kStripRow;
constexpr int kCornerRow = RigaFiltro::kCornerRow;
constexpr int kOutdoorExecution = 1;   // TIPOESEC of a unit in its weatherproof enclosure
constexpr int kPricedRows = 6;           // cell rows with price items; their frames follow
constexpr int kThinPrefilterDepth = 48;  // mm
constexpr int kThickPrefilterDepth = 98; // mm, for prefilters of TIPO 12
constexpr int kThickPanelType = 12;

// CellOf and FreeCells both pass this answer to FilterCellSize::FromRow, so the fixed and the free
// arrangement treat the frames of a kind alike.
bool IsFramelessKind(int kind) { return kind == kCarbonFilter || kind == kElectrostaticFilter; }

// The faces a prefilter panel is made for: 305 and 610 mm with a frame (or for the kinds that
// never take one), 287 and 592 mm without.
bool IsPrefilterFace(const FilterCellSize& cell)
{
    // Any id other than 0 counts as framed here, negative ones included, whereas WriteRow and the
    // price items take a frame only for an id above 0. A framed cell of 305 x 610 or 610 x 610 mm
    // passes; 305 x 305 mm does not, because one side at least must be the large one.
    const bool framed = cell.frameId != 0;
    const int small = framed ? 305 : 287;
    const int large = framed ? 610 : 592;
    const int h = cell.outerHeight;
    const int w = cell.outerWidth;
    return (h == small && w == large) || (h == large && w == small) || (h == large && w == large);
}

QString SizeText(int width, int height, int depth)
{
    return QStringLiteral("%1 x %2 x %3").arg(width).arg(height).arg(depth);
}

} // namespace

CFiltri::CFiltri(ISectionUnit* unit, int kind, int inspectionNeed)
    : CBaseSectGrid(unit, kind), m_nOwnInspectionNeed(inspectionNeed)
{
    ApplyKind(kind);
}

// Const, so it can be called while the const ArrangeCells is choosing cells. The four indexes
// point into the candidate ids, and a negative one means that there is no such cell. Nothing is
// marked stale here: the values are part of InputsOf, so the next ArrangeCells notices a change by
// itself.
void CFiltri::SetCells(int main, int second, int strip, int corner, int type, int efficiency) const
{
    m_nIdxPrincipale = main;
    m_nIdxSecondario = second;
    m_nIdxStriscia = strip;
    m_nIdxAngolo = corner;
    m_nTipo = type;
    m_nEfficienza = efficiency;
}

// Lays the cells at once instead of marking the layout stale. The class is one of the compared
// inputs, so choosing the class already laid costs no new search of the catalogue.
void CFiltri::SelectFilterLayoutForClass(int efficiency)
{
    m_nEfficienza = efficiency;
    ArrangeCells();
}

// A curve id of 0 or less is accepted: the prefilter cells are then laid, weighed and priced, but
// ComputeDrops gives their stage no pressure drop.
void CFiltri::SetPrefilter(int type, int efficiency, int idPerdite)
{
    m_bPrefiltro = true;
    m_nTipoPrefiltro = type;
    m_nEfficienzaPrefiltro = efficiency;
    m_nIdPerditePrefiltro = idPerdite;
}

// `lastSize` is inclusive, so a machine of exactly that size can still have side withdrawal. A
// negative accessory switches the option off for the kind.
void CFiltri::SetSideWithdrawal(int accessory, int value, int lastSize)
{
    m_nWithdrawalAccessory = accessory;
    m_nSideWithdrawal = value;
    m_nLastWithdrawalSize = lastSize;
}

// A fitted accessory is not enough: above the last size the answer is false even when the value is
// still selected, and a section without a unit has no side withdrawal.
bool CFiltri::HasSideWithdrawal() const
{
    return m_nWithdrawalAccessory >= 0 && m_pUnit &&
           m_pUnit->GetMachineId() <= m_nLastWithdrawalSize &&
           GetAccessoryValue(m_nWithdrawalAccessory) == m_nSideWithdrawal;
}

bool CFiltri::AcceptsInspectionDoor() const { return !HasSideWithdrawal() && CBaseSectGrid::AcceptsInspectionDoor(); }

// The first need is worked out without regard to the neighbours, and UpdateInspectionNeed works it
// out again with them. The flag matters only with side withdrawal; otherwise both calls give the
// same need.
void CFiltri::InitInspectionNeed() { m_nInspectionNeed = ServiceNeed(false); }

void CFiltri::UpdateInspectionNeed() { m_nInspectionNeed = ServiceNeed(true); }

// The mirror swap has to come before the side-withdrawal rule, because the need decides which
// neighbour is looked up. With the steps exchanged, a swapped section would be judged by the
// section on its wrong side.
int CFiltri::ServiceNeed(bool withNeighbours) const
{
    const bool swapped = m_bSwapsServiceSide && m_pUnitGeometry && SectionMirrorRule::IsSwapped(*m_pUnitGeometry, *this);
    const int need = swapped ? FilterServiceSide::Opposite(m_nOwnInspectionNeed) : m_nOwnInspectionNeed;
    if (!HasSideWithdrawal())
        return need;
    return FilterServiceSide::SideWithdrawalNeed(need, withNeighbours, WithdrawalNeighbour(need));
}

// Any need other than kInspectionBehind looks at the previous section, so a section that needs no
// inspection also gets its predecessor here. Null without a unit geometry or a neighbour.
const CBaseSect* CFiltri::WithdrawalNeighbour(int need) const
{
    if (!m_pUnitGeometry)
        return nullptr;
    return need == kInspectionBehind ? m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1) : PreviousOnDeck(1);
}

// The old layout is dropped before the base load, so a failed load cannot leave the cells of the
// previous machine size in use. A missing catalogue row does not make this method fail: it clears
// m_bCatalogueRow, which makes IsValid false, and the reason stays in m_strFilterError.
bool CFiltri::LoadCatalogData()
{
    m_bLayoutStale = true;
    m_lastLayout.reset();
    m_strFilterError.clear();
    if (!CBaseSect::LoadCatalogData())
        return false;
    // The free arrangement takes its cells from the whole catalogue, not from the machine's row.
    m_bCatalogueRow = m_bFreeArrangement || ReadFilterIds(m_pUnit->GetMachineId());
    ReadLamps(m_pUnit->GetMachineId());
    // Kinds without a lamp option skip this, because an allowed state sets an empty message and
    // would wipe one that was set for another reason.
    if (FilterOptionTable::LampsOf(m_nKind).accessory >= 0)
        SetMessageText(LampsAllowed() ? QString() : g_Language.GetText(FilterOptionTable::kLampsRefusedTextId));
    return true;
}

// The old lamp is dropped first, so a larger size or a failed lookup leaves none. A failed lookup
// is only logged: the section stays valid, its weight leaves the lamps out and QTAGERMIC answers
// -1.
void CFiltri::ReadLamps(int machineId)
{
    m_lamp.reset();
    if (FilterOptionTable::LampsOf(m_nKind).accessory < 0 || machineId > FilterOptionTable::kLastLampSize)
        return;
    QString error;
    m_lamp = GermicidalLamp::Find(CDatabases::App(), machineId, GermicidalLamp::kCoilLamps, error);
    if (!m_lamp)
        qWarning().noquote() << error;
}

// Without a row the previous ids stay in the array. They do no harm there because the false result
// goes into m_bCatalogueRow, and ArrangeCells then clears the rows without reading them.
bool CFiltri::ReadFilterIds(int machineId)
{
    const FilterSectionRow* row = CCatalogue::Instance().SezioniFiltranti().Seek(QString::number(machineId));
    if (!row) {
        m_strFilterError = QStringLiteral("The catalogue table SEZIONI_FILTRANTI has no row for machine size %1: the "
                                          "filter section has no cells.")
                               .arg(machineId);
        qWarning().noquote() << m_strFilterError;
        return false;
    }
    std::copy(row->ids.begin(), row->ids.end(), m_aIdFiltri.begin());
    m_nTappo = row->TAPPO;
    return true;
}

// The second pass lays nothing on its own account; it relies on the first pass, or on IsValid
// rebuilding a layout that was marked stale in between.
bool CFiltri::CheckSection(bool firstPass)
{
    if (firstPass)
        ArrangeCells();
    return IsValid();
}

// The cheap tests come first, so no layout is attempted without catalogue data. For a free
// arrangement m_bCatalogueRow is true although no row was read. A valid section has cells in row 0
// and a filter area above 0, which is what the velocity divides by.
bool CFiltri::IsValid() const
{
    if (!CBaseSect::IsValid() || !m_bCatalogueRow || !LampsAllowed())
        return false;
    EnsureLayout();
    return m_aRighe[0].InUse() && m_dSuperficieFiltrante > 0.0;
}

bool CFiltri::LampsAllowed() const
{
    // The size first: every validity check asks, and the accessory matters above size 12 only.
    return !m_pUnit || m_pUnit->GetMachineId() <= FilterOptionTable::kLastLampSize || !LampsFitted();
}

bool CFiltri::LampsFitted() const
{
    const FilterOptionTable::Lamps lamps = FilterOptionTable::LampsOf(m_nKind);
    return lamps.accessory >= 0 && GetAccessoryValue(lamps.accessory) == lamps.fitted;
}

bool CFiltri::LampPanelFitted() const
{
    const FilterOptionTable::Lamps panel = FilterOptionTable::LampPanelOf(m_nKind);
    return panel.accessory >= 0 && GetAccessoryValue(panel.accessory) == panel.fitted;
}

// Depends on the lamp option being fitted and not on the lamp record, so the section keeps its
// longer length even when the lamp lookup found nothing.
double CFiltri::LampLength() const
{
    if (!LampsFitted() || !m_pUnitGeometry)
        return 0.0;
    return 2.0 * SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie()) + kLampLength;
}

const CBaseSect* CFiltri::PreviousOnDeck(int k) const
{
    return m_pUnitGeometry ? m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, k) : nullptr;
}

const CBaseSect* CFiltri::NextOnDeck(int k) const
{
    return m_pUnitGeometry ? m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, k) : nullptr;
}

// With reversed flow the air enters from the next section, so that one is tested instead. On the
// lower deck having no neighbour counts as a casing end; on the upper deck it does not by itself,
// and a junction or the place right behind the deck split is needed.
bool CFiltri::InletAtACasingEnd() const
{
    const bool turned = m_pUnitGeometry && ReversedFlowRule::IsReversedFlow(*m_pUnitGeometry, *this);
    const CBaseSect* inlet = turned ? NextOnDeck(1) : PreviousOnDeck(1);
    const bool fromJunction = inlet && inlet->GetKind() == kJunction;
    if (!m_bOnTop)
        return !inlet || fromJunction;
    return fromJunction || (!turned && StandsBehindDeckSplit());
}

// Positions count from 1 and list indexes from 0. With a split index of 3 the section meant has
// list index 4, which is position 5.
bool CFiltri::StandsBehindDeckSplit() const
{
    const int split = m_pUnitGeometry ? m_pUnitGeometry->GetLevelSplitIndex() : -1;
    return split != -1 && m_nPosition - 1 == split + 1;
}

// The common first half of the length calculation. An empty result tells the caller to work the
// length out and hand it to TakeComputedLength; -1 means that no length can be given. In
// production mode the stored length is used as it is, so a drawing does not measure the section
// anew.
std::optional<double> CFiltri::LengthWithoutComputing() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (!m_pUnitGeometry || (m_pUnit && m_pUnit->IsProductionMode()))
        return CBaseSect::GetLength();
    if (!IsValid()) {
        m_dLength = 0.0;
        return -1.0;
    }
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::Length)) {
        m_dLength = known->number;
        return CBaseSect::GetLength();
    }
    return std::nullopt;
}

// Returns the base's length instead of `computed`, as the cached path does, so both paths give the
// same answer. m_dLength is set first because the later cached reads restore this same number.
double CFiltri::TakeComputedLength(double computed) const
{
    m_dLength = computed;
    MeasureCache::Store(this, MeasureCache::Measure::Length, {computed, {}});
    return CBaseSect::GetLength();
}

// The table length holds for a section with a door and is replaced, not shortened, without one.
// Example: panels and bags without a door, away from a casing end and not starting a module, with
// a clearance of 50 mm, give 390 + 2 x 50 = 490 mm, plus the lamp length when lamps are fitted. An
// unknown kind starts from 0.
double CFiltri::BagKindLength() const
{
    constexpr double kBagsWithoutDoor = 640.0;          // mm
    constexpr double kPanelsAndBagsWithoutDoor = 390.0;
    constexpr double kPanelsAndBagsAtAnEnd = 450.0;
    const infoCfgSezione* row = g_aInfoCfgSezione.Find(m_nKind);
    double length = row ? row->LEN : 0.0;
    if (!HasInspectionAccess(1) && m_nKind == kBagFilter)
        length = kBagsWithoutDoor;
    if (!HasInspectionAccess(1) && m_nKind == kCellBagFilter)
        length = InletAtACasingEnd() ? kPanelsAndBagsAtAnEnd : kPanelsAndBagsWithoutDoor;
    if (m_nKind == kCellBagFilter && !IsModuleStart())
        length += 2.0 * GetPanelClearance();
    return length + LampLength();
}

// Empty when the value is not in the accessory table. The callers that take settings from it then
// keep what they had instead of falling to 0.
std::optional<double> CFiltri::ValueNumber1(int value) const
{
    const auto it = AccessoryValues().constFind(value);
    return it == AccessoryValues().constEnd() ? std::nullopt : std::optional<double>(it->VAL1);
}

std::optional<double> CFiltri::ValueNumber2(int value) const
{
    const auto it = AccessoryValues().constFind(value);
    return it == AccessoryValues().constEnd() ? std::nullopt : std::optional<double>(it->VAL2);
}

// The first number of the accessory value is the filter class and the second the id of its
// pressure-drop curve, both cut to whole numbers. They are taken independently of each other. The
// class changes which catalogue cells match, so it has to be set before the cells are laid.
void CFiltri::TakeEfficiencyAndCurve(int value)
{
    if (const std::optional<double> efficiency = ValueNumber1(value))
        m_nEfficienza = static_cast<int>(*efficiency);
    if (const std::optional<double> curve = ValueNumber2(value))
        m_nIdPerdite = static_cast<int>(*curve);
}

// The number ends up as the suffix of the frame's price code in BuildPriceItems: a frame coded F1
// with option 3 is priced as F1_3.
void CFiltri::TakeFrameOption(int value)
{
    if (const std::optional<double> frame = ValueNumber1(value))
        m_nValoreTelaio = static_cast<int>(*frame);
}

// The row count before the insertion is the index of the new last row, so it is read first and
// then used for both calls.
void CFiltri::AddTitleRow(SheetGrid& grid, const QString& title)
{
    constexpr int kTitleColumn = 3;
    if (title.isEmpty())
        return;
    const int row = grid.RowCount();
    grid.InsertRows(row);
    grid.SetText(row, kTitleColumn, title);
}

// The layout is marked stale before the base rule runs, so a question the base asks about this
// section already sees the new cells. While the unit is loading, the price is left alone, since
// setting the stored accessories is not a change by the user.
void CFiltri::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == FilterOptionTable::LampsOf(m_nKind).accessory)
        SetMessageText(LampsAllowed() ? QString() : g_Language.GetText(FilterOptionTable::kLampsRefusedTextId));
    m_bLayoutStale = true;
    if (m_pUnit && !m_pUnit->IsLoading())
        m_pUnit->InvalidatePrice();
    CBaseSect::OnAccessoryChanged(accessory, value);
}

bool CFiltri::TakesStripCells() const { return m_nKind == kCellFilter || m_nKind == kElectrostaticFilter; }

// The quick check for getters: it trusts the stale flag and does not notice a new face size by
// itself. Methods that must follow the unit's present size, such as GetPressureDrop, GetWeight and
// BuildPriceItems, call ArrangeCells instead. Without a geometry the flag stays set, so the layout
// is still made once there is one.
void CFiltri::EnsureLayout() const
{
    if (m_bLayoutStale && m_pUnitGeometry)
        ArrangeCells();
}

// Setting the area to 0 along with the rows is what makes IsValid false after a layout that
// failed.
void CFiltri::ClearRows() const
{
    m_aRighe.fill(RigaFiltro());
    m_dSuperficieFiltrante = m_dBaseFiltri = m_dAltFiltri = 0.0;
}

// Nothing is returned for an index out of range, an id of 0 or less, or an id the catalogue does
// not hold in the present class. The same cell id can therefore be found in one class and be
// missing in another.
std::optional<FilterCellSize> CFiltri::CellOf(const std::array<int, kIdCount>& ids, int index) const
{
    if (index < 0 || index >= kIdCount || ids[static_cast<size_t>(index)] <= 0)
        return std::nullopt;
    CCatalogue& catalogue = CCatalogue::Instance();
    const QString condition = QStringLiteral("IDFILTRO = %1;EFFICIENZA = %2").arg(ids[static_cast<size_t>(index)]).arg(m_nEfficienza);
    std::optional<FilterCellSize> cell;
    if (catalogue.FindFilter(condition))
        cell = FilterCellSize::FromRow(*catalogue.Filtri().Cursor().Current(), IsFramelessKind(m_nKind));
    // The cursor belongs to the shared catalogue table, so its filter has to be cleared on a hit
    // and on a miss alike, and only after the row has been turned into a cell. A filter left
    // behind would hide rows from the next reader.
    catalogue.Filtri().Cursor().ClearFilter();
    return cell;
}

void CFiltri::ArrangeCells() const
{
    // Cleared before anything else, so a call that comes back to EnsureLayout while the cells are
    // being chosen does not start the layout again.
    m_bLayoutStale = false;
    // Has to run before the candidate ids and the inputs are gathered, because both depend on the
    // cell indexes, type and class chosen here.
    ChooseCells();
    const bool cellsKnown = m_bCatalogueRow || m_bFreeArrangement;
    if (!cellsKnown || !m_pUnitGeometry) {
        // Forgetting the last inputs is needed together with clearing the rows: otherwise the same
        // inputs would later count as already laid and the rows would stay empty.
        m_lastLayout.reset();
        ClearRows();
        if (cellsKnown)   // else the reason stays from the catalogue load
            m_strFilterError = QStringLiteral("The filter section is not in a unit.");
        return;
    }
    m_strFilterError.clear();
    FilterCellArrangement::Face face;
    face.height = GetAvailableHeight();
    face.width = GetAvailableWidth();
    face.kind = m_nKind;
    face.oneRowAtLeast = m_nKind == kRotaryFilter;
    face.fillResidue = kFillResidue;
    // The narrowest blanking strip the casing takes beside the cells (-1: no such minimum).
    face.minStripWidth = static_cast<int>(GetParamNumber(QStringLiteral("MINTAMPFILTROX")));
    const std::array<int, kIdCount> ids = CandidateIds(face.height, face.width);
    const LayoutInputs inputs = InputsOf(face, ids);
    // Searching the catalogue is the costly part, so it is repeated only for changed inputs. That
    // is why callers can ask for an arrangement as often as they like.
    if (m_lastLayout != inputs) {
        LayCells(face, ids);
        m_lastLayout = inputs;
        m_strLayoutError = m_strFilterError;
    }
    // The error text was cleared above. When the inputs are unchanged LayCells does not run, so
    // the reason the last layout gave is put back here.
    m_strFilterError = m_strLayoutError;
}

// The key that decides whether the last layout still holds. A new value that LayCells comes to
// depend on has to be added here, or a change in it would leave the old rows standing. The two
// table generations make a reloaded cell or frame table count as a change.
CFiltri::LayoutInputs CFiltri::InputsOf(const FilterCellArrangement::Face& face,
                                        const std::array<int, kIdCount>& ids) const
{
    CCatalogue& catalogue = CCatalogue::Instance();
    LayoutInputs inputs;
    inputs.height = face.height;
    inputs.width = face.width;
    inputs.kind = m_nKind;
    inputs.minStripWidth = face.minStripWidth;
    inputs.cellIndexes = {m_nIdxPrincipale, m_nIdxSecondario, m_nIdxStriscia, m_nIdxAngolo};
    inputs.type = m_nTipo;
    inputs.efficiency = m_nEfficienza;
    inputs.ids = ids;
    inputs.prefilter = m_bPrefiltro;
    inputs.prefilterType = m_nTipoPrefiltro;
    inputs.prefilterEfficiency = m_nEfficienzaPrefiltro;
    inputs.free = m_bFreeArrangement;
    inputs.prefilterFlow = RequiredPrefilterFlow();
    inputs.cellsGeneration = catalogue.Filtri().Generation();
    inputs.framesGeneration = catalogue.Telai().Generation();
    return inputs;
}

void CFiltri::LayCells(const FilterCellArrangement::Face& face, const std::array<int, kIdCount>& ids) const
{
    ClearRows();
    std::optional<FilterLayoutCandidate> c;
    if (m_bFreeArrangement) {
        c = ArrangeFreely(face);
    } else {
        FilterCellArrangement::Cells cells;
        // When the machine has no main cell, the second one takes its place, so a size that lists
        // just the second id still gets a bank.
        const bool mainMissing = m_nIdxPrincipale < 0 || ids[static_cast<size_t>(m_nIdxPrincipale)] <= 0;
        cells.main = CellOf(ids, mainMissing ? m_nIdxSecondario : m_nIdxPrincipale);
        cells.second = CellOf(ids, m_nIdxSecondario);
        if (TakesStripCells()) {
            cells.strip = CellOf(ids, m_nIdxStriscia);
            cells.corner = CellOf(ids, m_nIdxAngolo);
        }
        c = FilterCellArrangement::Arrange(face, cells);
    }
    // The rows were cleared at the start, so leaving here keeps the section empty and invalid,
    // with the message as the reason.
    if (!c || c->count1 + c->count2 <= 0) {
        m_strFilterError = g_Language.GetText(kNoCellsTextId);
        return;
    }
    WriteCandidate(*c);
    // A prefilter that cannot carry the air rejects the whole layout, main cells included, so the
    // section becomes invalid instead of going on with a prefilter that is too small.
    if (m_bPrefiltro && !FitPrefilterCells(RequiredPrefilterFlow())) {
        ClearRows();
        m_strFilterError = g_Language.GetText(kNoCellsTextId);
    }
}

// 0 means that no flow has to be proved. The check is on unless the parameter exists and is 0; a
// missing parameter leaves it on. The flow is cut to whole m³/h, so a fraction of a cubic metre
// cannot reject a layout.
double CFiltri::RequiredPrefilterFlow() const
{
    // The parameter is read only for a free arrangement with a prefilter: every arrangement asks.
    if (!m_bPrefiltro || !m_bFreeArrangement || !m_pUnitGeometry)
        return 0.0;
    double check = 0.0;
    if (LookupParamNumber(QStringLiteral("CONTROLLALIMITIFILTRI"), check) && check == 0.0)
        return 0.0;
    return std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition));
}

// Tries the thin panels first and the thick ones once if these carry too little. Example: 10000
// m³/h with four thin cells of 2200 carries 8800, so the thick depth is tried; at 2800 each it
// carries 11200 and is accepted. Type 12 starts at the thick depth and has one try. Without a
// required flow the first try is accepted, even when no prefilter cell was found.
bool CFiltri::FitPrefilterCells(double requiredFlow) const
{
    int depth = m_nTipoPrefiltro == kThickPanelType ? kThickPrefilterDepth : kThinPrefilterDepth;
    for (;;) {
        // FillPrefilterRow writes nothing when it finds no cell. Without this reset the thin cells
        // of the first try would still be counted in the second one.
        m_aRighe[2] = RigaFiltro();
        m_aRighe[3] = RigaFiltro();
        FillPrefilterRow(2, m_aRighe[0], depth);
        if (m_aRighe[1].InUse())
            FillPrefilterRow(3, m_aRighe[1], depth);
        const double carried = m_aRighe[2].count * m_aRighe[2].nominalFlow + m_aRighe[3].count * m_aRighe[3].nominalFlow;
        if (requiredFlow <= 0.0 || carried >= requiredFlow)
            return true;
        if (depth == kThickPrefilterDepth)
            return false;
        depth = kThickPrefilterDepth;
    }
}

std::optional<FilterLayoutCandidate> CFiltri::ArrangeFreely(const FilterCellArrangement::Face& face) const
{
    return FilterFreeArrangement::Choose(FilterFreeArrangement::Candidates(face, FreeCells(face)), FreeChoice());
}

// A section with a prefilter takes only cells with a face that prefilter panels are made for,
// since the panel has to cover the cell in front of it. For the rotary kind, cells taller than the
// face are left out beforehand.
std::vector<FilterCellSize> CFiltri::FreeCells(const FilterCellArrangement::Face& face) const
{
    std::vector<FilterCellSize> cells;
    for (const FilterCellRow& row : CCatalogue::Instance().Filtri().Rows()) {
        if (row.TIPO != m_nTipo || row.EFFICIENZA != m_nEfficienza || (m_nKind == kRotaryFilter && row.DIMA > face.height))
            continue;
        const FilterCellSize cell = FilterCellSize::FromRow(row, IsFramelessKind(m_nKind));
        if (!m_bPrefiltro || IsPrefilterFace(cell))
            cells.push_back(cell);
    }
    return cells;
}

// The face the bank is asked for, in m²: 1200 x 1500 mm gives 1.8. Without a geometry the choice
// keeps its default.
FilterFreeArrangement::Choice CFiltri::FreeChoice() const
{
    constexpr double kSquareMm = 1.0e6;
    FilterFreeArrangement::Choice choice;
    if (m_pUnitGeometry)
        choice.requiredFace = m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition) *
                              m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition) / kSquareMm;
    return choice;
}

void CFiltri::WriteCandidate(const FilterLayoutCandidate& c) const
{
    // Row 0 carries the row and column totals of the bank beside the count of the main cells
    // alone. With 2 main rows, 1 second row and 1 strip row it stores 4 rows, so its rows times
    // its columns need not equal its count. The formula variables rely on these totals.
    WriteRow(0, c.main, c.count1, c.rows1 + c.rows2 + (c.strip ? c.stripRows : 0), c.cols1 + c.cols2);
    if (c.second && c.count2 > 0)
        WriteRow(1, *c.second, c.count2, c.rows2, c.cols2);
    if (c.strip && c.stripCount > 0)
        WriteRow(kStripRow, *c.strip, c.stripCount, c.stripRows, c.cols1);
    if (c.corner && c.cornerCount > 0)
        WriteRow(kCornerRow, *c.corner, c.cornerCount, c.stripRows, c.cornerCols);
    // The bank's sizes are in metres and its area in m²; readers that need millimetres multiply
    // the width and height by 1000.
    const FilterCellArrangement::Bank bank = FilterCellArrangement::Measure(c, m_bPrefiltro);
    m_dSuperficieFiltrante = bank.area;
    m_dBaseFiltri = bank.width;
    m_dAltFiltri = bank.height;
}

// Expects an empty row: the frame's weight and code are written only for a cell that has a frame
// record, and would otherwise keep what the row held before.
void CFiltri::WriteRow(int row, const FilterCellSize& cell, int count, int rows, int columns) const
{
    RigaFiltro& r = m_aRighe[static_cast<size_t>(row)];
    r.IDFILTRO = cell.row.IDFILTRO;
    r.count = count;
    r.nominalFlow = cell.row.PORTATA;
    r.frameId = cell.frameId;
    r.cellWeight = cell.row.PESO;
    r.priceCode = cell.row.CODICEPREZZO;
    r.sizeText = SizeText(cell.cellWidth, cell.cellHeight, cell.row.DIMC);
    if (cell.frameId > 0 && cell.row.frame) {
        r.frameWeight = cell.row.frame->PESO;
        r.frameCode = cell.row.frame->CODICE;
    }
    r.rows = rows;
    r.columns = columns;
    r.cellHeight = cell.cellHeight;
    r.cellWidth = cell.cellWidth;
    r.cellDepth = cell.row.DIMC;
    r.frameHeight = cell.frameHeight;
    r.frameWidth = cell.frameWidth;
    r.frameDepth = cell.frameDepth;
    r.blockName = cell.row.NOMEBLOCCO;
}

// The prefilter cell of the same face as the row it fronts, in either orientation; false and the
// row left empty when the catalogue has none.
bool CFiltri::FillPrefilterRow(int row, const RigaFiltro& front, int depth) const
{
    const QString withDepth = QStringLiteral("TIPO = %1 and EFFICIENZA = %2 and DIMA = %3 and DIMB = %4 and DIMC = %5");
    const QStringList conditions{
        withDepth.arg(m_nTipoPrefiltro).arg(m_nEfficienzaPrefiltro).arg(front.cellHeight).arg(front.cellWidth).arg(depth),
        withDepth.arg(m_nTipoPrefiltro).arg(m_nEfficienzaPrefiltro).arg(front.cellWidth).arg(front.cellHeight).arg(depth)};
    CCatalogue& catalogue = CCatalogue::Instance();
    // The search stops at the first match and leaves the cursor on it, so the row read below is
    // the one found. The orientation of the front cell is tried first and the turned one second.
    const auto found = std::find_if(conditions.begin(), conditions.end(),
                                    [&catalogue](const QString& c) { return catalogue.FindFilter(c); });
    if (found == conditions.end()) {
        catalogue.Filtri().Cursor().ClearFilter();
        return false;
    }
    // A copy and not a reference, because the cursor's filter is cleared on the next line while
    // the values are used after that.
    const FilterCellRow cell = *catalogue.Filtri().Cursor().Current();
    catalogue.Filtri().Cursor().ClearFilter();
    RigaFiltro& r = m_aRighe[static_cast<size_t>(row)];
    r = RigaFiltro();
    r.IDFILTRO = cell.IDFILTRO;
    r.count = front.count;
    r.nominalFlow = cell.PORTATA;
    r.cellWeight = cell.PESO;
    r.priceCode = cell.CODICEPREZZO;
    // Height and width come from the front cell, not from the catalogue row, so a panel that was
    // found turned is still described and drawn the way it is fitted.
    r.sizeText = SizeText(front.cellWidth, front.cellHeight, cell.DIMC);
    r.cellHeight = front.cellHeight;
    r.cellWidth = front.cellWidth;
    r.cellDepth = cell.DIMC;
    r.blockName = cell.NOMEBLOCCO;
    return true;
}

// A missing, zero or negative site pressure counts as sea level, so the velocity never becomes 0
// for want of this value.
double CFiltri::SiteAirPressure() const
{
    const std::optional<double> p =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("PRESSIONESITO"), m_nPosition) : std::nullopt;
    return p && *p > 0.0 ? *p : SitePressure::kSeaLevel;
}

bool CFiltri::UsesMediumDirt() const
{
    const std::optional<double> v =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("FILTRIMEDI"), m_nPosition) : std::nullopt;
    return v && *v != 0.0;
}

// The door can be left to the previous section when that one is accessible and longer than
// kShortNeighbourLength; a shorter one gives no room to reach the filter. Without a previous
// section the filter has its own door, up to the largest machine size.
bool CFiltri::HasOwnDoor(int largestMachine) const
{
    if (m_pUnit && m_pUnit->GetMachineId() > largestMachine)
        return false;
    const IUnitGeometry* unit = GetUnitGeometry();
    const CBaseSect* previous = unit ? unit->FindPrevSectionOfGroup(GetPosition(), 1) : nullptr;
    return !(previous && previous->HasInspectionAccess(1) && previous->GetLength() > kShortNeighbourLength);
}

// Needs a unit geometry, which ArrangeCells checks beforehand. The height is that of the supply
// part wherever the section stands, cut to whole millimetres before the extra height is added.
int CFiltri::GetAvailableHeight() const
{
    return static_cast<int>(m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart)) + GetExtraHeight();
}

int CFiltri::GetAvailableWidth() const
{
    return static_cast<int>(m_pUnitGeometry->GetInnerWidth(PartValue::kSupplyPart)) + GetExtraWidth();
}

double CFiltri::GetFilterAirFlow() const
{
    return m_pUnitGeometry ? std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition)) : 0.0;
}

std::array<int, CFiltri::kIdCount> CFiltri::CandidateIds(double, double) const { return m_aIdFiltri; }

double CFiltri::GetFilterVelocity() const
{
    EnsureLayout();
    if (m_dSuperficieFiltrante <= 0.0 || !m_pUnitGeometry)
        return 0.0;
    const double flow = GetFilterAirFlow();
    // Velocity in m/s from m³/h and m², with the flow corrected for the site's air pressure. Where
    // the correction comes to 1, 10000 m³/h through 1.2 m² gives 10000 / 1.2 / 3600 = 2.31 m/s.
    return flow * (SiteAirPressure() / kStandardAirPressureRatio) / kStandardDensity / m_dSuperficieFiltrante / 3600.0;
}

// The drop in Pa at which the filter is changed. The lower of the two limits counts: a coarse
// panel with 40 Pa clean ends at min(90, 120) = 90, one with 20 Pa at min(70, 60) = 60. A clean
// drop of 0 gives a final drop of 0 for the panel, bag and carbon kinds, while the absolute and
// rotary kinds have fixed values.
double CFiltri::FinalDrop(int kind, int efficiency, double clean)
{
    constexpr int kCoarseSynthetic = 5;
    constexpr int kG4Synthetic = 7;
    switch (kind) {
    case kCellFilter:
        return efficiency == kCoarseSynthetic || efficiency == kG4Synthetic ? std::min(clean + 50.0, 3.0 * clean)
                                                                                 : std::min(clean + 100.0, 3.0 * clean);
    case kBagFilter:
    case kCellBagFilter:
        return std::min(clean + 100.0, 3.0 * clean);
    case kCarbonFilter:
        return 1.5 * clean;
    case kElectrostaticFilter:
        return clean + 10.0;
    case kAbsoluteFilter:
        return 400.0;
    case kRotaryFilter:
        return 150.0;
    default:
        return 60.0;
    }
}

// Three outcomes have to be kept apart: a section without filters has drops of 0, an empty result
// means that they cannot be worked out (not valid, or no air), and otherwise both stages are
// filled. A missing curve counts as a clean drop of 0.
std::optional<CFiltri::Drops> CFiltri::ComputeDrops() const
{
    if (m_bSenzaFiltri)   // no cells, no drop
        return Drops();
    if (!IsValid())
        return std::nullopt;
    const double velocity = GetFilterVelocity();
    if (velocity <= 0.0)
        return std::nullopt;
    Drops d;
    d.velocity = velocity;
    const double clean = m_nIdPerdite > 0 ? LookupPressureDrop(m_nIdPerdite, velocity) : 0.0;
    d.final = FinalDrop(m_nKind, m_nEfficienza, clean);
    // The cap matters for kinds with a fixed final drop: a rotary filter whose curve gives 180 Pa
    // is taken as 150 clean, so the clean value does not exceed the final one.
    d.clean = std::min(clean, d.final);
    if (m_bPrefiltro && m_nIdPerditePrefiltro > 0) {
        constexpr int kCoarseSynthetic = 5;
        constexpr int kG4Synthetic = 7;
        // The electrostatic cells' prefilters are coarse panels whatever their class.
        const bool coarse = m_nKind == kElectrostaticFilter || m_nEfficienzaPrefiltro == kCoarseSynthetic ||
                            m_nEfficienzaPrefiltro == kG4Synthetic;
        d.clean2 = LookupPressureDrop(m_nIdPerditePrefiltro, velocity);
        // The limits of the main stage, applied to the prefilter: a coarse panel with 30 Pa clean
        // ends at min(80, 90) = 80 Pa.
        d.final2 = std::min(d.clean2 + (coarse ? 50.0 : 100.0), 3.0 * d.clean2);
    }
    return d;
}

// Returns -1 when there is no result and 0 for a section without filters. The four stored drops
// are reset first, so a failed calculation does not leave the values of an earlier one.
double CFiltri::GetPressureDrop()
{
    ArrangeCells();
    m_dPerditaPulito = m_dPerditaFinale = m_dPerditaPulito2 = m_dPerditaFinale2 = 0.0;
    if (m_bSenzaFiltri)
        return 0.0;
    const std::optional<Drops> d = ComputeDrops();
    if (!d) {
        // The message is set only for a valid section. For an invalid one the layout has already
        // stored its own reason, which this text would cover up.
        if (IsValid())
            m_strFilterError = QStringLiteral("The filter section has no air flow through its cells: no pressure drop.");
        return -1.0;
    }
    m_dPressureDrop = d->velocity;
    m_dPerditaPulito = d->clean;
    m_dPerditaFinale = d->final;
    m_dPerditaPulito2 = d->clean2;
    m_dPerditaFinale2 = d->final2;
    // Each stage counts its clean drop, or halfway to its final drop where the offer says so.
    const bool mediumDirt = UsesMediumDirt();
    // With 60 Pa clean and 160 Pa final a stage counts 60, or 110 at medium dirt. A section
    // without a prefilter has 0 for both values of the second stage, which then adds nothing.
    const auto stage = [mediumDirt](double clean, double final) { return mediumDirt ? MediumDirtDrop(clean, final) : clean; };
    return stage(d->clean, d->final) + stage(d->clean2, d->final2);
}

// Skips the two characters of the mark and reads the digits after them, stopping at the first
// other character or the end of the text. Without digits the code is 0, which no case here
// handles, so the base gets to answer.
int CFiltri::DescriptionCode(int marker, const QString& templ)
{
    qsizetype end = marker + 2;
    while (end < templ.size() && templ[end].isDigit())
        ++end;
    return templ.mid(marker + 2, end - marker - 2).toInt();
}

QString CFiltri::PrintText(int textId) { return textId > 0 ? g_PrintLanguage.GetText(textId) : QString(); }

// Replaces the first occurrence of each placeholder in turn. A text id of 0 or less gives the
// blank text, where PrintText gives an empty string.
QString CFiltri::FillText(int textId, const QString& v1, const QString& v2, const QString& v3)
{
    if (textId <= 0)
        return Blank();
    QString text = g_PrintLanguage.GetText(textId);
    ReplaceFirst(text, QStringLiteral("(V1)"), v1);
    ReplaceFirst(text, QStringLiteral("(V2)"), v2);
    ReplaceFirst(text, QStringLiteral("(V3)"), v3);
    return text;
}

// The two texts number their values differently: without a material name the sizes are the first
// value, with one they are the second.
QString CFiltri::FrameText(const QString& material, const QString& sizes)
{
    return material.trimmed().isEmpty() ? FillText(FilterOptionTable::kUnnamedFrameTextId, sizes)
                                        : FillText(FilterOptionTable::kFrameTextId, material, sizes);
}

QString CFiltri::GetRowText(int row) const
{
    constexpr int kTextRows = 6;
    return row >= 0 && row < kTextRows ? Rows()[static_cast<size_t>(row)].sizeText : QString();
}

QString CFiltri::GetClassText(bool) const { return QString(); }

// The higher of the two stages' grades, so the order of the grades matters to this comparison. An
// empty class text takes part like any other.
FilterGrade::Grade CFiltri::GetGrade() const
{
    if (m_bSenzaFiltri)
        return FilterGrade::kNone;
    return std::max(FilterGrade::Of(GetClassText(false)), FilterGrade::Of(GetClassText(true)));
}

// Matches BuildPriceItems, which leaves the list empty for a section without filters: the
// accessories of such a section must not be charged either.
std::optional<double> CFiltri::SumAccessoryTotals()
{
    return m_bSenzaFiltri ? std::optional<double>(0.0) : CBaseSect::SumAccessoryTotals();
}

QString CFiltri::GetDescriptionValues(int marker, const QString& templ) const
{
    constexpr int kNameCode = 3;
    constexpr int kNameCode2 = 5001;
    constexpr int kDropsCode = 8;
    constexpr int kPrefilterDropsCode = 9;
    constexpr int kCleanCode = 8000;
    constexpr int kMediumCode = 8001;
    constexpr int kFinalCode = 8002;
    constexpr int kDropsTextId = 80400;
    constexpr int kPrefilterDropsTextId = 80410;
    const int code = DescriptionCode(marker, templ);
    if (code == kNameCode || code == kNameCode2)
        return g_PrintLanguage.GetText(m_nNameTextId);
    // When no drop can be worked out the texts show zeros, so a description can still be printed
    // for a section that is not valid yet.
    const Drops d = ComputeDrops().value_or(Drops());
    const auto whole = [](double v) { return QString::number(std::round(v), 'f', 0); };
    const auto stage = [&](int textId, double clean, double final) {
        QString text = g_PrintLanguage.GetText(textId);
        ReplaceFirst(text, QStringLiteral("(V1)"), whole(clean));
        ReplaceFirst(text, QStringLiteral("(V2)"), whole(final));
        ReplaceFirst(text, QStringLiteral("(V3)"), whole(MediumDirtDrop(clean, final)));
        return text;
    };
    // The lamp and option codes are asked before the drops. An empty result means that the code is
    // not theirs, whereas a blank text is an answer and ends the search.
    if (const std::optional<QString> lamps = LampDescription(code))
        return *lamps;
    if (const std::optional<QString> option = OptionDescription(code))
        return *option;
    switch (code) {
    case kDropsCode:
        return stage(kDropsTextId, d.clean, d.final);
    case kPrefilterDropsCode:
        return d.clean2 == 0.0 || d.final2 == 0.0 ? QString() : stage(kPrefilterDropsTextId, d.clean2, d.final2);
    case kCleanCode:
        return whole(d.clean);
    case kMediumCode:
        return whole(MediumDirtDrop(d.clean, d.final));
    case kFinalCode:
        return whole(d.final);
    default:
        return CBaseSect::GetDescriptionValues(marker, templ);
    }
}

// 0 for a section that is not valid and -1 when the sheet metal cannot be weighed. A section
// without filters still weighs its sheets.
double CFiltri::GetWeight()
{
    ArrangeCells();
    if (!IsValid())
        return 0.0;
    double cells = 0.0;
    // Covers the main and second cells and both prefilter rows, each cell with its frame.
    // Prefilter rows carry no frame weight, so they add just their cells.
    for (int i = 0; i < (m_bSenzaFiltri ? 0 : 4); ++i) {
        const RigaFiltro& r = m_aRighe[static_cast<size_t>(i)];
        cells += (r.cellWeight + r.frameWeight) * r.count;
    }
    if (LampsFitted() && m_lamp)
        cells += m_lamp->count * m_lamp->weight;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    return sheets ? cells + *sheets : -1.0;
}

std::optional<double> CFiltri::GetFormulaVariable(const QString& name) const
{
    EnsureLayout();
    const QString n = name.toUpper();
    const RigaFiltro& r0 = m_aRighe[0];
    const RigaFiltro& r1 = m_aRighe[1];
    // True as well when there is no second row, so the two variables for the extra cells fall back
    // to the size of the whole bank.
    const bool oneHeight = r0.cellHeight == r1.cellHeight || !r1.InUse();
    if (n == QLatin1String("BASEFILTRI"))
        return m_dBaseFiltri * 1000.0;
    if (n == QLatin1String("ALTFILTRI"))
        return m_dAltFiltri * 1000.0;
    if (n == QLatin1String("RFILTRI"))
        return r0.rows;
    if (n == QLatin1String("TAPPO"))
        return m_nTappo;
    if (n == QLatin1String("SPESFILTRI"))
        return r0.cellDepth;
    if (n == QLatin1String("NCELLE")) {
        int count = m_aRighe[0].count + m_aRighe[1].count + m_aRighe[2].count + m_aRighe[3].count;
        if (m_nKind == kElectrostaticFilter)
            count += m_aRighe[kCornerRow].count;
        return count;
    }
    // Corner cells decide first: their height times their count. Without them it is the bank
    // height for cells of one height, otherwise the second cell's height over the bank's total
    // rows, which row 0 holds.
    if (n == QLatin1String("ALTFILTRIEXTRA")) {
        const RigaFiltro& corner = m_aRighe[kCornerRow];
        if (corner.InUse())
            return static_cast<double>(corner.cellHeight) * corner.count;
        return oneHeight ? m_dAltFiltri * 1000.0 : static_cast<double>(r1.cellHeight) * r0.rows;
    }
    // Row 0 stores the columns of both cell sizes together, so taking off those of row 1 leaves
    // the main ones: 4 - 1 = 3 columns of 592 mm give 1776 mm.
    if (n == QLatin1String("BASEFILTRIEXTRA"))
        return oneHeight && !r1.InUse() ? m_dBaseFiltri * 1000.0
                                        : static_cast<double>(r0.columns - r1.columns) * r0.cellWidth;
    if (const std::optional<double> lamps = LampVariable(n))
        return lamps;
    if (const std::optional<double> neighbours = NeighbourVariable(n))
        return neighbours;
    return CBaseSect::GetFormulaVariable(name);
}

// A blank means that the code belongs to the lamps but there is nothing to print. It must not be
// turned into an empty result, or the caller would go on looking for the code elsewhere.
std::optional<QString> CFiltri::LampDescription(int code) const
{
    constexpr int kLampsCode = 19;          // the lamps: count, code, length and power
    constexpr int kMasterCode = 20;
    constexpr int kBallastCode = 21;
    constexpr int kPanelCode = 22;
    constexpr int kLampsTextId = 168020;
    constexpr int kMasterTextId = 168030;
    constexpr int kBallastTextId = 168250;
    constexpr int kPanelTextId = 168260;
    const QString blank = QStringLiteral(" ");
    const bool master = LampPanelFitted();
    switch (code) {
    case kLampsCode:
        return LampsFitted() && m_lamp ? m_lamp->Describe(g_PrintLanguage.GetText(kLampsTextId)) : blank;
    case kMasterCode:
        return master ? g_PrintLanguage.GetText(kMasterTextId) : blank;
    case kBallastCode:
        return LampsFitted() ? g_PrintLanguage.GetText(kBallastTextId) : blank;
    case kPanelCode:
        return master ? g_PrintLanguage.GetText(kPanelTextId) : blank;
    default:
        return std::nullopt;
    }
}

std::optional<QString> CFiltri::OptionDescription(int code) const
{
    constexpr int kFirstOptionCode = 11;
    constexpr int kLastOptionCode = 18;
    constexpr int kDoorCode = 23;
    constexpr int kDoorTextId = 155264;
    constexpr int kPathCode = 5002;
    constexpr int kPrefilterPathCode = 6002;
    constexpr int kReturnPathTextId = 103900;
    constexpr int kSupplyPathTextId = 103910;
    constexpr int kNumberCode = 5003;
    constexpr int kPrefilterNumberCode = 6003;
    constexpr int kPrefilterNameCode = 6001;
    constexpr int kDirtCode = 6030;
    if (code >= kFirstOptionCode && code <= kLastOptionCode) {
        // The text depends on the accessory values, which are read through the callback, so the
        // code table needs no access to the section itself.
        const int textId = FilterOptionCodes::TextId(m_nKind, code, [this](int a) { return GetAccessoryValue(a); });
        return textId > 0 ? g_PrintLanguage.GetText(textId) : Blank();
    }
    switch (code) {
    case kDoorCode:
        return HasInspectionAccess(1) ? g_PrintLanguage.GetText(kDoorTextId) : Blank();
    case kPathCode:
    case kPrefilterPathCode:
        return g_PrintLanguage.GetText(IsFanEnd() ? kReturnPathTextId : kSupplyPathTextId);
    case kNumberCode:
    case kPrefilterNumberCode:
        return QString::number(m_pUnit ? m_pUnit->NextFilterNumber(IsFanEnd()) : 1);
    case kPrefilterNameCode:
        return QStringLiteral("Prefiltro");
    case kDirtCode:
        return DirtDescription();
    default:
        return std::nullopt;
    }
}

// The filter classes the unit's medium-dirt sizing names: the last that applies of the general
// text, the rigid bags' class, the bags' class and the electrostatic cells.
QString CFiltri::DirtDescription() const
{
    constexpr int kGeneralTextId = 150230;
    constexpr int kRigidBagAccessory = 11;
    constexpr int kBagAccessory = 6;
    constexpr int kElectrostaticTextId = 150233;
    static const std::map<int, int> kRigidBagTexts{{26, 150231}, {28, 150232}, {29, 150233}};
    static const std::map<int, int> kBagTexts{{14, 150234}, {15, 150236}, {16, 150235}};
    if (!UsesMediumDirt())
        return Blank();
    // Each later test overwrites the earlier one, so their order is the precedence. With 28 in
    // accessory 11 and 15 in accessory 6 the text is 150236, and for the electrostatic kind it is
    // 150233 whatever the accessories say.
    int textId = kGeneralTextId;
    if (const auto it = kRigidBagTexts.find(GetAccessoryValue(kRigidBagAccessory)); it != kRigidBagTexts.end())
        textId = it->second;
    if (const auto it = kBagTexts.find(GetAccessoryValue(kBagAccessory)); it != kBagTexts.end())
        textId = it->second;
    if (m_nKind == kElectrostaticFilter)
        textId = kElectrostaticTextId;
    return g_PrintLanguage.GetText(textId);
}

// The count and price class describe the lamp found for the machine size whether or not it is
// fitted; SEZGERMIC is the variable that tells whether it is. A count of -1 means that no lamp was
// found.
std::optional<double> CFiltri::LampVariable(const QString& n) const
{
    if (n == QLatin1String("PRZGERMIC") || n == QLatin1String("PRZMASTER"))
        return GermicidalLamp::PriceClass(m_lamp ? m_lamp->code : QString());
    if (n == QLatin1String("QTAGERMIC"))
        return m_lamp ? m_lamp->count : -1.0;
    if (n == QLatin1String("SEZGERMIC"))
        return LampsFitted() ? 1.0 : 0.0;
    if (n == QLatin1String("MASTER"))
        return LampPanelFitted() ? 1.0 : 0.0;
    return std::nullopt;
}

// These answers use two conventions that the formulas rely on: ISPEAF is 1 or 0, while the three
// conditions are -1 or 0. An empty result passes the name on to the base.
std::optional<double> CFiltri::NeighbourVariable(const QString& n) const
{
    constexpr int kFanArrangementAccessory = 51;
    constexpr int kPlugFanValue = 650;
    constexpr int kBoxDamperAccessory = 21;   // a one-damper box's damper
    constexpr int kInnerDamper = 475;
    constexpr int kBladeDamper = 51;
    constexpr double kTallSupplyPart = 1500.0;   // mm
    constexpr int kOpeningAccessory = 268;
    constexpr int kStandardOpening = 712;
    const CBaseSect* previous = PreviousOnDeck(1);
    const CBaseSect* second = PreviousOnDeck(2);
    if (n == QLatin1String("ISPEAF"))
        return second && second->GetKind() == kFan && second->GetAccessoryValue(kFanArrangementAccessory) == kPlugFanValue
                   ? 1.0 : 0.0;
    if (n == QLatin1String("CONDOMEGAF")) {
        if (!previous || previous->GetKind() != kMixingBox1 || !m_pUnitGeometry)
            return -1.0;
        const int damper = previous->GetAccessoryValue(kBoxDamperAccessory);
        const bool tall = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) > kTallSupplyPart;
        // 0 for an internal damper at any height, and for a blade damper when the supply part is
        // taller than 1500 mm; at exactly 1500 mm the blade damper gives -1.
        return damper == kInnerDamper || (damper == kBladeDamper && tall) ? 0.0 : -1.0;
    }
    if (n == QLatin1String("CONDTOP")) {
        if (!previous || !m_bOnTop || !m_pUnitGeometry)
            return 0.0;
        const bool emptyFanPlenum = previous->GetKind() == kFanPlenum && previous->GetStoredLength() == 0.0;
        const int split = m_pUnitGeometry->GetLevelSplitIndex();
        // With a split index of 3 this is true from position 5 on, the first section behind the
        // junction.
        const bool afterTheJunction = split >= 0 && m_nPosition > split + 1;
        return emptyFanPlenum || (HasPanelDivision(2) == 0 && afterTheJunction) ? -1.0 : 0.0;
    }
    if (n == QLatin1String("CONDFILTROSINT")) {
        const bool afterPanelFilter = previous && previous->GetKind() == kCellFilter;
        const bool boxWithStandardOpening = second && second->GetAccessoryValue(kOpeningAccessory) == kStandardOpening
                                            && (second->GetKind() == kMixingBox1 || second->GetKind() == kMixingBox2
                                                || second->GetKind() == kMixingBox3);
        return afterPanelFilter && !boxWithStandardOpening && IsModuleEnd() ? -1.0 : 0.0;
    }
    return std::nullopt;
}

// The list starts with twelve fixed places, six for the cell rows and six for their frames in the
// same order. The carpentry and the tray are appended after them, so code that reads frames by
// index can count on this layout.
void CFiltri::BuildPriceItems()
{
    ArrangeCells();
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.clear();
    if (m_bSenzaFiltri)
        return;
    const bool anyCells = std::any_of(m_aRighe.begin(), m_aRighe.begin() + 4, [](const RigaFiltro& r) { return r.InUse(); });
    if (!anyCells) {
        // An item with an invalid price is listed on purpose: an empty list would look like a
        // section that costs nothing.
        items.emplace_back(Currency::Invalid());
        NotePriceProblem(QStringLiteral("the filter section holds no filter cells"));
        return;
    }
    QStringList codes;
    items.resize(2 * kPricedRows);
    for (int i = 0; i < kPricedRows; ++i) {
        const RigaFiltro& r = m_aRighe[static_cast<size_t>(i)];
        // Unused rows get the code -1 instead of being left out, so the position of a code still
        // matches the position of its item.
        codes << (r.InUse() && !r.priceCode.isEmpty() ? r.priceCode : QStringLiteral("-1"));
        items[static_cast<size_t>(i)].Qta = std::max(r.count, 1);
    }
    for (int i = 0; i < kPricedRows; ++i) {
        const RigaFiltro& r = m_aRighe[static_cast<size_t>(i)];
        const bool framed = r.InUse() && r.frameId > 0 && !r.frameCode.isEmpty();
        codes << (framed ? QStringLiteral("%1_%2").arg(r.frameCode).arg(m_nValoreTelaio) : QStringLiteral("-1"));
        items[static_cast<size_t>(kPricedRows + i)].Qta = std::max(r.count, 1);
    }
    AddPriceItem(codes, false);
    // Runs after the prices are in and before the carpentry is appended, so the filter cost
    // category receives the cells and frames and nothing else.
    for (size_t i = 0; i < 2 * kPricedRows; ++i)   // the cells and their frames
        AddToCostTotal(CostCategory::kFilters, items[i]);
    priceInfo carpentry(BuildCarpentrySheets(m_unitValues.defaultMaterial));
    items.push_back(carpentry);
    if (const double tray = GetTrayArea(); tray > 0.0) {
        std::vector<priceInfo> trayItem(1);
        PriceItemBuilder::Price(*this, {QStringLiteral("BACINELLAFILTRI")}, trayItem);
        // The quantity is the tray's area, so the code is priced per unit of area. It is set after
        // pricing, and the tray is listed only for a unit in its outdoor enclosure.
        trayItem.front().Qta = tray;
        items.push_back(trayItem.front());
    }
}

CBaseSect::TestDetails CFiltri::GetTestDetails() const
{
    constexpr int kTestRows = 4;
    // The range stops before the absolute filter, and the rotary and electrostatic kinds are added
    // by name. Other kinds get the base's details.
    const bool listed = (m_nKind >= kCarbonFilter && m_nKind < kAbsoluteFilter) || m_nKind == kRotaryFilter ||
                        m_nKind == kElectrostaticFilter;
    if (!listed)
        return CBaseSect::GetTestDetails();
    const auto& rows = Rows();
    TestDetails details;
    for (int r = 0; r < kTestRows; ++r)
        details.texts << rows[static_cast<size_t>(r)].priceCode;
    for (int r = 0; r < kTestRows; ++r)
        details.values.push_back(rows[static_cast<size_t>(r)].count);
    // The values hold the four counts first and the four cell ids after them, so the id of row r
    // stands at index 4 + r.
    for (int r = 0; r < kTestRows; ++r)
        details.values.push_back(rows[static_cast<size_t>(r)].IDFILTRO);
    return details;
}

bool CFiltri::IsOutdoorExecution() const
{
    const std::optional<double> execution =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("TIPOESEC"), m_nPosition) : std::nullopt;
    // Asks for the geometry as well, so GetTrayArea and the tray drawing can use it without a
    // check of their own.
    return m_pUnitGeometry && execution.value_or(0.0) == kOutdoorExecution;
}

double CFiltri::GetTrayArea() const
{
    if (!IsOutdoorExecution())
        return 0.0;
    return DripTray::Area(GetLength(), m_pUnitGeometry->GetPartValue(PartValue::kBase, m_nPosition));
}

QString CFiltri::GetTrayMaterialText() const
{
    const std::optional<double> material =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("MATBAC"), m_nPosition) : std::nullopt;
    // A unit without this value counts as material 1, and any code other than 2, 3 or 4 gives the
    // galvanised text.
    switch (static_cast<int>(material.value_or(1.0))) {
    case 2: return g_PrintLanguage.GetText(QuotationTexts::kTrayAluminium);
    case 3: return g_PrintLanguage.GetText(QuotationTexts::kTrayInox304);
    case 4: return g_PrintLanguage.GetText(QuotationTexts::kTrayInox316);
    default: return g_PrintLanguage.GetText(QuotationTexts::kTrayGalvanised);
    }
}

void CFiltri::GetQuotationRows(SheetGrid& grid, int) const
{
    FilterQuotationRows(*this, grid).Write();
}

// --- production drawing ----------------------------------------------------------------------

void CFiltri::AddProductionEntities(IPanelModule& module)
{
    if (!m_pUnitGeometry || m_nKind == kElectrostaticFilter)
        return;
    CadEntityWriter out(module, m_nPosition);
    // A unit in its weatherproof enclosure: the drip tray under the filter, as long as the
    // section less the panel profile of a division at its end.
    if (IsOutdoorExecution()) {
        const double profile = HasPanelDivision(2) != 0 ? DrawingCasing::At(*m_pUnitGeometry, m_nPosition).P : 0.0;
        DrainPanOutline::DrawExecutiveDimensions(out, *this, *m_pUnitGeometry, GetLength() - profile);
        // Set again so that the bank is written under this section, whatever number the tray
        // drawing has left in the writer.
        out.SetSectionNo(m_nPosition);
    }
    if (FilterBlockTest::IsOn(Profile::App())) {
        QString error;
        if (!FilterBlockTest::Run(out, CDatabases::App().m_dbMacchine, error))
            qWarning("%s", qPrintable(error));
        return;
    }
    if (m_nKind < kCarbonFilter || m_nKind > kRotaryFilter)
        return;
    FilterBankDrawing::Draw(out, BankDrawingValues(module.GetSectionStart()));
}

FilterBankDrawing::Values CFiltri::BankDrawingValues(double start) const
{
    constexpr double kPanelSpacing = 2.0;      // mm between the rows of panel cells
    constexpr double kThinPanelAllowance = 10.0;   // mm more room across the plan with 35 mm panels
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const DrawingCasing c = DrawingCasing::At(unit, m_nPosition);
    FilterBankDrawing::Values v;
    v.kind = m_nKind;
    v.rows = Rows();
    v.start = start;
    v.length = GetLength();
    v.bankHeight = GetBankHeight() * 1000.0;
    v.bankWidth = GetBankWidth() * 1000.0;
    v.inspectionDoor = m_nKind == kCellFilter && HasInspectionAccess(1);
    // Panels have 2 mm between their rows only where no door is fitted; every other case has none.
    v.panelSpacing = m_nKind == kCellFilter && !v.inspectionDoor ? kPanelSpacing : 0.0;
    v.prefilter = m_bPrefiltro;
    v.fillResidue = kFillResidue;
    v.casing = c;
    v.planSpace = c.outerWidth + (unit.GetPanelThicknessCode() == 1 ? kThinPanelAllowance : 0.0);
    v.rightHand = !m_pUnit || m_pUnit->GetSides().inspection == 1;
    // The panel filter keeps the default offset, since BankOffset holds rules for the other kinds.
    if (m_nKind != kCellFilter)
        v.bankOffset = BankOffset();
    // One profile is taken off the length, or two with a division at the end: with a 30 mm profile
    // a 600 mm section gives 570 or 540.
    if (m_nKind == kAbsoluteFilter || m_nKind == kRotaryFilter)
        v.lengthValue = GetLength() - c.F * (HasPanelDivisionAtEnd() ? 2.0 : 1.0);
    return v;
}

// Where the bank starts along the section, in mm, measured by the neighbour the air comes from.
// The carbon kind and banks behind a door follow a rule of profiles and allowances; the others are
// placed by their frame depth and the height they leave free.
double CFiltri::BankOffset() const
{
    constexpr double kHeightTolerance = 40.0;   // mm the bank may fall short of the part's height
    constexpr double kDivisionAllowance = 10.0;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const DrawingCasing c = DrawingCasing::At(unit, m_nPosition);
    // the air comes in from the neighbour before the bank: the next section when it runs turned
    const bool turned = ReversedFlowRule::IsReversedFlow(unit, *this);
    const CBaseSect* before = turned ? NextOnDeck(1) : PreviousOnDeck(1);
    // A very short section is looked through to the one before it, and what stands there decides
    // whether the bank is at a joint. The direction has to follow the air here too.
    if (before && before->GetLength() < kShortNeighbourLength)
        before = turned ? NextOnDeck(2) : PreviousOnDeck(2);
    const bool joint = !before || before->GetKind() == kJunction;
    const bool door = m_nKind != kCarbonFilter && HasInspectionAccess(1);
    if (m_nKind == kCarbonFilter || door) {
        static constexpr double kCarbonInset[] = {-5.0, 0.0, -15.0, 0.0};
        // at a joint a door bank keeps the clearance, and a whole profile more against turned air
        const double jointAllowance = joint ? c.k + (turned ? c.P : 0.0) : 0.0;
        double r = door ? c.P - FilterBankDrawing::kDrawGap + jointAllowance
                        : c.P + (c.serie >= 1 && c.serie <= 4 ? kCarbonInset[c.serie - 1] : 1480.0);
        // A division at the start takes room that the bank must clear. At a joint it is not added,
        // because the joint has its own allowance.
        if (HasPanelDivision(1) && !joint)
            r += c.k + c.corner + kDivisionAllowance;
        return r;
    }
    double r = joint ? c.k + c.P : c.P - Rows()[0].frameDepth - FilterBankDrawing::kDrawGap;
    // The difference counts in both directions. A bank of 1220 mm in a casing of 1250 mm is 30 mm
    // short and moves back by 15; beyond 40 mm the clearance and the corner are taken off instead.
    const double shortfall = std::abs(GetBankHeight() * 1000.0 - c.innerHeight);
    if (shortfall > kHeightTolerance)
        return r - c.k - c.corner;
    return r - std::trunc(shortfall / 2.0);
}

// The filter has no double door of its own and passes on the one of the section before it, looking
// past a junction. It asks that section with false, so the question stops there and does not
// travel through a row of filters.
bool CFiltri::HasDoubleDoor(bool neighbour) const
{
    if (!neighbour || !m_pUnitGeometry)
        return false;
    const CBaseSect* before = m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1);
    if (before && before->GetKind() == kJunction)
        before = m_pUnitGeometry->FindPrevSectionOfGroup(before->GetPosition(), 1);
    return before && before->HasDoubleDoor(false);
}

// The section length less a corner for each division, and for a panel filter without a division at
// its end less a corner where its door meets the casing. Kinds that do not keep their own panel
// length use the base's.
double CFiltri::GetPanelLength() const
{
    constexpr double kShortFanPlenum = 20.0;   // mm: a fan plenum this short leaves the panel filter's doors alone
    if (!m_bOwnPanelLength || !m_pUnitGeometry)
        return CBaseSectGrid::GetPanelLength();
    const double corner = SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie());
    double length = GetLength();
    if (HasPanelDivision(1) != 0)
        length -= corner;
    // A division at the end settles the matter, so the door formulas below are not reached and the
    // corner is not taken off twice.
    if (HasPanelDivision(2) != 0)
        return length - corner;
    if (m_nKind != kCellFilter)
        return length;
    const CBaseSect* before = m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1);
    if (before && before->GetKind() == kFanPlenum && before->GetLength() < kShortFanPlenum)
        return length;
    // The two formulas ask for opposite values of ISPEAF, so at most one of them applies and a
    // single corner is taken off. A formula that cannot be evaluated counts as false.
    if (EvaluateFormula(QStringLiteral("IsIspezione(0) & @CONDTOP@#0 & @ISPEAF@=1 & ISULTIMA(1)")).value_or(0.0) > 0.0)
        length -= corner;
    if (EvaluateFormula(QStringLiteral("IsIspezione(0) & @CONDTOP@#0 & @ISPEAF@=0 & ISULTIMA(-1)")).value_or(0.0) > 0.0)
        length -= corner;
    return length;
}

// Takes the inspection section that serves the filter along to the other deck, so the two are not
// separated. While the unit is loading it does nothing more than the base, since every stored
// section brings its own deck.
void CFiltri::SetOnTop(bool onTop)
{
    CBaseSectGrid::SetOnTop(onTop);
    if (!m_pUnit || m_pUnit->IsLoading() || !m_pUnitGeometry)
        return;
    // The inspection beside it in the unit's list: the filter has just changed deck, the
    // inspection it is serviced through not yet.
    const int need = GetInspectionNeed();
    // The list index is the position less 1: for a filter at position 4 the section in front has
    // index 2 and the one behind index 4. A filter that needs neither gets -1 and moves alone.
    const int index = need == kInspectionInFront ? m_nPosition - 2 : need == kInspectionBehind ? m_nPosition : -1;
    CBaseSect* inspection = index >= 0 ? m_pUnit->GetSectionAt(index) : nullptr;
    if (inspection && inspection->GetKind() == kInspection)
        inspection->SetOnTop(onTop);
}

// The first five passes follow the base rule alone. After them a module that is already too long
// answers true when another section follows, except for a junction or a last section of the level
// no longer than the panel clearance, which are left to the base rule.
bool CFiltri::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    constexpr int kLastFreePass = 5;
    if (m_pUnitGeometry && pass > kLastFreePass && moduleLength > maxModuleLength) {
        const CBaseSect* next = m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1);
        if (next && next->GetKind() != kJunction && (!next->IsLevelEnd() || next->GetLength() > GetPanelClearance()))
            return true;
    }
    return CBaseSectGrid::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
}
