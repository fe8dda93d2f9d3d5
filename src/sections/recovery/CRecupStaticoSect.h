#pragma once
// Plate (static) heat-recovery section, kind 22: a cross-flow plate pack turned by 45° in the
// casing, selected by our plate engine within the free height and width of the unit. It keeps the
// chosen solution in full (its winter result with the summer figures), its row of
// SEZIONE_RECUP_STATICO and the section's length, weight and price from it.
// Owned by its unit; UI thread only.
#include "makers/recovery/PlateExchangerEngine.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/PlatePanelRules.h"
#include "sections/recovery/PlateSectionLength.h"
#include "sections/recovery/RecoverySolutionJson.h"

class CRecupStaticoSect : public CRecuperatoreSect
{
public:
    static constexpr int kLayoutAccessory = 86;        // pack layout: 230 across both parts, 231 upright
    static constexpr int kLayoutAcross = 230;
    static constexpr int kLayoutUpright = 231;
    static constexpr int kPlateAccessory = 87;         // 233: coated plates
    static constexpr int kCoatedPlates = 233;
    static constexpr int kConstructionAccessory = 88;   // the pack's construction
    static constexpr int kPackOptionAccessory = 284;    // a further option of the pack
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
    // The length (pack and by-pass, LATO) and the plate side (ALT) of the chosen pack or as the
    // user imposes them (LATOEFF, ALTEFF), mm; the chosen pack's by-pass width, mm.
    int LATO = 0;
    int LATOEFF = 0;
    int ALT = 0;
    int ALTEFF = 0;
    int LARGHBYPASS = 0;
    int BYPASSDUMPER = 0;
    int POS = -1;   // engine index of the chosen solution; -1 none
    double SplitOffset = 0.0;   // mm: where the upper piece of the panelisation starts along the section

    // The request of the section as it stands in its unit (for the first pass).
    PlateExchangerRequest MakeRequest() const;
    // The remark on a selection of a plate with a by-pass (`bypass`) that left solutions out of
    // its list (packs below 300 mm of side, none priced): text 47595 naming the 300 mm; empty
    // otherwise.
    static QString LeftOutNotice(const RecoverySelection& selection, bool bypass);
    // Largest plate side that fits turned by 45° in the free height `freeHeight` (mm).
    static double SideLimit(double freeHeight);

    // --- panelisation (PlatePanelRules) ------------------------------------------------------
    // The section's divisions in the casing piece (view kind) of the module; with a recovery
    // filter in the upper piece, the filter panel length becomes its stored panel length.
    // Nothing while the section is not valid.
    void CalcPanelDivisions(IPanelModule& module) override;
    // Marks the wall panels that the openings of the dampers replace.
    void MarkModulePanels(IPanelModule& module) override;

    int UserEfficiencyType() const override;
    double EcodesignMinEfficiency() const override { return kEcodesignPlateMinEfficiency; }
    RecoveryChoice ChosenSummary() const override;
    // Its damper pictures over the exchanger (RecoveryPictureOverlays).
    PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const override;
    // The pack's length (pack and by-pass, LATO) and its side (ALT).
    std::vector<RecoveryImposedSize> GetImposedSizes() const override;
    void SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes) override;
    int GetBypassWidth() const override { return m_bCalculated ? m_winter.rLUNGHBYPASS : 0; }
    RecoverySummerFigures SummerFigures() const override;
    // The casing formulas' names of the pack and its dampers: TAMPSX and TAMPSUP (the filler
    // panels beside and above the turned pack, mm), LATOREC and LUNGREC (the pack's side and
    // length), HSERRn/LSERRn (height and width of the outdoor, recirculation and exhaust damper)
    // and ACSE…, ACSR…, ACSX… (an accessory of one of those dampers, read as ACC…).
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    double GetEcodesignEfficiency() const override;
    // The plate's own codes (PlateDescriptionCodes); else the common recovery codes.
    QString GetDescriptionValues(int code, const QString& templ) const override;
    // The unit's drip-tray material code (1 to 4), 0 when it has none.
    int TrayMaterial() const;
    // The pack and its dampers (PlateSectionLength), rounded up to 10 mm.
    double GetLength() const override;
    // Up to 2400 mm the whole length. A longer section of a stacked unit splits before its
    // recirculation damper (or at half its length without one, when taller than 2600 mm); on
    // a unit that is not stacked, after or before a recirculation damper beside the pack, else
    // at the unit's longest module.
    double GetLengthBeforeSplit() const override;
    // The height the pack's casing is measured from, mm: the supply part's height at the last
    // calculation, which the unit's section check replaces when the exchanger's streams are
    // small beside the supply flow (the first catalogue size that carries the larger stream at
    // 3 m/s) or when the unit has no first level (the supply part lowered by 305 or 152.5 mm,
    // as long as the pack still fits).
    double GetReferenceHeight() const { return m_dReferenceHeight; }
    // The unit's section check: its second pass also fixes the reference height.
    bool CheckSection(bool firstPass) override;
    // On a unit with one level and nothing above the pack the banks take the reference height.
    double FilterBankHeight(bool outdoor) const override;
    // The dimensions of its dampers in the production drawing: each sized damper placed in the
    // end face, its own sizes and the span of the next sized damper beside it.
    void AddProductionEntities(IPanelModule& module) override;

protected:
    // The plate coating (87), its construction (88), the by-pass (89) and accessory 284 change the
    // pack: the plate is chosen again (the same model when still listed); other accessories leave
    // the choice as it is.
    void SelectionAccessoryChanged(int accessory) override;
    // The drops of the two paths (the pack with the filter bank and damper of each stream), the
    // model and the pieces of the exchanger item.
    void ExchangerQuotationRows(SheetGrid& grid, int idValuta) const override;
    void RunEngine(RecoverySelection& selection) override;
    bool TakeSolution(int engineIndex) override;
    double DesignPressureDrop(bool supply) const override;
    double ReferencePressureDrop(bool supply) const override;
    double SummerPressureDrop(bool supply) const override;
    double TemperatureRatio(TreatmentAir::Season season) const override;
    double MoistureRatio(TreatmentAir::Season) const override { return 0.0; }
    bool SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;
    QString SolutionText() const override { return RecoverySolutionJson::Write(m_winter); }
    bool ReadSolution(const QString& text) override { return RecoverySolutionJson::Read(text, m_winter); }
    int DescriptionTextId() const override;
    double ExchangerWeight() const override { return m_winter.rPESO; }
    double ExchangerPrice() const override { return m_winter.rPREZZO; }
    QString BomCode() const override { return QStringLiteral("RECP"); }
    int BomKind() const override { return kBomKind; }

private:
    void FixReferenceHeight();
    // What the section's length follows: the pack, its layout, the dampers and the casing.
    PlateSectionLength::Inputs LengthInputs() const;
    // mm: the height of the first catalogue size that carries `flow` m³/h at 3 m/s; 0 for none.
    static double HeightForFaceVelocity(double flow);
    RecoveryChoice ChoiceOf(const PlateExchangerSolution& s, int index) const;
    bool HasBypass() const;
    double FreeHeight() const;   // mm the pack may take, turned by 45°
    PlatePanelRules::Measures PanelMeasures() const;

    PlateExchangerEngine m_engine;
    PlateExchangerSolution m_winter;
    double m_dReferenceHeight = 0.0;
};
