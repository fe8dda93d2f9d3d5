#pragma once
// Rotary-wheel heat-recovery section, kind 23: a regenerator wheel selected by our wheel engine
// within the free size of the unit. It keeps the chosen wheel in full (its winter result with the
// summer figures), its row of SEZIONE_RECUP_ROTATIVO and the section's length, weight and price
// from it. Owned by its unit; UI thread only.
#include "makers/recovery/RotaryWheelEngine.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoverySolutionJson.h"
#include "sections/recovery/RecoverySolutionRanges.h"

class CadEntityWriter;
class DamperFrameEntities;

class IPanelWallRecord;

class CRecupRotativoSect : public CRecuperatoreSect
{
public:
    static constexpr int kRotorAccessory = 168;     // 451 condensation, 452 hygroscopic, 766 and 453 sorption
    static constexpr int kSpeedAccessory = 169;     // 455: variable-speed drive
    static constexpr int kVariableSpeedValue = 455;
    static constexpr int kBypassAccessory = 230;    // 610: a by-pass damper beside the wheel
    static constexpr int kBypassFitted = 610;
    static constexpr int kBypassDropCurve = 101;    // its pressure-drop curve
    static constexpr int kBypassAttenuationRow = 10;   // its attenuation, added to the section's
    static constexpr int kSectorAccessory = 276;    // the purge sector (SectorOf)
    static constexpr int kSealAccessory = 286;      // 778: labyrinth seals
    static constexpr int kLabyrinthSeals = 778;
    static constexpr int kBomKind = 109;
    static constexpr double kCasingAllowance = 300.0;   // mm of section beyond the wheel depth
    static constexpr double kEcodesignWheelMinEfficiency = 73.0;   // %, the Ecodesign minimum of wheels
    // mm: a wheel fits when D − 100 > count × casing (the engine rates only such wheels)
    static constexpr double kFitAllowance = RotaryWheelEngine::kFitMargin;

    explicit CRecupRotativoSect(ISectionUnit* unit);

    const WheelSolution& GetWinterResult() const { return m_winter; }
    // The engine index of the chosen wheel.
    int ChosenIndex() const { return POSIZIONE; }

    WheelRequest MakeRequest() const;
    // The request for `inputs` and the imposed diameter `imposed` (GetImposedSizes' order).
    WheelRequest MakeRequest(const RecoveryInputs& inputs, const std::vector<RecoveryImposedSize>& imposed) const;
    // The largest wheel the casing takes: min(inner width, 2 × inner height), mm; 0 without a unit.
    double LargestWheel() const;
    // A chosen wheel's filter banks face half its casing (each stream passes one half of the
    // wheel), mm; before a choice the stream's part as the base gives it.
    double FilterBankHeight(bool outdoor) const override;
    // The wheel's banks take the 48 mm panel cells where they fill the opening.
    static constexpr int kThinPanelCells = 1;
    int FirstFilterCellType() const override { return kThinPanelCells; }
    static int RotorTypeOf(int accessoryValue);
    // The engine's purge-sector code of a value of accessory 276: 741, 742, 743, 744 and 757 a
    // sector of 2.5°, 5°, 7.5°, 10° and 12.5° (codes 0 to 4), 740 none (10); a record of the first
    // version (`firstVersion`: VER 0, read while its unit loads) held code 1 under 740. Another
    // value leaves `code` as it is.
    static int SectorCodeOf(int accessoryValue, bool firstVersion, int code);

    int UserEfficiencyType() const override;
    double EcodesignMinEfficiency() const override { return kEcodesignWheelMinEfficiency; }
    RecoveryChoice ChosenSummary() const override;
    // Its damper pictures over the exchanger (RecoveryPictureOverlays).
    PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const override;
    // The wheel's diameter (DIAM, imposed with DIAMEFF).
    std::vector<RecoveryImposedSize> GetImposedSizes() const override;
    RecoverySummerFigures SummerFigures() const override;
    // On the upper line the reduced sheet (outdoor and exhaust air), else the whole sheet, with the
    // summer check when it is rated.
    QString PrintLayout(bool upperLine, int piece) const override;
    double DataSheetFigure() const override { return m_bCalculated ? m_winter.DataSheetFigure : 0.0; }
    // The condensate (or frost) of the extract side at the design state, kg/h.
    QString ExtractSideRemark() const override;
    double GetEcodesignEfficiency() const override;
    // The wheel's depth and its casing allowance, and beside it a fitted recirculation damper
    // (its height, its frame on both sides and a casing corner), mm rounded up to 10.
    double GetLength() const override;
    // The section stands over both parts: their outer heights, the double panel of each and the
    // draining bottoms under the unit; 0 while the catalogue data are not loaded.
    double GetDimensionByUnitKind() const override;
    // The section's attenuation row, and with the by-pass damper (230 = 610) its row added.
    void FindTableRow(int key, bool add) override;
    // The wheel's own codes (WheelDescriptionCodes) and the seals (286, its chosen value's text);
    // else the common recovery codes.
    QString GetDescriptionValues(int code, const QString& templ) const override;
    // Codes 1001 to 1999 print the text of the chosen value of accessory code − 1000 (as "/d"
    // codes do), so that a data sheet names the wheel's own options; other codes as the base.
    QString GetCodeText(int marker, const QString& templ) const override;

    // --- panelisation ------------------------------------------------------------------------
    // The omega profiles of the wheel section in casing piece (view kind) 0 or 1: its
    // reference height and section offset, the start and end flags, the neighbours' rings and,
    // on a stacked unit, the four profiles where the section follows another; pieces 2 and 3
    // are not used. Nothing while the section is not valid.
    void CalcPanelDivisions(IPanelModule& module) override;
    bool DividesPiece(int piece) const override;
    // Marks the top or bottom wall panel that the exhaust damper's opening takes.
    void MarkModulePanels(IPanelModule& module) override;
    // The production drawing, on a unit whose parts stand in line: the fitted recirculation
    // damper in the end face over or under the wheel, then the chosen wheel in the side view and
    // in plan (WheelDrawing); nothing while no wheel is chosen.
    void AddProductionEntities(IPanelModule& module) override;
    // Marks the panel of the exhaust damper's opening on the top (face 5) or the bottom
    // (face 6) wall: the opening across the section where it spans the section, else the
    // damper's own size.
    void MarkDamperOpening(IPanelModule& module, int face) const;
    static constexpr int kTopFace = 5;
    static constexpr int kBottomFace = 6;
    static constexpr double kLongSection = 2400.0;   // mm: the wheel section is split beyond this

protected:
    // Any change of the wheel's own accessories (rotor, drive, speed control, sector...) after its
    // choice clears it: the engine answers another wheel and price for them.
    void SelectionAccessoryChanged(int accessory) override;
    void SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes) override;
    void RunEngine(RecoverySelection& selection) override;
    bool TakeSolution(int engineIndex) override;
    // The drops, model and pieces, then the rotor (hygroscopic or standard) and the speed drive.
    void ExchangerQuotationRows(SheetGrid& grid, int idValuta) const override;
    double DesignPressureDrop(bool supply) const override;
    // The by-pass damper's drop at the supply part's face velocity (230 = 610), Pa.
    double ExtraSupplyPressureDrop() const override;
    double ReferencePressureDrop(bool supply) const override;
    double SummerPressureDrop(bool supply) const override;
    double TemperatureRatio(TreatmentAir::Season season) const override;
    double MoistureRatio(TreatmentAir::Season season) const override;
    bool SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;
    QString SolutionText() const override { return RecoverySolutionJson::Write(m_winter); }
    bool ReadSolution(const QString& text) override { return RecoverySolutionJson::Read(text, m_winter); }
    std::optional<QString> SolutionOutOfRange() const override { return RecoverySolutionRanges::OutOfRange(m_winter); }
    int DescriptionTextId() const override;
    double ExchangerWeight() const override { return m_winter.Weight; }
    double ExchangerPrice() const override { return m_winter.Price; }
    QString BomCode() const override { return QStringLiteral("RECRO"); }
    int BomKind() const override { return kBomKind; }

private:
    void CalcSideBySideDivisions(IPanelModule& module, IPanelWallRecord& wall, int view);
    void CalcStackedDivisions(IPanelModule& module, IPanelWallRecord& wall, int view);
    // The recirculation damper in the section's first piece: in the partition of a stacked unit,
    // beside the wheel (644, 645), or its frame in the end face (314 over the wheel, else under
    // the roof) in a short section or a narrow unit. The wheel keeps no piece after a split, so a
    // long section's 645 stands in its first piece too. The by-pass damper (643) is refused to a
    // wheel (RecoveryDamperRules).
    void DrawRecirculationDamper(IPanelModule& module, CadEntityWriter& out);
    // Whether the first piece draws the recirculation damper of arrangement `a`.
    static bool IsRecirculationDrawn(int a, double length, double supplyBase);
    void DrawStackedRecirculation(IPanelModule& module, CadEntityWriter& out, const DamperFrameEntities& frames);
    void DrawRecirculationBeside(IPanelModule& module, const DamperFrameEntities& frames, int a);
    void DrawRecirculationFrame(IPanelModule& module, CadEntityWriter& out, const DamperFrameEntities& frames, int a);
    // The engine's casing construction: by the unit's inspection side (121 right, 131 left), a
    // sectional casing (111) where the largest wheel the unit takes exceeds 3000 mm.
    int CasingConstructionCode() const;
    // Whether the outdoor or the exhaust damper is a frontal damper in use.
    bool HasFrontalDamperInUse() const;
    // Listed when priced and, unless its diameter is imposed, when it fits the casing.
    RecoveryChoice ChoiceOf(const WheelSolution& s, int index, bool imposedDiameter) const;

    RotaryWheelEngine m_engine;
    WheelSolution m_winter;
    // The stored columns of the same names: the diameter, mm, imposed when DIAMEFF is 1; the
    // chosen wheel's engine index and rotor type (RotorTypeOf); the record's version (0 the
    // first, whose purge sector codes differ: SectorCodeOf).
    int DIAMEFF = 0;
    int DIAM = 0;
    int POSIZIONE = 0;
    int TIPOROTORE = 0;
    int VER = 1;
};
