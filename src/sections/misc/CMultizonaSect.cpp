#include "sections/misc/CMultizonaSect.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "platform/TextUtil.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CMultizonaCoil.h"
#include "sections/misc/DamperMaterial.h"

#include <QDebug>
#include <cmath>

namespace {

constexpr double kDeckPartition = 305.0;       // mm between the two decks
constexpr double kInitialLength = 100.0;       // mm, until the first length rule runs
constexpr int kDamperKind = 1;                 // damper type of the sizing
constexpr int kDamperMode = 1;
constexpr int kDamperPriceList = 0;
constexpr int kDamperRowGroup = 155270;
constexpr int kDamperRows = 2;                 // one row of dampers towards each deck
constexpr int kDescriptionText = 105770;
constexpr int kDamperTemplate = 101050;
constexpr int kColdCoilCodes = 2000;           // description codes of the cold-deck coil ...
constexpr int kHotCoilCodes = 1000;            // ... and of the hot-deck coil
constexpr int kTextColumn = 3;
constexpr int kCountColumn = 13;
constexpr int kPriceColumn = 26;
constexpr double kMinimumShortLength = 50.0;   // mm

} // namespace

CMultizonaSect::CMultizonaSect(ISectionUnit* unit)
    : CBaseSect(unit, kMultizone),
      m_pHot(std::make_unique<CMultizonaCoil>(unit, kHeatingCoil, kHotCoilPart)),
      m_pCold(std::make_unique<CMultizonaCoil>(unit, kCoolingCoil, kColdCoilPart))
{
    ApplyKind(kMultizone);
    m_strLayoutFile = QStringLiteral("multizona.ogl");
    m_dLength = kInitialLength;
}

CMultizonaSect::~CMultizonaSect() = default;

CBatteriaSect& CMultizonaSect::HotCoil() const { return *m_pHot; }
CBatteriaSect& CMultizonaSect::ColdCoil() const { return *m_pCold; }

bool CMultizonaSect::HasNoHotCoil() const
{
    return GetAccessoryValue(kHotDeckAccessory) == kHotDeckWithoutCoil && GetAccessoryValue(kHotCoilAccessory) == kNoHotCoil;
}

std::vector<CBaseSect*> CMultizonaSect::GetNestedParts() const { return {m_pHot.get(), m_pCold.get()}; }

void CMultizonaSect::SyncCoils() const
{
    for (CMultizonaCoil* coil : {m_pHot.get(), m_pCold.get()}) {
        coil->SetPosition(m_nPosition);
        coil->SetUnitGeometry(m_pUnitGeometry);
    }
}

bool CMultizonaSect::LoadCatalogData()
{
    if (!CBaseSect::LoadCatalogData())
        return false;
    SyncCoils();
    for (CMultizonaCoil* coil : {m_pHot.get(), m_pCold.get()})
        if (!coil->LoadCatalogData())
            qWarning().noquote() << QStringLiteral("Multizone %1: the catalogue data of its coil %2 are not loaded")
                                        .arg(m_nPosition)
                                        .arg(coil->GetPartNumber());
    if (!LoadCatalogRow()) {
        qWarning().noquote() << m_strCatalogError;
        m_bCatalogLoaded = false;   // in the unit, not valid, until a size with a row is chosen
    }
    m_pHot->SetDeckFace(m_anCatalog[0], m_anCatalog[1]);
    OnPlaced();
    return true;
}

bool CMultizonaSect::LoadCatalogRow()
{
    m_strCatalogError.clear();
    m_anCatalog.fill(0);
    DbQuery q;
    const int machine = m_pUnit->GetMachineId();
    if (!CDatabases::App().m_dbMacchine.OpenQuery(
            q, QStringLiteral("SELECT BASECALDA, ALTCALDA, VALORE4, VALORE5, VALORE6, VALORE7, VALORE8 FROM MULTIZONA "
                              "WHERE IDMacchina = ?"),
            {machine})) {
        m_strCatalogError = QStringLiteral("Multizone: the catalogue table MULTIZONA cannot be read");
        return false;
    }
    if (q.IsEOF()) {
        m_strCatalogError = QStringLiteral("Multizone: the catalogue table MULTIZONA has no row for machine %1").arg(machine);
        return false;
    }
    for (int i = 0; i < kCatalogValues; ++i)
        m_anCatalog[static_cast<size_t>(i)] = static_cast<short>(q.GetInt(i + 1));
    return true;
}

void CMultizonaSect::OnPlaced()
{
    SyncCoils();
    m_pHot->OnPlaced();
    m_pCold->OnPlaced();
}

void CMultizonaSect::SetOutletCount(int count)
{
    if (m_nOutlets == count)
        return;
    m_nOutlets = count;
    NoteChange();
}

void CMultizonaSect::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    m_pHot->SetOnTop(onTop);
    m_pCold->SetOnTop(onTop);
}

bool CMultizonaSect::CheckSection(bool firstPass)
{
    SyncCoils();
    const bool valid = IsValid();
    if (!firstPass) {
        const bool coilMarked = HasNoHotCoil() ? m_pCold->GetMark() : m_pHot->GetMark() || m_pCold->GetMark();
        SetMark(m_bCatalogLoaded && m_bValid && coilMarked);
    }
    return valid;
}

bool CMultizonaSect::IsValid() const
{
    if (!m_strMessage.isEmpty() || !m_bCatalogLoaded || !m_bValid || !m_pCold->IsValid())
        return false;
    return HasNoHotCoil() ? m_nOutlets <= kMaxOutlets : m_pHot->IsValid();
}

const CBaseSect* CMultizonaSect::NextListedSection() const
{
    if (!m_pUnitGeometry)
        return nullptr;
    const CBaseSect* next = m_pUnitGeometry->GetSectionAt(m_nPosition);   // 0-based: the one after
    if (next && next->GetStoredLength() == 0.0)
        next = m_pUnitGeometry->GetSectionAt(m_nPosition + 1);
    return next;
}

double CMultizonaSect::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_pUnit && m_pUnit->IsProductionMode())
        return CBaseSect::GetLength();
    if (m_bMeasuring)
        return m_dLength;
    m_bMeasuring = true;
    double length = kBaseLength;
    if (m_pUnitGeometry && !IsAtModuleSplit()) {
        const double corner = SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie());
        const double clearance = GetPanelClearance();
        const CBaseSect* next = NextListedSection();
        if (next && next->HasPanelDivision(1))
            length -= corner;
        const bool moduleStart = IsModuleStart();
        const bool moduleEnd = IsModuleEnd();
        const CBaseSect* nextOnDeck = m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1);
        if (!moduleStart && !moduleEnd && nextOnDeck && !nextOnDeck->IsClosed())
            length += corner + 2.0 * clearance;
        // Starting a module with a panel division at its end: the clearance is given back when
        // the next entry of the list has no door, else the section takes clearance and corner.
        if (moduleStart && HasPanelDivisionAtEnd()) {
            const CBaseSect* following = m_pUnitGeometry->GetSectionAt(m_nPosition);   // 0-based: the one after
            if (following && following->IsClosed())
                length -= clearance;
            else
                length += clearance + corner;
        }
        if (moduleEnd) {
            const int neighbour = CheckNeighbourAccessory();
            if (neighbour == 0)
                length -= clearance + corner;
            else if (neighbour == 1)
                length += clearance;
        }
    }
    m_dLength = length;
    m_bMeasuring = false;
    return length;
}

double CMultizonaSect::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    SyncCoils();
    const double cold = m_pCold->GetPressureDrop();
    // Without a hot-deck coil only the cold deck loses pressure (the unused coil's -1 is no drop).
    return HasNoHotCoil() ? cold : cold + m_pHot->GetPressureDrop();
}

double CMultizonaSect::GetWeight()
{
    if (!IsValid())
        return 0.0;
    SyncCoils();
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    const double hot = HasNoHotCoil() ? 0.0 : m_pHot->GetWeight();
    const double damper = CCamereMiscela::DamperWeight(m_panelDivision.m_dFirstSize, m_panelDivision.m_dSecondSize);
    return m_pCold->GetWeight() + hot + kDamperRows * m_panelDivision.m_nCount * damper + *sheets;
}

void CMultizonaSect::OnAccessoryChanged(int accessory, int value)
{
    if (m_pUnit && !m_pUnit->IsLoading())
        m_pUnit->InvalidatePrice();
    CBaseSect::OnAccessoryChanged(accessory, value);
}

std::optional<double> CMultizonaSect::SumAccessoryTotals()
{
    SyncCoils();
    const std::optional<double> own = CBaseSect::SumAccessoryTotals();
    const std::optional<double> hot = m_pHot->SumAccessoryTotals();
    const std::optional<double> cold = m_pCold->SumAccessoryTotals();
    if (!own || !hot || !cold)
        return std::nullopt;
    return *own + *hot + *cold;
}

bool CMultizonaSect::LoadFromOffer(const std::vector<CSectionAccessoryRecord>& rows, size_t& cursor, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(rows, cursor, idSezOfferta))
        return false;
    OnPlaced();
    return true;
}

bool CMultizonaSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    return db.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_MULTIZONA (IDOFFERRIGHE, IDSEZOFFERTA, NPARTENZE) VALUES (?, ?, ?)"),
                         {idOfferRighe, idSezOfferta, m_nOutlets});
}

bool CMultizonaSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults&, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT NPARTENZE FROM SEZIONE_MULTIZONA WHERE IDSEZOFFERTA = ?"), {idSezOfferta})) {
        error = QStringLiteral("the multizone's number of outlets cannot be read from SEZIONE_MULTIZONA");
        return false;
    }
    if (q.IsEOF()) {
        qWarning().noquote() << QStringLiteral("Multizone %1: no stored number of outlets, %2 kept").arg(m_nPosition).arg(m_nOutlets);
        return true;
    }
    m_nOutlets = q.GetInt(1);
    return true;
}

QString CMultizonaSect::DamperDescription() const
{
    const std::optional<double> material =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("MATSERR"), m_nPosition) : std::nullopt;
    const int textId = DamperMaterial::Of(material ? static_cast<int>(*material) : 1, m_panelDivision.m_nDamperType).textId;
    const std::optional<double> option =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("EXTRAMATSERRANDE"), m_nPosition) : std::nullopt;
    const QString materialText =
        textId != 0 ? DamperMaterial::WithOption(g_PrintLanguage.GetText(textId), static_cast<int>(option.value_or(0.0))) : QString();
    QString text = g_PrintLanguage.GetText(kDamperTemplate);
    ReplaceFirst(text, QStringLiteral("(V1)"), materialText);
    ReplaceFirst(text, QStringLiteral("(V2)"), m_panelDivision.m_strText);
    ReplaceFirst(text, QStringLiteral("(V3)"), QString());
    const double flow = m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition) : 0.0;
    ReplaceFirst(text, QStringLiteral("(V4)"), QString::number(static_cast<int>(flow)));
    ReplaceFirst(text, QStringLiteral("(V1)"), m_panelDivision.m_strText);
    return text;
}

QString CMultizonaSect::GetDescriptionValues(int marker, const QString& templ) const
{
    const int code = CodeNumber(marker, templ);
    if (code >= kColdCoilCodes)
        return m_pCold->GetDescriptionValues(0, QStringLiteral("XX%1").arg(code - kColdCoilCodes));
    if (code >= kHotCoilCodes)
        return m_pHot->GetDescriptionValues(0, QStringLiteral("XX%1").arg(code - kHotCoilCodes));
    if (code == 1)
        return g_PrintLanguage.GetText(kDescriptionText);
    if (code == 2)
        return DamperDescription();
    return QString();
}

void CMultizonaSect::GetShortDescription(QStringList& lines) const
{
    if (IsValid() && GetLength() > kMinimumShortLength)
        lines << g_PrintLanguage.GetText(kDescriptionText);
}

void CMultizonaSect::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    int row = grid.RowCount();
    grid.InsertRows(row, 3);
    grid.SetText(row, kTextColumn, g_PrintLanguage.GetText(QuotationTexts::kMultizone));
    ++row;
    grid.SetText(row, kTextColumn, g_PrintLanguage.GetText(QuotationTexts::kMultizoneDampers) + m_panelDivision.m_strText);
    grid.SetText(row, kCountColumn, g_PrintLanguage.GetText(QuotationTexts::kMultizoneDamperCount));
    const std::vector<priceInfo>& items = m_aPriceItems.Items();
    if (!items.empty())
        grid.SetText(row, kPriceColumn, QStringLiteral("\u20AC ") + FormatCurrency(items.back().Prezzo));
    m_pHot->GetQuotationRows(grid, idValuta);
    m_pCold->GetQuotationRows(grid, idValuta);
}

void CMultizonaSect::SizeDampers()
{
    const double flow = m_pUnitGeometry ? std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition)) : 0.0;
    m_panelDivision.m_nCount = 1;
    m_panelDivision.m_nLayoutCode = 1;
    GetPanelDivisionText(this, kDamperLocation, kDamperKind, kDamperMode, false, flow);
    GetPanelDivisionText(this, kDamperLocation, kDamperKind, kDamperMode, true, flow);
}

void CMultizonaSect::BuildPriceItems()
{
    SyncCoils();
    SizeDampers();
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.clear();
    for (CMultizonaCoil* coil : {m_pHot.get(), m_pCold.get()}) {
        const bool used = coil != m_pHot.get() || !HasNoHotCoil();
        coil->SetUnitValues(m_unitValues);
        const Currency price = used ? coil->CalcPrice() : Currency();
        if (price.IsInvalidPrice())
            NotePriceProblem(QStringLiteral("coil %1: %2").arg(coil->GetName(), coil->GetPriceError()));
        items.emplace_back(price);
        for (elemdistbase row : coil->BomRows()) {
            row.IDSezione = m_nKind;
            m_aBomRows.push_back(row);
        }
    }
    PriceDampers();
}

void CMultizonaSect::PriceDampers()
{
    priceInfo& item = m_aPriceItems.Items().emplace_back();
    const IPartPrices* prices = m_pUnit ? m_pUnit->GetPartPrices() : nullptr;
    if (!prices) {
        item.Prezzo = Currency::Invalid();
        NotePriceProblem(QStringLiteral("the damper price grids are not available"));
        return;
    }
    QString reason;
    item.Prezzo = prices->GetDamperPrice(kDamperPriceList, m_panelDivision, m_panelDivision.m_dFirstSize,
                                         m_panelDivision.m_dSecondSize, reason);
    if (item.Prezzo.IsInvalidPrice()) {
        NotePriceProblem(QStringLiteral("damper %1: %2").arg(m_panelDivision.m_strText, reason));
        return;
    }
    const DamperMaterial material = DamperMaterial::Of(prices->GetDamperMaterial(), m_panelDivision.m_nDamperType);
    AddBomRow(QStringLiteral("SERRANDA %1 %2 mm").arg(QLatin1String(material.blade), m_panelDivision.m_strText), item.Prezzo,
              QLatin1String(material.code), QString(), 1, kDamperRowGroup);
    item.RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    item.Qta = kDamperRows * m_panelDivision.m_nCount;
}

QStringList CMultizonaSect::GetExtraDataSheetLayouts() const
{
    return {QStringLiteral("MultizonaC.ogl"), QStringLiteral("MultizonaF.ogl"), QStringLiteral("MultizonaE.ogl")};
}

double CMultizonaSect::GetDimensionByUnitKind() const
{
    if (!m_bCatalogLoaded || !m_bValid || !m_pUnitGeometry)
        return 0.0;
    return GetSplitDimension() + kDeckPartition + SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode());
}

double CMultizonaSect::GetSplitDimension() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    return m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) +
           SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode());
}

void CMultizonaSect::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid())
        return;
    const int split = module.GetVariantCode();
    if (split >= 2) {
        module.SetCompletionFlag(false);
        return;
    }
    module.SetCompletionFlag(true);
    if (split == 0) {
        module.SetEndMark(2, false);
        module.SetModuleLength(GetSplitDimension());
    } else if (split == 1) {
        module.SetModuleLength(GetDimensionByUnitKind() - GetSplitDimension());
    }
}

// The zone-damper box on top is the piece over the section.
bool CMultizonaSect::DividesPiece(int piece) const { return piece == 1; }
