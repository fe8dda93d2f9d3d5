/*
 * Sizes a silencer's baffle pack and derives the section's length, weight, pressure drop, prices,
 * texts and drawing from it. Two accessories steer the results: one chooses the baffle length, the
 * other the construction and with it the articles. CalcBaffles works the pack out anew from the
 * casing at each call, so its users follow the unit's present size and air flow. The attenuation
 * is stored instead, and is renewed when the length accessory changes. BuildPriceItems has to run
 * before GetQuotationRows, which reads its first two items by index.
 */
#include "sections/misc/CSilenziatore.h"

#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "platform/SitePressure.h"
#include "platform/TextUtil.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/SilencerDrawing.h"

namespace {

constexpr int kPictureWidth = 40;              // % of the drawing height
constexpr double kLengthAllowance = 40.0;      // mm added to the baffle length
constexpr double kAfterSectionLength = 300.0;  // mm of casing unless a plenum stands before
constexpr double kDropVelocityOffset = 2.5;    // m/s taken from the free-area velocity
constexpr double kFrameWeight = 8.5;           // kg/m² of baffle frame (two frames)
constexpr double kBaffleWeight = 17.0;         // kg/m² of baffle
constexpr double kThickBaffle = 200.0;         // mm, the data sheet's baffle thickness
constexpr double kLengthMargin = 100.0;        // mm, LSIL and the data sheet's pack length
constexpr int kShortDescriptionText = 102330;
constexpr int kDescriptionText = 100310;
constexpr int kWashableInoxText = 165767;
constexpr int kStandardGalvanisedText = 165765;
constexpr int kStandardInoxText = 165760;
// Description codes 30 to 37 print entries 0 to 7 of the attenuation row, so code 33 reads entry
// 3.
constexpr int kFirstBandCode = 30;
constexpr int kLastBandCode = 37;
constexpr int kTextColumn = 3;
constexpr int kAmountColumn = 20;

// A null section is no plenum, so a silencer with nothing before it gets the extra casing length.
bool IsPlenum(const CBaseSect* section)
{
    return section && (section->GetKind() == kPlenum || section->GetKind() == kFanPlenum);
}

QString Amount(const priceInfo& item)
{
    return QStringLiteral("\u20AC ") + FormatCurrency(MultiplyCurrency(item.Prezzo, item.Qta));
}

void InsertRow(SheetGrid& grid, int row, const QString& text, const QString& amount = QString())
{
    grid.InsertRows(row);
    grid.SetText(row, kTextColumn, text);
    if (!amount.isEmpty())
        grid.SetText(row, kAmountColumn, amount);
}

} // namespace

CSilenziatore::CSilenziatore(ISectionUnit* unit) : CBaseSectGrid(unit, kSilencer)
{
    ApplyKind(kSilencer);
    // Set after ApplyKind, so these values hold whatever the kind brought with it.
    m_nPictureWidth = kPictureWidth;
    m_strLayoutFile = QStringLiteral("Silenziatore.ogl");
    m_abOptions[kHandlesOption] = false;
    m_abOptions[kHingesOption] = false;
}

SilencerBaffles CSilenziatore::CalcBaffles() const
{
    if (!m_pUnitGeometry)
        return {};
    SilencerBaffles::Casing casing;
    casing.outerWidth = m_pUnitGeometry->GetOuterWidth(m_nPosition);
    casing.panelThicknessCode = m_pUnitGeometry->GetPanelThicknessCode();
    casing.height = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, m_nPosition);
    casing.airFlow = m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition);
    const std::optional<double> pressure =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("PRESSIONESITO"), m_nPosition) : std::nullopt;
    // A missing, zero or negative site pressure is replaced by the sea-level value before the
    // baffles are computed.
    casing.pressure = pressure && *pressure > 0.0 ? *pressure : SitePressure::kSeaLevel;
    return SilencerBaffles::Compute(casing);
}

// Nominal length in mm by accessory value, independent of the catalogue's VAL1 that GetLength
// uses. An unknown value gives 0, which empties the length text and brings the baffle weight and
// quantity to 0.
double CSilenziatore::GetBaffleLength() const
{
    switch (GetAccessoryValue(kLengthAccessory)) {
    case kLength1200: return 1200.0;
    case kLength900: return 900.0;
    case kLength1500: return 1500.0;
    default: return 0.0;
    }
}

// The table is not ordered by length: row 0 is 1200 mm, row 1 is 900 and row 2 is 1500. An unknown
// value reads row 0, so the index stays between 0 and 2.
int CSilenziatore::AttenuationRow(int lengthValue)
{
    return lengthValue == kLength900 ? 1 : lengthValue == kLength1500 ? 2 : 0;
}

// The first code is the 100 baffle, the second the 200 one. An unknown construction gives two
// empty strings, which BuildPriceItems tests for.
std::pair<QString, QString> CSilenziatore::ArticleCodes(int construction)
{
    switch (construction) {
    case kWashableInox: return {QStringLiteral("SETTO100HOSP"), QStringLiteral("SETTO200HOSP")};
    case kStandardGalvanised: return {QStringLiteral("SETTO100"), QStringLiteral("SETTO200")};
    case kStandardInox: return {QStringLiteral("SETTO100INOX"), QStringLiteral("SETTO200INOX")};
    default: return {};
    }
}

// The pointer leads into m_mapAccessoryValues, so use it at once and don't keep it across a change
// of that map. It is null when the catalogue has no entry for the choice.
const CValAccessorioInfo* CSilenziatore::ChosenLength() const
{
    const auto it = m_mapAccessoryValues.constFind(GetAccessoryValue(kLengthAccessory));
    return it == m_mapAccessoryValues.constEnd() ? nullptr : &it.value();
}

void CSilenziatore::OnAccessoryChanged(int accessory, int)
{
    if (accessory == kLengthAccessory)
        FindTableRow(m_nKind, false);
}

void CSilenziatore::FindTableRow(int, bool add)
{
    // With add the row is summed onto what the bands already hold, otherwise it replaces it: a
    // band at 10 and a row entry of 5 give 15 or 5. The kind argument plays no part.
    const SilencerAttenuationRow& row = g_adAttenuazioni[static_cast<size_t>(AttenuationRow(GetAccessoryValue(kLengthAccessory)))];
    for (size_t band = 0; band < m_adAttenuation.size(); ++band)
        m_adAttenuation[band] = (add ? m_adAttenuation[band] : 0.0) + row[band];
}

double CSilenziatore::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_pUnit && m_pUnit->IsProductionMode())
        return CBaseSect::GetLength();
    const CValAccessorioInfo* length = ChosenLength();
    // A VAL1 of 1200 gives 1240 mm behind a plenum and 1540 without one. With no length chosen, 40
    // or 340 mm remain.
    const double pack = (length ? length->VAL1 : 0.0) + kLengthAllowance;
    const CBaseSect* previous = m_pUnitGeometry ? m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1) : nullptr;
    m_dLength = IsPlenum(previous) ? pack : pack + kAfterSectionLength;
    return CBaseSect::GetLength();
}

double CSilenziatore::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    const CValAccessorioInfo* length = ChosenLength();
    m_nIdPerdite = length ? static_cast<int>(length->VAL2) : 0;
    // A free-area velocity of 6.0 m/s is looked up at 3.5; one of 2.0 gives -0.5 and so no loss.
    const double velocity = CalcBaffles().velocity - kDropVelocityOffset;
    m_dPressureDrop = velocity;
    // Below the offset the air is too slow to lose anything through the pack; a look-up at 0
    // would read the face velocity instead.
    return velocity > 0.0 ? LookupPressureDrop(m_nIdPerdite, velocity) : 0.0;
}

double CSilenziatore::GetWeight()
{
    if (!IsValid())
        return 0.0;
    // Sheet metal without a known weight makes the whole weight -1, as distinct from the 0 of an
    // invalid section.
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    const SilencerBaffles baffles = CalcBaffles();
    const double length = GetBaffleLength() / 1000.0;
    // Millimetres become square metres here. Five baffles 1200 long and 1000 high give 2.4 m² of
    // frame, 20.4 kg, and 6 m² of baffle, 102 kg, on top of the sheet metal.
    const double frameArea = 2.0 * length * baffles.height / 1000.0;
    const double baffleArea = baffles.count * length * baffles.height / 1000.0;
    return *sheets + kFrameWeight * frameArea + kBaffleWeight * baffleArea;
}

std::optional<double> CSilenziatore::GetFormulaVariable(const QString& name) const
{
    // Names are compared in upper case, so formulas may write them either way.
    const QString n = name.toUpper();
    if (n == QLatin1String("LSIL"))
        return GetLength() - kLengthMargin;
    if (n == QLatin1String("NSETTI") || n == QLatin1String("LARGSETTI") || n == QLatin1String("LARGSETTI1") ||
        n == QLatin1String("ALTSETTI")) {
        const SilencerBaffles b = CalcBaffles();
        if (n == QLatin1String("NSETTI"))
            return b.count;
        if (n == QLatin1String("LARGSETTI"))
            return b.thickness;
        return n == QLatin1String("LARGSETTI1") ? b.sideGap : b.height;
    }
    if (n == QLatin1String("TAMP")) {
        const double inner = m_pUnitGeometry ? m_pUnitGeometry->GetInnerHeight(m_nPosition) : 0.0;
        // Half the height left over above the baffles and 2 mm of play: an inner height of 1300
        // and baffles of 1200 give 49 mm.
        return (inner - (CalcBaffles().height + 2.0)) / 2.0;
    }
    if (n == QLatin1String("CONDTOP")) {
        const CBaseSect* previous = m_pUnitGeometry ? m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1) : nullptr;
        // Reads the stored length, so asking for this variable does not measure the plenum again.
        // The answer is -1 when the condition holds and 0 when it doesn't.
        const bool afterEmptyFanPlenum = previous && previous->GetKind() == kFanPlenum && previous->GetStoredLength() == 0.0;
        return m_bOnTop && afterEmptyFanPlenum ? -1.0 : 0.0;
    }
    return CBaseSect::GetFormulaVariable(name);
}

QString CSilenziatore::LengthText() const
{
    const double length = GetBaffleLength();
    return length > 0.0 ? QString::number(length, 'f', 0) : QString();
}

QString CSilenziatore::ConstructionText() const
{
    switch (GetAccessoryValue(kConstructionAccessory)) {
    case kWashableInox: return g_PrintLanguage.GetText(kWashableInoxText);
    case kStandardGalvanised: return g_PrintLanguage.GetText(kStandardGalvanisedText);
    case kStandardInox: return g_PrintLanguage.GetText(kStandardInoxText);
    default: return QString();
    }
}

QString CSilenziatore::GetDescriptionValues(int marker, const QString& templ) const
{
    const auto whole = [](double v) { return QString::number(v, 'f', 0); };
    const int code = CodeNumber(marker, templ);
    if (code >= kFirstBandCode && code <= kLastBandCode) {
        const SilencerAttenuationRow& row = g_adAttenuazioni[static_cast<size_t>(AttenuationRow(GetAccessoryValue(kLengthAccessory)))];
        return whole(row[static_cast<size_t>(code - kFirstBandCode)]);
    }
    switch (code) {
    case 1: {
        QString text = g_PrintLanguage.GetText(kDescriptionText);
        ReplaceFirst(text, QStringLiteral("(V1)"), LengthText());
        ReplaceFirst(text, QStringLiteral("(V2)"), ConstructionText());
        return text;
    }
    case 5022: return QString::number(CalcBaffles().count);
    // The data sheet prints a fixed 200 mm here, whereas code 5027 prints the computed thickness.
    case 5023: return whole(kThickBaffle);
    case 5024: return IsFanEnd() ? QStringLiteral("USCITA") : QStringLiteral("INGRESSO");
    case 5025: return QString::number(2);
    case 5026: return whole(SilencerBaffles::kPassage);
    // A section length of 1240 and a thickness of 200 print as "1140x200 mm".
    case 5027: return QStringLiteral("%1x%2 mm").arg(whole(GetLength() - kLengthMargin), whole(CalcBaffles().thickness));
    default: return CBaseSect::GetDescriptionValues(marker, templ);
    }
}

void CSilenziatore::GetShortDescription(QStringList& lines) const
{
    lines << g_PrintLanguage.GetText(kShortDescriptionText);
}

void CSilenziatore::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    // Starting again from two blank items keeps repeated builds from piling up and makes indices 0
    // and 1 exist even when the construction has no articles.
    items.assign(2, priceInfo());
    const auto [thin, thick] = ArticleCodes(GetAccessoryValue(kConstructionAccessory));
    if (thin.isEmpty())
        NotePriceProblem(QStringLiteral("the silencer's construction (accessory %1) has no baffle articles").arg(kConstructionAccessory));
    else
        AddPriceItem({thin, thick}, false);
    const SilencerBaffles baffles = CalcBaffles();
    // The whole baffle area in m² goes to the first item: 5 baffles of 1200 by 1000 mm make 6. The
    // second item stays at 0.
    items[0].Qta = baffles.count * GetBaffleLength() / 1000.0 * baffles.height / 1000.0;
    items[1].Qta = 0.0;
    // An item without a row in the parts list has a negative RigaDistinta and is skipped. The
    // others are counted in square metres.
    for (const priceInfo& item : items)
        if (item.RigaDistinta >= 0 && static_cast<size_t>(item.RigaDistinta) < m_aBomRows.size())
            m_aBomRows[static_cast<size_t>(item.RigaDistinta)].UM = QStringLiteral("MQ");
    // Appended last, so that the baffles keep indices 0 and 1 and the loop above leaves the
    // carpentry's unit of measure alone.
    items.emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

void CSilenziatore::GetQuotationRows(SheetGrid& grid, int) const
{
    const std::vector<priceInfo>& items = m_aPriceItems.Items();
    // Fewer than two items means the prices have not been built, and no row is written.
    if (items.size() < 2)
        return;
    InsertRow(grid, grid.RowCount(), g_PrintLanguage.GetText(QuotationTexts::kSplitter200).arg(items[1].Qta, 0, 'f', 2), Amount(items[1]));
    if (const QString sheetMetal = QuotationTexts::SheetMetalRow(QuotationTexts::kSheetMetal, m_dSheetMetalTotal); !sheetMetal.isEmpty())
        InsertRow(grid, grid.RowCount(), sheetMetal);
    InsertRow(grid, grid.RowCount(), g_PrintLanguage.GetText(QuotationTexts::kSplitter100).arg(items[0].Qta, 0, 'f', 2), Amount(items[0]));
    // A construction that is neither of the two inox ones gets the zinc text, an unknown one
    // included, whereas ConstructionText returns nothing for an unknown one.
    const int construction = GetAccessoryValue(kConstructionAccessory);
    InsertRow(grid, grid.RowCount(),
              construction == kWashableInox  ? g_PrintLanguage.GetText(QuotationTexts::kSilencerWashableInox)
              : construction == kStandardInox ? g_PrintLanguage.GetText(QuotationTexts::kSilencerStandardInox)
                                              : g_PrintLanguage.GetText(QuotationTexts::kSilencerStandardZinc));
}

void CSilenziatore::AddProductionEntities(IPanelModule& module)
{
    const CValAccessorioInfo* length = ChosenLength();
    if (!m_pUnitGeometry || !length)
        return;
    SilencerDrawing::Values v;
    v.start = module.GetSectionStart();
    v.length = GetLength();
    // The drawing takes the catalogue's VAL1, as GetLength does outside production, and not the
    // nominal GetBaffleLength. Hence the early return without a chosen length.
    v.baffleLength = length->VAL1;
    v.panel = SilencerDrawing::PanelThickness(m_pUnitGeometry->GetPanelThicknessCode());
    v.outerWidth = m_pUnitGeometry->GetOuterWidth(m_nPosition);
    // The same plenum test as in GetLength, so the drawing and the section length agree on the
    // extra casing.
    v.afterPlenum = IsPlenum(m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1));
    v.moduleStart = IsModuleStart();
    v.moduleEnd = IsModuleEnd();
    v.baffles = CalcBaffles();
    CadEntityWriter out(module, m_nPosition);
    SilencerDrawing::Draw(out, v);
}
