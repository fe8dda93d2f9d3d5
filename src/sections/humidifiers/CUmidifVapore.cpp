/*
 * Chooses the steam producer, lances or atomising heads for an amount of steam or water, then
 * derives the section's length, weight, price items and drawing from that choice. A steam
 * calculation runs in a fixed order: the flow gives the humidity rise, the rise gives the outlet
 * state, and that state goes into the request from which the equipment is selected. A successful
 * choice sets selezioneValida and records its type and inputs. Validity, messages and price later
 * compare those inputs with the present ones, so a changed part or setting makes the choice stale
 * until it is sized again.
 */
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/core/IPanelModule.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilBlockRules.h"
#include "sections/core/CadEntityWriter.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "makers/humidifiers/AtomiserHeads.h"
#include "makers/humidifiers/DevatecLibrary.h"
#include "makers/humidifiers/ProducerCatalogue.h"
#include "makers/humidifiers/SteamHumidifierEngine.h"
#include "platform/CDBCmdBase.h"
#include "platform/CGas.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"
#include "platform/NumberUtil.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/PriceItemBuilder.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/DripTray.h"
#include "sections/humidifiers/DevatecSolution.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/humidifiers/HumidifierShortText.h"
#include "sections/humidifiers/SteamQuotationText.h"
#include "sections/humidifiers/SteamSelectionJson.h"
#include "sections/humidifiers/SteamSheetValues.h"

#include <QDebug>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kAirDensity = 1.2;             // kg/m³ of the rise check
constexpr double kMinSteamLength = 650.0;       // mm
constexpr double kLanceClearance = 150.0;       // mm in front of the absorption distance
// The three lengths GetLength takes for both atomiser types, picked by the outlet humidity
// thresholds below.
constexpr double kLongAtomiser = 1830.0;        // mm
constexpr double kMidAtomiser = 1525.0;
constexpr double kShortAtomiser = 1220.0;
constexpr double kHighOutletRh = 75.0;          // %
constexpr double kLowOutletRh = 60.0;           // %
constexpr int kLampAccessory = 260;
constexpr int kLampValue = 694;
constexpr int kAntifreezeAccessory = 82;
constexpr int kAntifreezeValue = 221;
constexpr int kHoseDefaultLength = 3;          // m of the single-solution brand
constexpr int kSecondBrandFamilies = 10;       // PRODUTTORI families of that brand are its producer family + 10
constexpr int kThinLance = 25;                 // mm, the lance diameter that takes the thin hose
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kLanceFrameWeight = 30.0;      // kg per m² of the lance frame across the part
constexpr int kSeparatorAccessory = 80;
constexpr int kFoldAccessory = 210;
constexpr int kThreeFolds = 565;
constexpr int kTwoFolds = 564;
// Values of accessory 80 that do not go with three folds: OnAccessoryChanged sets accessory 210
// back to two folds while one of them is chosen.
constexpr int kPvcFinSeparators[] = {217, 569, 568, 807};

// A null column gives the fallback, while a stored 0 stays 0; a plain toInt would turn both into
// 0.
int AsInt(const QVariant& v, int fallback) { return v.isNull() ? fallback : v.toInt(); }

} // namespace

CUmidifVapore::CUmidifVapore(ISectionUnit* unit) : CUmidificatore(unit, kSteamHumidifier)
{
    ApplyKind(kSteamHumidifier);
    sovrCurve = 0.0;
    FitLamps(GermicidalLamp::kHumidifierLamps, kLampAccessory, kLampValue);
}

// The rise is in g/kg and the air in kg/h, so dividing by 1000 gives kg/h of water: 12000 kg/h of
// air and a rise of 5.0 give 60. Types other than the producer keep the water flow they were
// given.
void CUmidifVapore::FollowProducerWater()
{
    if (Type() == kProducer)
        portata = RoundTo(0, AirMass() * deltax / 1000.0);
}

// kg/h of dry-air flow, worked from whole m³/h: 10000.8 m³/h counts as 10000 and gives 12000 kg/h.
// Both directions, steam to rise and rise to water, use this figure and so agree with each other.
double CUmidifVapore::AirMass() const
{
    // Zero stands for no air; RiseOf turns it into an empty result instead of dividing by it.
    if (!m_pUnitGeometry)
        return 0.0;
    return std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition)) * kAirDensity;
}

std::optional<double> CUmidifVapore::RiseOf(double steam) const
{
    const double m = AirMass();
    if (m <= 0.0)
        return std::nullopt;
    return RoundTo(1, steam * 1000.0 / m);
}

// Turns the steam flow into deltax, which the outlet calculation needs next. A refusal leaves the
// former deltax and water flow untouched and puts the reason in the message.
bool CUmidifVapore::CheckSteamFlow(QString& message)
{
    const std::optional<double> rise = RiseOf(portataVapore);
    if (!rise) {
        message = g_Language.GetText(kTextNoPartAirFlow);
        return false;
    }
    // The limit depends on the type, and a rise exactly on it is still accepted. The comparison
    // uses the rounded rise, so an excess lost in the rounding does not count.
    const double limit = Type() == kProducer ? kProducerRiseLimit : kOtherRiseLimit;
    if (*rise > limit) {
        message = g_Language.GetText(kTextRiseTooHigh);
        // The refusal of a producer gets a second line when the unit's VANOTECNICO value is 0,
        // which is also what a missing value counts as here.
        if (Type() == kProducer && UnitValue("VANOTECNICO", 0.0) == 0.0)
            message += QStringLiteral("\n") + g_Language.GetText(kTextNoTechnicalRoom);
        return false;
    }
    deltax = *rise;
    FollowProducerWater();
    return true;
}

// Steam is taken to leave the air temperature as it is, so the outlet differs from the inlet in
// humidity alone. fattsic is a percentage taken off the rise: a rise of 5 g/kg with 10 % counts as
// 4.5.
bool CUmidifVapore::ComputeSteamOutletState()
{
    const CGas gas;
    const double xOut = gas.GetHumidityRatio(tempin, umrel, kRowPressure) + deltax * (1.0 - fattsic / 100.0);
    const double rh = gas.GetRelHumidity(tempin, xOut, kRowPressure);
    // Beyond saturation there is no outlet state. The outlet fields are written after this test,
    // so a refusal leaves the former ones standing.
    if (rh < 0.0 || rh > 100.0)
        return false;
    outletRelHum = RoundTo(2, rh);
    outletTemp = tempin;
    return true;
}

// g/kg of the rise above what saturated air at the inlet temperature can hold, on the same reduced
// rise as ComputeSteamOutletState. Zero when the air takes it up completely.
double CUmidifVapore::UnabsorbedRise() const
{
    const CGas gas;
    const double xOut = gas.GetHumidityRatio(tempin, umrel, kRowPressure) + deltax * (1.0 - fattsic / 100.0);
    return std::max(0.0, xOut - gas.GetHumidityRatio(tempin, 100.0, kRowPressure));
}

QString CUmidifVapore::UnabsorbedMessage() const
{
    const CGas gas;
    const double excess = UnabsorbedRise();
    // The arguments are, in order, the excess in g/kg, the same excess in kg/h, the inlet
    // temperature and the humidity ratio at saturation. An excess of 0.5 g/kg in 12000 kg/h of air
    // reads as 6.0 kg/h. The order must match the placeholders of the translated text.
    return g_Language.GetText(kTextSteamNotAbsorbed)
        .arg(excess, 0, 'f', 1)
        .arg(excess / 1000.0 * AirMass(), 0, 'f', 1)
        .arg(tempin, 0, 'f', 1)
        .arg(gas.GetHumidityRatio(tempin, 100.0, kRowPressure), 0, 'f', 1);
}

// Clears the chosen producer but neither selezioneValida nor the lists nor nLance and
// lunghezzaLance; callers that refuse a selection lower the flag themselves.
void CUmidifVapore::ResetSelection()
{
    codiceProduttore.clear();
    codiceTubo.clear();
    numUnita = potenzaProduttore = lunghezzaTubo = nLanceProduttore = lunghezzaLanceProduttore = 0;
    potenzaElettrica = pesoProduttore = 0.0;
    materialeLance = 2;
}

// Copies the outlet state, so it has to run after ComputeSteamOutletState; earlier it would carry
// the outlet of the previous calculation. Without a unit the part's sizes and air flow keep the
// request's initial values.
SteamRequest CUmidifVapore::MakeRequest() const
{
    SteamRequest r;
    if (m_pUnitGeometry) {
        r.partWidth = PartWidth();
        r.partHeight = PartHeight();
        r.airFlow = std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition));
    }
    r.steamFlow = portataVapore;
    r.inletTemp = tempin;
    r.inletRh = umrel;
    r.outletTemp = outletTemp;
    r.outletRh = outletRelHum;
    return r;
}

// Goes through Selecting like the other entry points for sizing; SelectForSteam does the work and
// supplies the reason of a refusal.
bool CUmidifVapore::Calculate(QString& message)
{
    return Selecting([this](QString& reason) { return SelectForSteam(reason); }, message);
}

// Keeps the reason in m_selectionProblem as well as showing it, so that CheckSection can show it
// again later. The flag is lowered before the inputs are recorded, since recording depends on
// whether there is a result.
void CUmidifVapore::DropSelection(const QString& reason)
{
    selezioneValida = false;
    m_selectionProblem = reason;
    SetMessageText(reason);
    RecordResultInputs();   // no result: nothing recorded, nothing stale
}

// Starts by lowering the flag, so a return at any of the checks leaves the section unsized. The
// order matters: the flow check sets deltax, the outlet state is computed from deltax, and the
// request copies that outlet state.
bool CUmidifVapore::SelectForSteam(QString& message)
{
    selezioneValida = false;
    if (portataVapore <= 0.0) {
        message = g_Language.GetText(kTextNoSteamFlow);
        return false;
    }
    if (!CheckSteamFlow(message))
        return false;
    if (!ComputeSteamOutletState()) {
        message = g_Language.GetText(kTextOutletOutOfRange) + QLatin1Char('\n') + UnabsorbedMessage();
        return false;
    }
    // One request serves the calls of this calculation.
    m_request = MakeRequest();
    bool chosen = false;
    // Mains steam needs lances alone and takes them straight from the request. The producer path
    // clears the former producer first, then branches by brand, and each branch finds the lances
    // itself.
    if (Type() == kMainsSteam) {
        tipoUmidif = 1;
        chosen = SelectDistributors();
        if (!chosen)
            message = g_Language.GetText(kTextNoDistributor);
    } else {
        tipoUmidif = 2;
        ResetSelection();
        chosen = marca == kListBrand ? SelectListBrand(message) : SelectSingleBrand(message);
    }
    // The refusals above return before the request is made, so this one reset covers both
    // branches. Left in place, it would feed old part sizes to a later SelectDistributors.
    m_request.reset();
    return chosen;
}

// Reads the catalogue once and keeps it. A failed read leaves the cache empty, so the next call
// tries again; the caller then gets null and the text in error. The pointer refers to the cache
// and is not owned by the caller.
const std::vector<ProducerRow>* CUmidifVapore::ProducerRows(QString& error)
{
    if (!m_producerRows)
        m_producerRows = ProducerCatalogue::ReadAll(CDatabases::App().m_dbMacchine, error);
    return m_producerRows ? &*m_producerRows : nullptr;
}

// Needs m_request, which SelectForSteam has filled. It rebuilds the list of producers, then takes
// one through the same method that serves a pick from the list.
bool CUmidifVapore::SelectListBrand(QString& message)
{
    QString error;
    const std::vector<ProducerRow>* rows = ProducerRows(error);
    if (!rows) {
        listaProduttori.clear();
        message = error;
        return false;
    }
    int code = SteamHumidifierEngine::kOk;
    listaProduttori = SteamHumidifierEngine::SelectProducers(*m_request, *rows, kListBrand, code);
    // Probe-controlled models carry "X" as sixth character, on/off models "Y".
    const QChar dropped = tipoControllo == 0 ? u'X' : u'Y';
    // Index 5 is the sixth character. Codes of five characters or fewer carry no such mark and
    // stay in the list.
    std::erase_if(listaProduttori, [dropped](const infoproduttore& p) { return p.codice.size() > 5 && p.codice.at(5) == dropped; });
    if (listaProduttori.empty()) {
        message = g_Language.GetText(kTextNoProducer);
        return false;
    }
    // The earlier position in the list is kept when it still exists; a shorter new list falls back
    // to its first producer. The position is kept, not the model, so another producer may now
    // stand there.
    if (posComboProduttori < 0 || posComboProduttori >= static_cast<int>(listaProduttori.size()))
        posComboProduttori = 0;
    return TakeListedProducer(posComboProduttori, message);
}

// This brand has one solution instead of a list to pick from. It can succeed with text in message:
// that is the notice that the 230 V model is not made, not a refusal.
bool CUmidifVapore::SelectSingleBrand(QString& message)
{
    listaProduttori.clear();
    listaDistributori.clear();
    QString error;
    const std::vector<ProducerRow>* rows = ProducerRows(error);
    if (!rows) {
        message = error;
        ResetSelection();
        return false;
    }
    // The library takes whole kg/h: rounding up keeps the producer from falling short of the steam.
    const DevatecLibrary library(*rows);
    // A fractional flow goes up to the next whole one: 12.3 kg/h is asked for as 13.
    const QString solution = library.getHumidifierSolution(static_cast<int>(std::ceil(portataVapore)));
    DevatecSolution s;
    s.ReadHumidifier(solution);
    s.ReadManifold(library.getManifoldSolution(solution, m_request->partHeight, m_request->partWidth));
    // The catalogue is searched when both library answers could be read completely; an incomplete
    // solution and a missing row end in the same message.
    const auto row = s.IsComplete() ? ProducerCatalogue::Find(*rows, DevatecLibrary::kFamilyRows, s.output, false)
                                    : std::nullopt;
    if (!row) {
        message = g_Language.GetText(kTextNoProducer);
        ResetSelection();
        return false;
    }
    TakeSingleBrand(*row, s, message);
    return true;
}

// Builds one producer and one distributor, fills both lists with them and copies them into the
// section's own fields. The rest of the class can then read the lists without asking for the
// brand. Needs m_request and lists already emptied by the caller, since it appends.
void CUmidifVapore::TakeSingleBrand(const ProducerRow& row, const DevatecSolution& s, QString& notice)
{
    const double velocity = SteamHumidifierEngine::DuctVelocity(m_request->airFlow, m_request->partWidth,
                                                                m_request->partHeight);
    infodistributore d;
    // Length and diameter are cut to whole mm for the price code: 900 mm and 25 mm give
    // DISTRELMC-900-25.
    d.codice = QStringLiteral("DISTRELMC-%1-%2").arg(static_cast<int>(s.length)).arg(static_cast<int>(s.diameter));
    d.lunghezza = s.length;
    d.capacita = s.capacity;
    d.numLance = s.lances;
    // The library's distance is in metres, the list's in whole mm: 0.75 becomes 750. It is asked
    // for the total lance length, one lance times their number. GetLength reads the result from
    // the first list entry.
    d.distanzaAssorbimento = std::round(
        DevatecLibrary::getMixingLenght(portataVapore, velocity, outletRelHum, s.length * s.lances) * kMillimetresPerMetre);
    infoproduttore p;
    p.codice = row.code;
    p.numUnita = s.units;
    p.potenzaKw = row.electricPower;
    p.potenza = s.output;
    p.tipoProduttore = DevatecLibrary::kFamilyRows - kSecondBrandFamilies;
    p.codiceDistributore = d.codice;
    p.codiceTubo = s.diameter == kThinLance ? QStringLiteral("TUBO25") : QStringLiteral("TUBO40");
    p.lunghezzaTubo = kHoseDefaultLength;
    // Has to run before the producer is stored, because it may extend the price code and may set
    // voltaggio back to 400 V. The notice names the catalogue code, without the suffix.
    if (!ApplyVoltage(row, p.codice))
        notice = g_Language.GetText(kTextNoLowVoltageMake).arg(row.code);
    listaProduttori.push_back(p);
    listaDistributori.push_back(d);
    pesoProduttore = row.weight;
    codiceProduttore = p.codice;
    numUnita = static_cast<int>(p.numUnita);
    potenzaElettrica = p.potenzaKw;
    potenzaProduttore = static_cast<int>(p.potenza);
    codiceTubo = p.codiceTubo;
    lunghezzaTubo = kHoseDefaultLength;
    IdProduttore = posComboProduttori = 0;
    TakeDistributor(d);
    selezioneValida = true;
    // Recorded last, so that the voltage noted is the one actually taken after ApplyVoltage;
    // noting it earlier would make the new result look stale at once.
    RecordSelectionBasis();
}

// False means that the 400 V model is taken in place of the 230 V one wished for; the selection
// goes on. With true the code either stays as it was or gets the 230 suffix.
bool CUmidifVapore::ApplyVoltage(const ProducerRow& row, QString& code)
{
    if (voltaggio != k230Volt)
        return true;
    if (!row.lowVoltageMake) {
        voltaggio = k400Volt;
        return false;
    }
    code += QStringLiteral("230");
    return true;
}

// Takes another producer of the list already found. No request is open here, so SelectDistributors
// builds one from the section's present values.
bool CUmidifVapore::TakeProducer(int index, QString& message)
{
    return Selecting([this, index](QString& reason) { return TakeListedProducer(index, reason); }, message);
}

// Takes a producer of the list, with the weight, hose length and lance material of its catalogue
// row and with lances chosen anew. It is shared by the full calculation and a pick from the list;
// IdProduttore and posComboProduttori move when the whole step has succeeded.
bool CUmidifVapore::TakeListedProducer(int index, QString& message)
{
    if (index < 0 || index >= static_cast<int>(listaProduttori.size())) {
        message = g_Language.GetText(kTextNoProducer);
        selezioneValida = false;
        return false;
    }
    // A reference into listaProduttori: the calls below may replace the distributors but must not
    // change this list while p is in use.
    const infoproduttore& p = listaProduttori[static_cast<size_t>(index)];
    QString error;
    const std::vector<ProducerRow>* rows = ProducerRows(error);
    const auto row = rows ? ProducerCatalogue::Find(*rows, p.tipoProduttore, p.potenza, true) : std::nullopt;
    if (!row) {
        // The catalogue being unreadable and the producer missing from it are different problems;
        // a null rows pointer tells them apart.
        message = rows ? g_Language.GetText(kTextNoProducer) : error;
        selezioneValida = false;
        ResetSelection();
        return false;
    }
    lunghezzaTubo = row->hoseLength;
    materialeLance = row->lanceMaterial;
    pesoProduttore = row->weight;
    // This call also sets selezioneValida and records the inputs, which is why the success path
    // below does neither.
    if (!SelectDistributors()) {
        message = g_Language.GetText(kTextNoProducer);
        return false;
    }
    IdProduttore = posComboProduttori = index;
    codiceProduttore = p.codice;
    numUnita = static_cast<int>(p.numUnita);
    potenzaElettrica = p.potenzaKw;
    potenzaProduttore = static_cast<int>(p.potenza);
    // This brand takes the one hose code whatever its lances are; TakeSingleBrand chooses between
    // two by the lance diameter.
    codiceTubo = QStringLiteral("TUBO25");
    nLanceProduttore = nLance;
    lunghezzaLanceProduttore = lunghezzaLance;
    return true;
}

// Takes the first distributor the engine offers and lets its existence decide selezioneValida.
// During a calculation it uses the open request, otherwise a fresh one. The code returned by the
// engine is not consulted.
bool CUmidifVapore::SelectDistributors()
{
    int code = SteamHumidifierEngine::kOk;
    listaDistributori = SteamHumidifierEngine::SelectDistributors(m_request ? *m_request : MakeRequest(), code);
    selezioneValida = !listaDistributori.empty();
    if (selezioneValida)
        TakeDistributor(listaDistributori.front());
    RecordSelectionBasis();   // on the lances just taken
    return selezioneValida;
}

// Cuts the length to whole mm; PartTakesLances must compare with the same cut to find these lances
// again. The producer's lance fields are set along with the section's, since drawing and hose
// quantity read those.
void CUmidifVapore::TakeDistributor(const infodistributore& d)
{
    capacitaDistributore = d.capacita;
    lunghezzaLance = lunghezzaLanceProduttore = static_cast<int>(d.lunghezza);
    nLance = nLanceProduttore = d.numLance;
}

void CUmidifVapore::SizeAtomisingHeads()
{
    QString reason;
    Selecting([this](QString& r) { return SizeHeads(r); }, reason);
}

// Sizes cabinets and heads for the water in portata. Results are cleared step by step before they
// are worked out, and selezioneValida is raised at the very end, so a return on the way leaves the
// section unsized.
bool CUmidifVapore::SizeHeads(QString& reason)
{
    SetMark(false);
    selezioneValida = false;
    nCabinet230 = nCabinet60 = 0;
    // Exactly the largest water flow is still sized; above it no cabinets are looked for and the
    // mark is set, which the other refusals do not do.
    if (portata > AtomiserHeads::kMaxWater) {
        SetMark(true);
        reason = g_Language.GetText(kTextAtomiserWaterBeyond).arg(portata, 0, 'f', 1).arg(AtomiserHeads::kMaxWater, 0, 'f', 0);
        return false;
    }
    const CabinetSet cabinets = AtomiserHeads::Cabinets(portata);
    nCabinet230 = cabinets.n230;
    nCabinet60 = cabinets.n60;
    portataUgello = 0.0;
    // Without a unit the height is 0, so the query accepts heads of any height from 0 up and the
    // lowest is taken.
    const double partHeight = m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kAltezza, m_nPosition) : 0.0;
    CDBCmdBase& db = CDatabases::App().m_dbMacchine;
    DbQuery q;
    // Heads at least as high as the part, lowest first, with the smaller IDTESTA first at equal
    // height. The first row is therefore the smallest head that fits, and changing the order would
    // change the choice.
    if (!db.OpenQuery(q, QStringLiteral("SELECT IDTESTA, NOME, PORTATA FROM [TESTE ATOMIZZATRICI] "
                                        "WHERE ALTEZZA >= ? ORDER BY ALTEZZA, IDTESTA"),
                      {partHeight})) {
        reason = g_Language.GetText(kTextHeadsUnreadable).arg(db.LastError());
        return false;
    }
    if (q.IsEOF()) {
        reason = g_Language.GetText(kTextNoHeadForHeight).arg(partHeight, 0, 'f', 0);
        return false;
    }
    idTesta = q.GetInt(1);
    nomeTesta = q.GetString(2);
    portataUgello = q.GetDouble(3);
    // An empty count means that no number can be worked out from the head's flow; a count of 0
    // means that there is no water to spray. The two get different messages below.
    const std::optional<int> heads = AtomiserHeads::HeadCount(portata, portataUgello);
    nUgelli = heads.value_or(0);
    if (!heads) {
        reason = g_Language.GetText(kTextHeadWithoutFlow).arg(nomeTesta);
        return false;
    }
    if (nUgelli <= 0) {
        reason = g_Language.GetText(kTextNoAtomiserWater);
        return false;
    }
    selezioneValida = true;
    RecordSelectionBasis();
    return true;
}

// Tested on the outer size of the supply part, not of this section's position; sizes exactly on
// the limits are allowed.
bool CUmidifVapore::AtomiserSizeAllowed() const
{
    if (!m_pUnitGeometry)
        return false;
    const double w = m_pUnitGeometry->GetOuterWidth(PartValue::kSupplyPart);
    const double h = m_pUnitGeometry->GetOuterHeight(PartValue::kSupplyPart);
    return w >= HighPressureAtomiser::kMinWidth && w <= HighPressureAtomiser::kMaxWidth
        && h >= HighPressureAtomiser::kMinHeight && h <= HighPressureAtomiser::kMaxHeight;
}

// Filled by position, so the order must follow the members of HighPressureSettings; swapping two
// of the numbers would still compile.
CUmidifVapore::HighPressureSettings CUmidifVapore::HighPressure() const
{
    return {tempin, umrel, outletTemp, outletRelHum, m_highPressure};
}

// Sizes a system for the settings passed in and changes no selection, so settings can be tried
// before they are taken over. Size, air flow and length still come from the section and its unit.
std::optional<AtomiserResult> CUmidifVapore::SizeHumiFogFor(const HighPressureSettings& s) const
{
    // Both temperatures at 0 count as air states not yet entered. One of them at 0 is an ordinary
    // temperature.
    if ((s.tempin == 0.0 && s.outletTemp == 0.0) || !m_pUnitGeometry)
        return std::nullopt;
    AtomiserRequest r;
    r.outerWidth = m_pUnitGeometry->GetOuterWidth(m_nPosition);
    r.outerHeight = m_pUnitGeometry->GetOuterHeight(m_nPosition);
    r.airFlow = std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, m_nPosition));
    r.length = GetLength();
    r.curveOverlap = s.options.sovrapposizioneCurve;
    // The option counts nozzles from 0, the sizing from 1: the default portataind of 1 asks for
    // choice 2.
    r.nozzleChoice = s.options.portataind + 1;
    r.circuits = s.options.ncircuiti;
    // Packs two options into one number, the tens from smorzpompa and the units from matpompa: 1
    // and 0 give 210, 0 and 1 give 201.
    r.pumpCode = 200 + 10 * s.options.smorzpompa + s.options.matpompa;
    r.inletTemp = s.tempin;
    r.inletRh = s.umrel;
    r.outletTemp = s.outletTemp;
    r.outletRh = s.outletRelHum;
    const CGas gas;
    return HighPressureAtomiser::Size(r, gas);
}

bool CUmidifVapore::SizeHumiFog()
{
    QString reason;
    return Selecting([this](QString& r) { return SizeHighPressureSystem(r); }, reason);
}

// Differs from SizeHumiFogFor in that it keeps what it finds. An empty result means missing air or
// unit; a result with a code other than kOk means that the system cannot be built.
bool CUmidifVapore::SizeHighPressureSystem(QString& reason)
{
    selezioneValida = false;
    const std::optional<AtomiserResult> result = SizeHumiFogFor(HighPressure());
    if (!result) {
        reason = g_Language.GetText(kTextHighPressureNoAir);
        return false;
    }
    // Stored before its code is tested, so risultatiHumifog may hold a refused system;
    // selezioneValida tells whether it counts.
    risultatiHumifog = *result;
    if (risultatiHumifog.code != HighPressureAtomiser::kOk) {
        reason = AtomiserResultText(risultatiHumifog.code);
        return false;
    }
    selezioneValida = true;
    RecordSelectionBasis();
    return true;
}

// Maps result codes to text numbers; two of the codes share 30356. The code arrives as a double
// and is cut to an integer for the lookup.
QString CUmidifVapore::AtomiserResultText(double code)
{
    static const QHash<int, int> texts{{HighPressureAtomiser::kSizeOutside, 30350},
                                       {HighPressureAtomiser::kNoHumidification, 30356},
                                       {HighPressureAtomiser::kNoAir, 30356},
                                       {HighPressureAtomiser::kBeyondClasses, 30260},
                                       {HighPressureAtomiser::kSectionShort, 30270},
                                       {HighPressureAtomiser::kBadCircuits, 30280}};
    const int id = texts.value(static_cast<int>(code), 0);
    // A code without a text of its own is still shown, by its number.
    return id > 0 ? g_Language.GetText(id) : QStringLiteral("(%1)").arg(code);
}

// Takes the page's values over as one change. Equal values return early, so refreshing the page
// without an edit does not report a change; nothing is calculated here.
void CUmidifVapore::SetPageInputs(const PageInputs& inputs)
{
    if (inputs.steamFlow == portataVapore && inputs.brand == marca && inputs.control == tipoControllo
        && inputs.voltage == voltaggio)
        return;
    portataVapore = inputs.steamFlow;
    marca = inputs.brand;
    tipoControllo = inputs.control;
    voltaggio = inputs.voltage;
    NoteChange();
}

void CUmidifVapore::TakeAtomiserStates(const AtomiserStates& states)
{
    // The comparison value is filled by position and has to keep the member order of
    // AtomiserStates, or equal states would look changed.
    if (states == AtomiserStates{tempin, umrel, deltax, portata, fattsic, outletTemp, outletRelHum})
        return;
    tempin = states.tempin;
    umrel = states.umrel;
    deltax = states.deltax;
    portata = states.portata;
    fattsic = states.fattsic;
    outletTemp = states.outletTemp;
    outletRelHum = states.outletRelHum;
    NoteChange();
}

void CUmidifVapore::TakeHighPressureOptions(const HighPressureOptions& options)
{
    if (options == m_highPressure)
        return;
    m_highPressure = options;
    NoteChange();
}

// After a successful sizing the steam flow is set to the water flow, so that both fields carry the
// same amount. The change is noted just when the two differed; a refusal leaves the steam flow
// alone.
bool CUmidifVapore::SizeHighPressureForWater()
{
    if (!SizeHumiFog())
        return false;
    if (portataVapore != portata) {
        portataVapore = portata;
        NoteChange();
    }
    return true;
}

// The outlet for the inlet the section has now: unchanged air for the prepared section, the base's
// calculation for the two atomisers, and the isothermal steam outlet for the rest. Selects no
// equipment.
bool CUmidifVapore::ComputeTreatmentOutlet(QString& message)
{
    switch (Type()) {
    case kPrepared:
        outletTemp = tempin;
        outletRelHum = umrel;
        return true;
    case kCompressedAir:
    case kHighPressure:
        if (ComputeOutletState(true))
            return true;
        message = g_Language.GetText(kTextNoOutletForRise);
        return false;
    default:
        if (ComputeSteamOutletState())
            return true;
        // Steam the air cannot absorb is no treatment: the pass is refused and says how much.
        message = UnabsorbedMessage();
        return false;
    }
}

// The fold rule looks at the stored accessories, not at the value passed in, and runs while
// loading too. Dropping the selection on a change of type, by contrast, is left out while loading,
// or a reopened unit would lose its stored choice.
void CUmidifVapore::OnAccessoryChanged(int accessory, int value)
{
    const int separator = GetAccessoryValue(kSeparatorAccessory);
    const bool pvc = std::find(std::begin(kPvcFinSeparators), std::end(kPvcFinSeparators), separator)
                     != std::end(kPvcFinSeparators);
    if ((accessory == kSeparatorAccessory || accessory == kFoldAccessory) && pvc
        && GetAccessoryValue(kFoldAccessory) == kThreeFolds)
        SetAccessoryValue(kFoldAccessory, kTwoFolds);
    const bool loading = !m_pUnit || m_pUnit->IsLoading();
    if (accessory == kTypeAccessory && !(m_pUnit && m_pUnit->IsLoading()))
        m_selectionProblem.clear();   // another type is calculated afresh; a loaded one keeps its reason
    // A negative tipoSelezionato means that the type of the selection is unknown, and setting the
    // same type again is no change; neither drops the selection. The loading test also guarantees
    // that m_pUnit is set for the price call below.
    if (accessory == kTypeAccessory && !loading && selezioneValida && tipoSelezionato >= 0 && value != tipoSelezionato) {
        selezioneValida = false;
        ResetSelection();
        SetMessageText(g_Language.GetText(kTextTypeChanged));
        m_pUnit->InvalidatePrice();
    }
    CUmidificatore::OnAccessoryChanged(accessory, value);
}

// The types whose equipment has to be chosen. IsSized, the stale messages and SelectionProblem all
// ask here, so a new type that needs a selection must be added.
bool CUmidifVapore::NeedsSelection() const
{
    const int type = Type();
    return type == kMainsSteam || type == kProducer || type == kCompressedAir || type == kHighPressure;
}

// The same three cases as ComputeTreatmentOutlet, but answering with a text number, 0 for success,
// instead of a finished message.
int CUmidifVapore::OutletOfTakenInlet()
{
    switch (Type()) {
    case kPrepared:
        outletTemp = tempin;
        outletRelHum = umrel;
        return 0;
    case kCompressedAir:
    case kHighPressure:
        return ComputeOutletState(true) ? 0 : kTextNoAdiabaticOutlet;
    default:
        return ComputeSteamOutletState() ? 0 : kTextOutletOutOfRange;
    }
}

// Judges a value before it is set: the high-pressure type is refused on a part outside its sizes,
// and without a unit as well.
std::vector<int> CUmidifVapore::KindAccessoryMessages(int accessory, int value) const
{
    if (accessory == kTypeAccessory && value == kHighPressure && !AtomiserSizeAllowed())
        return {kTextAtomiserSize};
    return {};
}

// Returns one text at most. A stale selection comes first; where StaleSelectionMessage stays
// silent about a stale input, 0 is returned so that the technical-room hint does not hide the
// section's own message.
int CUmidifVapore::KindReloadMessage()
{
    if (const int stale = StaleSelectionMessage())
        return stale;
    if (GetStaleInput() && NeedsSelection())
        return 0;   // the selection's own input changed: the section's message names it
    return Type() == kProducer && UnitValue("VANOTECNICO", 0.0) == 0.0 ? kTextNoTechnicalRoom : 0;
}

// Notes the type and inputs the selection rests on. Has to follow the last change to them, because
// later comparisons start from here.
void CUmidifVapore::RecordSelectionBasis()
{
    tipoSelezionato = Type();
    RecordResultInputs();
}

// Has texts for a changed air flow and a changed part size. For the section's own settings it
// returns 0, leaving CheckSection to show StaleResultText, which names the input.
int CUmidifVapore::StaleSelectionMessage() const
{
    const std::optional<ResultInputs::Key>& stale = GetStaleInput();
    if (!stale || !NeedsSelection())
        return 0;
    switch (stale->nameTextId) {
    case kAirFlowInput: return kTextFlowChanged;
    case kTextSteamFlowInput:
    case kTextBrandInput:
    case kTextControlInput:
    case kTextVoltageInput:
    case kTextWaterFlowInput:
    case kTextOutletHumidityInput:
    case kTextHighPressureInput: return 0;   // the section's message names the input (StaleResultText)
    // An input added to CollectResultInputs without a case above ends here and is reported as a
    // changed part size.
    default: return kTextPartSizeChanged;
    }
}

// Lists what the present result depends on; a difference between the recorded and the present list
// is what makes it stale. Without a result the kind's own inputs are left out.
void CUmidifVapore::CollectResultInputs(ResultInputs& inputs) const
{
    CUmidificatore::CollectResultInputs(inputs);
    if (!HasResult())
        return;
    AddSelectionInputs(inputs);
    // Records whether the part still takes the lances, as 1 or 0, rather than its sizes: a change
    // of size that leaves the lances possible does not alter this input.
    if (HasEngineLances())
        inputs.Add({kTextLancesInput}, PartTakesLances() ? 1.0 : 0.0);
}

// The inputs differ by type and brand because the choices do: control filters the list brand's
// models, voltage alters the other brand's. Adding an input that has no effect on the choice would
// make results stale without need.
void CUmidifVapore::AddSelectionInputs(ResultInputs& inputs) const
{
    switch (Type()) {
    case kProducer:
        inputs.Add({kTextBrandInput}, marca);
        if (marca == kListBrand)
            inputs.Add({kTextControlInput}, tipoControllo);   // the models kept by their control
        else
            inputs.Add({kTextVoltageInput}, voltaggio);       // a 230 V model where one is made
        inputs.Add({kTextSteamFlowInput}, portataVapore);
        inputs.Add({kTextOutletHumidityInput}, outletRelHum);   // the lances' absorption length
        break;
    case kMainsSteam:
        inputs.Add({kTextSteamFlowInput}, portataVapore);
        inputs.Add({kTextOutletHumidityInput}, outletRelHum);
        break;
    case kCompressedAir:
        inputs.Add({kTextWaterFlowInput}, portata);
        break;
    case kHighPressure: {
        // The options of its dialog; the air states reach it by the treatment pass as well, which
        // computes its outlet for the air it gets and keeps the system it was sized for.
        int index = 0;
        const HighPressureOptions& o = m_highPressure;
        // The place in this list is the index each value is compared under, so a new option
        // belongs at the end. tipoSonda and tipokit are left out; the sizing does not read them.
        for (double value : {o.sovrapposizioneCurve, double(o.ncircuiti), double(o.portataind), double(o.matpompa), double(o.smorzpompa)})
            inputs.Add({kTextHighPressureInput, index++}, value);
        break;
    }
    default:
        break;
    }
}

// The inputs for a selection read from storage. The lances are entered as fitting, whatever the
// part says now, so that a part which no longer takes them shows up as a difference.
void CUmidifVapore::CollectStoredResultInputs(ResultInputs& inputs) const
{
    CollectResultInputs(inputs);
    inputs.Replace({kTextLancesInput}, 1.0);
}

// True where SelectDistributors took the lances from the engine. The other brand's lances come
// from its library, so they cannot be checked against the engine's offers.
bool CUmidifVapore::HasEngineLances() const
{
    return Type() == kMainsSteam || (Type() == kProducer && marca == kListBrand);
}

// Asks the engine again for the present steam and part size and accepts a match anywhere among its
// offers, not just the first one. Lengths are compared in whole mm, as TakeDistributor stored
// them.
bool CUmidifVapore::PartTakesLances() const
{
    const std::vector<infodistributore> taken = SteamHumidifierEngine::DistributorsFor(portataVapore, PartWidth(), PartHeight());
    return std::any_of(taken.begin(), taken.end(), [this](const infodistributore& d) {
        return static_cast<int>(d.lunghezza) == lunghezzaLance && d.numLance == nLance;
    });
}

void CUmidifVapore::DropStaleResult()
{
    // Kept as it was chosen, the selection no longer counts: a reopened unit finds it not sized.
    selezioneValida = false;
    // The rise asked of the producer stands; its water follows the part's air now.
    FollowProducerWater();
}

double CUmidifVapore::PartWidth() const
{
    return m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition) : 0.0;
}

double CUmidifVapore::PartHeight() const
{
    return m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition) : 0.0;
}

// Positions count from 1 and GetSectionAt from 0, so m_nPosition names the following section: from
// section 4 it fetches index 4, the fifth. The last section may get none. True means that the
// separator was really exchanged, not merely that a heater follows.
bool CUmidifVapore::FitSeparatorToFollowingHeater()
{
    const CBaseSect* next = m_pUnit ? m_pUnit->GetSectionAt(m_nPosition) : nullptr;
    if (!next || next->GetKind() != kElectricCoil || GetAccessoryValue(kSeparatorAccessory) != kPvcSeparator)
        return false;
    return SetAccessoryValue(kSeparatorAccessory, kHeaterSeparator) == 0;
}

// A selection counts while its flag is set, its type is the present one and no input has changed.
// A negative tipoSelezionato, the type being unknown, is let through.
bool CUmidifVapore::IsSized() const
{
    return !NeedsSelection() ||
           (selezioneValida && (tipoSelezionato < 0 || tipoSelezionato == Type()) && !GetStaleInput());
}

bool CUmidifVapore::IsValid() const
{
    // The high-pressure atomiser on a part outside its sizes cannot be built (101073).
    const bool buildable = Type() != kHighPressure || AtomiserSizeAllowed();
    return CUmidificatore::IsValid() && buildable && IsSized() && WithinTemperatureLimits();
}

// Shows one message, the most telling first: a changed flow or size, then another changed input,
// then the reason why the last selection failed. The base's check runs in every case and gives the
// result.
bool CUmidifVapore::CheckSection(bool firstPass)
{
    if (const int stale = StaleSelectionMessage())
        SetMessageText(g_Language.GetText(stale));
    else if (GetStaleInput() && NeedsSelection())
        SetMessageText(StaleResultText());
    else if (const QString problem = SelectionProblem(); !problem.isEmpty())
        SetMessageText(problem);
    return CUmidificatore::CheckSection(firstPass);
}

// The stored reason is reported just while it matters: a type without equipment, or a valid
// selection, hides it without erasing it.
QString CUmidifVapore::SelectionProblem() const
{
    return NeedsSelection() && !selezioneValida ? m_selectionProblem : QString();
}

QString CUmidifVapore::StandingMessage() const
{
    const QString stale = StaleResultText();
    return stale.isEmpty() ? SelectionProblem() : stale;
}

// Works the length out afresh from the outlet humidity or the absorption distance, stores it in
// m_dLength and lets the base answer. In production mode the calculation is skipped and the base
// answers at once; before the catalogue is loaded the result is -1.
double CUmidifVapore::GetLength() const
{
    if (m_pUnit && m_pUnit->IsProductionMode())
        return CUmidificatore::GetLength();
    if (!m_bCatalogLoaded)
        return -1.0;
    const int type = Type();
    // Both atomisers go by outlet humidity: 80 % gives 1830 mm, 75 % and 70 % give 1525 mm, 60 %
    // gives 1220 mm.
    if (type == kHighPressure || type == kCompressedAir) {
        // The outlet humidity is a percentage: above 75 % the long section, up to 60 % the short one.
        m_dLength = outletRelHum > kHighOutletRh ? kLongAtomiser : outletRelHum > kLowOutletRh ? kMidAtomiser : kShortAtomiser;
    } else {
        const double absorption = listaDistributori.empty() ? 0.0 : listaDistributori.front().distanzaAssorbimento;
        // A distance of 400 mm plus the 150 mm in front makes 550 and is raised to 650; 900 mm
        // gives 1050. With no distributor the minimum length remains.
        m_dLength = std::max(absorption + kLanceClearance, kMinSteamLength);
    }
    return CUmidificatore::GetLength();
}

// Returns 0 before the catalogue is loaded and -1 when the sheet-metal weight cannot be worked
// out; a caller that adds up weights has to tell -1 from a weight.
double CUmidifVapore::GetWeight()
{
    if (!m_bCatalogLoaded)
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    double weight = *sheets + DripTray::Weight(TrayArea());
    if (Type() == kProducer)
        weight += numUnita * pesoProduttore;
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_nKind);
    if (separator.IsPresent(*this))
        weight += GetDropEliminatorFactor(separator.WeightIndex(*this), static_cast<unsigned>(separator.FoldClass(*this)));
    if (m_pUnitGeometry)
        weight += m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition) * kLanceFrameWeight / 1000.0
                * m_pUnitGeometry->GetPartValue(PartValue::kAltezza, m_nPosition) / 1000.0;
    return weight + LampWeight(kLampAccessory, kLampValue, GetSectionLamps());
}

double CUmidifVapore::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    const double own = CUmidificatore::GetPressureDrop();
    return own + SeparatorDrop();
}

// Codes and quantities are two parallel lists and must grow by the same number of entries. The
// code -1 holds the place of an article that is absent, so that the positions of the others stay
// the same.
void CUmidifVapore::AddProducerCodes(QStringList& codes, QList<double>& quantities) const
{
    const QString distributor = listaDistributori.empty() ? QStringLiteral("-1") : listaDistributori.front().codice;
    // Hose metres for the whole set, one hose to a lance: 3 lances with 3 m each make 9 m. The
    // supply hose and the drain hose get the same quantity.
    const double hose = nLanceProduttore * lunghezzaTubo;
    if (Type() == kProducer) {
        codes << codiceProduttore << distributor << (marca == kListBrand ? QStringLiteral("SAKL000000") : QStringLiteral("-1"))
              << codiceTubo
              << (marca == kListBrand ? QStringLiteral("PRODTUBOSCARICO") : QStringLiteral("PRODTUBOSCARICOELMC"));
        quantities << numUnita << nLance << 1.0 << hose << hose;
        // Controls 1 and 2 add one probe, room or duct; other values add none.
        if (tipoControllo == 1 || tipoControllo == 2) {
            codes << (tipoControllo == 1 ? QStringLiteral("SONDAAMBIENTE") : QStringLiteral("SONDACANALE"));
            quantities << 1.0;
        }
    } else if (Type() == kMainsSteam) {
        codes << distributor << QStringLiteral("SAKL000000");
        quantities << nLance << 1.0;
    }
}

void CUmidifVapore::AddAtomiserCodes(QStringList& codes, QList<double>& quantities) const
{
    if (Type() != kCompressedAir)
        return;
    codes << QStringLiteral("SUPPRAMPAH2O") << QStringLiteral("SONDALIMITE") << QStringLiteral("SONDAREGOLAZIONE")
          << QStringLiteral("CARTUCCIAH2O") << QStringLiteral("CARTUCCIAH2OCONTENITORE") << QStringLiteral("KITELETT");
    // Six quantities for the six codes above, the heads first; an article added there needs its
    // number here at the same place.
    quantities << nUgelli << 1.0 << 1.0 << 1.0 << 1.0 << 1.0;
}

// Needs the cabinet counts and idTesta from SizeHeads. When a price is missing, an item with an
// invalid price is added and the problem noted, so that the total cannot pass as complete; false
// then stops the caller.
bool CUmidifVapore::AddCabinetAndHeadItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    CDBCmdBase& prices = CDatabases::App().m_dbPrezzi;
    DbQuery cabinet;
    if (!prices.OpenQuery(cabinet, QStringLiteral("SELECT PREZZO60, PREZZO230, CODICE60, CODICE230 FROM [PREZZI CABINET] "
                                                  "WHERE IDCABINET = 1"))
        || cabinet.IsEOF()) {
        items.emplace_back(Currency::Invalid());
        NotePriceProblem(QStringLiteral("the price list has no cabinet prices (PREZZI CABINET)"));
        return false;
    }
    const Currency price60 = DoubleToCurrency(cabinet.GetDouble(1));
    const Currency price230 = DoubleToCurrency(cabinet.GetDouble(2));
    // Both cabinet sizes share one price item, while the bill of materials lists them in separate
    // rows, and just those that occur. One 230 cabinet and two 60 ones give one item and two rows.
    items.emplace_back(MultiplyCurrency(price60, nCabinet60) + MultiplyCurrency(price230, nCabinet230));
    if (nCabinet60 > 0)
        AddBomRow(QStringLiteral("CABINET 60 LT"), price60, cabinet.GetString(3), QStringLiteral("CAB"), nCabinet60, 155294);
    if (nCabinet230 > 0)
        AddBomRow(QStringLiteral("CABINET 230 LT"), price230, cabinet.GetString(4), QStringLiteral("CAB"), nCabinet230, 155294);
    DbQuery head;
    if (!prices.OpenQuery(head, QStringLiteral("SELECT PREZZO, CODICE FROM [PREZZI TESTE ATOMIZZATRICI] "
                                               "WHERE IDTESTEATOMIZZATRICI = ?"), {idTesta})
        || head.IsEOF()) {
        items.emplace_back(Currency::Invalid());
        NotePriceProblem(QStringLiteral("the price list has no price of atomising head %1").arg(idTesta));
        return false;
    }
    priceInfo headItem{DoubleToCurrency(head.GetDouble(1))};
    headItem.Qta = nUgelli;
    headItem.CodArt = head.GetString(2);
    items.push_back(headItem);
    AddBomRow(QStringLiteral("TESTA ATOMIZZATRICE %1 ").arg(nomeTesta), headItem.Prezzo, headItem.CodArt,
              QStringLiteral("CAB"), nUgelli, 155294);
    // Points the price item at the row added just before it. Another row added in between would
    // shift the link.
    items.back().RigaDistinta = static_cast<short>(m_aBomRows.size() - 1);
    return true;
}

// Rebuilds the items from nothing, in a fixed order: coded articles, separator and tray, cabinets
// and heads, carpentry. The high-pressure type has the carpentry alone, and a missing cabinet or
// head price ends the list before it.
void CUmidifVapore::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.clear();
    if (Type() == kHighPressure) {
        items.emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
        return;
    }
    QList<double> quantities;
    const QStringList codes = PriceCodes(&quantities);
    std::vector<priceInfo> coded(static_cast<size_t>(codes.size()));
    PriceItemBuilder::Price(*this, codes, coded);
    for (size_t i = 0; i < coded.size(); ++i) {
        // A -1 entry gets no quantity but still becomes an item, so that item numbers match the
        // places in the code list.
        if (codes[static_cast<qsizetype>(i)] != QLatin1String("-1"))
            coded[i].Qta = quantities[static_cast<qsizetype>(i)];
        items.push_back(coded[i]);
    }
    AddSeparatorAndTrayItems();
    if (Type() == kCompressedAir && !AddCabinetAndHeadItems())
        return;
    items.emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

// The code list BuildPriceItems prices, with the quantities on request; a null pointer is allowed
// when the codes alone are wanted. The antifreeze code, if chosen, comes first and shifts the
// others by one place.
QStringList CUmidifVapore::PriceCodes(QList<double>* quantities) const
{
    QStringList codes;
    QList<double> amounts;
    if (GetAccessoryValue(kAntifreezeAccessory) == kAntifreezeValue) {
        const int machine = m_pUnit ? m_pUnit->GetMachineId() : 0;
        // Machines below 10 take ANTIGELO, 10 to 16 ANTIGELO1, from 17 on ANTIGELO2. Without a
        // unit the machine counts as 0.
        codes << (machine < 10 ? QStringLiteral("ANTIGELO") : machine < 17 ? QStringLiteral("ANTIGELO1") : QStringLiteral("ANTIGELO2"));
        amounts << 1.0;
    }
    AddProducerCodes(codes, amounts);
    AddAtomiserCodes(codes, amounts);
    if (quantities)
        *quantities = amounts;
    return codes;
}

void CUmidifVapore::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    SteamQuotationText(*this, grid, idValuta).Write();
}

// Names are compared in capitals, so formulas may write them either way; unknown names go to the
// base unchanged.
std::optional<double> CUmidifVapore::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("NLANCE"))
        return nLance;
    if (n == QLatin1String("MARCA"))
        return marca;
    if (n == QLatin1String("PORTATAVAP"))
        return portataVapore;
    return CUmidificatore::GetFormulaVariable(name);
}

// The values carry no column names, so their order alone ties them to the columns and must stay in
// step with the indexes ReadRow uses. Numbers are rounded to two decimals here, so a reopened
// section can differ slightly from the one saved.
QVariantList CUmidifVapore::RowValues() const
{
    return {IdProduttore, RoundTo(2, portataVapore), posComboProduttori, tipoControllo, tipoUmidif, RoundTo(2, umrel),
            RoundTo(2, tempin), RoundTo(2, deltax), RoundTo(2, fattsic), m_highPressure.ncircuiti, m_highPressure.portataind,
            m_highPressure.matpompa, m_highPressure.smorzpompa, RoundTo(2, m_highPressure.sovrapposizioneCurve),
            m_highPressure.tipoSonda, m_highPressure.tipokit, RoundTo(2, portata), marca, voltaggio,
            SteamSelectionJson::Write(*this)};
}

// Null columns of the whole-number options get defaults, for instance the list brand and four
// circuits. The stored selection is kept as text here and decoded in LoadOwnRow, once the base has
// finished loading.
void CUmidifVapore::ReadRow(const DbRow& row)
{
    IdProduttore = AsInt(row.Value(kRowIdProduttore), -1);
    portataVapore = row.GetDouble(kRowPortataVapore);
    posComboProduttori = AsInt(row.Value(kRowPosComboProduttori), 0);
    tipoControllo = AsInt(row.Value(kRowTipoControllo), 3);
    tipoUmidif = AsInt(row.Value(kRowTipoUmidif), 0);
    umrel = row.GetDouble(kRowUmrel);
    tempin = row.GetDouble(kRowTempin);
    deltax = row.GetDouble(kRowDeltax);
    fattsic = row.GetDouble(kRowFattsic);
    m_highPressure.ncircuiti = AsInt(row.Value(kRowNcircuiti), 4);
    m_highPressure.portataind = AsInt(row.Value(kRowPortataind), 1);
    m_highPressure.matpompa = AsInt(row.Value(kRowMatpompa), 0);
    m_highPressure.smorzpompa = AsInt(row.Value(kRowSmorzpompa), 1);
    m_highPressure.sovrapposizioneCurve = row.GetDouble(kRowSovrCurve);
    m_highPressure.tipoSonda = AsInt(row.Value(kRowTipoSonda), 0);
    m_highPressure.tipokit = AsInt(row.Value(kRowTipokit), 1);
    portata = row.GetDouble(kRowPortata);
    marca = AsInt(row.Value(kRowMarca), kListBrand);
    voltaggio = AsInt(row.Value(kRowVoltaggio), 0);
    m_storedSelection = row.GetString(kRowSelezione);
}

bool CUmidifVapore::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    // Cleared before the base reads the row, so that a selection left from an earlier load cannot
    // be taken for this one's.
    m_storedSelection.clear();
    m_selectionProblem.clear();   // rows stored before the reason was kept have none
    if (!CUmidificatore::LoadOwnRow(db, idSezOfferta, results, error))
        return false;
    // Rows of archives before the stored selection have none: their choice is made again.
    if (m_storedSelection.isEmpty()) {
        Reselect();
        return true;
    }
    // An unreadable selection fails the load with an error, unlike a missing one, which is simply
    // chosen again.
    if (!SteamSelectionJson::Read(m_storedSelection, *this)) {
        error = QStringLiteral("the stored selection of steam humidifier %1 cannot be read").arg(m_nPosition);
        return false;
    }
    m_storedSelection.clear();
    return true;
}

// Repeats the selection from the stored inputs. A refusal does not stop the load: for steam it is
// logged, and the section stays unsized until it is calculated again.
void CUmidifVapore::Reselect()
{
    QString message;
    switch (Type()) {
    case kProducer:
    case kMainsSteam:
        if (portataVapore > 0.0 && !Calculate(message))
            qWarning().noquote() << QStringLiteral("Steam humidifier %1 reopened without a selection: %2").arg(m_nPosition).arg(message);
        break;
    case kCompressedAir:
        // The atomisers need their outlet state first; without one nothing is sized.
        if (ComputeOutletState(true))
            SizeAtomisingHeads();
        break;
    case kHighPressure:
        if (ComputeOutletState(true))
            SizeHumiFog();
        break;
    default:
        break;
    }
}

void CUmidifVapore::GetShortDescription(QStringList& lines) const { lines << HumidifierShortText::Steam(*this, Type()); }

// value_or has its argument worked out beforehand, so the base is asked on every call, even when
// the steam value is found.
QString CUmidifVapore::GetDescriptionValues(int marker, const QString& templ) const
{
    return SteamSheetValues::Value(*this, CodeNumber(marker, templ)).value_or(CUmidificatore::GetDescriptionValues(marker, templ));
}

// --- panel divisions ---------------------------------------------------------------------------

namespace {

// Relies on the coil kinds standing next to each other in the enumeration; a kind inserted between
// the two ends would count as a coil. Null is accepted and is no coil.
bool IsCoilKind(const CBaseSect* s)
{
    if (!s)
        return false;
    const int kind = s->GetKind();
    return (kind >= kEvaporatingCoil && kind <= kHeatingCoil) || kind == kRecoveryCoil;
}

} // namespace

// Places the omega profiles on both sides of the panel in front of the distributor and keeps two
// measures for later: m_dFirstOmega for GetKindOffset and m_dDistributorPanel for GetPanelLength.
// An early return leaves both at their former values.
void CUmidifVapore::CalcPanelDivisions(IPanelModule& module)
{
    CUmidificatore::CalcPanelDivisions(module);
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!IsValid() || !unit || module.GetVariantCode() > 0)
        return;
    const CBaseSect* next = unit->FindNextSectionOfGroup(m_nPosition, 1);
    // A neighbour no longer than kShortNeighbour is looked past, so following is then the second
    // section on.
    const CBaseSect* following = next && next->GetLength() <= kShortNeighbour ? unit->FindNextSectionOfGroup(m_nPosition, 2) : next;
    const bool followingIsJunction = following && following->GetKind() == kJunction;
    const int serie = unit->GetSerie();
    const double corner = SeriesConstants::CornerSize(serie);
    const double clearance = SeriesConstants::Clearance(serie);
    const double length = GetLength();
    const bool moduleEnd = IsModuleEnd();
    // run is the distance from the section's start to the second profile. Inside a module it stops
    // one corner short of the end; at a module's end it starts from the full length.
    double run = moduleEnd ? length : length - corner;
    if (length >= kLongSection)
        run -= kLongSectionShift;
    const bool noSeparator = GetAccessoryValue(kSeparatorAccessory) == kNoSeparator;
    // On a wide part with a coil behind and a separator fitted, the second profile moves past the
    // end: inside a module, length less corner plus this amount is the length plus two clearances,
    // before any shift for a long section.
    if (unit->GetPartValue(PartValue::kBase, m_nPosition) > kWidePart && IsCoilKind(next) && !noSeparator)
        run += corner + 2.0 * clearance;
    const double s = module.GetSectionStart();
    double first = s + run - corner - kDistributorPanel;
    if (noSeparator && IsCoilKind(next) && next->GetLength() <= clearance && (!following || followingIsJunction))
        first += clearance + corner;
    m_dFirstOmega = first;
    const CPanelDivisions divisions(*this, *unit);
    const int wall = divisions.WallOfFace(CPanelDivisions::kDoorSideFace);
    OmegaProfileRecord omega;
    omega.POSXOMEGA = first;
    omega.LUNGHEZZA = unit->GetInnerHeight(m_nPosition);
    CPanelDivisions::AddToWall(module, wall, omega, m_nPosition);
    const double second = s + run;
    // Inside a module the second profile is left out when a junction follows; at a module's end it
    // is added when run stays short of the section's end. The first profile is placed either way.
    if ((!moduleEnd && (!following || !followingIsJunction)) || (moduleEnd && run < length)) {
        omega.POSXOMEGA = second;
        CPanelDivisions::AddToWall(module, wall, omega, m_nPosition);
    }
    m_dDistributorPanel = second - first;
}

// The separator and pan are drawn even when the section is not valid; the distributor needs a
// valid section. Behind a coil whose block the section joins, they are added here directly instead
// of through the base.
void CUmidifVapore::AddProductionEntities(IPanelModule& module)
{
    constexpr double kAtomiserMargin = 30.0;      // mm of the atomiser's box from the walls
    if (StandsInCoilBlock())
        AddSeparatorAndPan(module, GetSeparatorPosition(), std::nullopt);
    else
        CUmidificatore::AddProductionEntities(module);
    if (!IsValid() || !m_pUnitGeometry || Type() == kPrepared)
        return;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const double o = SeriesConstants::UnitProfileOffset(unit.GetSerie(), unit.GetPanelThicknessCode());
    // DistributorStart counts from the section's start, the drawing from the module's, hence the
    // sum.
    const double x0 = module.GetSectionStart() + DistributorStart();
    CadEntityWriter out(module, m_nPosition);
    if (Type() == kHighPressure) {
        const double s = FollowsCoil() ? o : o + kStartAllowance;
        out.Rect(SteamLanceDrawing::kPlanWall, x0, o + kAtomiserMargin, GetLength() - s,
                 unit.GetOuterWidth(PartValue::kSupplyPart) - o - kAtomiserMargin);
        return;
    }
    SteamLanceDrawing::Draw(out, LanceDrawingValues(x0));
}

// Looks at the section two places before this one: for section 5 that is index 2, the third. The
// test for a position above 2 keeps the index from going negative.
bool CUmidifVapore::FollowsCoil() const
{
    const CBaseSect* twoBack = m_pUnitGeometry && m_nPosition > 2 ? m_pUnitGeometry->GetSectionAt(m_nPosition - 3) : nullptr;
    return twoBack && IsCoilKind(twoBack);
}

// True when the section before is a coil and the block rules join the two. The cast gives null for
// no section and for other kinds alike, and both answer false.
bool CUmidifVapore::StandsInCoilBlock() const
{
    if (!m_pUnitGeometry)
        return false;
    const auto* coil = dynamic_cast<const CBatteriaSect*>(m_pUnitGeometry->FindPrevSectionOfGroup(m_nPosition, 1));
    return coil && CoilBlockRules(*coil, *m_pUnitGeometry).JoinsSteamBehind();
}

double CUmidifVapore::DistributorStart() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const double o = SeriesConstants::UnitProfileOffset(m_pUnitGeometry->GetSerie(), m_pUnitGeometry->GetPanelThicknessCode());
    return o + (FollowsCoil() ? kAfterCoilAllowance : kStartAllowance);
}

// The lances measured from the section's start, for use outside the module drawing. Empty for the
// two types drawn without lances, for an invalid section and when no lances are chosen.
std::optional<SteamLanceDrawing::Values> CUmidifVapore::Distributor() const
{
    if (!IsValid() || !m_pUnitGeometry || Type() == kPrepared || Type() == kHighPressure || nLance <= 0)
        return std::nullopt;
    return LanceDrawingValues(DistributorStart());
}

// Reads the unit without testing it, so callers must have checked m_pUnitGeometry, as both do. x0
// decides what the positions count from: the module for the drawing, the section for Distributor.
SteamLanceDrawing::Values CUmidifVapore::LanceDrawingValues(double x0) const
{
    constexpr double kMainsSteamHeight = 120.0;   // mm above the part's floor: the mains-steam lance
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const int serie = unit.GetSerie();
    const double o = SeriesConstants::UnitProfileOffset(serie, unit.GetPanelThicknessCode());
    const double profile = SeriesConstants::PanelProfileWidth(serie);
    SteamLanceDrawing::Values v;
    v.start = x0;
    v.halfPanel = SeriesConstants::DoublePanelThickness(unit.GetPanelThicknessCode());
    v.flangeWall = unit.GetInnerWidth(m_nPosition) + 2.0 * profile;
    // Without a unit to ask, the connections are taken to be on the near side.
    v.nearSide = !m_pUnit || m_pUnit->GetSides().connection == 1;
    const double height = unit.GetInnerHeight(m_nPosition) + 2.0 * profile;
    const double base = SeriesConstants::Clearance(serie) + o;
    const bool mains = Type() == kMainsSteam;
    const double length = mains ? lunghezzaLance : lunghezzaLanceProduttore;
    // The fixed height of 120 mm is passed for mains steam; other types pass -1 in its place. A
    // negative lance length is drawn as 0.
    for (double y : SteamLanceDrawing::LanceHeights(nLance, base, height, mains ? kMainsSteamHeight : -1.0))
        v.lances.push_back({x0 + SteamLanceDrawing::kHeadOffset, y, std::max(length, 0.0)});
    return v;
}

int CUmidifVapore::PanelDivisionAnswer(int type) const
{
    if (type == 2 && GetUnitGeometry() && !IsModuleEnd())
        return 1;
    return CUmidificatore::PanelDivisionAnswer(type);
}

// In the usual case the two profiles lie a corner plus kDistributorPanel apart, so taking off the
// corner leaves exactly kDistributorPanel. Where the first profile was moved towards a short coil,
// the panel is shorter by a clearance and a corner.
double CUmidifVapore::GetPanelLength() const
{
    const int serie = GetUnitGeometry() ? GetUnitGeometry()->GetSerie() : 0;
    return m_dDistributorPanel - SeriesConstants::CornerSize(serie);
}

// Without the panel flag or a unit it returns the offset worked out last. Otherwise it needs
// m_dFirstOmega, so CalcPanelDivisions has to run first.
double CUmidifVapore::GetKindOffset(double)
{
    if (!m_bPanelFlag || !GetUnitGeometry())
        return m_dKindOffset;
    const int serie = GetUnitGeometry()->GetSerie();
    m_dKindOffset = SeriesConstants::CornerSize(serie) + m_dFirstOmega + SeriesConstants::PanelProfileWidth(serie);
    return m_dKindOffset;
}
