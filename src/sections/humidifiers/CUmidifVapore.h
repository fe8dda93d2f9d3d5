#pragma once
// Steam humidifier section (kind 17). One class serves the humidifier types of accessory 78:
// prepared only (209), mains steam through lances (210), a steam producer with its distributor
// (306, two brands: the list brand 1 and the single-solution brand 0), a compressed-air /
// mains-water atomiser (558) and a high-pressure water atomiser (606). It sizes them through
// the humidifier engines, keeps the chosen producer, lances, cabinets, heads and atomiser
// result, and derives its length, weight, pressure drop and price items from them.
// Owned by its unit; UI thread only.
#include "makers/humidifiers/HighPressureAtomiser.h"
#include "makers/humidifiers/ProducerRow.h"
#include "makers/humidifiers/SteamRequest.h"
#include "makers/humidifiers/infodistributore.h"
#include "makers/humidifiers/infoproduttore.h"
#include "sections/core/HumidifierType.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/humidifiers/SteamLanceDrawing.h"

#include <optional>
#include <vector>

struct DevatecSolution;

class CUmidifVapore : public CUmidificatore
{
    friend class SteamSelectionJson;   // the stored selection's text

public:
    explicit CUmidifVapore(ISectionUnit* unit);

    static constexpr int kTypeAccessory = HumidifierType::kAccessory;
    static constexpr int kPrepared = HumidifierType::kPrepared;
    static constexpr int kMainsSteam = HumidifierType::kMainsSteam;
    static constexpr int kProducer = HumidifierType::kProducer;
    static constexpr int kCompressedAir = HumidifierType::kCompressedAir;
    static constexpr int kHighPressure = HumidifierType::kHighPressure;
    static constexpr int k400Volt = 0;        // `voltaggio`
    static constexpr int k230Volt = 1;
    static constexpr int kListBrand = 1;      // `marca`
    static constexpr int kSingleBrand = 0;
    static constexpr double kProducerRiseLimit = 6.0;   // g/kg
    static constexpr double kOtherRiseLimit = 7.0;      // g/kg
    static constexpr int kTextRiseTooHigh = 30160;
    static constexpr int kTextNoTechnicalRoom = 10520;
    static constexpr int kTextNoProducer = 30170;
    static constexpr int kTextOutletOutOfRange = 30290;
    static constexpr int kTextAtomiserSize = 101073;
    static constexpr int kTextSteamNotAbsorbed = 30296;
    static constexpr int kTextTypeChanged = 30297;
    static constexpr int kTextFlowChanged = 30298;
    static constexpr int kTextPartSizeChanged = 14704;   // the part's dimensions changed after the choice
    static constexpr int kTextLancesInput = 210006;      // the chosen lances fit the part (a result input)
    // The selection's own inputs, by the names its stale message gives them: the steam flow and
    // the producer's brand, control and voltage (steam), the water flow (compressed air), the
    // options the high-pressure system is sized by (its index the option's).
    static constexpr int kTextSteamFlowInput = 245000;
    static constexpr int kTextBrandInput = 245001;
    static constexpr int kTextControlInput = 245002;
    static constexpr int kTextVoltageInput = 245003;
    static constexpr int kTextWaterFlowInput = 245004;
    static constexpr int kTextHighPressureInput = 245005;
    static constexpr int kTextNoDistributor = 252002;   // mains steam: no lances carry the flow across the part
    // "No 230 V make of %1: the producer is quoted at 400 V."
    static constexpr int kTextNoLowVoltageMake = 252001;
    // The outlet humidity a steam selection's lances were placed for (a result input).
    static constexpr int kTextOutletHumidityInput = 252000;
    // Why the atomising heads or the high-pressure system could not be sized.
    static constexpr int kTextNoAtomiserWater = 258000;
    static constexpr int kTextAtomiserWaterBeyond = 258001;   // "%1 l/h … (%2 l/h)"
    static constexpr int kTextNoHeadForHeight = 258002;       // "%1 mm"
    static constexpr int kTextHeadsUnreadable = 258003;       // "%1": the database's error
    static constexpr int kTextHeadWithoutFlow = 258004;       // "%1": the head's name
    static constexpr int kTextHighPressureNoAir = 258005;
    // Why a steam calculation cannot start: no steam flow entered, no air through the part.
    static constexpr int kTextNoSteamFlow = 258006;
    static constexpr int kTextNoPartAirFlow = 258007;
    static constexpr int kTextNoOutletForRise = 260002;   // an atomiser's treatment pass it cannot take

    int Type() const { return GetAccessoryValue(kTypeAccessory); }
    // What the section's page sets: the steam flow (kg/h) and the producer's brand, control and
    // voltage codes; a change of any notes a change of the section.
    struct PageInputs
    {
        double steamFlow = 0.0;
        int brand = kSingleBrand;
        int control = 3;
        int voltage = k400Volt;
    };
    void SetPageInputs(const PageInputs& inputs);
    // What an atomiser dialog accepted: the inlet air (°C, %), the humidity rise (g/kg), the
    // water flow (kg/h), the safety reduction (%) and the outlet air they give (°C, %); a change
    // of any notes a change of the section.
    struct AtomiserStates
    {
        double tempin = 0.0;
        double umrel = 0.0;
        double deltax = 0.0;
        double portata = 0.0;
        double fattsic = 0.0;
        double outletTemp = 0.0;
        double outletRelHum = 0.0;

        bool operator==(const AtomiserStates&) const = default;
    };
    void TakeAtomiserStates(const AtomiserStates& states);
    // What the high-pressure dialog sets besides the states: the curve overlap and the pump
    // system's codes (circuits, flow regulation, pump material, damping, probe, kit).
    struct HighPressureOptions
    {
        double sovrapposizioneCurve = 0.0;
        int ncircuiti = 4;
        int portataind = 1;
        int matpompa = 0;
        int smorzpompa = 1;
        int tipoSonda = 0;
        int tipokit = 1;

        bool operator==(const HighPressureOptions&) const = default;
    };
    void TakeHighPressureOptions(const HighPressureOptions& options);
    // The selection: whether it holds and the type it was made for (-1 not known), the steam
    // flow (kg/h) and the kind of steam (1 mains steam, 2 producer, 0 none).
    bool IsSelectionValid() const { return selezioneValida; }
    int GetSelectedType() const { return tipoSelezionato; }
    double GetSteamFlow() const { return portataVapore; }
    int GetSteamKind() const { return tipoUmidif; }
    // The producer: its brand, control and voltage codes, its code, units, output (kg/h of one
    // unit), electric power (kW of one unit) and weight (kg of one unit), its place in the list
    // offered and the hose (code, m).
    int GetBrand() const { return marca; }
    int GetControl() const { return tipoControllo; }
    int GetVoltage() const { return voltaggio; }
    int GetProducerId() const { return IdProduttore; }
    const QString& GetProducerCode() const { return codiceProduttore; }
    int GetUnitCount() const { return numUnita; }
    int GetProducerOutput() const { return potenzaProduttore; }
    double GetElectricPower() const { return potenzaElettrica; }
    double GetProducerWeight() const { return pesoProduttore; }
    int GetProducerChoice() const { return posComboProduttori; }
    const QString& GetHoseCode() const { return codiceTubo; }
    int GetHoseLength() const { return lunghezzaTubo; }
    const std::vector<infoproduttore>& GetProducers() const { return listaProduttori; }
    // The lances: mains steam's count and length (mm), the producer's, their material code and
    // the distributor's capacity (kg/h); the distributors offered, the chosen one first.
    int GetLanceCount() const { return nLance; }
    int GetLanceLength() const { return lunghezzaLance; }
    int GetProducerLanceCount() const { return nLanceProduttore; }
    int GetProducerLanceLength() const { return lunghezzaLanceProduttore; }
    int GetLanceMaterial() const { return materialeLance; }
    double GetDistributorCapacity() const { return capacitaDistributore; }
    const std::vector<infodistributore>& GetDistributors() const { return listaDistributori; }
    // The compressed-air atomiser: water flow (kg/h), cabinets of 230 and 60 l/h, heads (count,
    // catalogue id, l/h of one head, name).
    double GetWaterFlow() const { return portata; }
    int GetCabinets230() const { return nCabinet230; }
    int GetCabinets60() const { return nCabinet60; }
    int GetHeadCount() const { return nUgelli; }
    int GetHeadId() const { return idTesta; }
    double GetHeadFlow() const { return portataUgello; }
    const QString& GetHeadName() const { return nomeTesta; }
    // The high-pressure atomiser: the options of its dialog, its power supply and its result.
    const HighPressureOptions& GetHighPressureOptions() const { return m_highPressure; }
    const QString& GetPowerSupply() const { return alimentazione; }
    const AtomiserResult& GetAtomiserResult() const { return risultatiHumifog; }
    // The high-pressure atomiser sized for its water flow: the steam flow becomes that flow.
    // False, with `risultatiHumifog` saying why, when no atomiser is found.
    bool SizeHighPressureForWater();
    // kg/h of air of the section's part (air flow × 1.2); 0 without a unit.
    double AirMass() const;
    // The humidity rise (g/kg, 1 decimal) that `steam` kg/h give the part's air; empty without air.
    std::optional<double> RiseOf(double steam) const;
    // The rise of `portataVapore` within the type's limit: false with the message when above.
    bool CheckSteamFlow(QString& message);
    // x_out = x_in + deltax·(1 − fattsic/100) at the inlet temperature; false above saturation.
    bool ComputeSteamOutletState();
    // g/kg of the rise that the air at the inlet state cannot absorb (beyond saturation); 0 when
    // it takes it all.
    double UnabsorbedRise() const;
    // What the air cannot absorb, in g/kg and kg/h, with its saturation at the inlet temperature.
    QString UnabsorbedMessage() const;
    void ResetSelection();
    // The steam calculation of types 306 and 210 for `portataVapore`: the rise, the outlet
    // state, the producers and distributors. False with `message` when nothing can be chosen:
    // the selection is then dropped, the section's message says why; true with `message` a
    // notice when the choice is not quite what was asked (a model not made for 230 V). Whatever
    // it moves is a change of the section.
    bool Calculate(QString& message);
    // Takes producer `index` of `listaProduttori` with the first distributor that carries it;
    // a failure drops the selection as Calculate does.
    bool TakeProducer(int index, QString& message);
    // Cabinets and heads of the compressed-air system for `portata`; a change of the section
    // when it moves the sizing. A sizing that fails drops the selection as Calculate does.
    void SizeAtomisingHeads();
    // What sizes the high-pressure system: the air states and the system's options.
    struct HighPressureSettings
    {
        double tempin = 0.0;
        double umrel = 0.0;
        double outletTemp = 0.0;
        double outletRelHum = 0.0;
        HighPressureOptions options;
    };
    HighPressureSettings HighPressure() const;
    // The high-pressure system for `settings` in the section's part; empty without a unit or
    // before any air state.
    std::optional<AtomiserResult> SizeHumiFogFor(const HighPressureSettings& settings) const;
    // The high-pressure system for the section's states; false with the result code kept and
    // the selection dropped as Calculate does. A change of the section when it moves the sizing.
    bool SizeHumiFog();
    // The text of a high-pressure sizing result code; a code without one shows its number, "(7)".
    static QString AtomiserResultText(double code);
    // Why the last calculation or sizing failed, while the type needs a selection it does not
    // hold (kept with the stored selection); empty otherwise.
    QString SelectionProblem() const;
    // Whether the supply part's outer size admits the high-pressure atomiser.
    bool AtomiserSizeAllowed() const;

    // Valid once sized for the type, and while the part it was sized for (its size, face and air
    // flow, the section's result inputs) stands.
    bool IsValid() const override;
    // A selection whose part changed since (a new unit size, another air flow) says so in the title.
    bool CheckSection(bool firstPass) override;
    // A type that needs a selection holds one.
    bool HasResult() const override { return NeedsSelection() && selezioneValida; }
    // The part a selection was made for (the base inputs), the selection's own inputs (by type:
    // the steam flow, the producer's brand and its control or voltage and, for steam, the
    // outlet humidity the lances' absorption length was worked out for; the water flow; the
    // high-pressure system's options) and, for lances this program's steam engine chose (mains steam, a
    // listed producer's distributor), whether the part takes them still: they are among the
    // distributors that carry the steam across the part as it is now.
    void CollectResultInputs(ResultInputs& inputs) const override;
    // The production drawing: the separator (as every humidifier) and the drain pan, unless the
    // coil before it forms one block with it and draws the block's pan; then the chosen lances
    // (SteamLanceDrawing) or, for the high-pressure atomiser, its box in plan; the prepared
    // humidifier draws no lances.
    void AddProductionEntities(IPanelModule& module) override;
    // The chosen distributor's lances from the section's own start (x along the unit, y the
    // side view's ordinate, their length across the part); none for the prepared humidifier,
    // the high-pressure atomiser or a humidifier not sized.
    std::optional<SteamLanceDrawing::Values> Distributor() const;
    bool NeedsSelection() const;
    // A separator with PVC fins takes at most two folds: three folds become two. Another type
    // than the one sized (not while the unit loads) loses the selection, and the title says so.
    void OnAccessoryChanged(int accessory, int value) override;
    double GetLength() const override;
    // The steam section counts as an inspection section: its neighbours' lengths allow for its
    // access.
    bool HasInspectionAccess(int) const override { return true; }
    double GetWeight() override;
    double GetPressureDrop() override;
    void BuildPriceItems() override;
    // Its one-line description in the printed offer and the separator line.
    void GetShortDescription(QStringList& lines) const override;
    // The type's data-sheet values; other codes to the humidifier base.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // The offer rows of the type: what it is, its producer or lances or atomiser parts with their
    // prices, the separator and the drip tray (none for the high-pressure atomiser).
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The price-list codes of the first price items, in item order (the antifreeze, then the
    // producer's or the atomiser's parts), with their quantities when `quantities` is given.
    QStringList PriceCodes(QList<double>* quantities = nullptr) const;
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;

    // --- panel divisions ----------------------------------------------------------------------
    // The base divisions, then the two omega profiles of the distributor's panel on the door
    // side: the first its panel length before the section's end (a shorter run beside a coil
    // without separator), the second at the end unless a junction or the module end closes it.
    void CalcPanelDivisions(IPanelModule& module) override;
    // A divider at its end while the section does not end its module; else the catalogue rows.
    int PanelDivisionAnswer(int type) const override;
    // The distributor panel between the two profiles, less the corner.
    double GetPanelLength() const override;
    // With the panel flag: the corner, the first profile and the profile width (kept); without
    // it the value kept by the last call.
    double GetKindOffset(double moduleStart) override;
    static constexpr double kDistributorPanel = 420.0;   // mm, the panel before the section end
    static constexpr double kShortNeighbour = 80.0;      // mm: a section this short is looked past
    static constexpr double kLongSection = 1300.0;       // mm: from here the panel run is shorter
    static constexpr double kLongSectionShift = 305.0;   // mm
    static constexpr double kWidePart = 1800.0;          // mm of the part's base
    static constexpr int kSeparatorAccessory = 80;
    static constexpr int kNoSeparator = 711;
    static constexpr int kPvcSeparator = 217;
    static constexpr int kHeaterSeparator = 214;   // the separator in front of an electric heater

    // An electric heater right after the humidifier takes the separator 214 in place of the PVC
    // separator 217; true when the separator changed.
    bool FitSeparatorToFollowingHeater();

protected:
    // By type: the prepared humidifier passes the inlet on, the atomisers compute the outlet at
    // their rise, steam its outlet from the steam flow (kTextOutletOutOfRange when out of range).
    int OutletOfTakenInlet() override;
    // Types 210, 306, 558 and 606 treat the air once their selection holds.
    bool IsSized() const override;
    // A selection whose part's air flow (30298) or size (14704) changed since says so; a steam
    // producer without the unit's technical compartment says so too (text 10520).
    int KindReloadMessage() override;
    // A stale selection names its input; a failed one says why it failed.
    QString StandingMessage() const override;
    // The selection was made for another part: it no longer holds and is to be made again (the
    // chosen producer, lances or heads stay shown until then); a steam producer's water follows
    // the part's air at the rise it was chosen for.
    void DropStaleResult() override;
    // A stored selection's lances fitted the part they were chosen for: reopened on a part that
    // no longer takes them (a unit changed by a build that did not follow its selections), the
    // selection is not valid.
    void CollectStoredResultInputs(ResultInputs& inputs) const override;
    // Choosing the high-pressure atomiser on a supply part outside its sizes (101073).
    std::vector<int> KindAccessoryMessages(int accessory, int value) const override;
    bool ComputeTreatmentOutlet(QString& message) override;
    QVariantList RowValues() const override;
    void ReadRow(const DbRow& row) override;

private:
    // The steps of Calculate and TakeProducer, and the end of a failed one: the selection no
    // longer holds, `reason` is the section's message (and stays its message while the
    // selection is missing), the record of its inputs is gone.
    bool SelectForSteam(QString& message);
    bool TakeListedProducer(int index, QString& message);
    void DropSelection(const QString& reason);
    // Runs the selection `step` (false with the reason in `message`) as one change of the
    // section; a failed step drops the selection with its reason.
    template <class Step>
    bool Selecting(Step&& step, QString& message)
    {
        return Noting([&] {
            m_selectionProblem.clear();
            if (step(message))
                return true;
            DropSelection(message);
            return false;
        });
    }
    // The steps of SizeAtomisingHeads and SizeHumiFog: false with the reason.
    bool SizeHeads(QString& reason);
    bool SizeHighPressureSystem(QString& reason);
    // A steam producer's water flow `portata` (kg/h): the part's air mass times the humidity
    // rise, whole kilograms; set where the rise or the part's air changes. Other types keep theirs.
    void FollowProducerWater();
    // The selection just made stands on the type and on the section's result inputs as they are
    // (the public command that made it notes the change of the section: Noting).
    void RecordSelectionBasis();
    // The distributors that carry the steam across the part; the first one taken.
    bool SelectDistributors();
    // The inputs of the type's selection that the section holds itself.
    void AddSelectionInputs(ResultInputs& inputs) const;
    // The chosen lances are this program's steam engine's (mains steam, or a listed producer's).
    bool HasEngineLances() const;
    // The part as it is now takes the chosen lances (SteamHumidifierEngine::DistributorsFor).
    bool PartTakesLances() const;
    // The message of a selection whose part changed since it was made; 0 while it stands.
    int StaleSelectionMessage() const;
    // The drawn lances of the chosen distributor from the distributor's start `x0`, mm.
    SteamLanceDrawing::Values LanceDrawingValues(double x0) const;
    // Where the lance heads' reference stands from the section's start: the wall offset and a
    // small allowance, or further back towards a coil two sections before, mm.
    double DistributorStart() const;
    bool FollowsCoil() const;
    // The coil before it on its deck holds it in one block (CoilBlockRules) and draws the pan under both.
    bool StandsInCoilBlock() const;
    static constexpr double kStartAllowance = 20.0;       // mm after the wall offset
    static constexpr double kAfterCoilAllowance = -80.0;  // mm: the lances move towards a coil two sections back
    double PartWidth() const;    // mm, the section's part, as the selection's request takes it
    double PartHeight() const;   // mm
    bool SelectListBrand(QString& message);
    bool SelectSingleBrand(QString& message);
    // Takes the single brand's producer `row` and its lances; `notice` tells the user of a
    // voltage the model is not made for.
    void TakeSingleBrand(const ProducerRow& row, const DevatecSolution& solution, QString& notice);
    // The 230 V model code of `code`, the code of catalogue producer `row`, when the row is made
    // for 230 V as well; other models fall back to 400 V, and the result is false (the user is
    // to be told: kTextNoLowVoltageMake).
    bool ApplyVoltage(const ProducerRow& row, QString& code);
    void TakeDistributor(const infodistributore& d);
    SteamRequest MakeRequest() const;
    // Makes the choice again after loading a row that kept no selection (earlier archives).
    void Reselect();
    // The catalogue's producers, read once for the section (the catalogue is fixed for a run);
    // null with `error` when they cannot be read.
    const std::vector<ProducerRow>* ProducerRows(QString& error);
    void AddProducerCodes(QStringList& codes, QList<double>& quantities) const;
    void AddAtomiserCodes(QStringList& codes, QList<double>& quantities) const;
    bool AddCabinetAndHeadItems();

    // The stored selection and settings (SEZIONE_UMIDVAPORE and its SELEZIONE text).
    bool selezioneValida = false;
    int tipoSelezionato = -1;          // the type (accessory 78) the selection was made for; -1 not known
    double portataVapore = 0.0;        // kg/h
    int nLance = 0;
    int nLanceProduttore = 0;
    int materialeLance = 2;
    int lunghezzaTubo = -1;            // m
    int IdProduttore = -1;
    int tipoControllo = 3;
    int marca = kSingleBrand;
    int lunghezzaLanceProduttore = -1; // mm
    int lunghezzaLance = -1;           // mm
    double capacitaDistributore = 0.0; // kg/h
    int potenzaProduttore = -1;        // kg/h of one unit
    double potenzaElettrica = 0.0;     // kW of one unit
    int posComboProduttori = 0;
    double pesoProduttore = 0.0;       // kg of one unit
    QString codiceProduttore;
    int tipoUmidif = 0;                // 1 mains steam, 2 producer, 0 none
    std::vector<infoproduttore> listaProduttori;
    std::vector<infodistributore> listaDistributori;
    QString codiceTubo;
    int numUnita = 0;
    // Compressed-air / mains-water atomiser.
    double portata = 0.0;              // kg/h of water
    int nCabinet230 = 0;
    int nCabinet60 = 0;
    int nUgelli = 0;
    int idTesta = 0;
    double portataUgello = 0.0;        // l/h of one head
    QString nomeTesta;
    // High-pressure water atomiser.
    HighPressureOptions m_highPressure;
    QString alimentazione = QStringLiteral("230V/1f/50Hz");
    int voltaggio = 0;
    AtomiserResult risultatiHumifog;

    std::optional<std::vector<ProducerRow>> m_producerRows;
    std::optional<SteamRequest> m_request;   // while a calculation runs
    QString m_storedSelection;               // SELEZIONE of the row being loaded
    QString m_selectionProblem;              // why the last calculation or sizing found nothing
    double m_dFirstOmega = 0.0;          // mm from the module start, by the last panel division
    double m_dDistributorPanel = 0.0;    // mm between the two profiles
    double m_dKindOffset = 0.0;          // mm, kept by GetKindOffset
};
