#pragma once
// Base of the filter sections (activated carbon, panel cells, bags, panels and bags, absolute,
// rotary roll, electrostatic). Holds what they share: the catalogue's cell ids of the machine
// size (SEZIONI_FILTRANTI), the arrangement of the cells in the free face (up to six rows of
// cells, RigaFiltro), the filtering area and its face velocity, the clean and final pressure
// drops, the weight of cells and frames and their price items. A filter needs an inspection of
// its own for its elements to be changed: which one (none, on one side, in front of it, behind
// it) its kind decides. The rows are derived data, rebuilt from the catalogue at every check;
// only the accessories are stored. Owned by its unit; UI thread only.
#include "data/FilterSectionRow.h"
#include "sections/core/GermicidalLamp.h"
#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/FilterGrade.h"
#include "sections/misc/FilterCellArrangement.h"
#include "sections/misc/FilterFreeArrangement.h"
#include "sections/misc/FilterServiceSide.h"
#include "sections/misc/FilterBankDrawing.h"
#include "sections/misc/RigaFiltro.h"

#include <array>
#include <optional>

class CFiltri : public CBaseSectGrid
{
public:
    static constexpr int kRowCount = 8;
    static constexpr int kIdCount = FilterSectionRow::kIdCount;
    static constexpr int kNoCellsTextId = 166640;   // "no filter cells fit the section"
    static constexpr int kG4PrefilterDropCurve = 101;   // [PERDITE DI CARICO] row of the G4 panel prefilter

    CFiltri(ISectionUnit* unit, int kind, int inspectionNeed = kNoInspection);
    // The filter's need is its kind's, the other side where the kind swaps it and the air runs
    // against the unit order outside the return part (SectionMirrorRule); a kind that offers side
    // withdrawal of its cells needs nothing with it on a small unit, unless the neighbour it
    // looks at (WithdrawalNeighbour) serves it anyway (FilterServiceSide). Initialising looks at
    // no neighbour.
    void InitInspectionNeed() override;
    void UpdateInspectionNeed() override;
    // A filter whose cells are drawn out sideways takes no inspection door; else the base rule.
    bool AcceptsInspectionDoor() const override;

    // The base data, then the kind's cell ids of the machine size. When SEZIONI_FILTRANTI has
    // no row for the size the section stays in the unit, not valid, with the reason (naming the
    // table) in GetFilterError(), so that a stored unit still opens.
    bool LoadCatalogData() override;
    // First pass: arranges the cells again; the answer is the section's validity.
    bool CheckSection(bool firstPass) override;
    // Valid only with its catalogue row, an arrangement that holds cells and, where the kind
    // carries UV lamps, no lamps chosen on a machine size above 12 (the message says why).
    bool IsValid() const override;
    bool LampsAllowed() const;
    // The kind's UV lamps are chosen (the lamp accessory at its "fitted" value).
    bool LampsFitted() const;
    // Clean drop of the cells (Pa) at the face velocity through the filtering area, or the drop at
    // medium dirt when the unit asks for it; the stages of a prefilter are summed. -1 for a
    // section that is not valid or has no filtering area.
    double GetPressureDrop() override;
    // Cells and frames of rows 0 to 3, the UV lamps when fitted, plus the sheet-metal parts; 0
    // when not valid or without cells; negative when the sheet-metal weight cannot be computed.
    double GetWeight() override;
    int GetExtraHeight() const override { return 0; }
    int GetExtraWidth() const override { return 0; }
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // The value of the description code after the "/v" marker at `marker` in `templ`: the name
    // (3, 5001), the drops of the main stage (8 as text 80400, 8000 clean, 8001 medium, 8002
    // final), of the prefilter stage (9, text 80410), the options, door, air path and dirt
    // classes (OptionDescription) and the UV lamps (19 to 22), in the print language; empty for
    // the other codes. Rendering changes nothing in the section or its unit, except that codes
    // 5003 and 6003 take the next number of the unit's filter numbering.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // One item per cell row and frame of rows 0 to 5, then the internal carpentry (item 12)
    // and, in an outdoor unit (TIPOESEC 1), the drip tray by its area (item 13, code
    // BACINELLAFILTRI per m²); a section without cells gets one item with the invalid price.
    void BuildPriceItems() override;
    // Its accessories, bank, cell rows and frames with their prices, the velocity through the
    // filtering area and the internal carpentry (FilterQuotationRows).
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    int GetFrameOption() const { return m_nValoreTelaio; }   // suffix of the frames' price codes
    static constexpr int kCarpentryItem = 12;
    static constexpr int kTrayItem = 13;
    // m² of the drip tray under the section in an outdoor unit (TIPOESEC 1): the section's
    // length by its part's width with 30 mm upstands; 0 elsewhere.
    double GetTrayArea() const;
    // The unit stands in its weatherproof enclosure (TIPOESEC 1): the filter has a drip tray.
    bool IsOutdoorExecution() const;
    // The tray's sheet, in the print language, by the unit's drip-tray material (MATBAC 1
    // galvanised, 2 aluminium, 3 stainless 304, 4 stainless 316).
    QString GetTrayMaterialText() const;

    // Lays the catalogue's cells into the free face of the unit's supply part and writes the
    // rows, the filtering area and the bank size; on failure the rows are empty, the area 0 and
    // the reason is in GetFilterError().
    void SelectFilterLayout() { ArrangeCells(); }
    // Free arrangement: the cells are not the catalogue's for the machine size but the best of
    // every active cell of the section's type and class (FilterFreeArrangement); its owner sets
    // it for a filter bank it sizes. No catalogue row is needed then.
    void SetFreeArrangement(bool free) { m_bFreeArrangement = free; }
    // The same with main cells of efficiency class `efficiency` (INFOFILTRI EFFICIENZA) given
    // from outside instead of the class the section's accessories chose: a reference filter of a
    // stated class laid out in the unit's face.
    void SelectFilterLayoutForClass(int efficiency);

    const std::array<RigaFiltro, kRowCount>& Rows() const { EnsureLayout(); return m_aRighe; }
    double GetFilterArea() const { EnsureLayout(); return m_dSuperficieFiltrante; }   // m²
    double GetBankWidth() const { EnsureLayout(); return m_dBaseFiltri; }             // m
    double GetBankHeight() const { EnsureLayout(); return m_dAltFiltri; }             // m
    double GetCleanDrop() const { return m_dPerditaPulito + m_dPerditaPulito2; }   // Pa, last computed
    double GetFinalDrop() const { return m_dPerditaFinale + m_dPerditaFinale2; }   // Pa, last computed
    // Final drop (Pa) of a filter of `kind` and main-cell class `efficiency` from its clean drop
    // `clean` (Pa); the drop at medium dirt is the mean of the two.
    static double FinalDrop(int kind, int efficiency, double clean);
    static double MediumDirtDrop(double clean, double final) { return (clean + final) / 2.0; }
    // Air velocity through the filtering area at the site's air density, m/s; 0 without area.
    double GetFilterVelocity() const;
    const QString& GetFilterError() const { return m_strFilterError; }
    int GetEfficiencyCode() const { return m_nEfficienza; }
    bool HasPrefilter() const { return m_bPrefiltro; }
    // Prepared only: the section is built ready for its cells without them, so its cells are
    // neither priced, weighed nor drop-rated and its accessories add nothing.
    bool IsPreparedOnly() const { return m_bSenzaFiltri; }
    std::optional<double> SumAccessoryTotals() override;
    // The size text of cell rows 0 to 5; empty for the others.
    QString GetRowText(int row) const;
    // The class text of the prefilter stage (`prefilter`) or of the main stage, in the print
    // language; empty where the kind names none.
    virtual QString GetClassText(bool prefilter) const;
    // The best particle grade of its stages (FilterGrade); none for a section prepared only.
    virtual FilterGrade::Grade GetGrade() const;

    void OnAccessoryChanged(int accessory, int value) override;
    // Asked with true: whether the previous section of the deck (past one junction) has a double
    // door; asked with false: no.
    bool HasDoubleDoor(bool neighbour) const override;
    // The length less a corner for a division at the start and another for one at the end; a
    // panel filter without one at its end less a corner for each of its two catalogue door rules
    // (unless a fan plenum shorter than 20 mm stands before it).
    double GetPanelLength() const override;
    // The deck flag also goes to the inspection the filter is serviced through (unless the unit
    // is being loaded).
    void SetOnTop(bool onTop) override;
    // After five passes a too-long module parts after the filter when the next section of its
    // deck is no junction and either does not end its level or is longer than the clearance.
    bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const override;
    // The production drawing of the cell bank of an activated-carbon, panel-cell, bag,
    // panel-and-bag, absolute or rotary filter (FilterBankDrawing); the other kinds add nothing
    // here. With the filter block test on (FilterBlockTest), every filter but the electrostatic
    // one draws the catalogue's cell blocks instead.
    // Kinds 9 to 12, 14 and 31: the price codes of the first four cell rows, then their cell
    // counts and their catalogue ids; the other kinds answer the base's.
    TestDetails GetTestDetails() const override;
    void AddProductionEntities(IPanelModule& module) override;

protected:
    // VAL1 and VAL2 of an accessory value the catalogue lists; empty for one it does not.
    std::optional<double> ValueNumber1(int value) const;
    std::optional<double> ValueNumber2(int value) const;
    // A value's VAL1 as the main cells' efficiency class and its VAL2 as the section's
    // pressure-drop curve; nothing for a value the catalogue does not list.
    void TakeEfficiencyAndCurve(int value);
    // A value's VAL1 as the frame option; nothing for a value the catalogue does not list.
    void TakeFrameOption(int value);
    // The code after the "/v" marker at `marker` in `templ`.
    static int DescriptionCode(int marker, const QString& templ);
    // The print-language text `textId` with "(V1)", "(V2)" and "(V3)" each replaced once; a
    // single blank for text 0.
    static QString FillText(int textId, const QString& v1, const QString& v2 = QString(), const QString& v3 = QString());
    static QString PrintText(int textId);
    // The frames' line with their material and sizes; without a material it names the sizes only,
    // so that no empty material is left in the line.
    static QString FrameText(const QString& material, const QString& sizes);
    static QString Blank() { return QStringLiteral(" "); }
    // Appends the kind's title row (the title in the text column) to a quotation; nothing for
    // an empty title.
    static void AddTitleRow(SheetGrid& grid, const QString& title);
    // The door of its own that a bag or electrostatic filter has: none when the unit's machine
    // size is above `largestMachine`, or when the previous section of its deck has a door on
    // side 1 and is longer than 20 mm (that door serves the filter); otherwise one.
    bool HasOwnDoor(int largestMachine) const;
    static constexpr double kShortNeighbourLength = 20.0;   // mm: a shorter neighbour's door serves nothing
    // Called before every arrangement: a kind whose cells follow an accessory sets them here.
    virtual void ChooseCells() const {}
    // The face the cells may fill, mm: the supply part's height and inner width plus the kind's
    // extra height and width.
    virtual int GetAvailableHeight() const;
    int GetAvailableWidth() const;
    // The air flow through the cells, m³/h: that of the section's part.
    virtual double GetFilterAirFlow() const;
    // How the free arrangement chooses: the part's face as the face to cover.
    virtual FilterFreeArrangement::Choice FreeChoice() const;
    // The cell ids the arrangement of a face of `height` x `width` mm uses: the machine's.
    virtual std::array<int, kIdCount> CandidateIds(double height, double width) const;
    const std::array<int, kIdCount>& MachineIds() const { return m_aIdFiltri; }
    // The kind's constants: indexes into the machine's cell ids of the main, second, strip and
    // corner cells (-1 none) and the INFOFILTRI type and efficiency class of its main cells.
    void SetCells(int main, int second, int strip, int corner, int type, int efficiency) const;
    // A prefilter stage of `type` and `efficiency` in front, with pressure-drop curve `idPerdite`.
    void SetPrefilter(int type, int efficiency, int idPerdite);
    // The kind offers side withdrawal of its cells with `value` of `accessory` on machine sizes
    // up to `lastSize`.
    void SetSideWithdrawal(int accessory, int value, int lastSize = FilterServiceSide::kLastSideWithdrawalSize);
    // The kind is serviced from the other side where the air runs against the unit order.
    void SetSwapsServiceSide() { m_bSwapsServiceSide = true; }
    // The neighbour whose door serves a side-withdrawal filter of need `need`: the one on that
    // side (the section behind for kInspectionBehind, else the one in front).
    virtual const CBaseSect* WithdrawalNeighbour(int need) const;
    // Whether the kind lays strip and corner cells (panel and electrostatic filters).
    bool TakesStripCells() const;

    // The cells of the kind; mutable as a kind may derive them from an accessory (ChooseCells).
    mutable int m_nIdxPrincipale = -1;      // index into m_aIdFiltri of the main cell; -1 none
    mutable int m_nIdxSecondario = -1;      // of the second-size cell
    mutable int m_nIdxStriscia = -1;        // of the strip cell
    mutable int m_nIdxAngolo = -1;          // of the corner cell
    mutable int m_nTipo = 0;                // INFOFILTRI TIPO of the main cells
    mutable int m_nEfficienza = 0;          // INFOFILTRI EFFICIENZA of the main cells
    bool m_bPrefiltro = false;      // a prefilter stage in front (rows 2 and 3)
    int m_nTipoPrefiltro = -1;
    int m_nEfficienzaPrefiltro = 0;
    int m_nIdPerditePrefiltro = -1; // pressure-drop curve of the prefilter stage
    int m_nValoreTelaio = 1;        // frame option: suffix of the frames' price codes
    bool m_bSenzaFiltri = false;    // prepared only: built without cells

protected:
    static constexpr double kLampLength = 250.0;   // mm the UV lamps add beside two corners
    // mm the fitted UV lamps add to the section: two corner sizes and the lamps; 0 without.
    double LampLength() const;
    // The length of a bag kind (11 bags, 12 panels and bags) before the step to 10 mm: the
    // kind's catalogue length, or without an inspection door 640 mm for bags and 390 mm (450
    // where the air comes in at an end of the casing) for panels and bags; a panels-and-bags
    // section that does not start a module adds twice the panel clearance; then the UV lamps.
    double BagKindLength() const;
    const CBaseSect* PreviousOnDeck(int k) const;
    const CBaseSect* NextOnDeck(int k) const;
    // The air comes in at an end of the casing: from the neighbour on the inlet side (the
    // previous section of the deck, the next one where a fan turned round reverses the deck's
    // air) when that is a junction; on the lower deck also when there is no such neighbour (the
    // unit's end); on the upper deck also right behind the unit's deck split, for air that is
    // not reversed (the unit keeps one deck split position, the one that air running in unit
    // order meets).
    bool InletAtACasingEnd() const;
    // The section directly follows the section at the unit's deck split (PosRipresa).
    bool StandsBehindDeckSplit() const;
    // The length of a kind that computes its own: the stored length in production, -1 while not
    // valid, else `computed()` raised to the next 10 mm. Its door and its neighbours make it walk
    // the unit: a costing pass computes it once (MeasureCache).
    template <class Computed>
    double OwnLength(const Computed& computed) const
    {
        if (const std::optional<double> length = LengthWithoutComputing())
            return *length;
        return TakeComputedLength(computed());
    }

private:
    // OwnLength's answer where the length is not computed now: -1 before the catalogue data are
    // loaded or while not valid (the length kept is then 0), the stored length without a unit or
    // in production, the length the open costing pass measured; none where it is computed.
    std::optional<double> LengthWithoutComputing() const;
    // Keeps `computed` (mm) as the length, for the rest of the open pass too; the length raised.
    double TakeComputedLength(double computed) const;
    // Second-size cells may always be turned into the leftover strip of the face; the drawing
    // adds the turned element where the arrangement laid them.
    static constexpr bool kFillResidue = true;
    FilterBankDrawing::Values BankDrawingValues(double start) const;
    // The distance of the bank from the section's start for the kinds that are not panel cells,
    // mm: by the section before it on its deck (a junction or none: the bank stands a clearance
    // and a profile in), its frame depth and how far the bank's height falls short of the part's;
    // a section with its own inspection door sets its bank a profile less the drawing gap in.
    double BankOffset() const;
    struct Drops
    {
        double clean = 0.0;     // Pa, main stage
        double final = 0.0;
        double clean2 = 0.0;    // Pa, prefilter stage
        double final2 = 0.0;
    };
    // The drops at the face velocity through the filtering area (all 0 when prepared only); empty
    // when the section is not valid or no air passes.
    std::optional<Drops> ComputeDrops() const;
    static constexpr double kStandardAirPressureRatio = 84134.05;   // 287 x 293.15
    static constexpr double kStandardDensity = 1.20433;             // kg/m³ at 20 °C, 101325 Pa

    bool HasSideWithdrawal() const;
    int ServiceNeed(bool withNeighbours) const;
    bool ReadFilterIds(int machineId);
    // The UV lamps of a kind that carries them, for machine sizes up to 12 (SEZIONI_GERMICIDE).
    void ReadLamps(int machineId);
    // The lamps' control panel is chosen (the kind's panel accessory at its "fitted" value).
    bool LampPanelFitted() const;
    // Description codes 19 to 22 (the lamps, their master stick, ballast and control panel); a
    // blank when the option is not chosen; none for the other codes.
    std::optional<QString> LampDescription(int code) const;
    // Description codes 11 to 18 (the options, FilterOptionCodes), 23 (the door), 5002 and 6002
    // (the air path), 5003 and 6003 (the next filter number of that path: each request takes
    // one), 6001 (the prefilter's name) and 6030 (the medium-dirt classes); none for others.
    std::optional<QString> OptionDescription(int code) const;
    QString DirtDescription() const;
    // The formula variables of the UV lamps and of the neighbours on the deck; none for others.
    std::optional<double> LampVariable(const QString& upperName) const;
    std::optional<double> NeighbourVariable(const QString& upperName) const;
    // The arrangement is derived from the catalogue, the accessories and the unit's face: the
    // check, the drop, the weight and the price rebuild it; the other readers rebuild it when a
    // load or an accessory change made it stale (a cache, hence the mutable members below).
    void EnsureLayout() const;
    void ArrangeCells() const;
    // What an arrangement is made from: the face, the kind's cells, the candidate cell ids, the
    // prefilter and the loads of the cell and frame tables. The same inputs give the same rows,
    // so a request that finds them unchanged keeps the rows it has.
    struct LayoutInputs
    {
        int height = 0;
        int width = 0;
        int kind = 0;
        int minStripWidth = -1;
        std::array<int, 4> cellIndexes{};
        int type = 0;
        int efficiency = 0;
        std::array<int, kIdCount> ids{};
        bool prefilter = false;
        int prefilterType = 0;
        int prefilterEfficiency = 0;
        bool free = false;
        double prefilterFlow = 0.0;   // m³/h the prefilter cells must carry; 0: not checked
        unsigned long long cellsGeneration = 0;
        unsigned long long framesGeneration = 0;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs InputsOf(const FilterCellArrangement::Face& face, const std::array<int, kIdCount>& ids) const;
    void LayCells(const FilterCellArrangement::Face& face, const std::array<int, kIdCount>& ids) const;
    // The free arrangement's candidate, or the reason in m_strFilterError.
    std::optional<FilterLayoutCandidate> ArrangeFreely(const FilterCellArrangement::Face& face) const;
    // The catalogue's cells of the kind's type and class (rows of at most the face's height for a
    // roll filter) that the arrangement may take.
    std::vector<FilterCellSize> FreeCells(const FilterCellArrangement::Face& face) const;
    void WriteCandidate(const FilterLayoutCandidate& c) const;
    void ClearRows() const;
    std::optional<FilterCellSize> CellOf(const std::array<int, kIdCount>& ids, int index) const;
    void WriteRow(int row, const FilterCellSize& cell, int count, int rows, int columns) const;
    bool FillPrefilterRow(int row, const RigaFiltro& front, int depth) const;
    // The prefilter rows in front of the main and second cells. A free arrangement, unless the
    // parameter CONTROLLALIMITIFILTRI is 0, checks that they carry the part's air flow, trying
    // thick (98 mm) cells when thin ones do not; false when none do.
    bool FitPrefilterCells(double requiredFlow) const;
    // m³/h the prefilter cells must carry (the part's air flow); 0 when nothing is checked.
    double RequiredPrefilterFlow() const;

    double SiteAirPressure() const;
    bool UsesMediumDirt() const;
    double StageDrop(double clean, double final) const;

    int m_nOwnInspectionNeed;
    int m_nWithdrawalAccessory = -1;   // accessory and value of side withdrawal; -1 none
    int m_nSideWithdrawal = -1;
    int m_nLastWithdrawalSize = FilterServiceSide::kLastSideWithdrawalSize;
    bool m_bSwapsServiceSide = false;
    std::array<int, kIdCount> m_aIdFiltri{};
    int m_nTappo = 0;
    bool m_bCatalogueRow = false;       // SEZIONI_FILTRANTI has the machine's row
    std::optional<GermicidalLamp> m_lamp;   // the UV lamps of the machine size (up to size 12)
    bool m_bFreeArrangement = false;
    mutable bool m_bLayoutStale = true;
    mutable std::optional<LayoutInputs> m_lastLayout;   // of the rows below
    mutable QString m_strLayoutError;                   // the reason the last arrangement gave
    mutable std::array<RigaFiltro, kRowCount> m_aRighe{};
    mutable double m_dSuperficieFiltrante = 0.0;   // m²
    mutable double m_dBaseFiltri = 0.0;            // m
    mutable double m_dAltFiltri = 0.0;             // m
    mutable QString m_strFilterError;
    double m_dPerditaPulito = 0.0;         // Pa, main stage
    double m_dPerditaFinale = 0.0;
    double m_dPerditaPulito2 = 0.0;        // Pa, prefilter stage
    double m_dPerditaFinale2 = 0.0;
};
