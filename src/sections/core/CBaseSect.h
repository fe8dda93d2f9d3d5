#pragma once
// Base of every section of a unit: its kind, its place in the unit, the accessories chosen for
// it with their catalogue data, its price items, labour rows, bill-of-materials rows and
// sheet-metal parts, and the variables its catalogue formulas read. The kinds (coils, fans,
// filters, mixing boxes, recovery, humidifiers, ...) derive from it and override what they do
// differently. A section belongs to its unit (ISectionUnit), which owns it, numbers it and deletes it;
// the section does not own the unit. Not thread-safe: UI thread only.
#include "sections/core/CQuotaLamiera.h"
#include "sections/core/elemdistbase.h"
#include "platform/Currency.h"
#include "sections/core/CAccessorioInfo.h"
#include "sections/core/CArrayPrezzi.h"
#include "sections/core/CQuotaLamiera.h"
#include "sections/core/CSectionAccessoryRecord.h"
#include "sections/core/CValAccessorioInfo.h"
#include "sections/core/IFormulaContext.h"
#include "sections/core/IFormulaVariables.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitFormulaValues.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/PictureOverlay.h"
#include "sections/core/SectionDoor.h"
#include "sections/core/SectionPriceWork.h"
#include "sections/core/SectionUnitValues.h"
#include "sections/core/SheetGrid.h"
#include "sections/core/SheetMetalFigures.h"
#include "sections/core/TreatmentStep.h"
#include "sections/core/riepilogo.h"
#include "sections/core/ResultInputs.h"
#include "sections/core/priceInfo.h"
#include "sections/core/elemdistbase.h"
#include "sections/core/tempi.h"

class StoredSectionResults;

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class CDBCmdBase;
class IUnitGeometry;
class ISectionFrame;

class CBaseSect : public IFormulaContext, public IFormulaVariables
{
public:
    static constexpr double kUncheckedExcess = 100.0;   // mm, the base's answer to the size check

    CBaseSect(ISectionUnit* unit, int kind);
    ~CBaseSect() override = default;
    CBaseSect(const CBaseSect&) = delete;
    CBaseSect& operator=(const CBaseSect&) = delete;

    // --- identity, place in the unit, validity --------------------------------------------
    int GetKind() const override { return m_nKind; }
    ISectionUnit* GetUnit() const { return m_pUnit; }
    int GetPosition() const { return m_nPosition; }          // 1-based, renumbered by the unit
    void SetPosition(int position) { m_nPosition = position; }
    const QString& GetName() const { return m_strName; }
    int GetNameTextId() const { return m_nNameTextId; }
    int GetPictureWidth() const { return m_nPictureWidth; }  // % of the drawing height
    // The offers-database table of the kind's own data; empty when it keeps none.
    const QString& GetOfferTable() const { return m_strOfferTable; }
    // Valid once its catalogue data are loaded and it is selected (the default), while its
    // result (if it holds one) still stands on the inputs it was computed from.
    virtual bool IsValid() const { return m_bCatalogLoaded && m_bValid && !m_staleInput; }
    virtual void SetSelected(bool selected);
    bool IsOnTop() const { return m_bOnTop; }
    virtual void SetOnTop(bool onTop);

    // --- revision and the inputs of the section's result ------------------------------------
    // Advances with every change of the section's stored fields; the unit's revision with it.
    quint64 GetRevision() const { return m_nRevision; }
    // The inputs the section's result (its rating, selection or sizing) depends on, as they are
    // now. The base collects the unit size, the inner width and height, the free face and the
    // air flow of the section's part; a kind with a result adds its own after calling the base
    // (inlet air states, the accessories that change its result, its own stored inputs).
    virtual void CollectResultInputs(ResultInputs& inputs) const;
    // Whether the section holds a computed result now (rated, chosen, sized); the base none.
    virtual bool HasResult() const { return false; }
    // The result just taken stands on the inputs as they are now (a kind calls it where it takes
    // a rating or a selection; the unit after a load). Nothing for a section without a result.
    void RecordResultInputs();
    // The record of a stored result as the unit reopens it (the unit calls it at the end of a
    // load): the inputs the result was computed from as the store keeps them
    // (CollectStoredResultInputs), compared at once with the inputs now, so that a result stored
    // stale reopens stale.
    void RecordStoredResultInputs();
    // Compares the recorded inputs with the current ones. When one changed, the result is stale:
    // the section is not valid, its message names the input (StaleResultText), and the kind's
    // DropStaleResult runs, once per change. A stale result the kind still holds stands again
    // once every input is back to what it was computed from (a change undone). True when the
    // result stands or there is none.
    bool CheckResultInputs();
    // The first recorded input that differs from the inputs now, without marking the result
    // stale (CheckResultInputs does); empty while the result stands or has no record.
    std::optional<ResultInputs::Key> ChangedResultInput() const;
    // The input whose change made the result stale; empty while it stands.
    const std::optional<ResultInputs::Key>& GetStaleInput() const { return m_staleInput; }
    // "<input> changed after the section was calculated: calculate it again"; empty while the
    // result stands.
    QString StaleResultText() const;
    // The section's price work as the last costing did it, with what it read (the costing keeps
    // it while that stands).
    SectionPriceWork& PriceWork() { return m_priceWork; }
    // Key of the accessory inputs (AddAccessoryInputs): the index is the accessory id.
    static constexpr int kAccessoryInput = 196006;
    // Key of the air flow of the section's part among the inputs the base collects.
    static constexpr int kAirFlowInput = 196005;
    // Option bytes: the unit drawing lets the user drag a movable section and delete a
    // deletable one; the door fittings of the accessory price items are priced with the
    // handles option (door handles and micro-switch) and the hinges option.
    static constexpr int kMovableOption = 0;
    static constexpr int kDeletableOption = 1;
    static constexpr int kHandlesOption = 2;
    static constexpr int kHingesOption = 3;
    bool IsMovable() const { return m_abOptions[kMovableOption]; }
    void SetMovable(bool movable) { m_abOptions[kMovableOption] = movable; }
    bool IsDeletable() const { return m_abOptions[kDeletableOption]; }
    bool GetMark() const { return m_bMark; }
    void SetMark(bool mark) { m_bMark = mark; }
    void SetMessageText(const QString& text) { m_strMessage = text; }
    // Why the section refuses its current choices, shown in its view's title; empty when none.
    const QString& GetMessageText() const { return m_strMessage; }
    // The three-damper mixing box answers with itself, every other kind with null.
    CBaseSect* AsThreeDamperBox() { return m_nKind == kThreeDamperBox ? this : nullptr; }
    QString GetCadFileName() const { return QStringLiteral("%1.tcw").arg(m_nKind); }
    virtual QString GetLayoutFile() const { return m_strLayoutFile; }
    virtual CBaseSect* GetSubSection(int) { return nullptr; }
    // The inner parts the section owns and stores under its own row (a mixing box's further
    // dampers), each with its part number (2, 3, ...); a section of the unit has number 0.
    virtual std::vector<CBaseSect*> GetNestedParts() const { return {}; }
    virtual int GetPartNumber() const { return 0; }
    // The kind written in OFFERTA_SEZIONI for the section.
    virtual int GetStoredKind() const { return m_nKind; }
    virtual bool IsLinkedTo(const CBaseSect*) const { return false; }
    virtual bool HasNestedDamperBox() const { return false; }
    // Whether the section has dampers whose material the printed offer names.
    virtual bool HasExtraDampers() const { return false; }
    virtual bool IsRecoveryCoil() const { return false; }
    // A run-around recovery coil's air-side drop when it works on `side` (0 supply, 1 exhaust),
    // Pa; not positive on the other side or while it cannot be computed; 0 for other sections.
    virtual double GetRecoveryCoilPressureDrop(int) { return 0.0; }
    // The share of the part's air flow that the section mixes in or lets by (a mixing box's
    // recirculation damper, a recuperator's recirculation), at most 0.85; -1 when it has none.
    virtual double GetAirRatio() const { return -1.0; }
    // The share of recirculated air of a mixing box (0 to 0.85); -1 where it does not apply.
    virtual double GetRecirculationRatio() const { return -1.0; }
    // Loads the catalogue data of the kind for the unit's machine size: the accessories at their
    // default values, the kind's SEZIONI row (nominal length, pressure-drop curve), its labour
    // rows and its sound attenuation; then the section counts as loaded. A kind with data of its
    // own overrides it, calls the base first and loads its own only when the base succeeded.
    // False, the section not loaded and the reason logged, when it has no unit whose size is
    // chosen or the catalogue has no SEZIONI row for the kind.
    virtual bool LoadCatalogData();
    // The unit calls it once a new section stands at its place (numbered, with the unit's
    // geometry), for what the catalogue load could not know before: the base does nothing.
    virtual void OnPlaced() {}
    // Whether the section passes the unit's validation pass (first with true, then false).
    virtual bool CheckSection(bool) { return true; }

    // --- accessories ------------------------------------------------------------------------
    // The value chosen for `accessory`; -1 when the section has no entry for it.
    int GetAccessoryValue(int accessory) const override;
    // Sets the chosen value of an accessory the section holds (0), with the value's price code,
    // time and numbers when the catalogue knows the value, as a stored choice would be loaded;
    // -1 and nothing changed for an accessory it does not hold. A choice that differs is a change
    // of the section (NoteChange); the coupling rules are the caller's (OnAccessoryChanged).
    int SetAccessoryValue(int accessory, int value);
    // Whether the chosen value of `accessory` is its default; false when it has no entry.
    bool IsDefaultAccessoryValue(int accessory) const;
    // The number of accessories of the kind (NUMACC of its SEZIONI row); -1 when the catalogue
    // has no row for the kind.
    virtual int GetAccessoryCount() const;
    // Called after every change of a chosen value; asks the frame to redraw the unit unless
    // the unit is being loaded. Kinds apply their coupling rules first.
    virtual void OnAccessoryChanged(int accessory, int value);
    // The other accessories (id, value) that the user's choice of `value` for `accessory` sets,
    // in order; the accessory grid chooses them as the user would. The base couples none.
    virtual std::vector<std::pair<int, int>> CoupledAccessories(int /*accessory*/, int /*value*/) const { return {}; }
    // Fills the accessory and value maps with the kind's catalogue rows: every accessory at
    // its default value (-2 when it has none).
    void LoadAccessories();
    // Fills the maps afresh from the catalogue (its price data of today) and keeps every value
    // chosen before that the kind still offers: the accessories are the kind's, not the size's.
    void ReloadAccessories();
    // The kind whose catalogue accessories the section offers: its own, unless a kind takes
    // another's list (UseAccessoriesOfKind).
    int GetAccessoryKind() const { return m_nAccessoryKind > 0 ? m_nAccessoryKind : m_nKind; }
    const QHash<int, CAccessorioInfo>& Accessories() const { return m_mapAccessories; }
    const QHash<int, CValAccessorioInfo>& AccessoryValues() const { return m_mapAccessoryValues; }
    const QHash<int, int>& ValueTexts() const { return m_mapValueTexts; }
    // Door fittings: quantities by the height of the unit's supply part `supplyHeight` (mm),
    // doubled with a double door; code "NEWMAN".
    virtual void CalcDoorFittings(double supplyHeight);
    int GetFittingQty1() const { return m_nFittingQty1; }
    int GetFittingQty2() const { return m_nFittingQty2; }
    const QString& GetFittingCode() const { return m_strFittingCode; }
    virtual bool HasDoubleDoor(bool) const { return false; }

    // --- storage ----------------------------------------------------------------------------
    // Reads the rows of section row `idSezOfferta` from `rows`, starting at `cursor`, which is
    // left on the first row of the next section. Entries already held stay unless a row
    // replaces them; each loaded choice is notified.
    virtual bool LoadFromOffer(const std::vector<CSectionAccessoryRecord>& rows, size_t& cursor, int idSezOfferta);
    // Writes one SEZIONE_ACCESSORI row per accessory whose choice differs from its default, in
    // the caller's save transaction; false at the first failing insert (the caller rolls back).
    virtual bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db);
    // Reads the kind's own row of its offers table for section row `idSezOfferta` after its
    // accessories, and the section's stored result from `results` (the unit's, read once for all
    // its sections); false with `error` when a row cannot be read. The base keeps no such row.
    virtual bool LoadOwnRow(CDBCmdBase&, int, const StoredSectionResults&, QString&) { return true; }
    int GetIdSezOfferta() const { return m_nIdSezOfferta; }
    // The detail values of the regression test: for each damper of GetTestDampers its text and
    // six values (first and second size, the first element of each division list). Empty when
    // the kind has none, or when a damper's division lists are empty (the row then keeps only
    // its ids). The texts go to val1 on, the values to val26 on. The filter kinds answer their
    // own (CFiltri).
    struct TestDetails
    {
        QStringList texts;
        std::vector<double> values;
    };
    virtual TestDetails GetTestDetails() const;
    // Writes the section's row of the regression-test details; returns the last update built
    // (empty when the kind has none). `ok` is false when a statement failed.
    QString WriteTestDetails(int idTest, int idTestRow, int idMod, int idSez, int idNum, CDBCmdBase& testDb, bool& ok);
    // The same for details taken earlier (a regression run takes them on the thread that
    // computed the unit and writes them on the thread that holds the results database).
    static QString WriteTestDetails(const TestDetails& details, int idTest, int idTestRow, int idMod, int idSez,
                                    int idNum, CDBCmdBase& testDb, bool& ok);
    // The damper records of the test details: a mixing box's own, then its embedded dampers'.
    virtual std::vector<const PanelDivisionInfo*> GetTestDampers() const;
    // The damper record of the section's face (sized by the damper rules, read by the drawings).
    PanelDivisionInfo& GetPanelDivision() { return m_panelDivision; }
    const PanelDivisionInfo& GetPanelDivision() const { return m_panelDivision; }

    // --- geometry ---------------------------------------------------------------------------
    // Section length in mm, rounded up to a multiple of 10 and stored back; -1 while the
    // catalogue data are not loaded; the stored length in production mode.
    double GetLength() const override;
    // Production mode: the section's production length and height start from its design ones
    // and its production offsets from 0 (EnterProduction, run while the unit is still in design
    // mode); the production layout may then set them; ResetProduction clears them all on leaving.
    void EnterProduction();
    void ResetProduction();
    void SetProductionLayout(double length, double height, double offsetX, double offsetY);
    // In production mode with a height the production layout gave the section.
    bool HasProductionHeight() const { return m_pUnit && m_pUnit->IsProductionMode() && m_dProdHeight != 0.0; }
    double GetProductionOffsetX() const { return m_dProdOffsetX; }   // mm
    // An omega profile beside the section's machined panel moved by `dx` mm along the unit.
    void ShiftProductionOffsetX(double dx) { m_dProdOffsetX += dx; }
    double GetProductionOffsetY() const { return m_dProdOffsetY; }   // mm
    double GetStoredLength() const override { return m_dLength; }
    void SetLength(double length);
    // Half the length, less 50 mm above 110 mm.
    double GetMidLength() const;
    virtual double GetDrawnLength() const { return GetLength(); }
    // The casing piece after a module split that falls inside the section, mm along the unit:
    // the section's length beyond the split and the two frame profiles at it; 0 when no split
    // falls inside the section.
    virtual double GetLengthAfterSplit() const { return 0.0; }
    // Size of the section in the unit, mm: its width (Alt1 of its part) and height (Base1), the
    // centring of its internal component in the casing, the inner width (0 while not loaded),
    // its overall height, and its casing area in m².
    virtual double GetWidth() const;
    virtual double GetHeight() const;
    double GetCentringOffsetX() const;
    double GetCentringOffsetY() const;
    int GetUnitDimension() const;
    virtual double GetDimensionByUnitKind() const;
    virtual double GetCasingArea() const;
    // Frame profile of the section, mm; kinds add their own part through GetProfileExtra.
    virtual double GetProfileSize() const;
    virtual double GetProfileExtra() const { return 0.0; }
    // Profile class by the size of the section's part: 40, 50 or 60 mm.
    double GetSizeClassWidth() const;
    // Reduction of a panel that is not the first (`n` != 1), mm.
    double GetPanelReduction(int n) const;
    // Panel thickness of the unit's panel-thickness code, mm.
    int GetPanelThickness() const;
    // Length of the section's panels, mm: its own panel length, or its length less the corner
    // when a panel division closes it towards the previous section.
    virtual double GetPanelLength() const;
    // Offset of the section's first profile in its module, mm, for the section's start
    // `moduleStart` (mm) in the module; kept as the profile offset (less the profile width).
    virtual double GetKindOffset(double moduleStart);
    virtual double GetSpanLength() const { return GetLength(); }
    virtual double GetComponentDepth() const { return 100.0; }
    virtual double GetComponentMargin() const { return 30.0; }
    // mm from the section start to its internal component (its drain pan) in the drawing.
    virtual double GetComponentOffset() const { return 0.0; }
    virtual double GetComponentFrame() const { return 45.0; }
    virtual double GetFrameDepth() const { return 65.0; }
    virtual double GetDoorProfileOffset() const { return 0.0; }
    // Above 0 when the section does not fit the unit's current inner width or height (the
    // overall size check of production); the base answers 100 while it belongs to a unit.
    virtual double GetWidthExcess() const { return m_pUnit ? kUncheckedExcess : 0.0; }
    virtual double GetHeightExcess() const { return m_pUnit ? kUncheckedExcess : 0.0; }
    // The section's inspection door as production sets it on its panels: part of the unit's
    // production layout (stored with its panels), no input of the section's own results.
    const SectionDoor& Door() const { return m_door; }
    void SetDoor(const SectionDoor& door) { m_door = door; }
    virtual int GetExtraHeight() const { return m_pUnit ? 100 : 0; }
    virtual int GetExtraWidth() const { return 100; }
    virtual double GetAuxHeight() const { return -1.0; }
    virtual bool IsFrameOptionSet() const { return false; }
    virtual double GetFilterValue(bool) const { return 9999.0; }
    // Sound attenuation: the eight octave values of the ATTENUAZIONI_SEZ row `key` replace the
    // section's (or are added to them); nothing changes when there is no such row.
    virtual void FindTableRow(int key, bool add);
    const std::array<double, 8>& GetAttenuation() const { return m_adAttenuation; }
    // `levels` less the section's attenuation, band by band.
    std::array<double, 8> SubtractOffsets(std::array<double, 8> levels) const;
    // Inspection doors and access: which kinds can take a door, and from which side.
    bool AcceptsInspectionDoor() const override;
    bool HasInspectionAccess(int) const override { return false; }
    // Service access as the automatic inspections read it. Closed: the section has no door of
    // its own, which is so for the kinds that can take an inspection door. GivesAccess: its
    // door also reaches the neighbour on `side`; the base has none.
    virtual bool IsClosed() const;
    virtual bool GivesAccess(int side) const;
    // The inspection the section needs (kNoInspection .. kInspectionBehind), as last set by
    // InitInspectionNeed (without a look at the neighbours) or UpdateInspectionNeed (with
    // one); the base versions leave it unchanged.
    static constexpr int kNoInspection = 0;
    static constexpr int kInspectionOneSide = 1;
    static constexpr int kInspectionInFront = 2;
    static constexpr int kInspectionBehind = 3;
    virtual void InitInspectionNeed() {}
    virtual void UpdateInspectionNeed() {}
    int GetInspectionNeed() const { return m_nInspectionNeed; }
    // The unit's geometry the section answers its deck, module, pressure-drop and damper
    // questions from (borrowed; the unit hands itself in). Without it the deck and module tests
    // answer false and mark a formula evaluation in progress as not usable.
    void SetUnitGeometry(IUnitGeometry* unit) { m_pUnitGeometry = unit; }
    IUnitGeometry* GetUnitGeometry() const { return m_pUnitGeometry; }
    // Deck runs: the section starts its run; it is the last lower- or upper-deck section of the
    // supply part of a two-level unit. Module split: the section is a module on its own.
    bool IsLevelStart() const;
    bool IsAtLevelSplit() const;
    bool IsAtModuleSplit() const;
    // Deck questions of the mixing box, panel filter and plate recovery (type 1: -1 or 0; type 2:
    // 1 or 0; other types 0).
    int GetLevelValue(int type) const;
    // Catalogue pressure drop at the section's face velocity, Pa; -1 when the section is not
    // valid or its kind has no catalogue row, 0 for a kind without a curve.
    virtual double GetPressureDrop();
    // Pa the section puts on the air of the other part of a two-level unit (the exhaust stream
    // of a heat-recovery exchanger that both parts' air crosses); 0 for a section of one part.
    virtual double GetOtherPartPressureDrop() { return 0.0; }
    // Pa of curve `id` at `velocity` (m/s; 0: the face velocity of the section's part); 0 when
    // the catalogue has no such curve.
    virtual double LookupPressureDrop(int id, double velocity) const;
    // Sizes (or, with `recompute`, re-places) the damper of the face `faceValue` into the damper
    // record of `damperSect` (this section, an embedded mixing part or a recovery damper).
    void GetPanelDivisionText(CBaseSect* damperSect, int faceValue, int kindValue, int mode, bool recompute,
                              double airFlow);
    // Appends the offsets of damper `index` of `record` placed at `position` in its opening.
    void SplitPanelWidth(PanelDivisionInfo* record, int mode, int index, int position, bool innerDamper) const;
    // Places the dampers of `record` (sized for the face `faceValue`, kind `kindValue` and mode
    // `mode` of GetPanelDivisionText) in their openings by its position modes as they stand.
    void PlaceDampers(PanelDivisionInfo& record, int faceValue, int kindValue, int mode) const;
    // Where the panel division puts a division of size `value`; the base keeps it.
    virtual double AdjustDivisionPosition(double value, bool, bool, int) const { return value; }
    int GetDamperCornerLength1() const { return m_nDamperCorner1; }   // mm
    int GetDamperCornerLength2() const { return m_nDamperCorner2; }   // mm
    // Weight in kg of a drop eliminator of `type` and size `code` across the section.
    double GetDropEliminatorFactor(int type, unsigned code) const;
    // The level value of the section's side and its Alt1, mm.
    virtual std::pair<int, int> GetSectionSize() const;
    double GetLimitValue(int) const { return 999.0; }
    // On the pressure side of the unit's fans (asked of sections with a door on side 1).
    bool IsUnderPressure() const;
    // Of a fan section: it belongs to the return part; it blows against the unit order.
    virtual bool GetReturnPartFlag() const { return false; }
    virtual bool GetFanDirectionFlag() const { return false; }
    // Of a fan section: turned round by the user, its outlet towards the other end of the
    // section; the base false.
    virtual bool IsReversed() const { return false; }
    // Of a fan section: the nominal size (impeller diameter) of its chosen fan, mm; the base 0.
    virtual double GetFanNominalSize() const { return 0.0; }
    // Of a fan section: 1 when the unit is split (drawn on a second row) at it; the base 0.
    virtual int GetFanSplitOption() const { return 0; }
    // Of a plenum: its plenum type (1 the plenum the user chose, 2 a fan's plenum); the base 0.
    virtual int GetPlenumFlag() const { return 0; }
    // Parts of the length (mm) around a transport split: the part counted in the run of
    // sections that ends with the section, and the part carried into the next run; the base 0.
    virtual double GetSplitLengthBefore() const { return 0.0; }
    virtual double GetSplitLengthAfter() const { return 0.0; }
    // Of a fan section: which side its door opens to (read by the neighbour check).
    virtual int GetFanDoorFlag() const { return 0; }
    // What stands before the section on its deck (10: a junction or the deck's start; 2 a fan
    // and 1 another section with a door; 0 after a humidifier that takes the space; or the door
    // answer of the section before a panel division).
    int CheckNeighbourAccessory() const;

    // --- air treatment ----------------------------------------------------------------------
    virtual double GetSupplyAirFlow() const { return 0.0; }
    virtual double GetReturnAirFlow() const { return 0.0; }
    virtual double GetRecoveryEfficiency(int) const { return 0.0; }
    virtual double GetBalanceValue() const { return -1.0; }
    virtual bool CheckDamperRules() { return false; }
    // The unit's treatment pass hands each section, in unit order, the air reaching it in one
    // season; the section answers the air it hands on, changing nothing of itself or its unit
    // (a preview of the treatment asks the same). The base passes it unchanged.
    virtual TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season) { return TreatmentStep::PassThrough(inlet); }
    // The committed treatment hands the section its air: the section keeps what it takes of it
    // (a humidifier its inlet state, a coil the check the treatment asks for) and answers as
    // TreatAir. The base keeps nothing.
    virtual TreatmentStep TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season) { return TreatAir(inlet, season); }

    // --- pricing ----------------------------------------------------------------------------
    // The kind's own price items; the base has none.
    virtual void BuildPriceItems() {}
    // Adds the amount of `item` (price × quantity) to the unit's cost total `category`
    // (CostCategory); nothing without a unit.
    void AddToCostTotal(int category, const priceInfo& item) const;
    const Currency& GetPrice() const { return m_curPrice; }
    CArrayPrezzi& PriceItems() { return m_aPriceItems; }
    const CArrayPrezzi& PriceItems() const { return m_aPriceItems; }
    std::vector<priceInfo>& ExtraPriceItems() { return m_aExtraPriceItems; }
    std::vector<elemdistbase>& BomRows() { return m_aBomRows; }
    std::vector<tempi>& LabourTimes() { return m_aLabourTimes; }
    const std::vector<tempi>& SheetMetalTimes() const { return m_aSheetMetalTimes; }
    double GetLabourMinutes() const { return m_dLabourMinutes; }
    // The bill-of-materials quantity of `pieces` of one unit: times the identical units of the
    // unit's offer row.
    double BomQuantity(double pieces) const { return pieces * m_unitValues.identicalUnits; }
    // The unit values the prices and rows read (filled by the unit's costing).
    void SetUnitValues(const SectionUnitValues& values) { m_unitValues = values; }
    const SectionUnitValues& GetUnitValues() const { return m_unitValues; }
    // The section price: 0.00 for a section that is not valid; the invalid price (-1, -1) when
    // an item cannot be priced, a formula has no usable value or the price list has no labour
    // price. Never shows a window: the reason is in GetPriceError() for the caller to show.
    Currency CalcPrice();
    const QString& GetPriceError() const { return m_strPriceError; }
    // Prices the items of one list (the extra list when `extra`) from the price-list codes, item
    // i from code i; a code missing from the price list gives the item the invalid price.
    void AddPriceItem(const QStringList& codes, bool extra);
    // The two article-code variants of `base` by the unit's variant option ("-1" when none);
    // a heavy damper (type 6) prices the first as "S" + base + "RISC".
    void MakeVariantCode(QString& first, QString& second, const QString& base, const PanelDivisionInfo& damper) const;
    // Rebuilds the extra price items: priced accessories, bought sheet-metal parts, door
    // fittings, formula-priced accessories; then the panel-table parts' prices.
    void BuildAccessoryPriceItems();
    void AddBomRow(const QString& descr, const Currency& price, const QString& codArt, const QString& priceCode,
                   int quantity, int subgroup);
    // Text id > 0: its interface text; else text 500000 " CODART:" code " - CODPREZZO:" price code.
    void AddCodedBomRow(int textId, const Currency& price, const QString& codArt, const QString& priceCode,
                        int quantity, int subgroup);
    // A row for the last price item, linked to it; false when there is no price item.
    bool AddBomRowFromText(const QString& descr, const QString& priceCode);
    // The last bill-of-materials row is of `kind` (its group number) instead of the section's kind.
    void SetLastBomKind(int kind);
    bool AddTextBomRow();
    // Labour hours of the labour-time rows and the chosen accessories (0 for a section that is
    // not valid); empty when a formula has no usable value.
    virtual std::optional<double> SumAccessoryTotals();
    // Labour of the sheet-metal parts from the component times, in hours at the labour price;
    // with `record`, the labour rows are kept and the matching bill-of-materials rows priced.
    // Empty when the price list has no labour price or a formula has no usable value.
    virtual std::optional<double> GetArticlePrice(bool record);
    // Prices the sheet-metal parts and adds the carpentry rows; the invalid price when the
    // section has no unit, a sheet has no price or a component row has no whole piece.
    virtual Currency BuildCarpentrySheets(int defaultMaterial);
    const Currency& GetCarpentryTotal() const { return m_curCarpentryTotal; }
    // Two rows of a drop eliminator or flow straightener after `row`: description, price, list
    // price and discount, then its pressure drop `pressureDrop` (Pa). Type 0 writes nothing.
    void DescribeDropEliminator(SheetGrid& grid, int type, int bends, int row, int itemIndex,
                                double pressureDrop) const;
    // The extra price items as rows of a data-sheet or quotation grid, after its last row.
    void GetAccessoryRows(SheetGrid& grid) const;

    // Fills the labour-time rows with the kind's rows of [TEMPI MANODOPERA], in ORDINE order
    // (null texts read as empty); none when the catalogue has no row for the kind.
    void LoadLabourTimes();
    // Fills the sheet-metal parts with the LAMIERATI rows of the kind for the unit's size (99
    // in IDSEZIONE or IDMACCHINA stands for any kind or size), in kind, [ORDER] order; none
    // without a unit.
    void LoadSheetMetalParts();
    // Inserts a quotation row after `row` (which then names it) showing `text` and item
    // `itemIndex` (price × quantity, the unit price when the quantity is not 1, the article),
    // and moves `itemIndex` on; false and nothing written for an index outside the items.
    bool FormatUnitPrice(SheetGrid& grid, int& row, const QString& text, int& itemIndex) const;
    // Appends one line to the reason of an invalid price (the builders of the price items).
    void NotePriceProblem(const QString& text);
    friend class AccessoryPriceItems;
    friend class CarpentrySheetBuilder;
    friend class SectionLabour;
    friend class CPanelDivisions;
    friend class PanelDivisionMemo;

    // --- texts ------------------------------------------------------------------------------
    virtual QString GetConnectionText() const { return QStringLiteral("\u00D8 1\"G"); }
    // Tooltip of the unit drawing: position and name, frame width x height x length, `weight`.
    QString GetLabelText(double weight) const;
    // Text of the template code whose two-character marker starts at `marker` in `templ`.
    virtual QString GetCodeText(int marker, const QString& templ) const;
    QString GetCodeTextEx(int marker, const QString& templ) const;
    QString GetStoredText() const;
    virtual QString GetTextById(int, const QString&) const { return QStringLiteral(" "); }
    // The base's description codes: 6023 and 6024, the section's pressure drop and the
    // recirculation damper's on a Eurovent unit; every other code an empty text.
    virtual QString GetDescriptionValues(int marker, const QString& templ) const;
    // Fills the markers of a data-sheet grid (see DataSheetFiller); false for an empty grid.
    bool FillDataSheet(SheetGrid& grid) const;
    // The section in the printed offer: the one-line description lines it appends to `lines`,
    // its rows of the quotation grid after the grid's last row (built after the price, amounts
    // in the offer's currency `idValuta`), and the layouts of the data sheets printed after its
    // own, each filled like it (FillDataSheet). The base adds nothing.
    virtual void GetShortDescription(QStringList& /*lines*/) const {}
    virtual void GetQuotationRows(SheetGrid& /*grid*/, int /*idValuta*/) const {}
    virtual QStringList GetExtraDataSheetLayouts() const { return {}; }
    // Weight of the sheet-metal parts (kg), weighing sheets of class 2 and 3; 0 while the
    // catalogue data are not loaded; empty when a material formula has no usable value.
    std::optional<double> CalcSheetMetalWeight();
    // Weight of the section in kg; negative while it cannot be computed. The base weighs its
    // sheet-metal parts.
    virtual double GetWeight();

    // --- pictures ---------------------------------------------------------------------------
    // The pictures drawn over or beside the section's own picture (dampers and their options),
    // in the nominal frame of PictureOverlay; the base draws none.
    virtual PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const;
    // Whether the unit drawing may draw the opening / closing picture at the section's run ends;
    // a section whose own picture shows its end (a damper in its front face) answers false.
    // The base name of the section's picture: its kind's (`kindBaseName`) or the variant its
    // own choices make (SectionPictureNames); and the part appended outside a column.
    virtual QString GetPictureBaseName(const QString& kindBaseName) const { return kindBaseName; }
    virtual QString GetPictureSuffix() const { return {}; }
    virtual bool IsOpeningEnabled() const { return m_bOpening; }
    virtual bool IsClosingEnabled() const { return m_bClosing; }
    virtual bool AdjustFanEndFlag(bool fanEnd) const { return fanEnd; }
    int GetClosingOffset() const { return static_cast<int>(m_dClosingOffset); }
    bool IsFanEnd() const override { return m_bFanEnd; }
    // The mirrored-picture flag: the section's picture, and its production drawing, show the
    // air running the other way. Follows from the section's stored settings and its unit, so a
    // reopened unit draws as it was saved; none in the base.
    virtual bool IsPictureMirrored() const { return false; }
    // The part flag: the section lies on the air path of a return fan (set by that fan's
    // validation pass; read by the inlet/outlet texts and the neighbour rules).
    void SetFanEnd(bool fanEnd) { m_bFanEnd = fanEnd; }

    // --- production -------------------------------------------------------------------------
    // Adds the section's production-drawing entities (frames, joints, dampers, dimensions) to
    // the module the panelisation hands it, after its panel divisions; the base adds none.
    virtual void AddProductionEntities(IPanelModule&) {}
    // The section's drawing rectangles in its module (A on the side wall 1, B on the roof, wall
    // 4), set by the panelisation before it asks for the entities; the dimension margins beside
    // the section start at 0 and grow by the damper depth for each dimension put there.
    void SetDrawingRectangles(const DRect& a, const DRect& b);
    const DRect& GetDrawingRectA() const { return m_rcDrawA; }
    const DRect& GetDrawingRectB() const { return m_rcDrawB; }
    double& RightDimensionMargin() { return m_dRightMargin; }
    double& LeftDimensionMargin() { return m_dLeftMargin; }
    // Where the section stands in its module when it holds the module's reference (its first
    // value above 0: the x start, then two further values); the base answers zeros.
    virtual std::array<double, 3> GetModulePosition() const { return {0.0, 0.0, 0.0}; }
    virtual int GetAuxIntD() const { return 0; }
    virtual double GetAuxValueR(int) const { return 0.0; }
    virtual bool IsAuxFlagW() const { return false; }

    // --- catalogue formulas -----------------------------------------------------------------
    // The number variables of the section's formulas (names without regard to case); the unit
    // answers the names of the unit (IUnitFormulaValues). Empty for a name nobody answers.
    // Kinds answer their own names first.
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // The text variables; the base answers "-1" for every name.
    std::optional<QString> GetTextVariable(const QString& name) const override;
    // Evaluates a catalogue text ("=..." or plain) with this section's variables. Empty when the
    // result is not usable: a variable mark without its partner (the user is told), a name no
    // one answers, or any error of the parser (logged with the section and the formula).
    std::optional<double> EvaluateFormula(const QString& formula) const;
    // Evaluates the formulas of the sheet-metal parts, their developed sizes and results, and
    // returns the total sheet area in m²; empty when a formula cannot be evaluated.
    std::optional<double> EvaluatePriceFormula();
    std::vector<CQuotaLamiera>& SheetMetalParts() { return m_aSheetMetalParts; }
    double GetSheetMetalTotal() const { return m_dSheetMetalTotal; }
    // The figures of the section's sheet-metal list for the cost detail, as its last price
    // calculation priced them (CarpentrySheetBuilder::Figures); kinds with inner parts add theirs.
    virtual SheetMetalFigures GetSheetMetalFigures() const;

    // --- formula context: the section and its neighbours on the same deck ------------------
    const IFormulaContext* FindNextOnDeck(int n) const override;
    const IFormulaContext* FindPrevOnDeck(int n) const override;
    // Deck and module tests answer from the unit's geometry; without it, and for the division
    // tests until the panel division answers, they give false and mark the evaluation in
    // progress as not usable.
    bool IsLevelEnd() const override;
    bool IsModuleEnd() const override;
    bool IsModuleStart() const override;
    // The kind's answer (PanelDivisionAnswer); an answer being worked out notes it as read.
    int HasPanelDivision(int type) const final;
    bool IsUnitVertical() const override;
    double GetPanelClearance() const override;

    // The frame that redraws the unit on an accessory change (borrowed; null: nobody to tell).
    static void SetFrame(ISectionFrame* frame);

    // --- panel divisions ----------------------------------------------------------------------
    // The section's omega profiles in its module: the kind's catalogue rows, then (in the kinds
    // that need them) their own. Nothing for a section that is not valid; a module of variant 1
    // only has its completion flag cleared. A section with a door keeps its panel length and the
    // inner height for the door profiles.
    virtual void CalcPanelDivisions(IPanelModule& module);
    // Whether CalcPanelDivisions can add to or complete casing piece `piece` (1 to 3: the piece
    // over the section and the pieces after a split inside it). A section that answers false
    // leaves such a piece open and writes nothing to it or to itself, so the module division
    // does not hand it the piece. The base and the kinds without pieces of their own: false.
    virtual bool DividesPiece(int piece) const;
    // Whether the full recalculation puts a junction behind the section while module
    // `moduleLength` (mm) is too long for transport, in split pass `pass` (1, 2, ...): the
    // module is longer than `maxModuleLength` (the unit's transport limit, mm) and the next
    // section of the deck (past a fan's plenum under 50 mm) is a fan (from pass 1; pass 2 for a
    // return fan) or a silencer (pass 2); or the section itself is 2280 mm or longer and
    // followed on its deck by a section other than a junction.
    virtual bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const;
    static constexpr double kLongSectionLength = 2280.0;   // mm: a junction follows a longer section
    // The section or the one after it brings the divider at their common boundary.
    bool HasPanelDivisionAtEnd() const;
    // The end profile before a section that takes a door (only with `addEndProfile`) and, under
    // pressure, the door reinforcements of length `profileLength` (mm).
    void CalcStandardDivisions(IPanelModule& module, double profileLength, bool addEndProfile);
    // The ring at the neighbour: `value` -1 the section start, -2 its end, > 0 mm from its start.
    void AddNeighbourOmega(IPanelModule& module, double value) const;
    // Marks the panels of the section's doors and openings in the module's panel lists: the
    // base marks the door panels on the door side (and the other side of a double door), and
    // the panels a high-pressure atomiser spans; the kinds with their own openings override it
    // and call it last.
    virtual void MarkModulePanels(IPanelModule& module);
    static constexpr int kDoorPanelMark = 1;
    static constexpr int kOwnDoorPanelMark = 2;
    static constexpr int kAtomiserPanelMark = 3;
    // The divisions around a damper opening (see CDamperDivisions): in a side wall, of
    // `damperSect`'s damper `info` starting `e` mm into the section; in an end wall or several
    // side by side on the top (mode 4); across the top or the bottom wall. False for a damper
    // without both sizes. AddPanelDivision is the side-wall form that always answers true.
    bool BuildOmegaProfile(IPanelModule& module, CBaseSect& damperSect, bool otherSide, PanelDivisionInfo info, double e);
    bool AddPanelDivision(IPanelModule& module, CBaseSect& damperSect, bool otherSide, PanelDivisionInfo info, double e,
                          double);
    bool CalcDamperDivisions(IPanelModule& module, int side, PanelDivisionInfo* info, int mode);
    bool CalcOmegaProfiles(IPanelModule& module, const CBaseSect& damperSect, short bottom, PanelDivisionInfo info, double e);
    // The height the damper rules measure a two-level split by: the supply part's Altezza, mm.
    virtual double GetUnitHeightValue() const;
    double GetDivisionStart() const { return m_dDivisionStart; }   // mm, s of the last division run
    double GetDoorPanelHeight() const { return m_dDoorPanelHeight; } // mm, kept with the panel length

    static constexpr int kOneDamperBox = 6;
    static constexpr int kThreeDamperBox = 8;

protected:
    // Keeps the section's panel length (GetPanelLength) and the inner height of its part as the
    // door panel the door marks look for.
    void KeepDoorPanel();
    // A stored field of the section changed: its revision and the unit's advance (the unit's
    // price no longer holds). Every method that changes a stored field calls it.
    void NoteChange();
    // What the kind does when its result turned stale (CheckResultInputs): drop it, or compute
    // it again where it is a plain formula of its inputs. The base does nothing.
    virtual void DropStaleResult() {}
    // The inputs a stored result was computed from, as the kind's store keeps them; the base
    // takes the inputs as they are now (the result stands on the unit as it was stored).
    virtual void CollectStoredResultInputs(ResultInputs& inputs) const { CollectResultInputs(inputs); }
    // Adds the chosen values of `accessories` to `inputs` (key kAccessoryInput, the id).
    void AddAccessoryInputs(ResultInputs& inputs, std::initializer_list<int> accessories) const;
    // The number that starts two characters after the marker at `marker` of a template (0 none).
    static int CodeNumber(int marker, const QString& templ);
    // Takes the kind's code, name text, picture width and offer table (a kind's constructor).
    void ApplyKind(int kind);
    // The section offers the accessories of `kind` in place of its own (a kind's constructor).
    void UseAccessoriesOfKind(int kind);
    // Bend allowance of a sheet-metal part: half its thickness (-1 reads as 1.5), less 1 above
    // 1.5 mm.
    static double GetSheetBendOffset(const CQuotaLamiera& part);
    const CQuotaLamiera* CurrentSheetMetalPart() const;
    // The section's neighbour `n` places away on its deck (n > 0 forwards, n < 0 backwards).
    const CBaseSect* NeighbourOnDeck(int n) const;
    static void MarkUnanswered();
    // The division of type `type` (HasPanelDivision): the base gives the kind's catalogue rows'
    // answer, kept while what it read stands (PanelDivisionMemo); kinds with dividers of their
    // own answer first.
    virtual int PanelDivisionAnswer(int type) const;
    // ALETTAULTIMA: no flange (0) at the end of a module whose section two places back on the
    // deck is no plug fan; else the panel clearance.
    double LastPanelFlange() const;

    ISectionUnit* m_pUnit;                     // the unit holding the section (borrowed)
    SectionDoor m_door;
    const IUnitFormulaValues* m_pUnitValues;   // the unit's formula variables (the unit itself)
    int m_nKind;
    int m_nAccessoryKind = 0;   // 0: the section's own kind
    bool m_bCatalogLoaded = false;   // the kind's catalogue data are loaded
    bool m_bValid = true;            // selected: the second condition of validity
    quint64 m_nRevision = 0;
    PanelDivisionMemo m_divisionMemo;   // HasPanelDivision's answers while their state stands
    std::optional<ResultInputs> m_resultInputs;        // what the result was computed from
    std::optional<ResultInputs::Key> m_staleInput;     // the input that changed since
    SectionPriceWork m_priceWork;
    bool m_bOnTop = false;           // on the upper deck of the unit (MTOP)

    int m_nPosition = 0;
    int m_nNameTextId = -1;
    QString m_strName;               // interface text of m_nNameTextId
    int m_nPictureWidth = 0;         // % of the drawing height
    QString m_strOfferTable;
    QString m_strLayoutFile;
    QString m_strMessage;            // free title text of the section's view
    int m_nMessageTextId = 0;
    bool m_bMark = false;
    int m_nInspectionNeed = kNoInspection;
    bool m_bRedraw = true;

    double m_dFactor = 1.0;          // compared with 1.0 by the profile, sheet and price rules
    mutable double m_dLength = 0.0;  // mm; GetLength stores the rounded length back
    double m_dHeight = 0.0;          // mm; 0 computed
    double m_dProdLength = 0.0;      // stored length for production mode, mm
    double m_dProdHeight = 0.0;      // stored height for production mode, mm; 0 computed
    double m_dProdOffsetX = 0.0;     // production offsets of the section in its layout, mm
    double m_dProdOffsetY = 0.0;
    double m_dPanelLength = 0.0;
    bool m_bOwnPanelLength = true;
    bool m_bPanelFlag = false;
    double m_dProfileOffset = -1.0;
    double m_dMinPanelWidth = 0.0;
    QRect m_rcSection;               // in the unit drawing
    QRect m_rcComponents;            // extent of the internal-component drawing
    std::array<double, 8> m_adPlacement{-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    std::array<double, 8> m_adAttenuation{};
    int m_nIdPerdite = -1;
    double m_dPressureDrop = 0.0;    // face velocity of the pressure-drop look-up, m/s; 0: the part's
    IUnitGeometry* m_pUnitGeometry = nullptr;
    int m_nDamperCorner1 = 0;        // damper-frame corner lengths, mm, set by the damper sizing
    int m_nDamperCorner2 = 0;
    int m_nCatalogMachineId = -1;    // the machine whose catalogue data the section last loaded

    QString m_szPictureFile;
    std::array<QString, 10> m_aszPictureParts;
    double m_dClosingOffset = 0.0;
    bool m_bOpening = true;
    bool m_bClosing = true;
    bool m_bFanEnd = false;

    Currency m_curPrice;
    CArrayPrezzi m_aPriceItems;
    std::vector<priceInfo> m_aExtraPriceItems;
    std::vector<tempi> m_aLabourTimes;
    std::vector<tempi> m_aSheetMetalTimes;
    double m_dLabourMinutes = 0.0;
    std::vector<elemdistbase> m_aBomRows;
    SectionUnitValues m_unitValues;
    QString m_strPriceError;         // why the last CalcPrice gave the invalid price
    Currency m_curCarpentryTotal;
    std::vector<CQuotaLamiera> m_aSheetMetalParts;
    short m_nLastPartIndex = -1;     // the current sheet-metal part of the formulas
    double m_dSheetMetalTotal = 0.0; // m², kept by EvaluatePriceFormula
    PanelDivisionInfo m_panelDivision;

    int m_nIdSezOfferta = 0;
    QHash<int, CAccessorioInfo> m_mapAccessories;         // by IDAccessorio
    QHash<int, CValAccessorioInfo> m_mapAccessoryValues;  // by IDValAccessorio
    QHash<int, int> m_mapValueTexts;                      // IDValAccessorio -> text id
    int m_nFittingQty1 = 0;
    int m_nFittingQty2 = 0;
    QString m_strFittingCode;

    std::array<bool, 5> m_abOptions{true, true, true, true, true};
    std::array<QString, 3> m_astrTexts;
    QString m_strRichText;
    std::vector<double> m_adValues;
    double m_dDivisionStart = 0.0;     // mm: the section start in its module at the last division run
    double m_dDoorPanelHeight = 0.0;   // mm: the inner height kept beside m_dPanelLength
    DRect m_rcDrawA;                   // production drawing rectangles, mm
    DRect m_rcDrawB;
    double m_dRightMargin = 0.0;       // mm, dimension margins beside the section
    double m_dLeftMargin = 0.0;
};
