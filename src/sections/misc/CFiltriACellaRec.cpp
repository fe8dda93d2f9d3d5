#include "sections/misc/CFiltriACellaRec.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/Profile.h"
#include "platform/MessageSink.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/FilterBlockTest.h"

#include <cmath>

namespace {

constexpr double kLookupWidthAllowance = 40.0;   // mm the FILTRIREC widths lie below the face
constexpr double kTopGapAllowance = 30.0;        // mm the heat recovery adds to the top gap
constexpr double kTopMountedBottom = 120.0;      // mm
constexpr double kTopMountedLowerLimit = 150.0;  // mm of a bank on top of the exchanger under its opening's top
constexpr double kLowerLimitGap = 2.0;           // mm below a bank in its opening
constexpr int kMainIndex = 2;                    // positions of the bank's cells in the id table
constexpr int kSecondIndex = 3;
constexpr int kStripIndex = 10;
constexpr int kCornerIndex = 11;

const QString kLookupSql = QStringLiteral(
    "SELECT IDINTEROSINT98, IDMEZZOSINT98, IDINTEROSINT98ULTRIGA, IDMEZZOSINT98ULTRIGA FROM FILTRIREC "
    "WHERE HMacchina <= ? AND BMACCHINA = ? ORDER BY HMacchina DESC");
const QString kMachineWidthSql =
    QStringLiteral("SELECT BMACCHINA FROM MACCHINE WHERE HMACCHINA <= ? ORDER BY HMACCHINA DESC");
const QString kNotFound = QStringLiteral("Banco filtrante recuperatore non selezionabile. Filtri non trovati");

} // namespace

CFiltriACellaRec::CFiltriACellaRec(ISectionUnit* unit) : CFiltriACella(unit) { SetFreeArrangement(true); }

void CFiltriACellaRec::SetCellType(int type, int efficiency, int idPerdite)
{
    m_nTipo = type;
    m_nEfficienza = efficiency;
    m_nIdPerdite = idPerdite;
}

bool CFiltriACellaRec::LoadCatalogData()
{
    const int machine = m_pUnit ? m_pUnit->GetMachineId() : -1;
    if (machine == m_nCatalogMachineId && IsValid())
        return true;
    m_dRemainingHeight = -1.0;
    return CFiltri::LoadCatalogData();
}

double CFiltriACellaRec::GetFilterAirFlow() const
{
    return m_dAirFlow > 0.0 ? m_dAirFlow : CFiltri::GetFilterAirFlow();
}

std::array<int, CFiltri::kIdCount> CFiltriACellaRec::CandidateIds(double height, double width) const
{
    std::array<int, kIdCount> ids = MachineIds();
    if (height < kMinLookupHeight)
        return ids;
    CDBCmdBase& db = CDatabases::App().m_dbMacchine;
    DbQuery q;
    if (!db.OpenQuery(q, kLookupSql, {height, width - kLookupWidthAllowance})) {
        ShowError(kNotFound);
        return ids;
    }
    if (q.IsEOF()) {
        DbQuery machine;
        if (!db.OpenQuery(machine, kMachineWidthSql, {height}) || machine.IsEOF() ||
            !db.OpenQuery(q, kLookupSql, {height, machine.GetDouble(1)})) {
            ShowError(kNotFound);
            return ids;
        }
    }
    if (q.IsEOF() || q.GetInt(1) == 0)
        return ids;
    ids[kMainIndex] = q.GetInt(1);
    ids[kSecondIndex] = q.GetInt(2);
    ids[kStripIndex] = q.GetInt(3);
    ids[kCornerIndex] = q.GetInt(4);
    return ids;
}

int CFiltriACellaRec::Serie() const { return m_pUnitGeometry ? m_pUnitGeometry->GetSerie() : 0; }

double CFiltriACellaRec::FrameSize() const
{
    return SeriesConstants::DoublePanelThickness(m_pUnitGeometry ? m_pUnitGeometry->GetPanelThicknessCode() : 0);
}

bool CFiltriACellaRec::DrawsFrontFrame() const
{
    return !m_bTopMounted && m_bSideStrip && m_dTopGap - kTopGapAllowance > SeriesConstants::PanelProfileWidth(Serie());
}

double CFiltriACellaRec::GetBankOffset() const
{
    return (m_bTopMounted ? 0.0 : m_dTopGap - kTopGapAllowance) + SeriesConstants::PanelProfileWidth(Serie());
}

double CFiltriACellaRec::GetInnerHeight() const
{
    if (m_bTopMounted)
        return m_dAvailableHeight;
    return m_dOpeningHeight - SeriesConstants::Clearance(Serie()) - FrameSize();
}

double CFiltriACellaRec::GetBankBottom() const
{
    if (m_bTopMounted)
        return m_dOpeningHeight + kTopGapAllowance - kTopMountedBottom;
    return m_dOpeningHeight - GetBankHeight() * 1000.0;
}

double CFiltriACellaRec::GetBankTop() const { return m_bTopMounted ? 0.0 : m_dTopGap - kTopGapAllowance; }

double CFiltriACellaRec::GetLowerDrawLimit() const
{
    if (m_bTopMounted)
        return m_dOpeningHeight - kTopGapAllowance - kTopMountedLowerLimit - FrameSize();
    return m_dOpeningHeight - GetBankHeight() * 1000.0 - kLowerLimitGap;
}

void CFiltriACellaRec::AddProductionEntities(IPanelModule& module)
{
    if (!m_pUnitGeometry)
        return;
    if (FilterBlockTest::IsOn(Profile::App())) {
        CFiltri::AddProductionEntities(module);
        return;
    }
    CadEntityWriter out(module, m_nPosition);
    RecoveryBankDrawing::Draw(out, DrawingValues(module.GetSectionStart()));
}

RecoveryBankDrawing::Values CFiltriACellaRec::DrawingValues(double start) const
{
    RecoveryBankDrawing::Values v;
    v.rows = Rows();
    v.start = start;
    v.bankHeight = GetBankHeight() * 1000.0;
    v.bankWidth = GetBankWidth() * 1000.0;
    v.casing = DrawingCasing::At(*m_pUnitGeometry, m_nPosition);
    v.thicknessCode = m_pUnitGeometry->GetPanelThicknessCode();
    v.rightHand = !m_pUnit || m_pUnit->GetSides().inspection == 1;
    v.recoveryLayout = m_bTopMounted;
    v.sideStrip = m_bSideStrip;
    v.frontFrame = DrawsFrontFrame();
    v.innerHeight = GetInnerHeight();
    v.bankBottom = GetBankBottom();
    v.bankTop = GetBankTop();
    v.bankOffset = GetBankOffset();
    v.lowerLimit = GetLowerDrawLimit();
    return v;
}
