#pragma once
// A unit of an offer: its ordered sections, the offer header it belongs to, its unit row
// (size and dimensions of the supply and return parts, casing options, commercial terms,
// design air states), the units of the open offer and the lines priced with it.
// Owned by the document for the whole run; loading another unit refills the same object (see
// COfferStore, which reads and writes it). Not thread-safe: used on the UI thread only.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/COfferteRowAccessor.h"
#include "offer/DesignAirState.h"
#include "offer/EcodesignCheck.h"
#include "offer/IUnitProductionData.h"
#include "offer/RigheOffertaS.h"
#include "offer/StructurePrices.h"
#include "offer/TreatmentTargets.h"
#include "offer/pnt.h"
#include "offer/UnitGeometry.h"
#include "offer/UnitMeasures.h"
#include "offer/UnitPrice.h"
#include "offer/UnitSizeData.h"
#include "offer/ord.h"
#include "offer/przextra.h"
#include "offer/przgloss.h"
#include "data/CDatabases.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CostCategory.h"
#include "sections/core/ISectionUnit.h"
#include "platform/CGas.h"
#include "data/MachineSizeRow.h"
#include "data/SizeListEntry.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <array>
#include <memory>
#include <vector>

class COvuDoc;
struct StoredUnit;
struct UnitContents;

class COffer : public ISectionUnit
{
public:
    COffer();
    virtual ~COffer() = default;
    COffer(const COffer&) = delete;
    COffer& operator=(const COffer&) = delete;

    void SetDocument(COvuDoc* doc) { m_pDoc = doc; }
    COvuDoc* GetDocument() const { return m_pDoc; }

    // --- stored fields and revision ----------------------------------------------------------
    // The unit row (OFFERTE_RIGHE with its terms) and the offer header (OFFERTE) as stored;
    // Row().IDOfferRighe and Header().IDOffer are the stored keys, -1 while unsaved. Read-only:
    // every change goes through the methods below, which keep the dependent values true.
    const COfferteRigheRowAccessor& Row() const { return m_row; }
    const COfferteRowAccessor& Header() const { return m_header; }
    // Advances with every change of the unit's stored state (its row, header, sections and
    // their stored fields): a result computed at one revision no longer holds at another.
    quint64 GetRevision() const override { return m_nRevision; }
    // Advances with every change of the unit's own state (its row, header and options, a section
    // added, removed or moved, a change a section reports as the unit's through InvalidatePrice),
    // not with a change of one section's own stored fields (NoteSectionChange).
    quint64 GetOwnRevision() const { return m_nOwnRevision; }
    // Called after every change of the unit's revision or price (the document shows it); none:
    // nobody is told.
    void SetChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }
    // Something of the unit's stored state changed: the revision advances and the price no
    // longer holds (sections call it through InvalidatePrice).
    void NoteChange();
    // An edit of the unit's production layout (its modules' sizes and walls, the panels with
    // their doors and machining, omega profiles, base-frame reinforcements, the sections'
    // production lengths and offsets): a change of the unit, stored and reopened with it, so the
    // revision advances and whatever was computed from that layout (the production drawing, the
    // panel list) is computed again. A price computed in design mode stands: it reads the
    // pricing panelisation and the sections, not the production layout; a price computed in
    // production mode read the session's modules and no longer holds. The full recalculation's
    // layout stands (no production edit adds, removes or moves a section).
    void NoteProductionLayoutChange();
    // Takes an edited copy of the unit row (a dialog's OK, a command's change): the columns that
    // differ from the stored row are taken (the stored key stays), the face velocities and the
    // site pressure follow, the revision advances, and the price no longer holds unless only
    // texts and drawing options changed. Returns the changed columns, empty when none.
    QStringList ApplyRowEdit(const COfferteRigheRowAccessor& edited);
    // The same for a row and the size data kept beside it (the sizing forms edit both).
    QStringList ApplyRowEdit(const COfferteRigheRowAccessor& edited, const UnitSizeData& size);
    // Edits a copy of the row with `edit` and applies it (ApplyRowEdit).
    template <class Edit>
    QStringList EditRow(Edit&& edit)
    {
        COfferteRigheRowAccessor copy = m_row;
        edit(copy);
        return ApplyRowEdit(copy);
    }
    // Takes an edited copy of the offer header (the stored key stays); the price stands unless
    // the delivery term (RESA), which prices the transport, changed.
    void ApplyHeaderEdit(const COfferteRowAccessor& edited);
    template <class Edit>
    void EditHeader(Edit&& edit)
    {
        COfferteRowAccessor copy = m_header;
        edit(copy);
        ApplyHeaderEdit(copy);
    }
    // What the storage gave the unit when it saved it: the offer header as written (with its
    // key and number), the unit row's key, its place in the offer and the price stored with it.
    // The unit itself did not change: its revision stays.
    void SetStoredKeys(const COfferteRowAccessor& savedHeader, int idRow, int place, double storedPrice);
    void SetHeaderKey(int idOffer);
    // The exchange state of the offer's shared copy (column "export"), which the cloud upload
    // records; a state of the stored copy, not a change of the unit.
    void SetExportState(int state) { m_header.Export = state; }
    // The key of the unit's stored row (-1: not stored; the next save inserts a new row).
    void SetRowKey(int idRow) { m_row.IDOfferRighe = idRow; }
    // The unit is no longer the stored row it was read from: the next save inserts a new row.
    void ForgetStoredRow() { SetRowKey(-1); }
    // The section that splits the unit into its return and supply parts (0-based, -1 none), as
    // the unit geometry finds it; kept in the row's posRipresa.
    void SetLevelSplit(int position);
    // The inner sizes of the two parts (BASE, ALTEZZA, BASERIP, ALTEZZARIP, mm). A production
    // computation that measures a module by other sizes (fixed module sizes, the size check)
    // sets them for its measure and restores them after: not a change of the unit, the revision
    // stays.
    struct PartSizes
    {
        double base = 0.0;
        double height = 0.0;
        double returnBase = 0.0;
        double returnHeight = 0.0;
        bool operator==(const PartSizes&) const = default;
    };
    PartSizes GetPartSizes() const { return {m_row.BASE, m_row.ALTEZZA, m_row.BASERIP, m_row.ALTEZZARIP}; }
    void SetMeasuringPartSizes(const PartSizes& sizes);
    // The size data kept in memory beside the row (not stored), and a change of them.
    const UnitSizeData& SizeData() const { return m_size; }
    void ApplySizeData(const UnitSizeData& size);
    // The columns of `edited` that differ from `stored` (row and terms columns, by name).
    static QStringList ChangedColumns(const COfferteRigheRowAccessor& stored, const COfferteRigheRowAccessor& edited);

    // Final and inline: the deck walks ask for sections one by one, many times per recalculation.
    int GetSectionCount() const final { return static_cast<int>(m_sections.size()); }
    CBaseSect* GetSectionAt(int index) const final   // 0-based; null outside
    {
        return index < 0 || index >= GetSectionCount() ? nullptr : m_sections[static_cast<size_t>(index)].get();
    }

    // What the sections ask of their unit (ISectionUnit).
    bool IsSizeChosen() const override { return m_bSizeChosen; }
    bool IsLoading() const override { return m_bLoading; }
    bool IsProductionMode() const override { return m_bProduction; }
    int GetMachineId() const override { return m_row.IDMacchina; }
    std::optional<StateRevision> GetStateRevision() const override { return StateRevision{m_nRevision, m_nWorkedRevision}; }
    int GetSizeClass() const override;
    void InvalidatePrice() override { NoteChange(); }
    // The price no longer holds though the unit did not change: a pass it needs has failed.
    void DropPrice() { m_bHasPrice = false; }
    void NoteSectionChange(const CBaseSect& section) override;
    // While the full recalculation lays out the automatic sections, taking them out and putting
    // them in is no change of its own: the recalculation notes a change when the layout it leaves
    // differs from the one it found.
    void SetAutomaticLayoutPass(bool on) { m_bAutomaticLayoutPass = on; }
    // The part prices its sections read while the unit is priced (borrowed; null: none).
    const IPartPrices* GetPartPrices() const override { return m_pPartPrices; }
    QuotationTerms GetQuotationTerms() const override;
    void SetBaseFrameOption(int option) override
    {
        EditRow([option](COfferteRigheRowAccessor& row) { row.Basamento = static_cast<short>(option); });
    }
    UnitSides GetSides() const override { return {m_row.latoispezione.value_or(1), m_row.latoattacchi}; }
    void SetConnectionSide(int side) override
    {
        EditRow([side](COfferteRigheRowAccessor& row) { row.latoattacchi = static_cast<short>(side); });
    }
    int GetMaxModuleLength() const override { return m_measures.MaxModuleLength; }
    int GetConstructionOption() const override { return m_row.Costruzione; }
    bool UsesProductionPanels() const override { return m_bProductionPanels; }
    void TakeRecoveryDesign(const RecoveryDesign& design) override;
    void LinkRecuperatorDampers(int index) override;
    // The next filter number of an air path (ISectionUnit); RestartFilterNumbers starts the
    // numbering of both paths again from 1.
    int NextFilterNumber(bool returnPath) override;
    void RestartFilterNumbers() const { m_filterNumbers = {1, 1}; }
    // Runs `work` with the filter numbering of both air paths started again from 1, then gives
    // the unit back the numbering it had: a drawing that numbers its filters leaves the unit's
    // own numbering as it found it.
    void NumberFiltersAfresh(const std::function<void()>& work) const;
    void TakePartsLayout(bool stacked) override;
    // The recovery offset of the unit's check pass (ISectionUnit): 0 until a plate exchanger's
    // check lowers its casing; every validation starts it again from 0.
    void SetRecoveryOffset(double mm) override { m_dRecoveryOffset = mm; }
    double GetRecoveryOffset() const override { return m_dRecoveryOffset; }
    void SetPartPrices(const IPartPrices* prices) { m_pPartPrices = prices; }
    // The cost totals the sections add to while they are priced (CostCategory); an invalid
    // amount or an unknown category is reported and not added.
    void AddToCostTotal(int category, const Currency& amount) override;
    void ClearCostTotals() { m_costTotals.fill(Currency()); }
    const std::array<Currency, CostCategory::kCount>& GetCostTotals() const { return m_costTotals; }
    // Builds a section of `kind`, loads its catalogue data and inserts it before the
    // section at 0-based `position` (-1, or any position outside 0..count, appends); the
    // sections are then numbered 1 to n. The new section stands on the lower deck. Null when
    // the unit refuses it: no unit size chosen yet, a kind the program builds no section of, or
    // a kind whose catalogue data cannot be loaded (logged). A junction or inspection added this
    // way is the user's: it is listed in the user lists, so the full recalculation never removes it.
    virtual CBaseSect* AddSection(int kind, int position);
    // The same insertion for a section the full recalculation places itself: not listed as the
    // user's, so a later full recalculation removes it again when it is no longer needed.
    CBaseSect* InsertAutomaticSection(int kind, int position);
    // Removes the section at 0-based `index` and rescans the list; false for an index outside it.
    // The user lists follow: its own entry goes, the entries behind it move up by one.
    bool RemoveSection(int index);
    // Moves the section at 0-based `from` to index `to`, the sections between shifting by one,
    // and rescans the list; false (nothing moved) when either index lies outside it.
    bool MoveSection(int from, int to);
    // Whether the junction or inspection at 0-based `index` stands in the user lists.
    bool IsUserSection(int index) const;
    void DeleteAllSections();
    // Numbers the sections 1 to n, finds the level split (the last 3-damper mixing box or
    // heat-recovery section, kept in the unit row's posRipresa), rescans the deck indices and
    // hands the unit geometry to every section. Runs after every change of the section list.
    void ScanSections();
    // What the sections ask of their unit: deck layout, part dimensions, damper fields.
    UnitGeometry& GetGeometry() { return m_geometry; }
    const UnitGeometry& GetGeometry() const { return m_geometry; }
    // The unit variables of its sections' catalogue formulas (see UnitFormulaValue).
    std::optional<double> GetUnitFormulaValue(const QString& name, int position) const override;

    // Structure components of the casing with their prices, the unit's Ecodesign check, and its
    // weight and part lengths (see each class).
    StructurePrices& GetStructurePrices() { return m_structurePrices; }
    const StructurePrices& GetStructurePrices() const { return m_structurePrices; }
    // Rebuilds the component codes from the unit row and reloads the component prices; false
    // when some could not be loaded (reported).
    bool LoadStructurePrices()
    {
        ForgetSectionChecks();
        return m_structurePrices.Load(m_row);
    }
    EcodesignCheck& GetEcodesign() { return m_ecodesign; }
    const EcodesignCheck& GetEcodesign() const { return m_ecodesign; }
    UnitMeasures& GetMeasures() { return m_measures; }
    // The unit's production data (modules, panels, profile lists); null until production code
    // made them. They travel with the unit's content (loads swap them) and a reset clears them.
    // Whoever may change them (a module division, a production edit) takes them this way: the
    // panels the sections' formulas read may change, so the sections are checked again.
    IUnitProductionData* GetProductionData()
    {
        ForgetChecksOfPanels();
        return m_production.get();
    }
    const IUnitProductionData* GetProductionData() const { return m_production.get(); }
    void SetProductionData(std::unique_ptr<IUnitProductionData> data)
    {
        ForgetChecksOfPanels();
        m_production = std::move(data);
    }
    // The unit's extra price lines; a change is a change of the price.
    void SetExtraPrices(std::vector<przextra> lines);
    // The priced glossary lines printed and saved with the unit; a change advances the revision.
    void SetGlossaryRows(std::vector<przgloss> rows);
    // Description of the extra price line at `index`; empty past the last line.
    QString GetExtraPriceText(int index) const;

    // Production mode on: every section takes its design length as its production length
    // first, so the production layout starts from the design; off: the production values of
    // the sections are cleared and the design lengths apply again.
    void SetProductionMode(bool on);
    bool AllSectionsValid() const;              // false for a unit without sections
    // Every section compares the inputs its result was computed from with the unit as it is now
    // (CBaseSect::CheckResultInputs); a result whose inputs changed turns stale. Runs after every
    // change of the unit; false when a result turned stale.
    bool CheckSectionResults();
    // Every section's stored result takes the record of the inputs it was computed from, as its
    // store keeps them (after a load): a result stored stale reopens stale.
    void RecordSectionResults();
    // One line per section that is not valid: "<position> <name>: <why>", the why being the
    // input that made its result stale, its own message, or "section not valid".
    QStringList DescribeInvalidSections() const;
    // Has every section check itself, alone and then with its neighbours; with `checkAll` the
    // unit is valid only when every section is too. Always false for a template unit.
    bool ValidateSections(bool checkAll);
    // Whether the supply part (the whole unit without a return part) holds a mixing box with two
    // or three dampers or a heat-recovery section; `mode` 1 asks never to mix (false).
    bool HasMixingOrRecovery(int mode = 0) const;

    // --- unit size -------------------------------------------------------------------------
    // Takes the catalogue size `machine` for the unit and has every section reload its catalogue
    // data for it, keeping each section's chosen accessories. A unit without sections takes
    // nothing. False when the level split lies beyond the section list (nothing reloaded) or a
    // section could not load its data (logged by the section; it stays invalid).
    bool SetMachine(int machine);
    // Writes `size` with its key into the supply part (the return part, when there is one,
    // takes the same size) and reloads the structure prices (failures reported).
    void ApplyMachineSize(const SizeListEntry& size);
    // The return part takes the supply part's size with `returnFlow` m³/h (ChosenSize).
    void CopySizeToReturn(int returnFlow);
    // After a size was written into the unit row: no price, the size chosen, the unit ready,
    // face velocities, site pressure and the unit's length and height recomputed, the
    // structure and packing prices of the size read.
    void FinishSizing();
    // The unit's length and height from its size and sections (after a size or a load).
    void RemeasureUnit();
    // The next catalogue size (F4): key IDMacchina + 1 from `sizes`, at a face velocity of
    // 2.5 m/s for both parts, the casing codes that size needs, the air states and the sections
    // following. False (the price dropped, nothing else changed) when the catalogue has
    // no such size.
    bool ApplyNextSize(const std::vector<MachineSizeRow>& sizes);

    // Production sizes: the outer value given, less the double panel thickness of the unit's
    // thickness code, becomes the supply part's BASE or ALTEZZA (the "2" forms: the return
    // part's BASERIP or ALTEZZARIP).
    // The inner size of an outer one: less the double panel thickness of the unit's code.
    double InnerFromOuter(double outer) const;
    void SetInnerBase(double outer);
    void SetInnerHeight(double outer);
    void SetInnerBase2(double outer);
    void SetInnerHeight2(double outer);

    // Overall length, mm, kept in m_dLength: while the unit's modules were divided from it as it
    // stands, its casing's (the extent of its placed lines of modules with their frame profiles,
    // what the price, the production drawing and the 3D model measure); before that the
    // estimate from its sections: the part lengths (side by side, the longer when stacked), the
    // end allowances, at least 1220 mm with a technical compartment, plus the panel profile at
    // both ends (always the estimate with `skipModules`). 0 without sections, while loading or
    // while a section length is not known.
    double CalcLength(bool skipModules = false);
    double GetLength() const { return m_dLength; }
    // Overall width, mm: the supply part's frame width, cut to whole millimetres.
    int GetMachineWidth() const;
    // Overall height, mm, kept in the row's AltezzaMacchina: the two parts' outer heights and
    // the stacking panels for a stacked unit, twice the inner height and the profiles for a
    // split at a plenum, else the taller part or section. 0 (nothing kept) without a size.
    double CalcMachineHeight();
    // Stacks the return part over the supply part (or puts them in line): the length and the
    // height follow, and the price no longer holds.
    void SetStacked(bool stacked);
    // 80 mm of draining bottoms (FONDIDRENANTI) under a unit with a base frame other than 1.
    int GetBaseFrameExtraHeight() const;
    // The height of the unit's base frame by its Basamento and base-frame material, mm
    // (UnitMeasures::GetBaseFrameHeight).
    int GetBaseFrameHeight() const;

    // --- design air states -----------------------------------------------------------------
    // The air entering the supply part in winter and summer: the outdoor states, or their
    // mixture with the recirculated air when the supply part mixes or recovers heat (then the
    // winter flows follow the summer ones). False, nothing computed, while loading.
    bool UpdateAirStates();
    // The recovery outlets of UpdateAirStates from the junction's heat recovery.
    void UpdateRecoveryOutlets();
    // The plate or wheel section at the unit's junction (PosRipresa) when it is valid; null
    // otherwise. Only that section changes the outdoor air before it mixes.
    CBaseSect* GetJunctionRecovery() const;
    // `outdoor` in `season` after the junction's heat recovery: the plate's humidity as the
    // whole percent it reports, the wheel's as it comes. Empty without a valid one.
    std::optional<DesignAirState> RecoveredOutdoor(TreatmentAir::Season season, const DesignAirState& outdoor) const;
    // The air entering the supply part in `season` from these outdoor and recirculated states
    // when the supply part mixes or recovers heat: their mixture, the outdoor air taken after
    // the junction's recovery (`recovered`, as RecoveredOutdoor gives it). In
    // summer, outdoor air alone enters as it is: a cooling coil behind the recovery takes the
    // recovery's outlet itself when the recovery runs in summer.
    DesignAirState SeasonMixture(TreatmentAir::Season season, const DesignAirState& outdoor,
                                 const DesignAirState& recirculated,
                                 const std::optional<DesignAirState>& recovered) const;
    // What the junction's recovery does in the treatment walk of `season` (with the recovery taken
    // into the treatment as `takeRecovery` says and `recirculatedFlow` m³/h of room air):
    // InMixture, SeasonMixture already holds it (the walk must not pass the air through the
    // exchanger again); LeftOut, the treatment leaves it out (not taken in, or summer outdoor air
    // alone while the recovery does not run in summer); Treats, the walk passes the air through it
    // (summer outdoor air alone, the recovery running in summer), and without a junction recovery.
    enum class RecoveryInWalk { Treats, InMixture, LeftOut };
    RecoveryInWalk JunctionRecoveryInWalk(TreatmentAir::Season season, bool takeRecovery, double recirculatedFlow) const;
    const DesignAirState& GetWinterMixture() const { return m_winterMix; }
    const DesignAirState& GetSummerMixture() const { return m_summerMix; }
    // The supply air leaving the unit in winter and summer as its coils last rated it (flow 0);
    // all 0 until a coil wrote it, and again after ResetAirTreatment.
    const DesignAirState& GetWinterOutlet() const { return m_winterOut; }
    const DesignAirState& GetSummerOutlet() const { return m_summerOut; }
    void SetSeasonOutlet(TreatmentAir::Season season, double temp, double humidity) override;
    // The stored outdoor and recirculated design states of `season` as the treatment takes them:
    // when the supply part mixes or recovers heat the winter flows are the summer ones.
    std::pair<DesignAirState, DesignAirState> TreatmentStates(TreatmentAir::Season season) const;
    // The air entering the supply treatment in `season` from these outdoor and recirculated
    // states: the outdoor air without mixing box or heat recovery; otherwise their mixture, the
    // outdoor air taken after the junction's recovery when `takeRecovery` (SeasonMixture).
    // Changes nothing.
    DesignAirState TreatmentMixture(TreatmentAir::Season season, const DesignAirState& outdoor,
                                    const DesignAirState& recirculated, bool takeRecovery) const;
    // The stored treatment (ISectionUnit): the row's switches and checks, the coil targets, and
    // whether the treatment is defined.
    TreatmentSettings GetTreatmentSettings() const override;
    MixingConditions GetMixingConditions() const override;
    // The air the committed treatment would hand the section at `position` (ISectionUnit): a
    // preview of the supply treatment from the stored design states.
    std::optional<TreatmentAir> TreatedInlet(int position, TreatmentAir::Season season) const override;
    void SetCoolingCheckLiquidInlet(double temp) override;
    // The outdoor air after the unit's heat-recovery section (its treatment of the design outdoor
    // state), as the last UpdateAirStates left it; the outdoor state itself without a calculated
    // recovery section.
    const DesignAirState& GetWinterRecoveryOutlet() const { return m_winterRecovery; }
    const DesignAirState& GetSummerRecoveryOutlet() const { return m_summerRecovery; }
    // The coil targets and humidification of the last air treatment; defaults after
    // ResetAirTreatment.
    const TreatmentTargets& GetTreatmentTargets() const { return m_treatmentTargets; }
    void SetTreatmentTargets(const TreatmentTargets& targets)
    {
        ForgetSectionChecks();
        m_treatmentTargets = targets;
    }
    // The chart points of the last air treatment (its lines for both seasons, then the mixing
    // lines), as the printed offer draws them; empty before one and after ResetAirTreatment.
    const PointList& GetTreatmentPoints() const { return m_treatmentPoints; }
    // Whether the air treatment is defined: the coils take their design points from it only
    // while it is (a reset of the air treatment and every treatment calculation define it; the
    // sizing wizard's treatment page may clear it). Not stored.
    bool IsTreatmentActive() const { return m_size.treatmentActive != 0; }
    void SetTreatmentActive(bool active);
    void SetTreatmentPoints(const PointList& points) { m_treatmentPoints = points; }
    // The unit carries a valid price computed from the unit as it is now and from the catalogue
    // and prices as they were last read: a change of the unit (its revision) or a catalogue read
    // again since makes the price stale, and it no longer counts.
    bool HasPrice() const;
    // A price was computed, but the unit or the catalogue changed since.
    bool IsPriceStale() const { return m_bHasPrice && !HasPrice(); }
    // What a price preview changes on the unit: its terms, its price and its revision. Taken
    // before the preview (or a dialog that changes the unit before its OK) and put back after
    // it, so that the unit is the unit it was.
    struct PreviewState
    {
        COfferteRigheRowAccessor row;
        COfferteRowAccessor header;
        std::vector<przextra> extraPrices;
        UnitPrice price;
        std::vector<elemdistbase> bom;
        bool hasPrice = false;
        bool pricedInProduction = false;
        quint64 revision = 0, pricedRevision = 0, pricedCatalogue = 0;
        std::optional<std::pair<quint64, quint64>> layoutRecord;
    };
    PreviewState KeepForPreview() const;
    void RestoreAfterPreview(PreviewState kept);
    // The full recalculation's result (the automatic sections, the modules) holds while the
    // unit and the catalogue stand as they were when it was recorded.
    bool LayoutHolds() const;
    void RecordLayout();
    // The sections' last validation (ValidateSections) and the length worked out after it
    // (CalcLength) hold while nothing they read changed since: the unit's revision (its row,
    // header, sections and their stored fields), the catalogue's, the section list, and what the
    // sections read of the unit that changes without a revision (its machine height, design air
    // states, treatment targets, structure prices, production panels); the length also its end
    // allowance, and no module division of the unit as it stands gives the casing's length
    // instead. The costing asks both, so that it checks and measures again only a unit that
    // changed since they were last worked out. A validation drops the length's record: a check
    // may change a section's length (a plenum evening out the decks) without a change of its
    // stored fields.
    bool ValidationHolds() const;
    bool LengthHolds() const;
    // Something the checks read changed without a revision: the next validation and length
    // are worked out again, the sections' division answers are checked against their records
    // again, and what the sections work out from the unit's state (GetStateRevision) is worked
    // out again.
    void ForgetSectionChecks();
    // The print option "Visualizza Geometria": the coils' data sheets and designations show
    // their whole geometry. Off unless the print dialog sets it; not stored.
    bool IsGeometryShown() const { return m_bShowGeometry; }
    void SetGeometryShown(bool shown)
    {
        if (shown != m_bShowGeometry)
            ForgetSectionChecks();
        m_bShowGeometry = shown;
    }
    // Keeps the result of a costing (UnitCosting): the lines, total and weight of the price and
    // the bill of materials it rebuilt. True, and the unit priced, only for a valid price;
    // otherwise the reason is in GetUnitPrice().error.
    bool SetCosting(UnitPrice price, std::vector<elemdistbase> bom);
    const UnitPrice& GetUnitPrice() const { return m_price; }
    const std::vector<elemdistbase>& GetBillOfMaterials() const { return m_aBillOfMaterials; }
    // The cost breakdown shows the summary by cost item instead of the detail; a reset unit shows the detail.
    bool IsCostSummaryMode() const { return m_bCostSummaryMode; }
    void SetCostSummaryMode(bool summary) { m_bCostSummaryMode = summary; }

    // Back to an empty, unsaved unit: no sections, no keys, the row defaults and the default
    // design air states; with `newOffer` also the header, the casing codes, the unit list and,
    // unless `keepTerms`, the reference, order number, note and the default terms texts.
    void Reset(bool newOffer, bool keepTerms = false);
    // `text` made usable as a file name: "\\" and "/" become "-"; ":", "*", "?", "'", ">", "<",
    // "|", double quotes and control characters are removed, and with `dropDots` every "." too. Returns the number
    // of characters removed by the last step.
    static int MakeFileNameSafe(QString& text, bool dropDots);
    // Replaces the five default terms texts, in the order validity, warranty, transport, delivery,
    // payment (a list of another length changes nothing), and drops the price no further.
    void SetDefaultTerms(const QStringList& terms);
    // The default design air states for the supply air flow of the unit row.
    void ResetAirTreatment();
    // Exchanges everything a load replaces with `other` (sections included); nothing can fail.
    void SwapContents(UnitContents& other);
    // Takes the stored fields of a unit read in full from the database, without its sections,
    // which the loader then builds for this unit and appends with AppendLoadedSection.
    void AdoptStored(StoredUnit&& stored);
    // Appends a section built for this unit by the loader and renumbers the sections.
    CBaseSect* AppendLoadedSection(std::unique_ptr<CBaseSect> section);

    // Design air states kept in the unit row.
    DesignAirState GetSummerOutdoor() const;
    DesignAirState GetSummerRecirculated() const;
    DesignAirState GetWinterOutdoor() const;
    DesignAirState GetWinterRecirculated() const;
    void SetSummerOutdoor(const DesignAirState& state);
    void SetSummerRecirculated(const DesignAirState& state);
    void SetWinterOutdoor(const DesignAirState& state);
    void SetWinterRecirculated(const DesignAirState& state);
    const CGas& GetGas() const { return m_gas; }

    int GetPosRipresa() const { return m_row.posRipresa; }
    bool HasReturnPart() const { return m_row.posRipresa != -1; }
    // The side of the unit that the connections are on (latoattacchi: 0 left, 1 right).
    int GetConnectionSide() const { return m_row.latoattacchi; }
    // The nearest fan before 1-based `position` on the deck of the section there; null when none.
    const CBaseSect* FindPreviousFan(int position) const;
    bool HasTechnicalCompartment() const { return m_row.vanotecnico != 0; }
    // Face velocities of the two parts, m/s, each from its own air flow and free face.
    double GetVelgas() const { return m_row.velgas; }
    double GetVelgasRip() const { return m_dVelgasRip; }
    void UpdateFaceVelocities();
    // Site pressure from the altitude of the unit row, Pa (standard atmosphere); the gas model
    // takes it in bar.
    double GetPressure() const { return m_dPressure; }
    void UpdatePressure();

    bool m_bLoading = false;       // a unit is being loaded
    double m_dRecoveryOffset = 0.0;   // mm, from the last check pass (SetRecoveryOffset)
    bool m_bProduction = false;    // production data are being edited
    bool m_bSizeChosen = false;    // a unit size has been applied
    bool m_bProductionPanels = true;   // the production drawing is built of production panels
    const IPartPrices* m_pPartPrices = nullptr;
    std::array<Currency, CostCategory::kCount> m_costTotals{};
    // The next filter numbers of the return and the supply air path; a numbering cursor that the
    // printed outputs restart, not data of the unit.
    mutable std::array<int, 2> m_filterNumbers{1, 1};
    bool m_bNewOffer = true;       // the next save inserts a new offer
    bool m_bNewUnit = true;        // the next save inserts a new unit row (else replaces it)
    bool m_bTemplateMode = false;  // read from and written to the templates database
    bool m_bUnitReady = false;     // loaded or sized: the price command is enabled
    bool m_bStoredInTemplates = false;  // the stored keys are keys of the templates database
    bool m_bShowGeometry = false;  // print option "Visualizza Geometria"
    // Regression test: a test run computes this unit (its messages go to the run's log, no
    // cloud upload follows a save, its printed documents and production sheet go into
    // m_strTestFolder under the test's names); the run changes its size and air flow (the coil
    // and fan sections prepare for a new size). A test reads its units from explicit sources of
    // the test offers archive (TestSources), never through swapped sessions.
    bool m_bAutoTest = false;
    bool m_bAutoSizing = false;
    QString m_strTestFolder;

    std::vector<RigheOffertaS> m_unitRows;       // the units of the open offer, by POSMACCHINA
    std::vector<przextra> m_aExtraPrices;
    std::vector<elemdistbase> m_aBillOfMaterials;  // the section rows of the last costing
    std::vector<ord> m_aJobOrders;               // one record per unit of the last order sent
    std::vector<przgloss> m_aGlossaryRows;       // priced glossary lines: printed and saved with the unit
    std::vector<short> m_aJunctionPositions;     // user junctions by section position (1-based)
    std::vector<short> m_aInspectionPositions;   // user inspections by section position
    double m_dLength = 0.0;          // overall length of the unit, mm, set by the recalculation
    double m_dEndAllowance = 0.0;    // clearance added at the two ends of the unit, mm

protected:
    // A new section of `kind` with its catalogue data loaded; null for a kind the program builds
    // no section of. Tests put sections of their own in.
    virtual std::unique_ptr<CBaseSect> BuildSection(int kind);

    std::vector<std::unique_ptr<CBaseSect>> m_sections;

private:
    // The revision advances and the price no longer holds; the listener is told.
    void AdvanceRevision();
    // The production data may change the panels the sections' formulas read: the validation
    // and the length are worked out again. The division answers stand (one that reads a panel
    // value is never kept), and so does the unit's worked state: the sections' pressure drops
    // read no panel.
    void ForgetChecksOfPanels();
    // The revision and price follow a change of the row's `changed` columns.
    void TakeRowChange(const QStringList& changed);
    // The revision advances for a change of what the offer says (its texts), which leaves the
    // price as it stands.
    void NotePresentationChange();
    void ResetRow(bool newOffer, bool keepTerms);
    CBaseSect* InsertSection(int kind, int position);
    // The user list a section of `kind` belongs to; null for kinds other than junction and
    // inspection.
    std::vector<short>* UserListOf(int kind);
    // Moves the user entries at 1-based positions from `position` on by `delta`.
    void ShiftUserPositions(int position, int delta);
    // Reloads the catalogue data of every section, each keeping its chosen accessory values;
    // false when one could not load them.
    bool ReloadCatalogData();

    COvuDoc* m_pDoc = nullptr;
    COfferteRowAccessor m_header;
    COfferteRigheRowAccessor m_row;
    UnitSizeData m_size;             // size data kept in memory only
    quint64 m_nRevision = 0;
    quint64 m_nOwnRevision = 0;
    // Advances wherever what the sections' pressure drops read of the unit may change without a
    // change of its revision: each ForgetSectionChecks, each validation (the checks size what
    // the drops read), the face velocities and the site pressure worked out again, a costing
    // taken (the formula values read its mixing share).
    quint64 m_nWorkedRevision = 0;
    std::function<void()> m_changeListener;
    bool m_bAutomaticLayoutPass = false;
    bool m_bHasPrice = false;        // a valid price was computed, at the revisions below
    bool m_bPricedInProduction = false;   // ... in production mode, from the session's modules
    quint64 m_nPricedRevision = 0;
    quint64 m_nPricedCatalogue = 0;
    std::optional<std::pair<quint64, quint64>> m_layoutRecord;   // unit and catalogue revisions
    // What the last validation and the length after it read (ValidationHolds, LengthHolds).
    struct ValidationRecord
    {
        quint64 revision = 0;
        quint64 catalogue = 0;
        double machineHeight = 0.0;   // mm, ALTEZZAMACCHINA of the sections' formulas
        bool operator==(const ValidationRecord&) const = default;
    };
    struct LengthRecord
    {
        quint64 revision = 0;
        quint64 catalogue = 0;
        double endAllowance = 0.0;   // mm
        bool operator==(const LengthRecord&) const = default;
    };
    ValidationRecord CurrentValidationInputs() const;
    LengthRecord CurrentLengthInputs() const;
    std::optional<ValidationRecord> m_validationRecord;
    std::optional<LengthRecord> m_lengthRecord;
    CGas m_gas;
    double m_dVelgasRip = 0.0;
    double m_dPressure = 101325.0;
    DesignAirState m_winterMix;
    DesignAirState m_summerMix;
    DesignAirState m_winterOut;
    DesignAirState m_summerOut;
    DesignAirState m_winterRecovery;
    DesignAirState m_summerRecovery;
    TreatmentTargets m_treatmentTargets;
    PointList m_treatmentPoints;
    UnitGeometry m_geometry{*this};
    StructurePrices m_structurePrices{CDatabases::App()};
    EcodesignCheck m_ecodesign;
    UnitMeasures m_measures;
    UnitPrice m_price;
    bool m_bCostSummaryMode = false;
    std::unique_ptr<IUnitProductionData> m_production;
};
