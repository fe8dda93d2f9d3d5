#include "sections/misc/CCamereMiscela.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

#include <QDebug>
#include <cmath>

namespace {

constexpr int kSplitThroughValue = 62;
constexpr int kSplitThroughValue2 = 473;
constexpr double kLongBox = 2400.0;        // mm; a longer split box is carried in halves
constexpr int kDamperSizingMode = 1;
constexpr int kThreeBoxSizingMode = 4;
constexpr double kFullFlowShare = 0.66;    // above this share the damper is sized for the part's flow
constexpr double kPartialFlowShare = 0.4;
constexpr double kSerrVelocity = 2.75;     // m/s
constexpr double kSerrShare = 0.55;
constexpr double kDamperKgPerM2 = 16.0;
constexpr double kBoxDrop = 50.0;          // Pa
constexpr double kTwoDamperDrop = 75.0;    // Pa

} // namespace

CCamereMiscela::CCamereMiscela(ISectionUnit* unit, int kind) : CBaseSectGrid(unit, kind)
{
    ApplyKind(kind);
}

bool CCamereMiscela::IsTransportSplitBox(const CBaseSect& section)
{
    const int value = section.GetAccessoryValue(kLocationAccessory);
    return section.GetKind() == kOneDamperBox && (value == kSplitThroughValue || value == kSplitThroughValue2);
}

double CCamereMiscela::SplitPart() const
{
    const double length = GetLength();
    return IsTransportSplitBox(*this) && length > kLongBox ? length / 2.0 : length;
}

double CCamereMiscela::PartFlow(int position) const
{
    return m_pUnitGeometry ? std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, position)) : 0.0;
}

bool CCamereMiscela::IsValid() const
{
    if (!CBaseSect::IsValid() || PartFlow(PartValue::kSupplyPart) == 0.0)
        return false;
    return m_nKind != kMixingBox3 || PartFlow(PartValue::kReturnPart) != 0.0;
}

double CCamereMiscela::DamperSizingFlow(int kind, double sizingFlow, double partFlow)
{
    if (kind != kMixingBox1 || partFlow <= 0.0)
        return sizingFlow;
    return sizingFlow / partFlow > kFullFlowShare ? partFlow : kPartialFlowShare * partFlow;
}

int CCamereMiscela::Serr50(double airFlow, double width, double height)
{
    const double flowAtSerrVelocity = width * kSerrVelocity * height * 3600.0 / 1000.0 / 1000.0;
    return flowAtSerrVelocity > 0.0 && airFlow / flowAtSerrVelocity < kSerrShare ? 1 : 0;
}

double CCamereMiscela::DamperWeight(double height, double width) { return kDamperKgPerM2 * height * width / 1.0e6; }

void CCamereMiscela::SizeDampers()
{
    const double partFlow = PartFlow(m_nPosition);
    const double sizing = m_air.sizingFlow > 0.0 ? m_air.sizingFlow : partFlow;
    if (m_nKind == kMixingBox3) {
        const double flow = sizing > 0.0 ? sizing : PartFlow(PartValue::kReturnPart);
        GetPanelDivisionText(this, GetAccessoryValue(kThreeBoxLocationAccessory),
                             GetAccessoryValue(kThreeBoxTypeAccessory), kThreeBoxSizingMode, false, flow);
        return;
    }
    GetPanelDivisionText(this, GetAccessoryValue(kLocationAccessory), GetAccessoryValue(kDamperTypeAccessory),
                         kDamperSizingMode, false, DamperSizingFlow(m_nKind, sizing, partFlow));
}

bool CCamereMiscela::LoadCatalogData()
{
    const int previousMachine = m_nCatalogMachineId;
    if (!CBaseSect::LoadCatalogData())
        return false;
    if (previousMachine != m_nCatalogMachineId)
        m_air.airFlow = m_air.sizingFlow = 0.0;
    return true;
}

bool CCamereMiscela::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    return db.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_CAMEREMISCELA (IDOfferRighe, IDSezOfferta, Portata, "
                                        "Portatadim) VALUES (?, ?, ?, ?)"),
                         {idOfferRighe, idSezOfferta, std::round(m_air.airFlow), std::round(m_air.sizingFlow)});
}

bool CCamereMiscela::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT Portata, Portatadim FROM SEZIONE_CAMEREMISCELA WHERE IDSezOfferta = ?"),
                      {idSezOfferta})) {
        error = QStringLiteral("the mixing box's air flows cannot be read from SEZIONE_CAMEREMISCELA");
        return false;
    }
    if (q.IsEOF()) {
        qWarning().noquote() << QStringLiteral("Mixing box %1: no stored air flows, the part's are taken").arg(m_nPosition);
        return true;
    }
    m_air.airFlow = q.GetDouble(1);
    const double sizing = q.GetDouble(2);
    m_air.sizingFlow = sizing > 0.0 ? sizing : m_air.airFlow;
    return true;
}

bool CCamereMiscela::CheckSection(bool firstPass)
{
    if (firstPass || !CBaseSect::IsValid() || !m_pUnitGeometry)
        return IsValid();
    if (m_air.airFlow <= 0.0)
        m_air.airFlow = m_air.sizingFlow = PartFlow(m_nPosition);
    SizeDampers();
    return IsValid();
}

bool CCamereMiscela::HasOwnDamper() const
{
    if (m_nKind == kMixingBox3)
        return GetAccessoryValue(kThreeBoxTypeAccessory) != kThreeBoxNoDamperValue;
    return GetAccessoryValue(kDamperTypeAccessory) != kNoDamperValue;
}

double CCamereMiscela::GetWeight()
{
    if (!IsValid())
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    const PanelDivisionInfo& d = m_panelDivision;
    return *sheets + (d.m_nCount != 0 ? DamperWeight(d.m_dFirstSize, d.m_dSecondSize) : 0.0);
}

double CCamereMiscela::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    switch (m_nKind) {
    case kMixingBox1:
    case kMixingBox3:
        return HasOwnDamper() ? kBoxDrop : 0.0;
    case kMixingBox2:
        return kTwoDamperDrop;
    default:
        return 0.0;
    }
}

std::optional<double> CCamereMiscela::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("SERR50")) {
        if (!m_pUnitGeometry)
            return std::nullopt;
        const double flow = m_air.airFlow > 0.0 ? m_air.airFlow : PartFlow(m_nPosition);
        return Serr50(flow, m_pUnitGeometry->GetPartValue(PartValue::kBase1, PartValue::kSupplyPart),
                      m_pUnitGeometry->GetPartValue(PartValue::kAlt1, PartValue::kSupplyPart));
    }
    if (n == QLatin1String("HSERR1"))
        return m_panelDivision.m_dFirstSize;
    if (n == QLatin1String("LSERR1"))
        return m_panelDivision.m_dSecondSize;
    return CBaseSect::GetFormulaVariable(name);
}
