#include "sections/misc/CCamereMiscela.h"

#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/MixingBoxPriceItems.h"

#include <QDebug>
#include <cmath>

namespace {

constexpr int kSplitThroughValue = 62;
constexpr int kSplitThroughValue2 = 473;
constexpr double kLongBox = 2400.0;        // mm; a longer split box is carried in halves
constexpr int kDamperSizingMode = 1;
constexpr int kThreeBoxSizingMode = 4;
constexpr int kRecirculationSizingMode = 3;
constexpr int kNoLocation = -1;
constexpr int kTwoDamperNameText = 10260;
constexpr int kThreeDamperNameText = 10270;
constexpr int kReturnDamperKind = 28;
constexpr double kFullFlowShare = 0.66;    // above this share the damper is sized for the part's flow
constexpr double kPartialFlowShare = 0.4;
constexpr double kSerrVelocity = 2.75;     // m/s
constexpr double kSerrShare = 0.55;
constexpr double kDamperKgPerM2 = 16.0;
constexpr double kBoxDrop = 50.0;          // Pa
constexpr double kTwoDamperDrop = 75.0;    // Pa

} // namespace

CCamereMiscela::CCamereMiscela(ISectionUnit* unit, int kind, bool createParts) : CBaseSectGrid(unit, kind)
{
    ApplyKind(kind);
    if (!createParts)
        return;
    if (kind == kMixingBox2) {
        m_pRipresa = MakePart(kMixingBox3, kReturnDamperPart, kTwoDamperNameText);
    } else if (kind == kMixingBox3) {
        m_pRipresa = MakePart(kReturnDamperKind, kReturnDamperPart, kThreeDamperNameText);
        m_pEspulsione = MakePart(kMixingBox3, kExhaustDamperPart, kThreeDamperNameText);
    }
    m_air.link1 = m_pRipresa.get();
    m_air.link2 = m_pEspulsione.get();
}

CCamereMiscela::~CCamereMiscela() = default;

std::unique_ptr<CCamereMiscela> CCamereMiscela::MakePart(int kind, int part, int nameTextId)
{
    auto made = std::make_unique<CCamereMiscela>(m_pUnit, kind, false);
    made->m_pOwner = this;
    made->m_nParte = part;
    made->m_air.parent = this;
    made->m_strName = g_Language.GetText(nameTextId);
    made->m_nPosition = m_nPosition;
    return made;
}

CBaseSect* CCamereMiscela::GetSubSection(int index)
{
    if (index == 0)
        return m_pRipresa.get();
    return index == 1 ? m_pEspulsione.get() : nullptr;
}

std::vector<CBaseSect*> CCamereMiscela::GetNestedParts() const
{
    std::vector<CBaseSect*> parts;
    for (CCamereMiscela* part : {m_pRipresa.get(), m_pEspulsione.get()})
        if (part)
            parts.push_back(part);
    return parts;
}

std::vector<const PanelDivisionInfo*> CCamereMiscela::GetTestDampers() const
{
    std::vector<const PanelDivisionInfo*> dampers{&m_panelDivision};
    for (CBaseSect* part : GetNestedParts())
        dampers.push_back(&static_cast<CCamereMiscela*>(part)->m_panelDivision);
    return dampers;
}

void CCamereMiscela::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    for (CBaseSect* part : GetNestedParts())
        part->SetOnTop(onTop);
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
    return m_nKind != kMixingBox3 || m_pOwner || PartFlow(PartValue::kReturnPart) != 0.0;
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

void CCamereMiscela::SyncParts()
{
    for (CCamereMiscela* part : {m_pRipresa.get(), m_pEspulsione.get()}) {
        if (part) {
            part->m_nPosition = m_nPosition;
            part->m_pUnitGeometry = m_pUnitGeometry;
        }
    }
}

void CCamereMiscela::SizePart(CCamereMiscela& part, int location, int type, int mode, double flow)
{
    GetPanelDivisionText(&part, location, type, mode, false, flow);
}

void CCamereMiscela::SizeDampers()
{
    const double partFlow = PartFlow(m_nPosition);
    const double sizing = m_air.sizingFlow > 0.0 ? m_air.sizingFlow : partFlow;
    if (m_nKind == kMixingBox3) {
        const double returnFlow = PartFlow(PartValue::kReturnPart);
        SizePart(*this, GetAccessoryValue(kThreeBoxLocationAccessory), GetAccessoryValue(kThreeBoxTypeAccessory),
                 kThreeBoxSizingMode, sizing > 0.0 ? sizing : returnFlow);
        if (CCamereMiscela* exhaust = m_pEspulsione.get())
            SizePart(*exhaust, exhaust->GetAccessoryValue(kThreeBoxLocationAccessory),
                     exhaust->GetAccessoryValue(kThreeBoxTypeAccessory), kDamperSizingMode, exhaust->m_air.sizingFlow);
        if (CCamereMiscela* ret = m_pRipresa.get())
            SizePart(*ret, kNoLocation, ret->GetAccessoryValue(kRecirculationTypeAccessory), kRecirculationSizingMode,
                     ret->m_air.sizingFlow > 0.0 ? ret->m_air.sizingFlow : returnFlow);
        return;
    }
    SizePart(*this, GetAccessoryValue(kLocationAccessory), GetAccessoryValue(kDamperTypeAccessory), kDamperSizingMode,
             DamperSizingFlow(m_nKind, sizing, partFlow));
    if (CCamereMiscela* ret = m_pRipresa.get())
        SizePart(*ret, ret->GetAccessoryValue(kThreeBoxLocationAccessory), ret->GetAccessoryValue(kThreeBoxTypeAccessory),
                 kDamperSizingMode, ret->m_air.sizingFlow);
}

bool CCamereMiscela::LoadCatalogData()
{
    const int previousMachine = m_nCatalogMachineId;
    if (!CBaseSect::LoadCatalogData())
        return false;
    if (previousMachine != m_nCatalogMachineId)
        m_air.airFlow = m_air.sizingFlow = 0.0;
    LoadPartsCatalogData();
    return true;
}

void CCamereMiscela::LoadPartsCatalogData()
{
    SyncParts();
    for (CBaseSect* part : GetNestedParts()) {
        if (!part->LoadCatalogData())
            qWarning().noquote() << QStringLiteral("Mixing box %1: the catalogue data of its part %2 are not loaded")
                                        .arg(m_nPosition)
                                        .arg(part->GetPartNumber());
    }
}

// A box of three dampers carries the return air and its exhaust part the air of its own part;
// every other box and part carries the air of its own part.
void CCamereMiscela::TakeDefaultFlows()
{
    const double own = PartFlow(m_nPosition);
    const double returnFlow = PartFlow(PartValue::kReturnPart);
    const bool threeDampers = m_nKind == kMixingBox3 && m_pEspulsione;
    if (m_air.airFlow <= 0.0)
        m_air.airFlow = m_air.sizingFlow = threeDampers ? returnFlow : own;
    if (m_pEspulsione && m_pEspulsione->m_air.airFlow <= 0.0)
        m_pEspulsione->m_air.airFlow = m_pEspulsione->m_air.sizingFlow = own;
    if (m_pRipresa && m_pRipresa->m_air.airFlow <= 0.0)
        m_pRipresa->m_air.airFlow = m_pRipresa->m_air.sizingFlow = m_nKind == kMixingBox3 ? returnFlow : own;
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
    SyncParts();
    TakeDefaultFlows();
    SizeDampers();
    return IsValid();
}

bool CCamereMiscela::HasOwnDamper() const
{
    if (m_nKind == kMixingBox3)
        return GetAccessoryValue(kThreeBoxTypeAccessory) != kThreeBoxNoDamperValue;
    return GetAccessoryValue(kDamperTypeAccessory) != kNoDamperValue;
}

bool CCamereMiscela::HasDamperOfType(const CCamereMiscela* part, int accessory, int noDamperValue)
{
    return part && part->GetAccessoryValue(accessory) != noDamperValue;
}

double CCamereMiscela::GetWeight()
{
    if (!IsValid())
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    double weight = *sheets;
    for (const PanelDivisionInfo* d : GetTestDampers())
        weight += d->m_nCount != 0 ? DamperWeight(d->m_dFirstSize, d->m_dSecondSize) : 0.0;
    return weight;
}

double CCamereMiscela::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    if (m_pOwner)
        return 0.0;
    switch (m_nKind) {
    case kMixingBox1:
        return HasOwnDamper() ? kBoxDrop : 0.0;
    case kMixingBox3:
        return HasDamperOfType(m_pEspulsione.get(), kThreeBoxTypeAccessory, kThreeBoxNoDamperValue) ? kBoxDrop : 0.0;
    case kMixingBox2:
        return HasOwnDamper() || HasDamperOfType(m_pRipresa.get(), kThreeBoxTypeAccessory, kThreeBoxNoDamperValue)
                   ? kTwoDamperDrop
                   : 0.0;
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

void CCamereMiscela::BuildPriceItems() { MixingBoxPriceItems(*this).Build(); }
