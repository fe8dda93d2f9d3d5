#pragma once
// Plate (static) heat-recovery section, kind 22: a cross-flow plate pack turned by 45° in the
// casing, selected by our plate engine within the free height and width of the unit. It keeps the
// chosen solution in full (its winter result with the summer figures), its row of
// SEZIONE_RECUP_STATICO and the section's length, weight and price from it.
// Owned by its unit; UI thread only.
#include "makers/recovery/PlateExchangerEngine.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <array>
#include <vector>
#include "sections/recovery/PlateDamperDrawing.h"
#include "sections/recovery/PlatePackDrawing.h"
#include "sections/recovery/PlatePanelRules.h"
#include "sections/recovery/PlateSectionLength.h"
#include "sections/recovery/RecoverySolutionJson.h"
#include "sections/recovery/RecoverySolutionRanges.h"

class CRecupStaticoSect : public CRecuperatoreSect
{
public:
    static constexpr int kLayoutAccessory = 86;        // pack layout: 230 across both parts, 231 upright
    static constexpr int kLayoutAcross = 230;          // the unit's parts in line
    static constexpr int kLayoutUpright = 231;         // the return part over the supply part
    static constexpr int kPlateAccessory = 87;         // 233: coated plates
    static constexpr int kCoatedPlates = 233;
    static constexpr int kConstructionAccessory = 88;   // the pack's construction
    static constexpr int kPackOptionAccessory = 284;    // 771: the pack on a frame over its drip tray
    static constexpr int kPackOnTrayFrame = 771;
    static constexpr int kFrostAccessory = 123;         // the pack's frost protection (printed, priced)
    static constexpr int kLiningAccessory = 229;        // 608: the pack's chamber lined against sound
    static constexpr int kLinedChamber = 608;
    static constexpr int kLiningAttenuationRow = 10;    // its attenuation, added to the section's
    static constexpr int kBypassAccessory = 89;        // 237 or 525: by-pass beside the pack
    static constexpr int kBypassValue = 237;
    static constexpr int kBypassValue2 = 525;
    static constexpr int kNoBypassValue = 236;
    static constexpr int kBomKind = 108;
    static constexpr double kSmallestBypassPack = 300.0;   // mm; smaller packs take no by-pass
    static constexpr double kDefaultMinEfficiency = 50.0;  // %
    static constexpr double kEcodesignPlateMinEfficiency = 70.0;  // %, the Ecodesign minimum of plate packs

    explicit CRecupStaticoSect(ISectionUnit* unit);

    const PlateExchangerSolution& GetWinterResult() const { return m_winter; }
    // mm: where the upper piece of the panelisation starts along the section, as the last
    // division of that piece found it.
    double SplitOffset() const { return m_dSplitOffset; }

    // The request of the section as it stands in its unit (for the first pass).
    // Whether the by-pass is made with dampers (the plate's Ecodesign option).
    bool HasDamperBypass() const { return BYPASSDUMPER != 0; }
    // The by-pass made with dampers or not; a change of the section when it moves.
    void SetDamperBypass(bool on);
    PlateExchangerRequest MakeRequest() const;
    // The request for `inputs` and the imposed length and side `imposed` (GetImposedSizes' order).
    PlateExchangerRequest MakeRequest(const RecoveryInputs& inputs, const std::vector<RecoveryImposedSize>& imposed) const;
    // The remark on a selection of a plate with a by-pass (`bypass`) that left solutions out of
    // its list (packs below 300 mm of side, none priced): text 47595 naming the 300 mm; empty
    // otherwise.
    static QString LeftOutNotice(const RecoverySelection& selection, bool bypass);
    // Largest plate side offered to the engine for the free height `freeHeight` (mm) of one part,
    // the pack turned by 45° over both parts: R(freeHeight / 1.4142 × 2 / 10) × 10 + 50.
    static double SideLimit(double freeHeight);

    // --- panelisation (PlatePanelRules) ------------------------------------------------------
    // The section's divisions in the casing piece (view kind) of the module; with a recovery
    // filter in the upper piece, the filter panel length becomes its stored panel length.
    // Nothing while the section is not valid.
    void CalcPanelDivisions(IPanelModule& module) override;
    bool DividesPiece(int piece) const override;
    // Marks the wall panels that the openings of the dampers replace.
    void MarkModulePanels(IPanelModule& module) override;

    // The chosen plate stands on its recuperator's inputs and on the arrangement of its
    // recirculation damper (accessory 121 of that damper).
    void CollectResultInputs(ResultInputs& inputs) const override;

    int UserEfficiencyType() const override;
    double EcodesignMinEfficiency() const override { return kEcodesignPlateMinEfficiency; }
    RecoveryChoice ChosenSummary() const override;
    // Its damper pictures over the exchanger (RecoveryPictureOverlays).
    PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const override;
    // The pack's length (pack and by-pass, LATO) and its side (ALT).
    std::vector<RecoveryImposedSize> GetImposedSizes() const override;
    int GetBypassWidth() const override { return m_bCalculated ? m_winter.rLUNGHBYPASS : 0; }
    RecoverySummerFigures SummerFigures() const override;
    // On the upper line the reduced sheet (outdoor and exhaust air), in the piece after the split the
    // sheet of that piece, else the whole sheet, with the summer check when it is rated.
    QString PrintLayout(bool upperLine, int piece) const override;
    // The casing formulas' names of the pack and its dampers: TAMPSX and TAMPSUP (the filler
    // panels beside and above the turned pack, mm), LATOREC and LUNGREC (the pack's side and
    // length), HSERRn/LSERRn (height and width of the outdoor, recirculation and exhaust damper)
    // and ACSE…, ACSR…, ACSX… (an accessory of one of those dampers, read as ACC…).
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // The section's attenuation row, and with the lined chamber (229 = 608) row 10 added.
    void FindTableRow(int key, bool add) override;
    double GetEcodesignEfficiency() const override;
    // The plate's own codes (PlateDescriptionCodes); else the common recovery codes.
    QString GetDescriptionValues(int code, const QString& templ) const override;
    // The unit's drip-tray material code (1 to 4), 0 when it has none.
    int TrayMaterial() const;
    // The pack and its dampers (PlateSectionLength), rounded up to 10 mm.
    double GetLength() const override;
    // The section's height, mm. The pack stands across both parts: an upright pack (231) over
    // their outer heights, their double panels and the draining bottoms; a pack across parts in
    // line (230) the same when the casing over the pack must hold the whole return part (see
    // HoldsWholeReturnPart), else over the supply part and as much of the return part as the
    // reference height leaves. The base's while the production data are edited; 0 while the
    // catalogue data are not loaded.
    double GetDimensionByUnitKind() const override;
    // The catalogue data, and the pack layout the unit is now found with.
    bool LoadCatalogData() override;
    // A user's change of the pack layout (86) shapes the unit: an upright pack stacks the return
    // part over the supply part; a pack across parts in line puts them in line and every section
    // on the lower deck. Defaults, loaded values and a choice that keeps the layout leave the
    // unit as it is.
    void OnAccessoryChanged(int accessory, int value) override;
    // Up to 2400 mm the whole length. A longer section of a stacked unit splits before its
    // recirculation damper (or at half its length without one, when taller than 2600 mm); on
    // a unit that is not stacked, after or before a recirculation damper beside the pack, else
    // at the unit's longest module.
    double GetLengthBeforeSplit() const override;
    // The rest of a split section after its split and the two profiles there (L - LBS - 2P);
    // 0 when the split leaves nothing after it.
    double GetLengthAfterSplit() const override;
    // The section goes on in the casing pieces after its split: the split leaves some of it, its
    // part is at least 2300 mm wide and the supply part at least 2135 mm. The panel rules, the
    // production drawing and the 3D model all read this one decision.
    bool KeepsPiecesAfterSplit() const override;
    // mm from the section's start to the middle of its pack: the middle of the section, or of
    // the part of a split section that holds the pack, the recirculation damper standing in the
    // other (after the split with the damper at the start). The production drawing and the 3D
    // model both place the pack there.
    double PackMiddle() const;
    // The pack stands in the casing piece after the split: the damper at the section's start
    // (644) on a unit in line whose section keeps its pieces after the split.
    bool PackStandsAfterSplit() const;
    // The height the pack's casing is measured from, mm: the supply part's height at the last
    // calculation, which the unit's section check replaces when the exchanger's streams are
    // small beside the supply flow (the first catalogue size that carries the larger stream at
    // 3 m/s) or when the unit has no first level (the supply part lowered by 305 or 152.5 mm,
    // as long as the pack still fits).
    // A pack across parts in line whose casing holds the whole return part takes the return
    // part's outer height and its double panel.
    double GetReferenceHeight() const;
    // The unit's section check: its second pass also fixes the reference height.
    bool CheckSection(bool firstPass) override;
    // A module too long for transport takes a junction right after the plate when the next
    // section of its deck is no junction; otherwise the base rule.
    bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const override;
    // On a unit with one level and nothing above the pack the banks take the reference height.
    double FilterBankHeight(bool outdoor) const override;
    // The production drawing: its recirculation and exhaust dampers (PlateDamperDrawing), the
    // chosen pack turned in the side view with its by-pass, partitions and their dimensions, the
    // pack across the unit on the roof view, the drip tray under it (PlatePackDrawing), its
    // outdoor damper, the fitted recovery filter banks and the drip tray's executive dimensions.
    // On a unit that uses production panels the section's own panel length is given up here.
    // All this in the lower casing piece; a long section's last piece after its split gets the
    // recirculation damper at the section's end, or the pack beside the damper at its start.
    void AddProductionEntities(IPanelModule& module) override;
    // mm from the section's start to its drip tray under the pack.
    double GetComponentOffset() const override;
    // Where the section stands in its module for the dimension chains of the sections after it
    // (DamperDimensions::CalcPositions): index 0 its start in the module as the production
    // drawing last placed it, over the outdoor damper's first division width and the series'
    // profile (40, 50, 60); index 1 the outdoor damper's placed end over the exhaust damper's
    // first division width; any other (0, 0). The third value is always 0.
    std::array<double, 3> GetAnchorPoint(int index) const;
    std::array<double, 3> GetModulePosition() const override { return GetAnchorPoint(0); }

protected:
    // The plate coating (87), its construction (88), the by-pass (89) and accessory 284 change the
    // pack, the pack layout (86) the space it is given, a recirculation damper taken out (316) or
    // put over the pack (314) the height beside it: the plate is chosen again (the same model
    // when still listed); other accessories leave the choice as it is.
    void SelectionAccessoryChanged(int accessory) override;
    // The drops of the two paths (the pack with the filter bank and damper of each stream), the
    // model and the pieces of the exchanger item.
    void ExchangerQuotationRows(SheetGrid& grid, int idValuta) const override;
    void SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes) override;
    void RunEngine(RecoverySelection& selection) override;
    bool TakeSolution(int engineIndex) override;
    // Takes `solution`, engine index `engineIndex` (-1 none), as the chosen pack, with its length,
    // side and by-pass width.
    void TakeChosenPack(const PlateExchangerSolution& solution, int engineIndex);
    double DesignPressureDrop(bool supply) const override;
    double ReferencePressureDrop(bool supply) const override;
    double SummerPressureDrop(bool supply) const override;
    double TemperatureRatio(TreatmentAir::Season season) const override;
    double MoistureRatio(TreatmentAir::Season) const override { return 0.0; }
    bool SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;
    QString SolutionText() const override { return RecoverySolutionJson::Write(m_winter); }
    bool ReadSolution(const QString& text) override { return RecoverySolutionJson::Read(text, m_winter); }
    std::optional<QString> SolutionOutOfRange() const override { return RecoverySolutionRanges::OutOfRange(m_winter); }
    int DescriptionTextId() const override;
    double ExchangerWeight() const override { return m_winter.rPESO; }
    double ExchangerPrice() const override { return m_winter.rPREZZO; }
    QString BomCode() const override { return QStringLiteral("RECP"); }
    int BomKind() const override { return kBomKind; }

private:
    void FixReferenceHeight();
    void FixFilterBankOpenings();
    bool IsUpright() const { return GetAccessoryValue(kLayoutAccessory) == kLayoutUpright; }
    // A pack across parts in line on a unit with a first level whose casing cannot be lowered:
    // an upper deck on either part, a return part taller than 1260 mm, or a recovery filter on
    // the outdoor or the exhaust damper.
    bool HoldsWholeReturnPart() const;
    // What the section's length follows: the pack, its layout, the dampers and the casing.
    PlateSectionLength::Inputs LengthInputs() const;
    // mm: the height of the first catalogue size that carries `flow` m³/h at 3 m/s; 0 for none.
    static double HeightForFaceVelocity(double flow);
    RecoveryChoice ChoiceOf(const PlateExchangerSolution& s, int index) const;
    bool HasBypass() const;
    // mm of one part the pack's half diagonal may take, turned by 45° and centred on the
    // partition: the lower part's height + half the double panel − 100, less the height of a
    // recirculation damper fitted over the pack.
    double FreeHeight() const;
    double FittedRecirculationHeight() const;
    // The longest pack the casing takes across the unit, mm: the outer width less the pack
    // casing's allowance, of the narrower part for an upright pack.
    double FreeLength() const;
    PlatePanelRules::Measures PanelMeasures() const;
    // The outdoor or the exhaust damper is a frontal damper in use (fitted, sized).
    bool HasFrontalDamperInUse() const;
    PlatePackDrawing::Values PackDrawingValues(double start) const;
    // The pack's values for the piece after the split that holds it.
    PlatePackDrawing::Values PackDrawingValuesAfterSplit(double start) const;
    void DrawPack(CadEntityWriter& out, const PlatePackDrawing::Values& v);
    PlateDamperDrawing::Values DamperDrawingValues(const IPanelModule& module) const;
    void DrawFilterBanks(IPanelModule& module);
    // The section's panel flag cleared and its own panel length taken again from its length.
    void ResetPanelMembers();

    PlateExchangerEngine m_engine;
    // The engine's answers of the last calculation as the section reads them: corrected for the
    // unit's size class (PlateSizeClassCorrection).
    std::vector<PlateExchangerSolution> m_solutions;
    PlateExchangerSolution m_winter;
    double m_dReferenceHeight = 0.0;
    int m_nUnitLayout = -1;   // the pack layout the unit is shaped for; -1 before the catalogue data
    double m_dModuleStart = 0.0;   // mm, the section's start in its module at the last production drawing
    int BYPASSDUMPER = 0;   // 1: the by-pass is made with dampers (stored column BYPASSDUMPER)
    // The length (pack and by-pass, LATO) and the plate side (ALT) of the chosen pack or as the
    // user imposes them (LATOEFF, ALTEFF), mm; the chosen pack's by-pass width, mm (the stored
    // columns of the same names).
    int LATO = 0;
    int LATOEFF = 0;
    int ALT = 0;
    int ALTEFF = 0;
    int LARGHBYPASS = 0;
    int POS = -1;   // engine index of the chosen solution; -1 none
    double m_dSplitOffset = 0.0;
    // The divisions of the upper piece find where it starts along the section.
    friend class PlatePanelRules;
};
