#include "sections/core/CBaseSect.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "platform/CDBCmdBase.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "platform/RevisionCounter.h"
#include "platform/TextUtil.h"
#include "sections/core/AccessoryPriceItems.h"
#include "sections/core/CarpentrySheetBuilder.h"
#include "sections/core/CDamperDivisions.h"
#include "sections/core/CDamperSizing.h"
#include "sections/core/CDeckRules.h"
#include "sections/core/CFormulaParser.h"
#include "sections/core/CModuleRules.h"
#include "sections/core/CNeighbourCheck.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/CPressureDropTable.h"
#include "sections/core/CPressureSide.h"
#include "sections/core/DataSheetFiller.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/FormulaVariables.h"
#include "sections/core/ISectionFrame.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/KindAccessories.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PriceItemBuilder.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionLabour.h"
#include "sections/core/SectionPriceCalculator.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/PartValueCodes.h"

#include <QDebug>
#include <QVariantList>
#include <algorithm>
#include <cmath>

namespace {

SectionPriceWork::NeighbourState NeighbourStateOf(const CBaseSect* neighbour)
{
    if (!neighbour)
        return {};
    return {neighbour, neighbour->GetRevision(), neighbour->GetLength()};
}

thread_local ISectionFrame* s_frame = nullptr;   // set on the UI thread; a worker has none
// Deck and module questions asked during the evaluation in progress that no section can
// answer yet; one count per thread, like g_FormulaParser.
thread_local int s_unanswered = 0;

constexpr int kDoubleDoorFactor = 2;

// Description codes of the Eurovent drop texts and their print texts.
constexpr int kPressureDropCode = 6023;
constexpr int kDamperDropCode = 6024;
constexpr int kPressureDropText = 23694;      // "... (V1) Pa"
constexpr int kBoxPressureDropText = 23695;   // the three-damper box's own
constexpr int kDamperDropText = 23696;        // the recirculation damper's
constexpr int kSecondDamperAccessory = 176;
constexpr int kNoSecondDamper = 479;
constexpr double kRecirculationDamperDrop = 50.0;   // Pa of a fitted second damper

} // namespace

// A new section's first revision is one no other section had, so that a result recorded for a
// removed section (which a new one may replace at the same address) never stands for it.
CBaseSect::CBaseSect(ISectionUnit* unit, int kind) : m_pUnit(unit), m_pUnitValues(unit), m_nKind(kind)
{
    m_nRevision = RevisionCounter::Next();
}

namespace {
constexpr int kTextUnitSizeInput = 196000;
constexpr int kTextPartWidthInput = 196001;
constexpr int kTextPartHeightInput = 196002;
constexpr int kTextFreeFaceWidthInput = 196003;
constexpr int kTextFreeFaceHeightInput = 196004;
constexpr int kTextAirFlowInput = CBaseSect::kAirFlowInput;
constexpr int kTextStaleResult = 196010;
} // namespace

void CBaseSect::NoteChange()
{
    m_nRevision = RevisionCounter::Next();
    if (m_pUnit)
        m_pUnit->NoteSectionChange(*this);
}

void CBaseSect::SetSelected(bool selected)
{
    if (m_bValid == selected)
        return;
    m_bValid = selected;
    NoteChange();
}

void CBaseSect::SetOnTop(bool onTop)
{
    if (m_bOnTop == onTop)
        return;
    m_bOnTop = onTop;
    NoteChange();
}

void CBaseSect::SetLength(double length)
{
    if (m_dLength == length)
        return;
    m_dLength = length;
    NoteChange();
}

void CBaseSect::CollectResultInputs(ResultInputs& inputs) const
{
    inputs.Add({kTextUnitSizeInput}, m_pUnit ? m_pUnit->GetMachineId() : 0);
    if (!m_pUnitGeometry || m_nPosition < 1)
        return;
    const auto part = [this](int value) { return m_pUnitGeometry->GetPartValue(value, m_nPosition); };
    inputs.Add({kTextPartWidthInput}, part(PartValue::kBase));
    inputs.Add({kTextPartHeightInput}, part(PartValue::kAltezza));
    inputs.Add({kTextFreeFaceWidthInput}, part(PartValue::kBase1));
    inputs.Add({kTextFreeFaceHeightInput}, part(PartValue::kAlt1));
    inputs.Add({kTextAirFlowInput}, part(PartValue::kAirFlow));
}

void CBaseSect::AddAccessoryInputs(ResultInputs& inputs, std::initializer_list<int> accessories) const
{
    for (int accessory : accessories)
        inputs.Add({kAccessoryInput, accessory}, GetAccessoryValue(accessory));
}

void CBaseSect::RecordResultInputs()
{
    m_staleInput.reset();
    if (!HasResult()) {
        m_resultInputs.reset();
        return;
    }
    ResultInputs inputs;
    CollectResultInputs(inputs);
    m_resultInputs = std::move(inputs);
}

void CBaseSect::RecordStoredResultInputs()
{
    RecordResultInputs();
    if (!m_resultInputs)
        return;
    ResultInputs stored;
    CollectStoredResultInputs(stored);
    m_resultInputs = std::move(stored);
    CheckResultInputs();
}

bool CBaseSect::CheckResultInputs()
{
    if (!m_resultInputs)
        return true;
    const std::optional<ResultInputs::Key> changed = ChangedResultInput();
    if (m_staleInput) {
        // The change was undone: the result the kind kept was computed from these inputs.
        if (!changed && HasResult()) {
            m_staleInput.reset();
            NoteChange();
        }
        return !m_staleInput;
    }
    if (!changed)
        return true;
    m_staleInput = changed;
    DropStaleResult();   // a kind that computes its result again records the new inputs there
    NoteChange();
    return !m_staleInput;
}

std::optional<ResultInputs::Key> CBaseSect::ChangedResultInput() const
{
    if (!m_resultInputs)
        return std::nullopt;
    ResultInputs now;
    now.ReserveLike(*m_resultInputs);
    CollectResultInputs(now);
    return m_resultInputs->FirstChange(now);
}

QString CBaseSect::StaleResultText() const
{
    if (!m_staleInput)
        return {};
    QString name;
    if (m_staleInput->nameTextId == kAccessoryInput) {
        for (const AccessoryRow& row : CCatalogue::Instance().Accessori().Rows()) {
            if (row.IDSezione == GetAccessoryKind() && row.IDAccessorio == m_staleInput->index) {
                name = g_Language.GetText(row.IDDESCRDB);
                break;
            }
        }
    } else {
        name = g_Language.GetText(m_staleInput->nameTextId);
    }
    return g_Language.GetText(kTextStaleResult).arg(name);
}

void CBaseSect::ApplyKind(int kind)
{
    m_nKind = kind;
    if (const SectionKindInfo* info = FindSectionKind(kind)) {
        m_nNameTextId = info->nameTextId;
        m_strName = g_Language.GetText(info->nameTextId);
        m_nPictureWidth = info->pictureWidth;
        m_strOfferTable = info->offerTable;
    }
}

void CBaseSect::SetFrame(ISectionFrame* frame) { s_frame = frame; }

void CBaseSect::MarkUnanswered() { ++s_unanswered; }

bool CBaseSect::LoadCatalogData()
{
    // With the size it was loaded for, the section keeps the length it holds.
    const bool sameSize = m_bCatalogLoaded && m_pUnit && m_pUnit->GetMachineId() == m_nCatalogMachineId;
    m_bCatalogLoaded = false;
    ReloadAccessories();
    if (!m_pUnit || !m_pUnit->IsSizeChosen()) {
        qWarning().noquote() << QStringLiteral("Section kind %1: no unit size is chosen, its catalogue data are not loaded")
                                    .arg(m_nKind);
        return false;
    }
    const infoCfgSezione* row = g_aInfoCfgSezione.Find(m_nKind);
    if (!row) {
        qWarning().noquote() << QStringLiteral("The catalogue table SEZIONI has no row for section kind %1: its catalogue "
                                               "data are not loaded")
                                    .arg(m_nKind);
        return false;
    }
    m_nCatalogMachineId = m_pUnit->GetMachineId();
    m_nIdPerdite = row->IDPERDITE;
    if (!sameSize)
        m_dLength = row->LEN;
    LoadLabourTimes();
    LoadSheetMetalParts();
    FindTableRow(m_nKind, false);
    m_bCatalogLoaded = true;
    return true;
}

// --- accessories -----------------------------------------------------------------------------

int CBaseSect::GetAccessoryValue(int accessory) const
{
    const auto it = m_mapAccessories.constFind(accessory);
    return it == m_mapAccessories.constEnd() ? -1 : it->IDValAccessorio;
}


bool CBaseSect::IsDefaultAccessoryValue(int accessory) const
{
    const auto it = m_mapAccessories.constFind(accessory);
    return it != m_mapAccessories.constEnd() && it->IDValAccessorio == it->Default;
}

int CBaseSect::GetAccessoryCount() const
{
    if (const infoCfgSezione* row = g_aInfoCfgSezione.Find(m_nKind))
        return row->NUMACC;
    qWarning().noquote() << QStringLiteral("The catalogue table SEZIONI has no row for section kind %1").arg(m_nKind);
    return -1;
}

void CBaseSect::OnAccessoryChanged(int, int)
{
    if (m_pUnit && m_pUnit->IsLoading())
        return;
    if (s_frame)
        s_frame->RedrawUnit();
}

int CBaseSect::SetAccessoryValue(int accessory, int value)
{
    const auto it = m_mapAccessories.find(accessory);
    if (it == m_mapAccessories.end())
        return -1;
    const CAccessorioInfo before = *it;
    const auto known = m_mapAccessoryValues.constFind(value);
    if (known != m_mapAccessoryValues.constEnd())
        it->Choose(*known);
    else
        it->IDValAccessorio = value;
    if (!(*it == before))
        NoteChange();
    return 0;
}

void CBaseSect::UseAccessoriesOfKind(int kind)
{
    m_nAccessoryKind = kind;
    LoadAccessories();
}

void CBaseSect::LoadAccessories()
{
    const KindAccessories offered = KindAccessories::Of(GetAccessoryKind());
    m_mapAccessories = offered.accessories;
    m_mapAccessoryValues = offered.values;
    m_mapValueTexts = offered.valueTexts;
}

void CBaseSect::ReloadAccessories()
{
    const QHash<int, CAccessorioInfo> chosen = m_mapAccessories;
    LoadAccessories();
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const auto held = m_mapAccessories.find(it.key());
        if (held == m_mapAccessories.end())
            continue;
        const auto value = m_mapAccessoryValues.constFind(it->IDValAccessorio);
        if (value != m_mapAccessoryValues.constEnd())
            held->Choose(*value);
        else
            held->IDValAccessorio = it->IDValAccessorio;   // as SetAccessoryValue keeps a value the list lacks
    }
}

void CBaseSect::CalcDoorFittings(double supplyHeight)
{
    if (supplyHeight <= 1000.0) {
        m_nFittingQty1 = 1;
        m_nFittingQty2 = 2;
    } else if (supplyHeight <= 1600.0) {
        m_nFittingQty1 = 2;
        m_nFittingQty2 = 2;
    } else {
        m_nFittingQty1 = 3;
        m_nFittingQty2 = 3;
    }
    m_strFittingCode = QStringLiteral("NEWMAN");
    if (HasDoubleDoor(true)) {
        m_nFittingQty1 *= kDoubleDoorFactor;
        m_nFittingQty2 *= kDoubleDoorFactor;
    }
}

// --- storage ---------------------------------------------------------------------------------

bool CBaseSect::LoadFromOffer(const std::vector<CSectionAccessoryRecord>& rows, size_t& cursor, int idSezOfferta)
{
    for (; cursor < rows.size() && rows[cursor].IDSezOfferta == idSezOfferta; ++cursor) {
        const CSectionAccessoryRecord& row = rows[cursor];
        CAccessorioInfo info = m_mapAccessories.value(row.IDAccessorio, CAccessorioInfo());
        CValAccessorioInfo value = m_mapAccessoryValues.value(row.IDValAccessorio, CValAccessorioInfo());
        value.IDValAccessorio = row.IDValAccessorio;
        info.Choose(value);
        m_mapAccessories.insert(row.IDAccessorio, info);
        OnAccessoryChanged(row.IDAccessorio, row.IDValAccessorio);
    }
    return true;
}

bool CBaseSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    static const QString sql = QStringLiteral(
        "INSERT INTO SEZIONE_ACCESSORI (IDOfferRighe, IDSezOfferta, IDAccessorio, IDValAccessorio) VALUES (?, ?, ?, ?)");
    QList<int> accessories = m_mapAccessories.keys();
    std::sort(accessories.begin(), accessories.end());   // a stable order of the rows
    for (int accessory : accessories) {
        const CAccessorioInfo& info = m_mapAccessories[accessory];
        if (info.IDValAccessorio == info.Default)
            continue;
        if (!db.ExecuteSQL(sql, {idOfferRighe, idSezOfferta, accessory, info.IDValAccessorio}))
            return false;
    }
    m_nIdSezOfferta = idSezOfferta;
    return true;
}


namespace {

// The damper values of the regression-test details: the damper text and the values that
// follow it (first and second size, the first element of each division list).
struct TestDamperValues
{
    QString text;
    std::array<double, 6> values{};
};

std::optional<TestDamperValues> TestValuesOf(const PanelDivisionInfo& damper)
{
    const std::array<const std::vector<double>*, 4> lists{&damper.m_adHorzOffsets, &damper.m_adVertOffsets,
                                                           &damper.m_adOpeningWidths, &damper.m_adOpeningHeights};
    if (std::any_of(lists.begin(), lists.end(), [](const auto* l) { return l->empty(); }))
        return std::nullopt;
    TestDamperValues out;
    out.text = damper.m_strText;
    out.values = {damper.m_dFirstSize, damper.m_dSecondSize, lists[0]->front(), lists[1]->front(),
                  lists[2]->front(), lists[3]->front()};
    return out;
}

} // namespace

CBaseSect::TestDetails CBaseSect::GetTestDetails() const
{
    TestDetails details;
    std::vector<TestDamperValues> dampers;
    for (const PanelDivisionInfo* damper : GetTestDampers()) {
        const auto values = TestValuesOf(*damper);
        if (!values)
            return {};
        dampers.push_back(*values);
    }
    for (const TestDamperValues& damper : dampers)
        details.texts << damper.text;
    for (const TestDamperValues& damper : dampers)
        details.values.insert(details.values.end(), damper.values.begin(), damper.values.end());
    return details;
}

QString CBaseSect::WriteTestDetails(int idTest, int idTestRow, int idMod, int idSez, int idNum, CDBCmdBase& testDb,
                                    bool& ok)
{
    return WriteTestDetails(GetTestDetails(), idTest, idTestRow, idMod, idSez, idNum, testDb, ok);
}

QString CBaseSect::WriteTestDetails(const TestDetails& details, int idTest, int idTestRow, int idMod, int idSez,
                                    int idNum, CDBCmdBase& testDb, bool& ok)
{
    constexpr int kFirstValueColumn = 26;
    const qint64 rowId = testDb.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO [TEST ROWS - SECTDETAILS] (IDTEST, IDTESTROW, IDMOD, IDSEZ, IDNUM) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {idTest, idTestRow, idMod, idSez, idNum}, QStringLiteral("IDTESTROWSEZDET"));
    ok = rowId >= 0;
    if (!ok || details.texts.isEmpty())
        return {};

    QStringList sets;
    QVariantList values;
    for (qsizetype t = 0; t < details.texts.size(); ++t) {
        sets << QStringLiteral("val%1 = ?").arg(t + 1);
        values << details.texts[t];
    }
    for (size_t v = 0; v < details.values.size(); ++v) {
        sets << QStringLiteral("val%1 = ?").arg(kFirstValueColumn + static_cast<int>(v));
        values << details.values[v];
    }
    const QString sql = QStringLiteral("UPDATE [TEST ROWS - SECTDETAILS] SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE IDTEST = ? AND IDTESTROW = ? AND IDTESTROWSEZDET = ?");
    values << idTest << idTestRow << rowId;
    ok = testDb.ExecuteSQL(sql, values);
    return sql;
}

std::vector<const PanelDivisionInfo*> CBaseSect::GetTestDampers() const
{
    if (m_nKind >= kOneDamperBox && m_nKind <= kThreeDamperBox)
        return {&m_panelDivision};
    return {};
}

// --- geometry --------------------------------------------------------------------------------

bool CBaseSect::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    constexpr double kNegligiblePlenum = 50.0;   // mm: a fan's plenum this short is passed over
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!unit)
        return false;
    const CBaseSect* next = unit->FindNextSectionOfGroup(m_nPosition, 1);
    if (next && next->GetKind() == kFanPlenum && next->GetLength() < kNegligiblePlenum)
        next = unit->FindNextSectionOfGroup(next->GetPosition(), 1);
    if (!next)
        return false;
    if (moduleLength > maxModuleLength) {
        const int firstPass = next->GetReturnPartFlag() ? 2 : 1;
        if ((next->GetKind() == kFan && pass >= firstPass) || (next->GetKind() == kSilencer && pass > 1))
            return true;
    }
    return GetLength() >= kLongSectionLength && next->GetKind() != kJunction;
}

void CBaseSect::EnterProduction()
{
    m_dProdLength = GetLength();   // -1 stays: the panelisation refuses an unknown length
    m_dProdHeight = 0.0;
    m_dProdOffsetX = 0.0;
    m_dProdOffsetY = 0.0;
}

void CBaseSect::ResetProduction()
{
    m_dProdLength = 0.0;
    m_dProdHeight = 0.0;
    m_dProdOffsetX = 0.0;
    m_dProdOffsetY = 0.0;
}

void CBaseSect::SetProductionLayout(double length, double height, double offsetX, double offsetY)
{
    m_dProdLength = length;
    m_dProdHeight = height;
    m_dProdOffsetX = offsetX;
    m_dProdOffsetY = offsetY;
}

double CBaseSect::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_pUnit && m_pUnit->IsProductionMode())
        return m_dProdLength;
    const double whole = std::trunc(m_dLength);
    if (whole > 0.0 && std::fmod(whole, 10.0) > 0.0)
        m_dLength = (std::trunc(whole / 10.0) + 1.0) * 10.0;
    return m_dLength;
}

double CBaseSect::GetMidLength() const
{
    const double length = GetLength();
    return length > 110.0 ? length / 2.0 - 50.0 : length / 2.0;
}

void CBaseSect::FindTableRow(int key, bool add)
{
    const SectionAttenuationRow* row = FindSectionAttenuation(key);
    if (!row)
        return;
    constexpr size_t kFirstBand = 2;
    for (size_t band = 0; band < m_adAttenuation.size(); ++band)
        m_adAttenuation[band] = (add ? m_adAttenuation[band] : 0.0) + (*row)[kFirstBand + band];
}

std::array<double, 8> CBaseSect::SubtractOffsets(std::array<double, 8> levels) const
{
    for (size_t band = 0; band < levels.size(); ++band)
        levels[band] -= m_adAttenuation[band];
    return levels;
}

bool CBaseSect::IsClosed() const { return CBaseSect::AcceptsInspectionDoor(); }

bool CBaseSect::GivesAccess(int) const { return false; }

bool CBaseSect::AcceptsInspectionDoor() const
{
    switch (m_nKind) {
    case 7: case 8: case 10: case 16: case 20: case 21: case 22: case 23: case 24: case 26: case 38:
        return false;
    case kOneDamperBox: {
        const int value = GetAccessoryValue(26);
        return value != 61 && value != 62 && value != 473;
    }
    default:
        return true;
    }
}

double CBaseSect::GetPanelLength() const
{
    if (!m_bOwnPanelLength)
        return m_dPanelLength;
    const double length = GetLength();
    if (m_pUnitGeometry && HasPanelDivision(2) != 0)
        return length - SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie());
    return length;
}

double CBaseSect::GetKindOffset(double moduleStart)
{
    if (!m_pUnitGeometry)
        return 0.0;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const int serie = unit.GetSerie();
    const int profile = SeriesConstants::PanelProfileWidth(serie);
    if (!m_bOwnPanelLength)
        return profile + m_dProfileOffset;
    double result = 0.0;
    if (IsModuleStart()) {
        const int clearance = SeriesConstants::Clearance(serie);
        const double base = SeriesConstants::UnitProfileOffset(serie, unit.GetPanelThicknessCode());
        result = base + moduleStart + (moduleStart < clearance ? clearance : 0);
    } else {
        result = SeriesConstants::CornerSize(serie) + moduleStart + profile;
    }
    m_dProfileOffset = result - profile;
    return result;
}

// --- unit geometry: deck runs, modules, pressure drop, dampers --------------------------------
double CBaseSect::GetWidth() const
{
    return m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition) : 0.0;
}

double CBaseSect::GetHeight() const
{
    return m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition) : 0.0;
}

double CBaseSect::GetCentringOffsetX() const
{
    return m_pUnitGeometry ? (m_pUnitGeometry->GetOuterHeight(m_nPosition) - GetWidth()) * 0.5 : 0.0;
}

double CBaseSect::GetCentringOffsetY() const
{
    return m_pUnitGeometry ? (m_pUnitGeometry->GetOuterWidth(m_nPosition) - GetHeight()) * 0.5 : 0.0;
}

int CBaseSect::GetUnitDimension() const
{
    if (!m_bCatalogLoaded || !m_pUnitGeometry)
        return 0;
    return static_cast<int>(m_pUnitGeometry->GetInnerWidth(m_nPosition));
}

double CBaseSect::GetDimensionByUnitKind() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    // The casing's outer height is worked out only for a section without a height of its own.
    const auto computed = [this] {
        const IUnitGeometry& unit = *m_pUnitGeometry;
        return unit.GetOuterHeight(m_nPosition) + SeriesConstants::DoublePanelThickness(unit.GetPanelThicknessCode());
    };
    if (m_pUnit && m_pUnit->IsProductionMode())
        return m_dProdHeight != 0.0 ? m_dProdHeight : computed();
    if (!m_bCatalogLoaded)
        return 0.0;
    return m_dHeight != 0.0 ? m_dHeight : computed();
}

double CBaseSect::GetCasingArea() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const double sides = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, m_nPosition) + m_pUnitGeometry->GetPartValue(PartValue::kBase, m_nPosition);
    return sides * std::trunc(GetLength()) / 1000000.0;
}

double CBaseSect::GetProfileSize() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const int code = unit.GetPanelThicknessCode();
    double size = 0.0;
    if (m_dFactor == 1.0) {
        size = SeriesConstants::PanelThickness(code) - GetComponentFrame() + 5.0;
    } else {
        size = SeriesConstants::PanelThickness(code) + 5.0;
    }
    size += GetProfileExtra();
    if (m_bOnTop) {
        const int serie = unit.GetSerie();
        size += SeriesConstants::PanelProfileWidth(serie) + (serie == 3 ? 40.0 : serie == 4 ? 60.0 : 30.0);
    }
    return size;
}

double CBaseSect::GetSizeClassWidth() const
{
    const int size = m_pUnitGeometry ? m_pUnitGeometry->GetSizeIndex(m_nPosition) : 0;
    if (size <= 12)
        return 40.0;
    return size <= 16 ? 50.0 : 60.0;
}

double CBaseSect::GetPanelReduction(int n) const
{
    if (n == 1 || !m_pUnitGeometry)
        return 0.0;
    const int width = SeriesConstants::PanelProfileWidth(m_pUnitGeometry->GetSerie());
    return width == 40 || width == 50 || width == 70 ? 4.0 : 0.0;
}

int CBaseSect::GetPanelThickness() const
{
    return m_pUnitGeometry ? SeriesConstants::PanelThickness(m_pUnitGeometry->GetPanelThicknessCode())
                           : SeriesConstants::PanelThickness(0);
}


namespace {

CDamperSizing::Section DamperSection(const CBaseSect& section, const PanelDivisionInfo& own,
                                     const std::array<QString, 3>& texts, bool caseK)
{
    CDamperSizing::Section in;
    in.kind = section.GetKind();
    in.position = section.GetPosition();
    in.length = section.GetLength();
    in.damperType = own.m_nDamperType;
    in.ownInnerDamper = own.m_bInnerDamper;
    in.presetText = texts[1];
    in.sidePresetText = texts[2];
    in.caseK = caseK;
    in.adjustDivision = [&section](double value) { return section.AdjustDivisionPosition(value, false, false, 4); };
    return in;
}

constexpr int kFixedDamperAccessory = 268;
constexpr int kFixedDamperValue = 713;

} // namespace

bool CBaseSect::IsLevelStart() const
{
    const bool start = m_pUnitGeometry && CDeckRules(*m_pUnitGeometry, *this).IsLevelStart();
    PanelDivisionMemo::NoteTest(*this, PanelDivisionMemo::Test::LevelStart, start);
    return start;
}

bool CBaseSect::IsAtLevelSplit() const
{
    return m_pUnitGeometry && CDeckRules(*m_pUnitGeometry, *this).IsAtLevelSplit();
}

bool CBaseSect::IsAtModuleSplit() const
{
    const bool split = m_pUnitGeometry && CModuleRules(*m_pUnitGeometry, *this).IsAtModuleSplit();
    PanelDivisionMemo::NoteTest(*this, PanelDivisionMemo::Test::ModuleSplit, split);
    return split;
}

int CBaseSect::GetLevelValue(int type) const
{
    return m_pUnitGeometry ? CDeckRules(*m_pUnitGeometry, *this).GetLevelValue(type, m_nCatalogMachineId) : 0;
}

double CBaseSect::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    if (m_nIdPerdite == -1) {
        const infoCfgSezione* row = g_aInfoCfgSezione.Find(m_nKind);
        if (!row) {
            qWarning().noquote() << QStringLiteral("The catalogue table SEZIONI has no row for section kind %1: no pressure drop")
                                        .arg(m_nKind);
            return -1.0;
        }
        m_nIdPerdite = row->IDPERDITE;
    }
    if (m_nIdPerdite == 0)
        return 0.0;
    return LookupPressureDrop(m_nIdPerdite, m_dPressureDrop);
}

double CBaseSect::LookupPressureDrop(int id, double velocity) const
{
    const PressureDropRow* row = CPressureDropTable::Find(id);
    if (!row)
        return 0.0;
    if (velocity == 0.0 && m_pUnitGeometry)
        velocity = m_pUnitGeometry->GetPartValue(PartValue::kFaceVelocity, m_nPosition);
    return CPressureDropTable::Interpolate(*row, velocity, CPressureDropTable::IsFilterKind(m_nKind));
}

void CBaseSect::GetPanelDivisionText(CBaseSect* damperSect, int faceValue, int kindValue, int mode, bool recompute,
                                     double airFlow)
{
    if (!m_pUnitGeometry || !damperSect) {
        qWarning() << "Damper of section" << m_nPosition << "not sized: no unit or no damper section";
        return;
    }
    const bool caseK = damperSect->m_nKind == kOneDamperBox &&
                       damperSect->GetAccessoryValue(kFixedDamperAccessory) == kFixedDamperValue;
    const CDamperSizing::Section in = DamperSection(*this, m_panelDivision, m_astrTexts, caseK);
    const CDamperSizing::CornerLengths corners =
        CDamperSizing(*m_pUnitGeometry, in).Run(damperSect->m_panelDivision, faceValue, kindValue, mode, recompute, airFlow);
    if (!recompute) {
        m_nDamperCorner1 = corners.first;
        m_nDamperCorner2 = corners.second;
    }
}

void CBaseSect::PlaceDampers(PanelDivisionInfo& record, int faceValue, int kindValue, int mode) const
{
    if (!m_pUnitGeometry) {
        qWarning() << "Damper of section" << m_nPosition << "not placed: no unit";
        return;
    }
    const CDamperSizing::Section in = DamperSection(*this, m_panelDivision, m_astrTexts, false);
    const auto [face, inner] = CDamperSizing::FaceAndInner(faceValue, kindValue, mode);
    CDamperSizing(*m_pUnitGeometry, in).Place(record, face, inner);
}

void CBaseSect::SplitPanelWidth(PanelDivisionInfo* record, int mode, int index, int position, bool innerDamper) const
{
    if (!m_pUnitGeometry || !record) {
        qWarning() << "Damper of section" << m_nPosition << "not placed: no unit or no damper record";
        return;
    }
    const CDamperSizing::Section in = DamperSection(*this, m_panelDivision, m_astrTexts, false);
    CDamperSizing(*m_pUnitGeometry, in).SplitPanelWidth(*record, mode, index, position, innerDamper);
}

double CBaseSect::GetDropEliminatorFactor(int type, unsigned code) const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const double alt1 = unit.GetPartValue(PartValue::kAlt1, m_nPosition);
    const int split = unit.GetLevelSplitIndex();
    if (type == 1 || type == 5 || type == 6 || type == 17) {
        const double level = unit.GetLevelValue(m_nPosition < split ? 1 : 2);
        const double blades = std::trunc((level + 80.0) / 33.0 - 1.0);
        return (alt1 / 1000.0 + 0.075) * blades * 0.32 +
               (level / 1000.0 * 2.0 + 0.16 + alt1 / 1000.0 * 2.0) * 0.21 * 7.85 * 1.5;
    }
    static constexpr std::array<double, 5> kLightMass{11.0, 15.0, 19.0, 22.0, 26.0};    // kg/m², type 4
    static constexpr std::array<double, 5> kHeavyMass{25.0, 36.0, 48.0, 54.0, 60.0};    // kg/m²
    if (code < 1 || code > kLightMass.size())
        return 0.0;
    const double mass = (type == 4 ? kLightMass : kHeavyMass)[code - 1];
    const double levelSize = unit.GetLevelValue(m_nPosition - 1 < split ? 1 : 2);
    return levelSize * (alt1 * mass / 1000.0) / 1000.0;
}

bool CBaseSect::IsUnderPressure() const
{
    return m_pUnitGeometry && CPressureSide(*m_pUnitGeometry, *this).IsUnderPressure();
}

int CBaseSect::CheckNeighbourAccessory() const
{
    return m_pUnitGeometry ? CNeighbourCheck(*m_pUnitGeometry, *this).Check() : 10;
}

std::pair<int, int> CBaseSect::GetSectionSize() const
{
    if (!m_pUnitGeometry)
        return {0, 0};
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const int level = static_cast<int>(unit.GetLevelValue(m_nPosition < unit.GetLevelSplitIndex() ? 1 : 2));
    return {level, static_cast<int>(std::trunc(unit.GetPartValue(PartValue::kAlt1, m_nPosition)))};
}

// --- formula context -------------------------------------------------------------------------

const CBaseSect* CBaseSect::NeighbourOnDeck(int n) const
{
    const auto find = [this, n]() -> const CBaseSect* {
        if (!m_pUnit || n == 0)
            return nullptr;
        int index = -1;
        for (int i = 0; i < m_pUnit->GetSectionCount(); ++i) {
            if (m_pUnit->GetSectionAt(i) == this)
                index = i;
        }
        if (index < 0)
            return nullptr;
        const int step = n > 0 ? 1 : -1;
        int left = std::abs(n);
        for (int i = index + step; i >= 0 && i < m_pUnit->GetSectionCount(); i += step) {
            const CBaseSect* s = m_pUnit->GetSectionAt(i);
            if (s->IsOnTop() == m_bOnTop && --left == 0)
                return s;
        }
        return nullptr;
    };
    const CBaseSect* neighbour = find();
    // A section's price work keeps which neighbours it looked at, and so does a division answer.
    SectionPriceWork::NoteNeighbour(this, n, [neighbour] { return NeighbourStateOf(neighbour); });
    PanelDivisionMemo::NoteDeckNeighbour(*this, n, neighbour);
    return neighbour;
}

const IFormulaContext* CBaseSect::FindNextOnDeck(int n) const { return NeighbourOnDeck(n); }

const IFormulaContext* CBaseSect::FindPrevOnDeck(int n) const { return NeighbourOnDeck(-n); }

bool CBaseSect::IsLevelEnd() const
{
    if (!m_pUnitGeometry) {
        MarkUnanswered();
        return false;
    }
    const bool end = CDeckRules(*m_pUnitGeometry, *this).IsLevelEnd();
    PanelDivisionMemo::NoteTest(*this, PanelDivisionMemo::Test::LevelEnd, end);
    return end;
}

bool CBaseSect::IsModuleEnd() const
{
    if (!m_pUnitGeometry) {
        MarkUnanswered();
        return false;
    }
    const bool end = CModuleRules(*m_pUnitGeometry, *this).IsModuleEnd();
    PanelDivisionMemo::NoteTest(*this, PanelDivisionMemo::Test::ModuleEnd, end);
    return end;
}

bool CBaseSect::IsModuleStart() const
{
    if (!m_pUnitGeometry) {
        MarkUnanswered();
        return false;
    }
    const bool start = CModuleRules(*m_pUnitGeometry, *this).IsModuleStart();
    PanelDivisionMemo::NoteTest(*this, PanelDivisionMemo::Test::ModuleStart, start);
    return start;
}

int CBaseSect::HasPanelDivision(int type) const
{
    const int answer = PanelDivisionAnswer(type);
    PanelDivisionMemo::NoteDivision(*this, type, answer);
    return answer;
}

int CBaseSect::PanelDivisionAnswer(int type) const
{
    if (!m_pUnitGeometry) {
        MarkUnanswered();
        return 0;
    }
    const auto answer = [this, type] {
        const int division = CPanelDivisions(*this, *m_pUnitGeometry).HasPanelDivision(type);
        if (s_unanswered != 0)
            PanelDivisionMemo::NoteUnrecordedRead();   // a test without an answer: not an answer to keep
        return division;
    };
    return m_pUnit ? m_divisionMemo.Answer(type, *this, *m_pUnitGeometry, *m_pUnit, answer) : answer();
}

bool CBaseSect::IsUnitVertical() const
{
    if (!m_pUnitGeometry) {
        MarkUnanswered();
        return false;
    }
    const bool stacked = m_pUnitGeometry->IsStacked();
    PanelDivisionMemo::NoteUnitValue(PanelDivisionMemo::UnitValue::Stacked, stacked ? 1.0 : 0.0);
    return stacked;
}

double CBaseSect::GetPanelClearance() const
{
    if (!m_pUnitGeometry) {
        MarkUnanswered();
        return 0.0;
    }
    const int serie = m_pUnitGeometry->GetSerie();
    PanelDivisionMemo::NoteUnitValue(PanelDivisionMemo::UnitValue::Serie, serie);
    return SeriesConstants::Clearance(serie);
}

// --- catalogue formulas ----------------------------------------------------------------------

double CBaseSect::GetSheetBendOffset(const CQuotaLamiera& part)
{
    const double thickness = part.Spessore == -1.0 ? 1.5 : part.Spessore;
    const double half = thickness / 2.0;
    return thickness > 1.5 ? half - 1.0 : half;
}

const CQuotaLamiera* CBaseSect::CurrentSheetMetalPart() const
{
    if (m_nLastPartIndex < 0 || m_nLastPartIndex >= static_cast<int>(m_aSheetMetalParts.size()))
        return nullptr;
    return &m_aSheetMetalParts[static_cast<size_t>(m_nLastPartIndex)];
}

namespace {

double ValueAt(const std::vector<double>& values, size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

// ACC followed by the accessory id: the integer that starts the rest of the name (0 when none).
int AccessoryIdOf(const QString& name)
{
    qsizetype end = 3;
    while (end < name.size() && name[end].isDigit())
        ++end;
    return end == 3 ? 0 : name.mid(3, end - 3).toInt();
}

} // namespace

std::optional<double> CBaseSect::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n.startsWith(QLatin1String("ACC")))
        return GetAccessoryValue(AccessoryIdOf(n));
    if (n == QLatin1String("ONTOP"))
        return m_bOnTop ? 1.0 : 0.0;
    if (n == QLatin1String("SECT"))
        return m_nKind;
    if (n == QLatin1String("LEN"))
        return m_pUnit && m_pUnit->IsProductionMode() ? m_dProdLength : m_dLength;
    if (n == QLatin1String("SPESSLAM"))
        return 1.5;
    if (n == QLatin1String("SECPOS"))
        return m_nPosition;
    if (n == QLatin1String("NCOMP") && m_pUnit)
        return m_pUnit->GetSectionCount();
    if (n == QLatin1String("DOPPIAPORTA"))
        return HasDoubleDoor(false) ? 1.0 : 0.0;
    if (n == QLatin1String("ISUNICA"))
        return IsAtModuleSplit() ? 1.0 : 0.0;
    if (n == QLatin1String("ALETTAULTIMA"))
        return LastPanelFlange();

    static const QStringList sheetNames{"PIEGA", "SPLAM", "ALTLAM", "BASELAM", "ALTLAMINT", "PERLAM", "BASELAMINT"};
    if (sheetNames.contains(n)) {
        PanelDivisionMemo::NoteUnrecordedRead();   // the part being sized: the sizing moves it
        const CQuotaLamiera* part = CurrentSheetMetalPart();
        if (!part)
            return 0.0;
        if (n == QLatin1String("PIEGA"))
            return GetSheetBendOffset(*part);
        if (n == QLatin1String("SPLAM"))
            return part->Spessore;
        if (n == QLatin1String("ALTLAM"))
            return part->Dim2;
        if (n == QLatin1String("BASELAM"))
            return part->Dim1;
        if (n == QLatin1String("PERLAM"))
            return 2.0 * (part->Dim2 + part->Dim1);
        if (n == QLatin1String("ALTLAMINT"))
            return ValueAt(part->Valori4, 1);
        return ValueAt(part->Valori4, 0);
    }
    // The unit's identity, casing sizes, materials, layout and panel parameters are the
    // unit's to answer; a name nobody answers leaves the formula without a usable value.
    if (m_pUnitValues)
        return m_pUnitValues->GetUnitFormulaValue(n, m_nPosition);
    return std::nullopt;
}

double CBaseSect::LastPanelFlange() const
{
    constexpr int kFanTypeAccessory = 51;
    constexpr int kPlugFan = 650;
    if (IsModuleEnd()) {
        const CBaseSect* before = NeighbourOnDeck(-2);
        if (before && before->GetAccessoryValue(kFanTypeAccessory) != kPlugFan)
            return 0.0;
    }
    return GetPanelClearance();
}

std::optional<QString> CBaseSect::GetTextVariable(const QString&) const { return QStringLiteral("-1"); }

std::optional<double> CBaseSect::EvaluateFormula(const QString& formula) const
{
    s_unanswered = 0;
    const FormulaText text = PanelDivisionMemo::Substitute(formula, *this);
    if (!text.IsComplete()) {
        ShowError(text.unclosedError);
        return std::nullopt;
    }
    // Asked by a section test of another section's formula, this evaluation leaves that one's
    // parse as it was.
    const CFormulaParser::Nesting nesting(g_FormulaParser);
    g_FormulaParser.SetContext(this);
    const double value = g_FormulaParser.Evaluate(text);
    if (!g_FormulaParser.HasError() && s_unanswered == 0)
        return value;
    const QString why = g_FormulaParser.HasError() ? g_FormulaParser.ErrorText()
                                                   : QStringLiteral("deck or module test not available");
    qWarning().noquote() << QStringLiteral("Section %1 (kind %2): formula \"%3\" has no usable value: %4")
                                .arg(m_nPosition)
                                .arg(m_nKind)
                                .arg(formula, why);
    return std::nullopt;
}

std::optional<double> CBaseSect::EvaluatePriceFormula()
{
    constexpr size_t kPieces = 14;
    m_dSheetMetalTotal = 0.0;
    for (size_t i = 0; i < m_aSheetMetalParts.size(); ++i) {
        m_nLastPartIndex = static_cast<short>(i);
        CQuotaLamiera& part = m_aSheetMetalParts[i];
        const double bend = GetSheetBendOffset(part);
        part.Area = 0.0;
        part.Valori4.assign(static_cast<size_t>(std::max<qsizetype>(part.Formule.size(), kPieces + 1)), 0.0);
        if (!part.Testo4.isEmpty()) {
            const auto condition = EvaluateFormula(part.Testo4);
            if (!condition)
                return std::nullopt;
            if (*condition == 0.0) {
                part.Valori4[kPieces] = 0.0;
                continue;
            }
        }
        for (qsizetype j = 0; j < part.Formule.size(); ++j) {
            QString formula = part.Formule[j];
            if (formula.isEmpty())
                continue;
            formula.replace(QStringLiteral("@PG@"), FormatMinDecimals(4, bend));
            const auto value = EvaluateFormula(formula);
            if (!value)
                return std::nullopt;
            part.Valori4[static_cast<size_t>(j)] = *value;
        }
        const std::vector<double>& v = part.Valori4;
        const double pieces = v[kPieces];
        if (part.TipoParte == 1 || part.TipoParte == 4) {
            part.Area = pieces;
            continue;
        }
        const auto bends = [&v](size_t from) {
            return static_cast<double>(std::count_if(v.begin() + static_cast<long>(from),
                                                     v.begin() + static_cast<long>(from + 4),
                                                     [](double x) { return x != 0.0; }));
        };
        part.Dim1 = v[0] + v[2] + v[3] + v[4] + v[5] - bends(2) * bend;
        part.Dim2 = v[1] + v[6] + v[7] + v[8] + v[9] - bends(6) * bend;
        // A part whose formulas leave a size not above 0 (a section too short for it) has no sheet.
        part.Area = part.Dim1 > 0.0 && part.Dim2 > 0.0 ? part.Dim2 * part.Dim1 * pieces / 1000000.0 : 0.0;
        m_dSheetMetalTotal += part.Area;
    }
    return m_dSheetMetalTotal;
}

// --- pricing ---------------------------------------------------------------------------------

void CBaseSect::NotePriceProblem(const QString& text)
{
    if (!m_strPriceError.isEmpty())
        m_strPriceError += QLatin1Char('\n');
    m_strPriceError += text;
}

void CBaseSect::AddToCostTotal(int category, const priceInfo& item) const
{
    if (m_pUnit && !item.Prezzo.IsInvalidPrice())
        m_pUnit->AddToCostTotal(category, MultiplyCurrency(item.Prezzo, item.Qta));
}

Currency CBaseSect::CalcPrice()
{
    m_curPrice = Currency();
    m_aBomRows.clear();
    m_strPriceError.clear();
    if (!IsValid())
        return m_curPrice;
    m_curPrice = SectionPriceCalculator::Price(*this);
    if (m_curPrice.IsInvalidPrice()) {
        m_curPrice = Currency::Invalid();
        m_strPriceError = QStringLiteral("Sezione %1 sez. n\u00B0%2\n").arg(g_PrintLanguage.GetText(m_nNameTextId)).arg(m_nPosition) +
                          m_strPriceError;
        qWarning().noquote() << m_strPriceError;
    }
    return m_curPrice;
}

void CBaseSect::AddPriceItem(const QStringList& codes, bool extra)
{
    PriceItemBuilder::Price(*this, codes, extra ? m_aExtraPriceItems : m_aPriceItems.Items());
}

void CBaseSect::MakeVariantCode(QString& first, QString& second, const QString& base,
                                const PanelDivisionInfo& damper) const
{
    static const std::array<QString, 5> suffixes{QString(), QStringLiteral("AL"), QStringLiteral("ALG"),
                                                 QStringLiteral("R"), QStringLiteral("ALR")};
    first = second = QStringLiteral("-1");
    const int option = m_unitValues.variantOption;
    if (option >= 1 && option <= 5) {
        first = QLatin1Char('S') + base + suffixes[static_cast<size_t>(option - 1)];
        second = QLatin1Char('G') + base + suffixes[static_cast<size_t>(option - 1)];
    }
    constexpr int kHeavyDamper = 6;
    if (damper.m_nDamperType == kHeavyDamper)
        first = QLatin1Char('S') + base + QStringLiteral("RISC");
}

void CBaseSect::BuildAccessoryPriceItems() { AccessoryPriceItems::Build(*this); }

void CBaseSect::GetAccessoryRows(SheetGrid& grid) const { AccessoryPriceItems::WriteRows(*this, grid); }

void CBaseSect::AddBomRow(const QString& descr, const Currency& price, const QString& codArt, const QString& priceCode,
                          int quantity, int subgroup)
{
    elemdistbase row;
    m_aBomRows.push_back(row.Set(GetKind(), subgroup, QString(), m_nKind, m_unitValues.offerRowKey, descr,
                                 QStringLiteral("N."), price, codArt, m_strName, priceCode,
                                 static_cast<short>(m_nPosition),
                                 BomQuantity(static_cast<double>(quantity))));
}

void CBaseSect::AddCodedBomRow(int textId, const Currency& price, const QString& codArt, const QString& priceCode,
                               int quantity, int subgroup)
{
    const QString descr = textId > 0 ? g_Language.GetText(textId)
                                     : g_Language.GetText(500000) + QStringLiteral(" CODART:") + codArt +
                                           QStringLiteral(" - CODPREZZO:") + priceCode;
    AddBomRow(descr, price, codArt, priceCode, quantity, subgroup);
}

void CBaseSect::SetLastBomKind(int kind)
{
    if (!m_aBomRows.empty())
        m_aBomRows.back().IDGruppoN = m_aBomRows.back().IDGruppoNSet = kind;
}

bool CBaseSect::AddBomRowFromText(const QString& descr, const QString& priceCode)
{
    if (m_aPriceItems.Items().empty()) {
        qWarning().noquote() << QStringLiteral("Section %1: no price item for the row \"%2\"").arg(m_nPosition).arg(descr);
        return false;
    }
    priceInfo& item = m_aPriceItems.Items().back();
    constexpr int kTextRowSubgroup = 155272;
    AddBomRow(descr, item.Prezzo, item.CodArt, priceCode, 1, kTextRowSubgroup);
    item.RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    return true;
}

bool CBaseSect::AddTextBomRow() { return AddBomRowFromText(g_Language.GetText(400480), QString()); }

std::optional<double> CBaseSect::SumAccessoryTotals() { return SectionLabour::SumAccessoryTotals(*this); }

std::optional<double> CBaseSect::GetArticlePrice(bool record) { return SectionLabour::SheetMetalLabour(*this, record); }

Currency CBaseSect::BuildCarpentrySheets(int defaultMaterial) { return CarpentrySheetBuilder::Build(*this, defaultMaterial); }

SheetMetalFigures CBaseSect::GetSheetMetalFigures() const { return CarpentrySheetBuilder::Figures(*this); }

namespace {

struct DropEliminatorKind
{
    int type;
    const char* text;   // "%d": the number of bends
    int discountColumn; // 1-based column of [SCONTI]
};

constexpr std::array<DropEliminatorKind, 14> kDropEliminators{{
    {1, "Con sep.gocce telaio ZN-PVC ", 16},        {2, "Con sep.gocce in Inox N\u00B0 %d pieghe", 15},
    {3, "Con sep.gocce lamiera ZN N\u00B0 %d pieghe", 13}, {4, "Con sep.gocce lamiera AL N\u00B0 %d pieghe", 14},
    {5, "Con sep.gocce telaio Al-PVC ", 19},        {6, "Con sep.gocce telaio Inox-PVC ", 20},
    {10, "Raddrizzatore zn", 13},                  {11, "Raddrizzatore inox", 15},
    {12, "Raddrizzatore al", 14},                  {13, "Raddrizzatore zn + pvc", 13},
    {14, "Raddrizzatore inox + pvc", 15},          {15, "Raddrizzatore al + pvc", 14},
    {16, "Con sep.gocce in Inox316 N\u00B0 %d pieghe", 35}, {17, "Con sep.gocce telaio Inox316-PVC ", 36},
}};

} // namespace

void CBaseSect::DescribeDropEliminator(SheetGrid& grid, int type, int bends, int row, int itemIndex,
                                       double pressureDrop) const
{
    if (type == 0)
        return;
    if (itemIndex < 0 || itemIndex >= m_aPriceItems.Count()) {
        qWarning().noquote() << QStringLiteral("Section %1: no price item %2 for the drop eliminator").arg(m_nPosition).arg(itemIndex);
        return;
    }
    const auto kind = std::find_if(kDropEliminators.begin(), kDropEliminators.end(),
                                   [type](const DropEliminatorKind& k) { return k.type == type; });
    // Types without a row of their own get no text and no discount.
    const QString text = kind == kDropEliminators.end() ? QString()
                                                         : QString::fromUtf8(kind->text).replace(QStringLiteral("%d"), QString::number(bends));
    const double discount = kind == kDropEliminators.end() ? 0.0 : g_adSconti[static_cast<size_t>(kind->discountColumn - 1)];
    const priceInfo& item = m_aPriceItems.Items()[static_cast<size_t>(itemIndex)];
    const Currency listPrice = discount < 1.0 ? MultiplyCurrency(item.Prezzo, 1.0 / (1.0 - discount))
                                              : MultiplyCurrency(item.Prezzo, discount);
    grid.InsertRows(row + 1, 3);
    const int first = row + 1;
    grid.SetText(first, 3, text);
    grid.SetText(first, 18, QStringLiteral("\u20AC ") + FormatCurrency(item.Prezzo));
    grid.SetText(first, 22, g_PrintLanguage.GetText(QuotationTexts::kListPrice));
    grid.SetText(first, 25, QStringLiteral("\u20AC ") + FormatCurrency(listPrice));
    grid.SetText(first, 30, g_PrintLanguage.GetText(QuotationTexts::kDiscount));
    grid.SetText(first, 34, QString::asprintf("%.2f%s", discount * 100.0, "%"));
    grid.SetText(first, 40, item.CodArt);
    grid.InsertRows(first + 1, 1);
    grid.SetText(first + 1, 3, g_PrintLanguage.GetText(QuotationTexts::kEliminatorDrop));
    grid.SetText(first + 1, 25, QString::asprintf("%.2f Pa", pressureDrop));
}

void CBaseSect::LoadLabourTimes()
{
    m_aLabourTimes.clear();
    for (const LabourTimeRow& row : CCatalogue::Instance().TempiManodopera().Rows()) {
        if (row.IDSEZIONE != m_nKind)
            continue;
        tempi labour;
        labour.Espressione = row.ESPR.value_or(QString());
        labour.Condizione = row.COND.value_or(QString());
        labour.IDSezione = m_nKind;
        labour.IDCC = row.IDCC;
        m_aLabourTimes.push_back(labour);
    }
}

namespace {

constexpr int kAnyKindOrSize = 99;
constexpr size_t kPartFormulas = 21;

CQuotaLamiera SheetMetalPartOf(const SheetPartRow& row)
{
    CQuotaLamiera part;
    part.Formule.resize(kPartFormulas);
    for (size_t i = 0; i < row.FORMULA.size(); ++i)
        part.Formule[static_cast<qsizetype>(i)] = row.FORMULA[i].value_or(QString());
    part.Valori4.assign(kPartFormulas, 0.0);
    part.Nome = row.NOME;
    part.TipoParte = row.TIPOPARTE;
    part.MaterialeTesto = row.MATERIALE.value_or(part.MaterialeTesto);
    part.Spessore = row.SPESSORE;
    part.CodicePrezzo = row.CODPREZZO.value_or(part.CodicePrezzo);
    part.IDTesto = row.IDTESTO;
    part.UM = row.UM.isEmpty() ? part.UM : row.UM;
    part.Testo4 = row.TESTO4.value_or(part.Testo4);
    part.LatoPieghe = row.LATOPIEGHE.value_or(QString());
    part.Sfrido = row.SFRIDO;
    part.Moltiplicatore = row.MOLTIPLICATORE;
    part.PrezzoUnitario = row.PREZZOUNITARIO.value_or(0.0);
    part.Num5 = row.NUM5.value_or(0);
    return part;
}

} // namespace

void CBaseSect::LoadSheetMetalParts()
{
    m_aSheetMetalParts.clear();
    if (!m_pUnit)
        return;
    const int machine = m_pUnit->GetMachineId();
    for (const SheetPartRow& row : CCatalogue::Instance().Lamierati().Rows()) {
        const bool kind = row.IDSEZIONE == m_nKind || row.IDSEZIONE == kAnyKindOrSize;
        const bool size = row.IDMACCHINA == machine || row.IDMACCHINA == kAnyKindOrSize;
        const bool anyForAny = row.IDSEZIONE == kAnyKindOrSize && row.IDMACCHINA == kAnyKindOrSize;
        if (kind && size && !anyForAny)
            m_aSheetMetalParts.push_back(SheetMetalPartOf(row));
    }
}

bool CBaseSect::FormatUnitPrice(SheetGrid& grid, int& row, const QString& text, int& itemIndex) const
{
    if (itemIndex < 0 || itemIndex >= m_aPriceItems.Count()) {
        qWarning().noquote() << QStringLiteral("Section %1: no price item %2 for the quotation row").arg(m_nPosition).arg(itemIndex);
        return false;
    }
    const priceInfo& item = m_aPriceItems.Items()[static_cast<size_t>(itemIndex)];
    ++row;
    grid.InsertRows(row);
    grid.SetText(row, 3, text);
    grid.SetText(row, 18, QStringLiteral("\u20AC ") + FormatCurrency(MultiplyCurrency(item.Prezzo, item.Qta)));
    if (item.Qta != 1.0)
        grid.SetText(row, 30, g_PrintLanguage.GetText(QuotationTexts::kUnitPrice).arg(FormatCurrency(item.Prezzo)));
    ++itemIndex;
    grid.SetText(row, 40, item.CodArt);
    return true;
}

// --- texts -----------------------------------------------------------------------------------

QString CBaseSect::GetLabelText(double weight) const
{
    const auto dimension = [](double value) { return FormatMinDecimals(2, value > 0.0 ? value : 0.0); };
    const double frameWidth = m_pUnitGeometry ? m_pUnitGeometry->GetFrameWidth(PartValue::kSupplyPart) : 0.0;
    return QString::asprintf("%d %s\n%s: %sX%sx%s mm\n%s: %.1f kg", m_nPosition, qUtf8Printable(m_strName),
                             qUtf8Printable(g_Language.GetText(70720)), qUtf8Printable(dimension(frameWidth)),
                             qUtf8Printable(dimension(GetDimensionByUnitKind())), qUtf8Printable(dimension(GetLength())),
                             qUtf8Printable(g_Language.GetText(90097)), weight > 0.0 ? weight : 0.0);
}

int CBaseSect::CodeNumber(int marker, const QString& templ)
{
    qsizetype end = marker + 2;
    while (end < templ.size() && templ[end].isDigit())
        ++end;
    return templ.mid(marker + 2, end - marker - 2).toInt();
}

QString CBaseSect::GetDescriptionValues(int marker, const QString& templ) const
{
    const int code = CodeNumber(marker, templ);
    if (code != kPressureDropCode && code != kDamperDropCode)
        return QString();
    const bool eurovent = m_pUnitValues && m_pUnitValues->GetUnitFormulaValue(QStringLiteral("EUROVENT"), m_nPosition).value_or(0.0) != 0.0;
    if (!eurovent)
        return QString();
    const bool box = m_nKind == kThreeDamperBox;
    double drop = 0.0;
    int textId = kDamperDropText;
    if (code == kPressureDropCode) {
        // The drop as the section last worked it out (the look-up only caches its table id).
        drop = RoundTo(0, const_cast<CBaseSect*>(this)->GetPressureDrop());
        textId = box ? kBoxPressureDropText : kPressureDropText;
    } else if (box && GetAccessoryValue(kSecondDamperAccessory) != kNoSecondDamper) {
        drop = kRecirculationDamperDrop;
    }
    QString text = g_PrintLanguage.GetText(textId);
    ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(drop, 'f', 0));
    return text;
}

QString CBaseSect::GetCodeText(int marker, const QString& templ) const
{
    const int number = CodeNumber(marker, templ);
    return number != 0 ? g_PrintLanguage.GetText(number) : QString::number(m_nPosition);
}

QString CBaseSect::GetCodeTextEx(int marker, const QString& templ) const
{
    const int number = CodeNumber(marker, templ);
    if (number >= 2000)
        return CBaseSect::GetCodeText(marker, templ);   // the kinds that answer through this one would loop
    const auto it = m_mapAccessories.constFind(number);
    if (it == m_mapAccessories.constEnd())
        return QStringLiteral("Err#3");
    if (it->IDValAccessorio == it->Default && !it->PrintAlways)
        return QString();
    if (it->IDValAccessorio < 0)
        return QStringLiteral("Err#3");
    const auto text = m_mapValueTexts.constFind(it->IDValAccessorio);
    if (text == m_mapValueTexts.constEnd() || *text <= 0)
        return QStringLiteral("#Err 02");
    return g_PrintLanguage.GetText(*text);
}

QString CBaseSect::GetStoredText() const { return g_PrintLanguage.GetText(m_nNameTextId); }

bool CBaseSect::FillDataSheet(SheetGrid& grid) const
{
    if (grid.RowCount() == 0)
        return false;
    DataSheetFiller::Fill(*this, grid);
    return true;
}

double CBaseSect::GetWeight() { return CalcSheetMetalWeight().value_or(-1.0); }

std::optional<double> CBaseSect::CalcSheetMetalWeight()
{
    if (!m_bCatalogLoaded)
        return 0.0;
    constexpr size_t kPieces = 14;
    double total = 0.0;
    for (CQuotaLamiera& part : m_aSheetMetalParts) {
        if (part.Valori4.size() <= kPieces || part.Valori4[kPieces] == 0.0)
            continue;
        if (part.TipoParte == 2 || part.TipoParte == 3) {
            const auto value = EvaluateFormula(part.MaterialeTesto);
            if (!value)
                return std::nullopt;
            int material = static_cast<int>(*value);
            if (material == -1)
                material = m_unitValues.defaultMaterial;
            else if (material == -2)
                material = m_unitValues.secondMaterial;
            if (material != 0)
                part.Peso = part.Area * (part.Spessore == -1.0 ? 1.5 : part.Spessore) *
                            CarpentrySheetBuilder::Density(material);
        }
        total += part.Peso;
    }
    return total;
}

// --- panel divisions -----------------------------------------------------------------------------

void CBaseSect::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid() || !m_pUnitGeometry)
        return;
    if (module.GetVariantCode() >= 1) {
        module.SetCompletionFlag(false);
        return;
    }
    m_dDivisionStart = module.GetSectionStart();
    if (m_bOwnPanelLength)
        m_bPanelFlag = false;
    CPanelDivisions(*this, *m_pUnitGeometry).AddTableDivisions(module);
    if (HasInspectionAccess(1))
        KeepDoorPanel();
}

bool CBaseSect::DividesPiece(int) const { return false; }

void CBaseSect::KeepDoorPanel()
{
    m_dPanelLength = GetPanelLength();
    m_dDoorPanelHeight = m_pUnitGeometry ? m_pUnitGeometry->GetInnerHeight(m_nPosition) : 0.0;
}

namespace {

constexpr int kAtomiserTypeAccessory = 78;
constexpr int kHighPressureAtomiser = 606;
constexpr int kConstructionWithoutSpanMarks = 3;

// Kinds whose door panels are marked even without an inspection access of their own.
bool MarksDoorsAlways(int kind)
{
    return kind == kSteamHumidifier || kind == kPackHumidifier || kind == kSprayHumidifier || kind == kFan ||
           kind == kPlateRecovery;
}

} // namespace

void CBaseSect::MarkModulePanels(IPanelModule& module)
{
    if (!IsValid() || !m_pUnitGeometry)
        return;
    const DoorPanelMarks marks(module);
    const bool atomiser = m_nKind == kSteamHumidifier && GetAccessoryValue(kAtomiserTypeAccessory) == kHighPressureAtomiser;
    if (atomiser && (!m_pUnit || m_pUnit->GetConstructionOption() != kConstructionWithoutSpanMarks)) {
        const bool split = IsAtModuleSplit();
        const double start = split ? 0.0 : module.GetSectionStart();
        marks.MarkSpan(start, start + GetLength(), split, kAtomiserPanelMark);
    }
    if (!HasInspectionAccess(1) && !MarksDoorsAlways(m_nKind))
        return;
    const CPanelDivisions divisions(*this, *m_pUnitGeometry);
    const DoorPanelMarks::Door door{m_dPanelLength, m_pUnitGeometry->GetInnerHeight(m_nPosition), m_dMinPanelWidth,
                                    m_bPanelFlag ? kOwnDoorPanelMark : kDoorPanelMark};
    marks.MarkDoor(divisions.WallOfFace(CPanelDivisions::kDoorSideFace), door);
    if (HasDoubleDoor(false))
        marks.MarkDoor(divisions.WallOfFace(CPanelDivisions::kOtherSideFace), door);
}

bool CBaseSect::HasPanelDivisionAtEnd() const
{
    return m_pUnitGeometry && CPanelDivisions(*this, *m_pUnitGeometry).HasPanelDivisionAtEnd();
}

void CBaseSect::CalcStandardDivisions(IPanelModule& module, double profileLength, bool addEndProfile)
{
    if (m_pUnitGeometry)
        CPanelDivisions(*this, *m_pUnitGeometry).AddStandardDivisions(module, profileLength, addEndProfile);
}

void CBaseSect::AddNeighbourOmega(IPanelModule& module, double value) const
{
    if (m_pUnitGeometry)
        CPanelDivisions(*this, *m_pUnitGeometry).AddNeighbourOmega(module, value);
}

bool CBaseSect::BuildOmegaProfile(IPanelModule& module, CBaseSect& damperSect, bool otherSide, PanelDivisionInfo info,
                                  double e)
{
    return m_pUnitGeometry && CDamperDivisions(*this, *m_pUnitGeometry).BuildOmegaProfile(module, damperSect, otherSide, info, e);
}

bool CBaseSect::AddPanelDivision(IPanelModule& module, CBaseSect& damperSect, bool otherSide, PanelDivisionInfo info,
                                 double e, double)
{
    BuildOmegaProfile(module, damperSect, otherSide, std::move(info), e);
    return true;
}

bool CBaseSect::CalcDamperDivisions(IPanelModule& module, int, PanelDivisionInfo* info, int mode)
{
    if (!info || !m_pUnitGeometry)
        return true;
    return CDamperDivisions(*this, *m_pUnitGeometry).CalcDamperDivisions(module, *info, mode);
}

bool CBaseSect::CalcOmegaProfiles(IPanelModule& module, const CBaseSect& damperSect, short bottom, PanelDivisionInfo info,
                                  double e)
{
    return m_pUnitGeometry && CDamperDivisions(*this, *m_pUnitGeometry).CalcOmegaProfiles(module, damperSect, bottom == 1, info, e);
}

double CBaseSect::GetUnitHeightValue() const
{
    return m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) : 0.0;
}

void CBaseSect::SetDrawingRectangles(const DRect& a, const DRect& b)
{
    m_rcDrawA = a;
    m_rcDrawB = b;
    m_dRightMargin = 0.0;
    m_dLeftMargin = 0.0;
}

PictureOverlays CBaseSect::GetPictureOverlays(const PictureSizeOf&) const { return {}; }
