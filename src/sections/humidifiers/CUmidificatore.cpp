/*
 * Models a humidifier section of an air handling unit: it computes the outlet air from the inlet
 * air, prices the droplet separator and drip tray, fills data-sheet markers and stores its figures
 * with the offer. Inlet air arrives through SetInletAir or the treatment calls, and
 * ComputeOutletState turns it into the outlet temperature and humidity that the sheet, the limit
 * check and the database row read. Calculations that are meant to last run inside Noting, while
 * TreatAir is a trial that puts the states back. What depends on the kind of separator is asked of
 * HumidifierSeparator::ForKind.
 */
#include "sections/humidifiers/CUmidificatore.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "makers/humidifiers/AdiabaticOutlet.h"
#include "platform/CDBCmdBase.h"
#include "platform/CGas.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"
#include "platform/NumberUtil.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/PriceItemBuilder.h"
#include "sections/core/SectionKind.h"
#include "sections/core/DripTray.h"
#include "sections/core/TreatmentEntities.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/humidifiers/HumidifierSheetText.h"

#include <QDebug>

namespace {

// Shared by the INSERT and the SELECT, so its order must match RowValues. LoadOwnRow splits it on
// comma plus space, so each literal piece has to keep that separator at its end.
const QString kColumns = QStringLiteral(
    "IDOffer, IDSezOfferta, IdProduttore, portataVapore, posComboProduttori, tipoControllo, tipoUmidif, umrel, tempin, "
    "deltax, fattsic, ncircuiti, portataind, matpompa, smorzpompa, sovrCurve, tipoSonda, tipokit, portata, marca, "
    "voltaggio, SELEZIONE");
// Must equal the number of names in kColumns: the two offer keys plus the 20 values of RowValues.
// SaveToOffer writes this many placeholders.
constexpr int kColumnCount = 22;
constexpr int kLastJunctionFreePass = 7;     // splitting passes before a humidifier parts from a heater
constexpr int kSeparatorCostSummary = 10;   // the separators' row of the unit's cost summary
// Used when the unit gives no TEMPLIMMAX or TEMPLIMMIN of its own.
constexpr double kDefaultUpperLimit = 70.0;  // °C
constexpr double kDefaultLowerLimit = -40.0;
constexpr double kSeparatorPastDepth = 10.0;   // mm the separator stands on from length less depth
constexpr int kTextSeparatorDrop = 23697;
constexpr int kTextExtraDrop = 23698;
// Data-sheet codes of the air states: inlet temperature (°C) and relative humidity (%), outlet
// temperature and relative humidity.
constexpr int kCodeInletTemp = 5060;
constexpr int kCodeInletHumidity = 5061;
constexpr int kCodeOutletTemp = 5062;
constexpr int kCodeOutletHumidity = 5063;

// "(V1)" of `id` with a pressure drop of 1 decimal; nothing for a drop that is not positive.
QString DropText(int id, double drop)
{
    // Tested before rounding. A drop of 12.34 goes into the text as "12.3".
    if (drop <= 0.0)
        return QString::fromLatin1(HumidifierSheetText::kBlank);
    return HumidifierSheetText::Fill(id, {{"(V1)", QString::number(RoundTo(1, drop), 'f', 1)}});
}

} // namespace

CUmidificatore::CUmidificatore(ISectionUnit* unit, int kind) : CBaseSectGrid(unit, kind)
{
    ApplyKind(kind);
}

// Reads a formula value of the unit at this section's position. The fallback covers both a section
// without a value source and a name the source has no value for.
double CUmidificatore::UnitValue(const char* name, double fallback) const
{
    if (!m_pUnitValues)
        return fallback;
    return m_pUnitValues->GetUnitFormulaValue(QString::fromLatin1(name), m_nPosition).value_or(fallback);
}

void CUmidificatore::SetInletAir(double temp, double relHumidity)
{
    // Exact comparison on purpose: setting the same figures again must not count as a change, so
    // NoteChange is skipped.
    if (temp == tempin && relHumidity == umrel)
        return;
    tempin = temp;
    umrel = relHumidity;
    NoteChange();
}

// Only records the choice. The type steers the catalogue lookup in LoadLamps, which runs when the
// machine size changes, so it has to be set before that; the accessory and value pair is what
// LampsAllowed tests.
void CUmidificatore::FitLamps(int type, int accessory, int value)
{
    germicidalTipo = type;
    lampAccessory = accessory;
    lampValue = value;
}

bool CUmidificatore::LoadCatalogData()
{
    // Taken before the base class loads, because that call can change the machine id. The lamps
    // are looked up again only when the size really differs.
    const int previous = m_nCatalogMachineId;
    if (!CBaseSectGrid::LoadCatalogData())
        return false;
    if (previous != m_nCatalogMachineId)
        LoadLamps();
    return true;
}

void CUmidificatore::LoadLamps()
{
    // Lamps are looked up for sizes 1 to kLastLampSize; for other sizes the method leaves the lamp
    // data untouched.
    if (m_nCatalogMachineId < 1 || m_nCatalogMachineId > GermicidalLamp::kLastLampSize)
        return;
    QString error;
    CDatabases& databases = CDatabases::App();
    if (auto lamps = GermicidalLamp::Find(databases, m_nCatalogMachineId, germicidalTipo, error))
        sectionLamps = *lamps;
    else
        qWarning().noquote() << QStringLiteral("%1 %2: %3").arg(m_nPosition).arg(m_strName, error);
    // Basin lamps exist as a second lookup for this one lamp type. A failed section lookup above
    // does not stop it, as each failure is just logged.
    if (germicidalTipo != GermicidalLamp::kHumidifierLamps)
        return;
    if (auto basin = GermicidalLamp::Find(databases, m_nCatalogMachineId, germicidalTipo, error, true))
        basinLamps = *basin;
    else
        qWarning().noquote() << QStringLiteral("%1 %2 (basin): %3").arg(m_nPosition).arg(m_strName, error);
}

bool CUmidificatore::LampsAllowed() const
{
    // Refuses one combination: the lamp accessory is set to its lamp value and the unit is larger
    // than kLastLampSize. Without a unit there is no size to test, so the lamps are allowed.
    return GetAccessoryValue(lampAccessory) != lampValue || !m_pUnit
        || m_pUnit->GetMachineId() <= GermicidalLamp::kLastLampSize;
}

QString CUmidificatore::AccessoryChangeMessage(int accessory, int value)
{
    QStringList texts;
    // The refusal replaces the kind's own messages instead of joining them. With no texts at all
    // the join is empty, which clears the previous message.
    if (accessory == lampAccessory && !LampsAllowed()) {
        texts << g_Language.GetText(kTextLampsRefused);
    } else {
        for (int textId : KindAccessoryMessages(accessory, value))
            texts << g_Language.GetText(textId);
    }
    SetMessageText(texts.join(QLatin1Char(' ')));
    return GetMessageText();
}

// Works on the figures passed in and leaves the section's state alone, so it can serve for trial
// figures too. The sovrCurve figure is what the calculation takes as saturation efficiency.
AdiabaticOutlet CUmidificatore::OutletFor(const AdiabaticFigures& figures, bool fixedIncrease) const
{
    AdiabaticInput in;
    in.tempin = figures.tempin;
    in.umrel = figures.umrel;
    in.deltax = figures.deltax;
    in.fattsic = figures.fattsic;
    in.saturationEfficiency = figures.sovrCurve;
    in.upperTempLimit = UnitValue("TEMPLIMMAX", kDefaultUpperLimit);
    in.fixedIncrease = fixedIncrease;
    const CGas gas;
    return AdiabaticOutletCalc::Calc(in, gas);
}

bool CUmidificatore::CalcOutletState(bool fixedIncrease)
{
    return Noting([&] { return ComputeOutletState(fixedIncrease); });
}

// Stores whichever outlet value was produced even when the result as a whole is not ok. A caller
// that must keep the old states on failure has to save them first, as Humidify does.
bool CUmidificatore::ComputeOutletState(bool fixedIncrease)
{
    const AdiabaticOutlet out = OutletFor(Figures(), fixedIncrease);
    if (out.temp)
        outletTemp = *out.temp;
    if (out.rh)
        outletRelHum = *out.rh;
    return out.ok;
}

bool CUmidificatore::WithinTemperatureLimits() const
{
    const double low = UnitValue("TEMPLIMMIN", kDefaultLowerLimit);
    const double high = UnitValue("TEMPLIMMAX", kDefaultUpperLimit);
    // The bounds are inclusive and apply to both inlet and outlet. With the default limits, an
    // inlet of 70.0 passes and one of 70.1 fails.
    return tempin >= low && tempin <= high && outletTemp >= low && outletTemp <= high;
}

TreatmentStep CUmidificatore::TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    // What the section would do: its states are left as they were.
    const AdiabaticFigures kept = Figures();
    const double keptTemp = outletTemp;
    const double keptRh = outletRelHum;
    // Humidify writes the inlet and outlet members as it works, hence the four values saved above
    // and restored below, whether the step succeeds or not.
    const TreatmentStep step = Humidify(inlet, season);
    tempin = kept.tempin;
    umrel = kept.umrel;
    outletTemp = keptTemp;
    outletRelHum = keptRh;
    return step;
}

TreatmentStep CUmidificatore::TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    // Kept even if the humidifying step then fails or the section is unsized, so that
    // TakeInletAndCompute can use this air later.
    if (season == TreatmentAir::Season::Winter)
        m_winterInlet = inlet;
    return Noting([&] { return Humidify(inlet, season); });
}

// Does the work for both the trial and the lasting call. The step starts as a pass-through of the
// inlet and its outlet is overwritten only after a successful calculation, so a failed step still
// hands on usable air with ok set to false.
TreatmentStep CUmidificatore::Humidify(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    if (season != TreatmentAir::Season::Winter)
        return TreatmentStep::PassThrough(inlet);
    if (!IsSized()) {
        // An unsized humidifier takes the unit's air as its inlet and hands it on untreated.
        tempin = inlet.temp;
        umrel = inlet.humidity;
        TreatmentStep step = TreatmentStep::PassThrough(inlet);
        step.ok = false;
        step.message = QStringLiteral("%1 %2: %3").arg(m_nPosition).arg(m_strName, g_Language.GetText(kTextNotSized));
        return step;
    }
    // Saved before the new inlet is written, since ComputeTreatmentOutlet reads the inlet from the
    // members and may change the outlet before it fails.
    const AdiabaticFigures kept = Figures();
    const double keptTemp = outletTemp;
    const double keptRh = outletRelHum;
    tempin = inlet.temp;
    umrel = inlet.humidity;
    TreatmentStep step = TreatmentStep::PassThrough(inlet);
    QString message;
    if (!ComputeTreatmentOutlet(message)) {
        // The section keeps its last accepted states.
        tempin = kept.tempin;
        umrel = kept.umrel;
        outletTemp = keptTemp;
        outletRelHum = keptRh;
        step.ok = false;
        step.message = QStringLiteral("%1 %2: %3").arg(m_nPosition).arg(m_strName, message);
        return step;
    }
    step.treated = true;
    step.outlet.temp = outletTemp;
    step.outlet.humidity = outletRelHum;
    return step;
}

// Sets the message only on failure; on success the caller's string stays as it was.
bool CUmidificatore::ComputeTreatmentOutlet(QString& message)
{
    if (ComputeOutletState(false))
        return true;
    message = g_Language.GetText(kTextNoOutletForInlet);
    return false;
}

// Returns 0 on success, otherwise the id of the text that explains the failure. It needs a winter
// inlet left by TakeTreatedAir. Unlike Humidify, it does not restore the earlier states when the
// calculation fails.
int CUmidificatore::TakeInletAndCompute()
{
    if (!m_winterInlet)
        return kTextNoTreatedAir;
    return Noting([this] {
        tempin = m_winterInlet->temp;
        umrel = m_winterInlet->humidity;
        return OutletOfTakenInlet();
    });
}

int CUmidificatore::OutletOfTakenInlet()
{
    return ComputeOutletState(false) ? 0 : kTextNoAdiabaticOutlet;
}

QVariantList CUmidificatore::StoredImage() const
{
    // The row values are rounded to two decimals, so the same figures follow at full precision,
    // along with deltax and fattsic, which the row does not hold. A change from 20.001 to 20.002
    // therefore still shows in the image.
    QVariantList image = RowValues();
    image << tempin << umrel << outletTemp << outletRelHum << deltax << fattsic << sovrCurve;
    return image;
}

int CUmidificatore::ReloadMessage()
{
    // The lamp refusal comes first and hides any message of the kind. The return value can be 0
    // while a standing message is shown, so callers that want the text should use
    // ReloadMessageText.
    if (!LampsAllowed()) {
        SetMessageText(g_Language.GetText(kTextLampsRefused));
        return kTextLampsRefused;
    }
    const int message = KindReloadMessage();
    // Without a message of its own, a section whose result turned stale names the input.
    SetMessageText(message ? g_Language.GetText(message) : StandingMessage());
    return message;
}

const QString& CUmidificatore::ReloadMessageText()
{
    ReloadMessage();
    return GetMessageText();
}

// The 20 values that follow the two offer keys, in the order of kColumns. The outlet temperature
// lands in the column deltax and the outlet humidity in fattsic, not the members of those names.
// ReadRow relies on the same placement, so the two must change together.
QVariantList CUmidificatore::RowValues() const
{
    const QVariant none;
    return {none, none, none, none, none, RoundTo(2, umrel), RoundTo(2, tempin), RoundTo(2, outletTemp),
            RoundTo(2, outletRelHum), none, none, none, none, RoundTo(2, sovrCurve), none, none, none, none, none, none};
}

void CUmidificatore::ReadRow(const DbRow& row)
{
    umrel = row.GetDouble(kRowUmrel);
    tempin = row.GetDouble(kRowTempin);
    // The column deltax carries the outlet temperature and fattsic the outlet humidity, as written
    // by RowValues.
    outletTemp = row.GetDouble(kRowDeltax);
    outletRelHum = row.GetDouble(kRowFattsic);
    sovrCurve = row.GetDouble(kRowSovrCurve);
}

bool CUmidificatore::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    // The base part is saved first, and the humidifier's row is not attempted if that fails.
    if (!CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    QVariantList values{idOfferRighe, idSezOfferta};
    values += RowValues();
    QStringList marks;
    for (int i = 0; i < kColumnCount; ++i)
        marks << QStringLiteral("?");
    if (db.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_UMIDVAPORE (%1) VALUES (%2)").arg(kColumns, marks.join(u',')),
                      values))
        return true;
    qWarning().noquote() << QStringLiteral("Humidifier %1 cannot be saved in SEZIONE_UMIDVAPORE").arg(m_nPosition);
    return false;
}

bool CUmidificatore::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults&, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT %1 FROM SEZIONE_UMIDVAPORE WHERE IDSezOfferta = ?").arg(kColumns),
                      {idSezOfferta})) {
        error = QStringLiteral("the humidifier's row of SEZIONE_UMIDVAPORE cannot be read");
        return false;
    }
    m_nIdSezOfferta = idSezOfferta;
    // A missing row is not an error: the method succeeds with the figures untouched and skips the
    // attenuation lookup below.
    if (q.IsEOF()) {
        // Archives of earlier releases kept no row for an unfinished humidifier: it reopens unset.
        qWarning().noquote() << QStringLiteral("Humidifier %1: no stored row, the section reopens unset").arg(m_nPosition);
        return true;
    }
    static const QStringList names = kColumns.split(QStringLiteral(", "));
    ReadRow(DbRow(q, names));
    FindTableRow(m_nKind, false);   // attenuation by the accessories the section was stored with
    return true;
}

std::optional<double> CUmidificatore::GetFormulaVariable(const QString& name) const
{
    // The name is matched without regard to case, but the base class gets it as it was passed.
    const QString n = name.toUpper();
    const auto is = [this](int accessory, int value) { return GetAccessoryValue(accessory) == value; };
    // Two prices exist here: 25 for lamps of code EL25 and 48 for any other code. Both price
    // variables below return it.
    const double lampPrice = sectionLamps.code == QLatin1String("EL25") ? 25.0 : 48.0;
    if (n == QLatin1String("PRZGERMIC") || n == QLatin1String("PRZMASTER"))
        return lampPrice;
    if (n == QLatin1String("QTAGERMIC"))
        return sectionLamps.count;
    // The flag variables answer 1.0 or 0.0, so a formula can multiply by them. Each accessory is
    // paired with its own value, and one matching pair is enough.
    if (n == QLatin1String("SEZGERMIC"))
        return is(254, 682) || is(256, 686) || is(260, 694) ? 1.0 : 0.0;
    if (n == QLatin1String("MASTER"))
        return is(255, 684) || is(257, 688) || is(261, 696) ? 1.0 : 0.0;
    if (n == QLatin1String("PRZBACINO"))
        return is(258, 690) ? 25.0 : 40.0;
    if (n == QLatin1String("QTABACINO"))
        return basinLamps.count;
    if (n == QLatin1String("BACINO"))
        return is(258, 690) ? 1.0 : 0.0;
    if (n == QLatin1String("STILO"))
        return is(259, 692) ? 1.0 : 0.0;
    return CBaseSectGrid::GetFormulaVariable(name);
}

// Also stores the result, which the data sheet prints later through code 6025. Without a separator
// it stores 0, which clears a drop left from an earlier choice.
double CUmidificatore::SeparatorDrop()
{
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    separatorPressureDrop = separator.IsPresent(*this) ? LookupPressureDrop(separator.PressureDropId(*this), 0.0) : 0.0;
    return separatorPressureDrop;
}

double CUmidificatore::TrayArea()
{
    // A MATBAC below 1 means no tray, and without geometry the base width is unknown; both give
    // area 0, which AddSeparatorAndTrayItems takes as nothing to price.
    if (UnitValue("MATBAC", 0.0) < 1.0 || !m_pUnitGeometry)
        return 0.0;
    return DripTray::Area(GetLength(), m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition));
}

QString CUmidificatore::TrayText(double area) const
{
    constexpr int kGalvanised = 1, kAluminium = 2, kStainless316 = 4;
    // The cast drops any fraction. Every code other than 1, 2 and 4 gets the stainless 304 text.
    const int material = static_cast<int>(UnitValue("MATBAC", 0.0));
    const char* text = material == kGalvanised   ? "Bacinella in lamiera zincata mq %1"
                       : material == kAluminium  ? "Bacinella in alluminio mq %1"
                       : material == kStainless316 ? "Bacinella in Acciaio Inox 316 mq %1"
                                                   : "Bacinella in Acciaio Inox 304 mq %1";
    return QString::fromLatin1(text).arg(area, 0, 'f', 2);
}

double CUmidificatore::LampWeight(int accessory, int value, const GermicidalLamp& lamps) const
{
    // Lamps weigh nothing unless the accessory is set to the given value and the lookup found at
    // least one. For instance, 2 lamps of weight 1.5 give 3.0.
    if (GetAccessoryValue(accessory) != value || lamps.count < 1)
        return 0.0;
    return lamps.count * lamps.weight;
}

void CUmidificatore::AddSeparatorAndTrayItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    separatorText.clear();
    // Index of the item about to be appended. Both branches below push exactly one, an empty one
    // if there is no separator, so the index stays valid.
    m_nSeparatorItem = static_cast<int>(items.size());
    // Stays -1 when no tray is priced.
    m_nTrayItem = -1;
    m_dSeparatorDrop = SeparatorDrop();
    priceInfo separatorItem{Currency()};
    if (separator.IsPresent(*this)) {
        // The same casing-item price as the coils' drop eliminators: the list and discount of the
        // separator type, sized by the kind's separator row of the unit size.
        const IPartPrices* grids = m_pUnit ? m_pUnit->GetPartPrices() : nullptr;
        const int type = separator.PriceType(*this);
        const int folds = separator.FoldClass(*this);
        // Comes before the bill-of-materials row because separatorText is handed over here and
        // BomText reads it afterwards. Without a price list the price is marked invalid; the item
        // is still added and the problem noted.
        separatorItem.Prezzo = grids ? grids->GetDropEliminatorPrice(type, folds, separator.PriceRow(), separatorText)
                                     : Currency::Invalid();
        if (separatorItem.Prezzo.IsInvalidPrice())
            NotePriceProblem(grids ? QStringLiteral("droplet separator: no price for type %1 with %2 folds").arg(type).arg(folds)
                                   : QStringLiteral("droplet separator: the unit is not being priced"));
        separatorItem.CodiceRiepilogo = kSeparatorCostSummary;
        items.push_back(separatorItem);
        AddBomRow(separator.BomText(*this, separatorText), separatorItem.Prezzo, QStringLiteral("SEP"),
                  QStringLiteral("SEP"), 1, HumidifierSeparator::kSeparatorBomText);
        SetLastBomKind(HumidifierSeparator::kSeparatorBomKind);
        // Links the price item to the row just added, so it has to follow AddBomRow. If that row
        // is the fifth, the index stored is 4.
        items.back().RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    } else {
        items.push_back(separatorItem);
    }
    const double tray = TrayArea();
    if (tray > 0.0) {
        // Priced in a list of its own, so that the quantity can be set to the tray area before the
        // item joins the section's items.
        std::vector<priceInfo> trayItem(1);
        PriceItemBuilder::Price(*this, {QStringLiteral("BACINELLAUMID")}, trayItem);
        trayItem.front().Qta = tray;
        m_nTrayItem = static_cast<int>(items.size());
        items.push_back(trayItem.front());
    }
}

QString CUmidificatore::GetDescriptionValues(int marker, const QString& templ) const
{
    switch (CodeNumber(marker, templ)) {
    case 5029:
    case 5049:
        // Filled by AddSeparatorAndTrayItems, so the text is blank until a separator has been
        // priced.
        return separatorText.isEmpty() ? QString::fromLatin1(HumidifierSheetText::kBlank) : separatorText;
    case 5031:
        return QStringLiteral("%1 mm").arg(GetHeight(), 0, 'f', 0);
    case kCodeInletTemp:
    case kCodeInletHumidity:
    case kCodeOutletTemp:
    case kCodeOutletHumidity:
        // AirStateValue is reached with these four codes alone, which is why its default case can
        // stand for the outlet humidity.
        return AirStateValue(CodeNumber(marker, templ));
    case 6025:
        return DropText(kTextSeparatorDrop, separatorPressureDrop);
    case 6026:
        return DropText(kTextExtraDrop, extraPressureDrop);
    default:
        return CBaseSectGrid::GetDescriptionValues(marker, templ);
    }
}

QString CUmidificatore::AirStateValue(int code) const
{
    // Both states come from one calculation: before it the outlet humidity is 0, and nothing prints.
    if (outletRelHum <= 0.0)
        return QString();
    switch (code) {
    case kCodeInletTemp: return FormatMinDecimals(1, tempin);
    case kCodeInletHumidity: return QString::number(umrel, 'f', 0);
    case kCodeOutletTemp: return FormatMinDecimals(1, outletTemp);
    default: return QString::number(outletRelHum, 'f', 0);
    }
}

// Adds one reason to end the module here: after pass 7, so from pass 8 on, a module that is too
// long may part before a coil of the listed kinds. In all other cases the base class decides.
bool CUmidificatore::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    if (m_pUnitGeometry && pass > kLastJunctionFreePass && moduleLength > maxModuleLength) {
        // The section after it in the unit's order, whatever its deck (positions are 1-based).
        const CBaseSect* next = m_pUnitGeometry->GetSectionAt(m_nPosition);
        // Kind 0 stands for no following section, as when the humidifier is the last one.
        const int kind = next ? next->GetKind() : 0;
        if (kind == kCondensingCoil || kind == kHeatingCoil || kind == kElectricCoil || kind == kRecoveryCoil)
            return true;
    }
    return CBaseSectGrid::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
}

QStringList CUmidificatore::GetExtraDataSheetLayouts() const
{
    QStringList layouts = CBaseSectGrid::GetExtraDataSheetLayouts();
    if (HumidifierSeparator::ForKind(m_nKind).IsPresent(*this))
        layouts << QStringLiteral("separatore.ogl");
    return layouts;
}

bool CUmidificatore::ChangesAirPath(int accessory) const
{
    // Only the separator's accessory counts as changing the air path for this section.
    return HumidifierSeparator::ForKind(m_nKind).IsSeparatorAccessory(accessory);
}

double CUmidificatore::GetSeparatorPosition() const
{
    // With a length of 1000 mm and a depth of 200 mm the separator starts at 810 mm and ends at
    // 1010 mm, 10 mm past the section's length.
    return GetLength() - HumidifierSeparator::ForKind(m_nKind).Depth(*this) + kSeparatorPastDepth;
}

void CUmidificatore::AddProductionEntities(IPanelModule& module)
{
    AddSeparatorAndPan(module, GetSeparatorPosition());
}

void CUmidificatore::AddSeparatorAndPan(IPanelModule& module, double separatorAt, std::optional<double> panLength) const
{
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    // Left empty when there is no separator. TreatmentEntities::Add is called either way, with the
    // pan length passed through unchanged.
    std::optional<TreatmentEntities::Separator> drawn;
    if (separator.IsPresent(*this))
        drawn = TreatmentEntities::Separator{separatorAt, separator.Depth(*this)};
    TreatmentEntities::Add(module, *this, drawn, panLength);
}
