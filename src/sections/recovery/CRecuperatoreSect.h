#pragma once
// Base of the heat-recovery sections (plate, kind 22; rotary wheel, kind 23): the two streams
// through the exchanger and the limits of its selection (RecoveryInputs), the chosen solution
// (kept by the kinds) and whether there is one, the recovery's effect on the unit's air (the
// treatment operation), its figures for the unit's Ecodesign checks, and the storage of its rows:
// the kind's own table and the chosen solution in full (SEZIONE_RECUP_SOLUZIONE), so that an
// offer reopens with the same exchanger without asking the engine. A section without a chosen
// exchanger is saved too, with its inputs and the "not calculated" state.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSect.h"
#include "sections/recovery/RecoveryChoice.h"
#include "sections/recovery/RecoveryDamperLine.h"
#include "sections/recovery/RecoveryImposedSize.h"
#include "sections/recovery/RecoveryInputs.h"
#include "sections/recovery/RecoverySelection.h"
#include "sections/recovery/RecoverySummerFigures.h"

#include <array>
#include <memory>
#include <optional>

class IPanelWallRecord;

class CBatteriaSect;
class CSerrandeSect;
class DbRow;
class RecoveryFilterBanks;
class RecoveryAir;
struct RecoveryAirState;

class CRecuperatoreSect : public CBaseSect
{
public:
    static constexpr int kStateNotCalculated = 0;
    static constexpr int kStateCalculated = 1;
    static constexpr double kNoRecoveryValue = 100000.0;
    static constexpr int kOurMaker = 1;                  // MARCA of our exchanger engines
    static constexpr int kEcodesignEfficiencyType = 5;   // TIPOREND: the Ecodesign minimum decides

    enum Damper : int { kOutdoorDamper, kRecirculationDamper, kExhaustDamper, kDamperCount };
    static constexpr int kFirstDamperPart = 2;   // part numbers 2, 3, 4 in the order above

    CRecuperatoreSect(ISectionUnit* unit, int kind);
    ~CRecuperatoreSect() override;

    CSerrandeSect& GetDamper(Damper which) const { return *m_dampers[which]; }
    // Sizes the three dampers for the section's flows: outdoor and exhaust at their stream's
    // flow, recirculation at the return part's flow (the unit's check pass and every price); a
    // damper that is only an opening gets count 0; a heated damper takes the heated type.
    void SizeDampers();
    // kg of the three dampers.
    double DamperWeight() const;
    // The height a recovery-side filter bank of the outdoor (`outdoor`) or the exhaust stream
    // may take, mm: the inner height of its stream's part of the unit.
    virtual double FilterBankHeight(bool outdoor) const;
    static constexpr int kDeepPanelCells = 12;   // INFOFILTRI type of the 98 mm panel cells
    // The INFOFILTRI cell type the recovery filter banks are laid out with first; a bank whose
    // opening these cells do not fill takes the 98 mm panel cells. The base: those cells.
    virtual int FirstFilterCellType() const { return kDeepPanelCells; }
    // The recovery filter banks of the two streams (fitted through the dampers' filter choice).
    RecoveryFilterBanks& FilterBanks() const { return *m_filterBanks; }
    // The quotation rows of the dampers and filter banks from the last price calculation.
    const std::vector<RecoveryDamperLine>& DamperLines() const { return m_damperLines; }

    const RecoveryInputs& GetInputs() const { return m_inputs; }
    // Takes what the user entered; a chosen exchanger stays until the user calculates again, and
    // the unit's price no longer holds.
    void SetInputs(const RecoveryInputs& inputs);
    // The design states of the unit for both streams (winter outdoor and room air, summer check
    // states) and the air flows of its supply and return parts.
    void TakeInletAirStates();
    // `inputs` with those states and flows, the section unchanged (the page's "?" preview).
    RecoveryInputs WithUnitStates(RecoveryInputs inputs) const;
    // The first coil in front of the section that lies on its outdoor-air path (a return-side
    // coil ahead of the exchanger), when it is rated; null otherwise. Its outlet is the outdoor
    // stream's inlet, in place of the unit's outdoor design state.
    const CBatteriaSect* CoilOnOutdoorPath() const;
    // The air treatment changed the unit's design states: the section takes them for both
    // streams (its flows stay as they are) and, when it holds an exchanger, rates the same
    // exchanger at them (it does not change its choice). False when that exchanger is no longer
    // among the engine's solutions for the new states (the section is then not calculated, and
    // the user chooses again); true when nothing changed or the exchanger was rated again.
    bool TakeNewDesignStates();

    // Asks the engine for the section's own inputs and imposed dimensions.
    RecoverySelection Calculate();
    // Asks the engine for `inputs` and `imposed` (in the order of GetImposedSizes) without
    // taking them: a preview. Inputs that fail their checks are refused before anything is asked
    // (the selection's messageTextId); an engine failure comes back with its code. The section is
    // not changed: its inputs and its former solution stay until ApplySolution.
    RecoverySelection Calculate(const RecoveryInputs& inputs, const std::vector<RecoveryImposedSize>& imposed);
    // Makes row `row` of the last Calculate the section's exchanger, with the inputs and imposed
    // dimensions that Calculate was asked for; false for a row that is not listed or out of
    // range, or for a selection of an earlier engine run. A change of the section: its revision
    // and its unit's advance.
    bool ApplySolution(const RecoverySelection& selection, int row);
    // The user's choice of row `row`: ApplySolution, then the unit takes the exchanger's streams
    // (its outdoor flow, the rest of the supply flow as recirculated air, the inlet states as the
    // winter design states) and computes its design air states again.
    bool ApplyToUnit(const RecoverySelection& selection, int row);
    bool IsCalculated() const { return m_bCalculated; }
    // The inputs a chosen exchanger stands on: the air flows of the unit's supply and return
    // parts, the unit's size with the section's part, the inner width and height of both parts
    // and the section's accessory choices. A later change of one makes the choice stale: the
    // unit's check runs DropStaleResult.
    void CollectResultInputs(ResultInputs& inputs) const override;
    bool HasResult() const override { return m_bCalculated; }
    // 0 when the section's two streams carry the air flows of the unit's supply and return parts
    // (whole numbers), else -1.
    double CheckAirFlows() const;
    // The chosen exchanger no longer holds: the section is not calculated, the unit's price no
    // longer holds and the section's title says why (`textId`).
    void ClearSelection(int textId);
    // Calculates again and keeps the same exchanger model when the engine still lists it, else
    // the automatic choice; false (the selection cleared with `textId`) when none is listed.
    bool Reselect(int textId);
    // The chosen solution as the grid shows it; empty model while not calculated.
    virtual RecoveryChoice ChosenSummary() const = 0;
    // The dimensions the kind lets the user impose on the selection, in the page's order.
    virtual std::vector<RecoveryImposedSize> GetImposedSizes() const = 0;
    // TIPOREND of the smallest efficiency the user asks (the kinds number it differently).
    virtual int UserEfficiencyType() const = 0;
    // True when the unit follows the Ecodesign rules.
    bool IsEcodesignUnit() const;
    // The smallest efficiency an Ecodesign unit starts its selection with, %.
    virtual double EcodesignMinEfficiency() const = 0;
    // The smallest efficiency the selection page starts from: EcodesignMinEfficiency for an
    // Ecodesign unit's exchanger not calculated yet; the stored one otherwise (other units, and
    // calculated exchangers: a reopened unit keeps its own). Shown, not stored: the page
    // calculates with what its field holds, and the choice applied stores it.
    double StartMinEfficiency() const;
    // The supply part's air flow, m³/h, whole number.
    double SupplyFlow() const;
    // mm of the chosen exchanger's by-pass beside the pack; 0 without one.
    virtual int GetBypassWidth() const { return 0; }
    // The chosen exchanger's figure of the unit's data sheet (the wheel's supply face velocity,
    // m/s); 0 for a kind without one or while not calculated.
    virtual double DataSheetFigure() const { return 0.0; }
    // What the chosen exchanger's extract side does with water it cannot carry (condenses,
    // freezes) in the interface language; empty when nothing.
    virtual QString ExtractSideRemark() const { return QString(); }
    // The factor the solution grid shows the engine's prices with: the price list's multiplier,
    // the default one while the unit has no size.
    double GridPriceMultiplier() const;
    // The chosen exchanger at the summer check states; all 0 while not rated.
    virtual RecoverySummerFigures SummerFigures() const = 0;
    // The efficiency of the Ecodesign checks, %: the engine's reference figure (EN 308, balanced
    // dry flows); 0 while not calculated.
    virtual double GetEcodesignEfficiency() const = 0;
    // The exchanger's drop of one air side, Pa, by `type`: 0 and 1 the Ecodesign reference drops
    // (outdoor, exhaust), 2 and 3 the design drops of the supply and the exhaust side (what the
    // Eurovent and Ecodesign figures take); -1 while not calculated; another type 100000.
    double GetSidePressureDrop(int type) const;
    static constexpr int kSupplySideDrop = 2;
    static constexpr int kExhaustSideDrop = 3;
    // The exchanger's own air ratio: the exhaust air through it over the outdoor air through it,
    // as its streams stand (the Eurovent class limits it); -1 while it carries no outdoor air.
    double GetAirRatio() const override;

    // The height of the section's horizontal partition between its supply and its return part,
    // mm: the supply part's inner height and the casing's frame offset above and below it. The
    // panel divisions and the drawings of the section read it.
    double GetPartitionHeight() const;
    // The section's length up to the unit's module split that falls inside it, mm (the panel
    // divisions and the drawings read it); the base: the whole length.
    virtual double GetLengthBeforeSplit() const { return GetLength(); }
    // The section goes on in casing pieces after a split inside it; the base: never.
    virtual bool KeepsPiecesAfterSplit() const { return false; }
    // In a stacked unit, the piece over the section (the casing on the other line) measures
    // from its own start, where the section starts, and shares a ring with the next section of
    // the deck (no junction) at the section's end. A piece that stops at a split inside the
    // section holds no end of it and gets no ring.
    void AddStackedPieceRing(IPanelModule& module, IPanelWallRecord& wall) const;

    // --- CBaseSect --------------------------------------------------------------------------
    bool IsValid() const override;
    // False only when none of the three dampers is fitted (the outdoor and the exhaust damper
    // only openings, no recirculation damper); the unit's printed damper material asks it.
    bool HasExtraDampers() const override;
    // The base data, and the dampers' accessories with their catalogue defaults where the damper
    // holds no choice, as their grids show them: a damper's figures do not wait for its view.
    bool LoadCatalogData() override;
    // Takes the unit's design states and part flows while both flows are still 0. A chosen
    // exchanger whose unit part flows changed since its choice is cleared (the streams take the
    // new part flows, the title says why). After a change of the unit's size the same exchanger
    // is rated again in the new casing; when the engine no longer offers it there the choice is
    // cleared and the title names the size change.
    bool CheckSection(bool firstPass) override;
    // An accessory changed by the user after the choice (not while the unit loads): the kind's
    // rule (SelectionAccessoryChanged) decides what becomes of the chosen exchanger.
    void OnAccessoryChanged(int accessory, int value) override;
    // A new section takes the unit's design states and part flows at once, so that its page
    // opens with the streams of the unit it now stands in.
    void OnPlaced() override;
    // The supply-side drop of the air path through the section, Pa: the exchanger's design drop,
    // the outdoor filter bank's mean drop and 50 Pa for an outdoor-air damper; -1 while not valid.
    double GetPressureDrop() override;
    // The exhaust-side drop of the air path through the section, Pa: the exchanger's design drop,
    // the exhaust filter bank's mean drop and 50 Pa for an exhaust-air damper; 0 while not valid.
    // It reaches the fans of the return part.
    double GetOtherPartPressureDrop() override;
    // The exchanger's own drop on the supply (`supply`) or the exhaust stream, Pa: the design
    // figure, or the summer one when the summer check is on and its drop is larger.
    double ExchangerPressureDrop(bool supply) const;
    double GetSupplyAirFlow() const override { return m_inputs.PORTESTERNA; }
    double GetReturnAirFlow() const override { return m_inputs.PORTESPULSA; }
    double GetRecoveryEfficiency(int) const override;
    double GetBalanceValue() const override;
    // The outdoor air through the exchanger: its temperature moves towards the exhaust's by the
    // chosen exchanger's temperature ratio (the summer figure in summer when rated), its humidity
    // ratio by its moisture ratio; a section without an exchanger passes the air on. Air that
    // arrives mixed with recirculated air (more flow than the outdoor stream) changes by the
    // outdoor share only, the exchanger working on the season's outdoor state.
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    // The chart's path of the outdoor stream when the air that arrives is mixed (`inlet` holds
    // recirculated air): the season's outdoor state and the state it leaves the exchanger with;
    // the mixture after the section follows them. Empty for air that is all outdoor air.
    std::vector<TreatmentAir> ChartPath(const TreatmentAir& inlet, TreatmentAir::Season season) const;
    std::vector<CBaseSect*> GetNestedParts() const override;
    // The parts whose own data sheets print after the section's: the fitted dampers (outdoor,
    // recirculation, exhaust: the damper sheet) and the fitted filter banks (their kind's sheet).
    std::vector<const CBaseSect*> FittedDampers() const;
    std::vector<const CBaseSect*> FittedFilterBanks() const;
    // The section's own sheet-metal rows, then each damper's under its heading (outdoor,
    // recirculation, exhaust).
    SheetMetalFigures GetSheetMetalFigures() const override;
    // The exchanger, the sheet metal, the dampers and the fitted filter banks, kg; 0 while not
    // valid.
    double GetWeight() override;
    // The exchanger at its engine price with its bill-of-materials row, the dampers sized again,
    // the carpentry.
    void BuildPriceItems() override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    QString GetDescriptionValues(int code, const QString& templ) const override;
    // The priced accessories, the exchanger's rows (the kind's; "not sized, space only" while
    // not calculated), then the dampers' rows: "SERRANDE " and their material, each damper, its
    // options and its control, and the filter banks, at the prices of the last price
    // calculation; texts in the print language.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The data sheet the section prints in one module of the printed offer: `upperLine` the
    // module stands on the upper line, `piece` the casing piece of the section the module is
    // (0 the ordinary one). A layout name of the report folder, with ".ogl" for its extension.
    virtual QString PrintLayout(bool upperLine, int piece) const = 0;
    // The summer check is on and the chosen exchanger was rated at its states: its sheet carries
    // the summer figures.
    bool PrintsSummerCheck() const;
    // The description in the print language: model and Ecodesign efficiency, or "not calculated".
    QString Description() const;
    void GetShortDescription(QStringList& lines) const override;

protected:
    // Takes what the user imposed (in the order of GetImposedSizes) with the exchanger chosen
    // for it (ApplySolution).
    virtual void SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes) = 0;
    // The kind's rows of a chosen exchanger (AddExchangerQuotationRows and its own).
    virtual void ExchangerQuotationRows(SheetGrid& grid, int idValuta) const = 0;
    // The rows every exchanger has: the exhaust and the supply side drops (Pa), the chosen model
    // with the exchanger item's amount, the number of pieces.
    void AddExchangerQuotationRows(SheetGrid& grid, int idValuta, double supplyDrop, double exhaustDrop, int pieces) const;
    // Pa of one stream's path beside the exchanger itself: its filter bank and its damper.
    double PathExtraDrop(bool supply) const;
    // A new last row with text `textId` of the print language; its row.
    static int AddQuotationRow(SheetGrid& grid, int textId);
    // A changed accessory of a section holding a chosen exchanger: wheels lose the choice, plates
    // choose again where the accessory changes the pack.
    virtual void SelectionAccessoryChanged(int accessory) = 0;
    // An input of the chosen exchanger changed (CheckResultInputs): a changed part flow clears
    // the choice, the streams taking the new flows; a changed accessory goes to the kind's rule
    // (SelectionAccessoryChanged); a new size or casing rates the same exchanger again there,
    // and when the engine no longer offers it the choice is cleared naming the size change.
    void DropStaleResult() override;
    // The kind's engine run and the rows it gives, for the selection's inputs and imposed
    // dimensions (already checked).
    virtual void RunEngine(RecoverySelection& selection) = 0;
    // Takes solution `engineIndex` of the last engine run as the chosen one.
    virtual bool TakeSolution(int engineIndex) = 0;
    virtual double DesignPressureDrop(bool supply) const = 0;
    // Pa the section adds to the supply stream's path beside its exchanger; the base none.
    virtual double ExtraSupplyPressureDrop() const { return 0.0; }
    virtual double ReferencePressureDrop(bool supply) const = 0;
    // The chosen exchanger's drop at the summer check states, Pa; 0 when not rated.
    virtual double SummerPressureDrop(bool supply) const = 0;
    // Temperature and moisture ratios of the chosen exchanger for `season`, 0…1.
    virtual double TemperatureRatio(TreatmentAir::Season season) const = 0;
    virtual double MoistureRatio(TreatmentAir::Season season) const = 0;
    virtual bool SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) = 0;
    // False with `error` when the row cannot be read; a missing row leaves the inputs as they are.
    virtual bool LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error) = 0;
    virtual QString SolutionText() const = 0;
    virtual bool ReadSolution(const QString& text) = 0;
    // The first field of the chosen solution outside what the engine can answer, "name = value";
    // empty when all are within (RecoverySolutionRanges).
    virtual std::optional<QString> SolutionOutOfRange() const = 0;
    virtual int DescriptionTextId() const = 0;
    virtual double ExchangerWeight() const = 0;   // kg
    virtual double ExchangerPrice() const = 0;    // list price
    virtual QString BomCode() const = 0;
    virtual int BomKind() const = 0;

    // The message of an engine failure: "not selectable", the engine's code and its text.
    static QString FailureMessage(int code, int textId);
    // The column at place `column` of `row`'s names, `fallback` when it is null or absent.
    static double ColumnOr(const DbRow& row, int column, double fallback);
    static int ColumnOr(const DbRow& row, int column, int fallback);
    // The inputs both kinds' rows hold take the first places of each kind's list of the columns it
    // reads (CommonInputNames), under the kind's names of the humidity, efficiency and
    // pressure-drop columns; the kind's own columns follow from kCommonInputColumns on.
    enum CommonInputColumn {
        kInOutdoorFlow, kInExhaustFlow, kInOutdoorTemp, kInExhaustTemp, kInOutdoorHumidity, kInExhaustHumidity,
        kInMinEfficiency, kInMaxDrop, kInSummerOutdoorTemp, kInSummerOutdoorHumidity, kInSummerExhaustTemp,
        kInSummerExhaustHumidity, kInSummerCheck, kInEfficiencyType, kCommonInputColumns
    };
    struct InputColumns
    {
        const char* outdoorHumidity;
        const char* exhaustHumidity;
        const char* minEfficiency;
        const char* maxDrop;
    };
    static QStringList CommonInputNames(const InputColumns& kindNames);
    // Reads the common inputs; the efficiency type falls back to `defaultType` when not positive.
    void ReadCommonInputs(const DbRow& row, int defaultType);

    // The section standing over both parts: their outer heights, the double panel of each and
    // the draining bottoms under the unit, mm (needs the unit's geometry).
    double HeightOverBothParts() const;
    double SitePressure() const;   // Pa
    double PartFlow(int position) const;   // m³/h, whole number
    RecoveryInputs m_inputs;
    bool m_bCalculated = false;

private:
    void RateAgainInNewCasing();
    int m_nEngineRun = 0;                            // count of the engine runs of this section
    std::array<std::unique_ptr<CSerrandeSect>, kDamperCount> m_dampers;
    std::unique_ptr<RecoveryFilterBanks> m_filterBanks;
    std::vector<RecoveryDamperLine> m_damperLines;
    // The dampers' data-sheet codes (the fitted dampers and their options); empty for another.
    std::optional<QString> DamperDescription(int code) const;
    bool LoadSolutionRow(CDBCmdBase& db, int idSezOfferta, QString& error);
    void SizeSideDampers();
    void SizeStackedDampers();
    void SizeRecirculationDamper(double returnFlow);
    // A fitted recirculation damper of a section shorter than 2400 mm opens along the section
    // but for 100 mm and the damper's own height.
    void FitRecirculationOpening();
    // The share of `inlet` that is the outdoor stream through the exchanger, 0…1.
    double OutdoorShare(const TreatmentAir& inlet) const;
    // The unit's design states and part flows while both flows are still 0 (a new section).
    void TakeStreamsOnce();
    // The outdoor stream of `inputs` enters at the outlet of CoilOnOutdoorPath, in the coil's
    // season (winter for a heating coil, the summer check for a cooling one).
    void TakeOutdoorInletFromCoil(RecoveryInputs& inputs) const;
    // Whether the unit's design mixes recirculated air in (winter or summer); true while that is
    // not known.
    bool UnitRecirculatesAir() const;
    // A new section on a unit of all outdoor air fits no recirculation damper (the user may still
    // choose one); a stored section keeps what it was saved with.
    void LeaveOutRecirculationDamper();
    // The season's outdoor (or, with `exhaust`, extract) state at the exchanger's inlet.
    RecoveryAirState SeasonState(const RecoveryAir& air, TreatmentAir::Season season, bool exhaust) const;
    // The drop of one stream's path: the exchanger, the stream's fitted filter bank and 50 Pa
    // for its fitted damper.
    double StreamPressureDrop(bool supply) const;
    // The Eurovent data-sheet codes (the unit's mixing share, the two streams' drops, the
    // dampers'); empty for another.
    std::optional<QString> EuroventDescription(int code) const;
    std::optional<double> UnitValue(const char* name) const;
};
