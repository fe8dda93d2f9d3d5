#include "sections/coils/CBatteriaElettricaSect.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "sections/core/PrintedWordTexts.h"
#include "platform/CDBCmdBase.h"
#include "platform/JsonFieldValues.h"
#include "platform/NumberUtil.h"
#include "sections/coils/ElectricHeaterCatalogue.h"
#include "sections/coils/ElectricHeating.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/core/SectionKind.h"

#include <QDebug>

namespace {

constexpr int kPriceItems = 3;
constexpr size_t kPowerItem = 0;
constexpr size_t kFrameItem = 1;
constexpr size_t kThreeStageFrameItem = 2;
constexpr size_t kCarpentryItem = 2;
constexpr int kTwoStages = 2;
constexpr int kBomKind = 133;
constexpr int kTextPowerSupply = 100590;
constexpr int kTextNotRatedInTreatment = 21476;
constexpr int kSupplyVolts = 400;
constexpr int kSupplyHertz = 50;
// Demo weights of the heater: sheathed elements per kW and the steel frame per m² of face.
constexpr double kElementKgPerKw = 0.35;
constexpr double kFrameKgPerSquareMetre = 9.0;
constexpr double kDefaultMinTemp = -40.0;   // °C, the design temperature limits of a unit that gives none
constexpr double kDefaultMaxTemp = 70.0;
constexpr double kKcalPerKw = 860.0;
constexpr double kAirDensity = 1.2;         // kg/m³, as the heater's temperature rise
constexpr double kAirSpecificHeat = 0.24;   // kcal/(kg·K)

// What the last computation gave, kept beside the heater row so that a reopened heater is the
// one that was saved: the outlet state, the temperature rise and the air flow it heated.
struct KeptHeating
{
    bool computed = false;
    double deltaT = 0.0;    // K
    double tgout = 0.0;     // °C
    double umgout = 0.0;    // %
    double airFlow = 0.0;   // m³/h

    template <class K, class V>
    static void Fields(K& k, V&& v)
    {
        v("computed", k.computed);
        v("deltaT", k.deltaT);
        v("tgout", k.tgout);
        v("umgout", k.umgout);
        v("airFlow", k.airFlow);
    }
};

QJsonObject WriteKept(const KeptHeating& kept)
{
    QJsonObject object;
    KeptHeating::Fields(kept, [&object](const char* name, const auto& field) {
        object.insert(QLatin1String(name), JsonFieldValues::ToValue(field));
    });
    return object;
}

std::optional<KeptHeating> ReadKept(const QJsonObject& object)
{
    if (!object.contains(QLatin1String("computed")))
        return std::nullopt;
    KeptHeating kept;
    KeptHeating::Fields(kept, [&object](const char* name, auto& field) {
        JsonFieldValues::FromValue(object.value(QLatin1String(name)), field);
    });
    return kept;
}

} // namespace

CBatteriaElettricaSect::CBatteriaElettricaSect(ISectionUnit* unit) : CBatteriaSect(unit, kElectricCoil)
{
    ApplyKind(kElectricCoil);
    SetMode(kHeatingMode);
    m_row.Separatore = 0;
    m_row.Tgin = 0.0;
    m_row.Tgout = 0.0;
    m_row.Spessore = kDepth;
    m_strLayoutFile = QStringLiteral("BattElet.ogl");
}

// --- choice and computation ----------------------------------------------------------------------

int CBatteriaElettricaSect::SelectHeater(int position)
{
    if (position < 0 || position >= static_cast<int>(m_types.size()))
        return kTextHeaterNotOffered;
    if (const int refused = CheckInletTemperature(m_row.Tgin))
        return refused;
    const ElectricHeaterType& type = m_types[static_cast<size_t>(position)];
    m_heater.potenza = type.kw;
    m_heater.nstadi = static_cast<short>(type.stages);
    m_heater.idBatteria = type.idBatteria;
    m_heater.posCombo = position;
    return Compute();
}

int CBatteriaElettricaSect::CheckInletTemperature(double temp) const
{
    const double low = UnitValue("TEMPLIMMIN", kDefaultMinTemp);
    const double high = UnitValue("TEMPLIMMAX", kDefaultMaxTemp);
    return temp < low || temp > high ? kTextOutsideLimits : 0;
}

int CBatteriaElettricaSect::SetInletAir(double temp, double humidity)
{
    if (const int refused = CheckInletTemperature(temp))
        return refused;
    // The same inlet air on a computed heater changes nothing.
    if (m_bComputed && m_row.Tgin == temp && m_row.Umgin == humidity && m_heater.tgin == temp && m_heater.umin == humidity)
        return 0;
    m_row.Tgin = temp;
    m_row.Umgin = humidity;
    m_heater.tgin = temp;
    m_heater.umin = humidity;
    return Compute();
}

std::optional<TreatmentAir::Season> CBatteriaElettricaSect::DesignSeason(const TreatmentSettings& settings) const
{
    const bool winter = IsSecondPostHeater() ? settings.post2InWinter : IsPostHeater() ? settings.postInWinter : true;
    return winter ? TreatmentAir::Season::Winter : TreatmentAir::Season::Summer;
}

std::optional<TreatmentAir::Season> CBatteriaElettricaSect::CheckedSeason(const TreatmentSettings& settings) const
{
    const bool postHeater = IsPostHeater() || IsSecondPostHeater();
    if (postHeater && settings.checkPostInSummer && m_heater.potenza > 0.0 &&
        DesignSeason(settings) == TreatmentAir::Season::Winter)
        return TreatmentAir::Season::Summer;
    return std::nullopt;
}

int CBatteriaElettricaSect::TakeInletFromTreatment()
{
    ClassifyByUpstreamSections(false);
    const TreatmentSettings settings = UnitTreatment();
    const TreatmentAir::Season season = DesignSeason(settings).value_or(TreatmentAir::Season::Winter);
    const std::optional<TreatmentAir> inlet = m_pUnit ? m_pUnit->TreatedInlet(m_nPosition, season) : std::nullopt;
    if (!inlet)
        return kTextNoTreatedAir;
    const bool postHeater = IsPostHeater() || IsSecondPostHeater();
    if (postHeater && season == TreatmentAir::Season::Winter) {
        if (const auto summer = m_pUnit->TreatedInlet(m_nPosition, TreatmentAir::Season::Summer)) {
            m_row.TGINVER = RoundTo(2, summer->temp);
            m_row.UMGINVER = RoundTo(2, summer->humidity);
        }
    }
    const TreatmentAir rounded{RoundTo(2, inlet->temp), RoundTo(2, inlet->humidity), inlet->airFlow};
    return TakeTreatmentInlet(rounded, season == TreatmentAir::Season::Winter);
}

std::optional<TreatmentAir> CBatteriaElettricaSect::SummerCheckOutlet(const TreatmentAir& inlet) const
{
    if (!(inlet.airFlow > 0.0))
        return std::nullopt;
    TreatmentAir outlet = inlet;
    outlet.temp = RoundTo(2, m_heater.potenza * kKcalPerKw / kAirSpecificHeat / (inlet.airFlow * kAirDensity) + inlet.temp);
    outlet.humidity = RoundTo(0, ElectricHeating::HumidityAtSameRatio(inlet.temp, inlet.humidity, outlet.temp));
    return outlet;
}

void CBatteriaElettricaSect::ShowOutlet(double deltaT, double temp, double humidity)
{
    m_dDeltaT = deltaT;
    m_row.Tgout = temp;
    m_row.Umgout = humidity;
}

int CBatteriaElettricaSect::Compute()
{
    if (const int refused = CheckInletTemperature(m_row.Tgin))
        return refused;
    m_bComputed = false;
    m_dPortataAria = PartAirFlow();
    m_row.UMGIN1 = m_row.Umgin;
    m_product.LunghezzaAlettata = m_row.BASE;
    m_product.AltezzaAlettata = m_row.ALT;
    NoteChange();
    const std::optional<ElectricHeating::Outlet> outlet =
        ElectricHeating::Heat(m_heater.potenza, m_dPortataAria, m_row.Tgin, m_row.Umgin);
    if (!outlet) {
        ShowOutlet(0.0, m_row.Tgin, m_row.Umgin);
        return kTextNoAirFlow;
    }
    ShowOutlet(outlet->deltaT, outlet->temp, outlet->humidity);
    m_bComputed = true;
    RecordResultInputs();
    return 0;
}

void CBatteriaElettricaSect::DropStaleResult()
{
    // The temperature rise is a plain formula of the power and the air flow: it follows them.
    Compute();
}

// --- CBaseSect ----------------------------------------------------------------------------------

bool CBatteriaElettricaSect::IsValid() const
{
    return m_bCatalogLoaded && IsComputed() && m_heater.potenza > 0.0 && !GetStaleInput();
}

bool CBatteriaElettricaSect::LoadCatalogData()
{
    const int machine = m_pUnit ? m_pUnit->GetMachineId() : -1;
    if (machine != m_nLastMachineId && m_nLastMachineId >= 0) {
        m_heater.potenza = 0.0;
        m_bComputed = false;
    }
    m_nLastMachineId = machine;
    if (!CBaseSect::LoadCatalogData())
        return false;
    m_dPortataAria = PartAirFlow();
    if (m_pUnitGeometry && m_nPosition >= 1) {
        m_row.BASE = static_cast<short>(m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition));
        m_row.ALT = static_cast<short>(m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition));
    }
    CDBCmdBase& catalogue = CDatabases::App().m_dbMacchine;
    QString error;
    if (const auto face = ElectricHeaterCatalogue::FaceOf(catalogue, m_nCatalogMachineId, error)) {
        m_row.BASE = static_cast<short>(face->b);
        m_row.ALT = static_cast<short>(face->h);
    }
    m_row.BASE = static_cast<short>(m_row.BASE - kFrameWidthAllowance);
    m_row.ALT = static_cast<short>(m_row.ALT - kFrameHeightAllowance);
    m_types = ElectricHeaterCatalogue::TypesOf(catalogue, m_nCatalogMachineId, error);
    if (!error.isEmpty())
        qWarning().noquote() << error;
    return m_bCatalogLoaded;
}

double CBatteriaElettricaSect::GetLength() const
{
    if (m_pUnit && m_pUnit->IsProductionMode())
        return CBaseSect::GetLength();
    m_dLength = m_bCatalogLoaded ? kLength : -1.0;
    return CBaseSect::GetLength();
}

double CBatteriaElettricaSect::GetPressureDrop()
{
    return IsValid() ? kPressureDrop : -1.0;
}

double CBatteriaElettricaSect::GetWeight()
{
    if (!IsValid())
        return 0.0;
    const auto sheet = CalcSheetMetalWeight();
    if (!sheet)
        return -1.0;
    const double faceArea = (m_row.BASE + kFrameWidthAllowance) * (m_row.ALT + kFrameHeightAllowance) / 1.0e6;
    return *sheet + m_heater.potenza * kElementKgPerKw + faceArea * kFrameKgPerSquareMetre;
}

// --- storage ------------------------------------------------------------------------------------

bool CBatteriaElettricaSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    ElectricHeaterRow row = m_heater;
    row.tgin = m_row.Tgin;
    row.umin = m_row.Umgin;
    QStringList columns{QStringLiteral("IDOffer"), QStringLiteral("IDSezOfferta")};
    columns << ElectricHeaterRow::Columns();
    QVariantList values{idOfferRighe, idSezOfferta};
    values << row.Values();
    const KeptHeating kept{m_bComputed, m_dDeltaT, m_row.Tgout, m_row.Umgout, m_dPortataAria};
    return db.ExecuteSQL(RowBinding::InsertSql(QString::fromLatin1(ElectricHeaterRow::kTable), columns), values)
           && SectionResultStore::Write(db, idOfferRighe, idSezOfferta,
                                        {WriteKept(kept), m_bComputed ? CatalogueFigures() : QJsonObject{}});
}

std::optional<size_t> CBatteriaElettricaSect::CatalogueIndex() const
{
    for (size_t i = 0; i < m_types.size(); ++i)
        if (m_types[i].idBatteria == m_heater.idBatteria)
            return i;
    return std::nullopt;
}

QJsonObject CBatteriaElettricaSect::CatalogueFigures() const
{
    QJsonObject figures;
    const std::optional<size_t> index = CatalogueIndex();
    if (!index)
        return figures;
    const ElectricHeaterType& type = m_types[*index];
    const QString row = QStringLiteral("TIPI_BATTERIE_ELETTRICHE %1 ").arg(type.idBatteria);
    figures.insert(row + QStringLiteral("KW"), type.kw);
    figures.insert(row + QStringLiteral("NSTADI"), type.stages);
    return figures;
}

bool CBatteriaElettricaSect::TakeCatalogueHeater()
{
    const std::optional<size_t> index = CatalogueIndex();
    if (!index)
        return false;
    const ElectricHeaterType& type = m_types[*index];
    m_heater.potenza = type.kw;
    m_heater.nstadi = static_cast<short>(type.stages);
    m_heater.posCombo = static_cast<int>(*index);
    return true;
}

bool CBatteriaElettricaSect::RestoreKept(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results,
                                        bool& restored, QString& error)
{
    restored = false;
    std::optional<StoredSectionResult> stored;
    if (!results.Find(db, idSezOfferta, stored, error))
        return false;
    const std::optional<KeptHeating> kept = stored ? ReadKept(stored->result) : std::nullopt;
    if (!kept || !kept->computed || m_heater.potenza <= 0.0 || FindChangedCatalogue(stored->catalogue))
        return true;
    m_dPortataAria = kept->airFlow;
    m_row.UMGIN1 = m_row.Umgin;
    m_product.LunghezzaAlettata = m_row.BASE;
    m_product.AltezzaAlettata = m_row.ALT;
    ShowOutlet(kept->deltaT, kept->tgout, kept->umgout);
    m_bComputed = true;
    restored = true;
    return true;
}

bool CBatteriaElettricaSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_BATTELETTRICA WHERE IDSezOfferta = ? ORDER BY IDBattElettrica"),
                      {idSezOfferta})) {
        error = QStringLiteral("The electric heater row cannot be read.");
        return false;
    }
    if (q.IsEOF()) {
        error = QStringLiteral("SEZIONE_BATTELETTRICA holds no row of the electric heater.");
        return false;
    }
    ElectricHeaterRow row;
    row.Read(q);
    m_nIdSezOfferta = idSezOfferta;
    m_heater = row;
    if (row.tgin)
        m_row.Tgin = *row.tgin;
    if (row.umin)
        m_row.Umgin = *row.umin;
    // A heater keeps what it computed; one saved before that was kept is computed again from
    // the stored heater and inlet air at the unit's air flow, and one whose catalogue heater has
    // changed from the heater as the catalogue gives it now. A heater the unit size no longer
    // offers stays as stored, not computed, to be chosen again.
    bool restored = false;
    if (!RestoreKept(db, idSezOfferta, results, restored, error))
        return false;
    if (restored || (!GetChangedCatalogue().isEmpty() && !TakeCatalogueHeater()))
        return true;
    if (m_heater.potenza > 0.0 && Compute() != 0)
        qWarning().noquote() << QStringLiteral("The stored electric heater of section %1 cannot be computed again at "
                                               "the unit's air flow: it must be chosen again.")
                                    .arg(m_nPosition);
    return true;
}

// --- prices and texts ---------------------------------------------------------------------------

void CBatteriaElettricaSect::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.assign(kPriceItems, priceInfo());
    AddPriceItem({QStringLiteral("BATTELKW"), QStringLiteral("BATTELTEL2"), QStringLiteral("BATTELTEL3")}, false);
    priceInfo& power = items[kPowerItem];
    power.Prezzo = MultiplyCurrency(power.Prezzo, m_heater.potenza);
    if (power.Qta == 0.0)
        power.Qta = 1.0;
    if (m_heater.nstadi > kTwoStages)
        items[kFrameItem] = items[kThreeStageFrameItem];
    const priceInfo& frame = items[kFrameItem];
    const Currency bomAmount = MultiplyCurrency(power.Prezzo, power.Qta) + frame.Prezzo;
    const QString descr = QStringLiteral("BATEL %1 kw - N\u00B0%2 stadi BxH:%3x%4")
                              .arg(m_heater.potenza, 0, 'f', 2)
                              .arg(m_heater.nstadi)
                              .arg(m_row.BASE + kFrameWidthAllowance)
                              .arg(m_row.ALT + kFrameHeightAllowance);
    AddBomRow(descr, bomAmount, QStringLiteral("BA0EL"), QStringLiteral("BATTELKW"), 1, kBomKind);
    power.RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    priceInfo& carpentry = items[kCarpentryItem];
    carpentry = priceInfo();
    carpentry.Prezzo = BuildCarpentrySheets(m_unitValues.defaultMaterial);
}

QString CBatteriaElettricaSect::GetDescriptionValues(int marker, const QString& templ) const
{
    switch (CodeNumber(marker, templ)) {
    case 1:
    case 4: return QString();
    case 2: return QString::number(m_heater.nstadi);
    case 3: return QString::number(m_row.Tgin, 'f', 2);
    case 5: return QString::number(RoundTo(0, m_heater.potenza), 'f', 2);
    case 6: return QString::number(m_row.Tgout, 'f', 2);
    case 7: return g_PrintLanguage.GetText(kTextPowerSupply);
    case 8:
        return g_PrintLanguage.GetText(PrintedWordTexts::kTextThreePhaseSupply)
            .replace(QStringLiteral("(V1)"), QString::number(kSupplyVolts))
            .replace(QStringLiteral("(V2)"), QString::number(kSupplyHertz));
    default: return CBaseSect::GetDescriptionValues(marker, templ);
    }
}

// --- air treatment ------------------------------------------------------------------------------

TreatmentStep CBatteriaElettricaSect::TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    ClassifyByUpstreamSections(false);
    return AirWith(inlet, season, UnitTreatment(), IsValid());
}

TreatmentStep CBatteriaElettricaSect::AirWith(const TreatmentAir& inlet, TreatmentAir::Season season,
                                              const TreatmentSettings& settings, bool computed) const
{
    TreatmentStep step = TreatmentStep::PassThrough(inlet);
    const bool designed = DesignSeason(settings) == season;
    const bool checked = CheckedSeason(settings) == season;
    if (!designed && !checked)
        return step;
    if (!computed) {
        step.ok = false;
        step.message = g_Language.GetText(kTextNotRatedInTreatment)
                           .replace(QStringLiteral("(V1)"), QStringLiteral("%1 %2").arg(m_nPosition).arg(m_strName));
        return step;
    }
    std::optional<TreatmentAir> outlet;
    if (designed) {
        if (const auto heated = ElectricHeating::Heat(m_heater.potenza, inlet.airFlow, inlet.temp, inlet.humidity))
            outlet = TreatmentAir{heated->temp, heated->humidity, inlet.airFlow};
    } else {
        outlet = SummerCheckOutlet(inlet);
    }
    if (!outlet) {
        step.ok = false;
        step.message = QStringLiteral("%1 %2: %3").arg(m_nPosition).arg(m_strName, g_Language.GetText(kTextNoAirFlow));
        return step;
    }
    step.treated = true;
    step.outlet = *outlet;
    step.capacity = m_heater.potenza;
    return step;
}

int CBatteriaElettricaSect::TakeTreatmentInlet(const TreatmentAir& inlet, bool winter)
{
    const int refused = SetInletAir(inlet.temp, inlet.humidity);
    if (refused == 0)
        m_row.TRATINVERNO = winter ? 1 : 0;
    return refused;
}

TreatmentStep CBatteriaElettricaSect::TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    const TreatmentStep step = TreatAir(inlet, season);
    if (step.treated && CheckedSeason(UnitTreatment()) == season) {
        m_row.TGINVER = RoundTo(2, inlet.temp);
        m_row.UMGINVER = RoundTo(2, inlet.humidity);
        m_row.TGOUTVER = step.outlet.temp;
        m_row.UMGOUTVER = step.outlet.humidity;
    }
    return step;
}
