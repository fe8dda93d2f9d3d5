#pragma once
// Water coil section: cooling (kind 3) or heating (kind 4) coil, and the base of the other coil
// kinds. It holds the inputs of one coil rating and the results of the last accepted one
// (CoilSectionRow, stored in SEZIONE_BATTERIE), the product data of that rating, the options of
// the section (drop eliminator, thermostat, drain pan, frame, germicidal lamp) and its place in
// the unit's air treatment. A coil counts as valid only after an accepted rating with 1 to 12
// rows. Owned by its unit; UI thread only.
#include "sections/coils/CoilCheckRating.h"
#include "sections/coils/CoilDesignationCut.h"
#include "sections/coils/CoilKindPolicy.h"
#include "sections/coils/CoilProductData.h"
#include "sections/coils/CoilRatingOutcome.h"
#include "sections/coils/CoilRatingRequest.h"
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/TwoPhaseSide.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/GermicidalLamp.h"
#include "sections/core/TreatmentSettings.h"

class ICoilRatingEngine;

class CBatteriaSect : public CBaseSect
{
public:
    CBatteriaSect(ISectionUnit* unit, int kind);

    static constexpr int kHeatingMode = CoilKindPolicy::kHeating;
    static constexpr int kCoolingMode = CoilKindPolicy::kCooling;
    static constexpr int kMaxRows = 12;
    static constexpr double kPartitionRim = 100.0;   // mm, drain-pan rim beside an outlet partition
    static constexpr int kTextLampNotOffered = 168016;

    // Makes the coil a heating (4) or cooling (3) water coil with that kind's design defaults.
    void SetKind(int kind);
    int GetMode() const { return m_nModo; }
    const CoilKindPolicy* GetPolicy() const { return CoilKindPolicy::ForKind(m_nKind); }

    const CoilSectionRow& Row() const { return m_row; }
    const CoilProductData& Product() const { return m_product; }
    const TwoPhaseSide& TwoPhase() const { return m_twoPhase; }
    double GetRequiredValue() const { return m_dValoreRichiesto; }   // in the sense of TipoPotenza
    double GetAirFlow() const { return m_dPortataAria; }             // m³/h of the coil's unit part
    bool IsRated() const { return m_row.Ranghi >= 1 && m_row.Ranghi <= kMaxRows; }
    // The rating stands on: the unit's size and the part's face and flow (the base), the design
    // inlet air, the required value and its kind and the liquid's temperatures.
    void CollectResultInputs(ResultInputs& inputs) const override;
    bool HasResult() const override { return IsRated(); }
    int GetSectionMessage() const { return m_nSectionMessage; }      // text id; 0 none
    const GermicidalLamp& GetLamp() const { return m_lamp; }

    // Takes the inputs of `edited` (its results are ignored) and the value to reach; a rating
    // that no longer matches them is dropped and the unit's price marked invalid. Given by the
    // user (`typed`), a value to reach other than 0 is kept by the air treatment.
    void SetInputs(const CoilSectionRow& edited, double requiredValue, bool typed = true);
    bool IsTargetTyped() const { return m_bTargetTyped; }
    bool IsInletTyped() const { return m_bInletTyped; }
    // Drops the rating (rows 0) and marks the unit's price invalid; nothing when not rated.
    void InvalidateRating();
    // The rating request of the coil as it stands in its unit.
    CoilRatingRequest MakeRequest() const;
    // The same for another row, value to reach and saturation side of the coil.
    CoilRatingRequest MakeRequestFor(const CoilSectionRow& row, double requiredValue, const TwoPhaseSide& twoPhase) const;
    // The rating command: an accepted rating is taken; refused input leaves the section as it
    // was; a failed rating leaves it unrated. The outcome carries the messages to show.
    CoilRatingOutcome Rate(const ICoilRatingEngine& engine);
    // Takes a rating made by the rating driver (or brought in with a unit from elsewhere): its
    // row and product data become the coil's, and the unit's price no longer holds.
    void AdoptRating(const CoilSectionRow& row, const CoilProductData& product);
    // Restores the product data that have no column (a loaded coil): those of the rating of its
    // stored inputs when that chooses the stored coil again, else those of its stored
    // construction rated at its stored liquid flow; false, those data left as they were, when
    // neither rating stands (the coil then prices as invalid until it is rated again).
    bool RestoreProductData(const ICoilRatingEngine& engine);

    // --- check point ------------------------------------------------------------------------
    // The coil has a check point: a water cooling coil (its winter point with hot water) or a
    // water post-heating coil with no post-heating coil before it (the season it is not sized
    // in). Condensing and direct-expansion coils have none: the steam post-heater is rated at
    // the summer point by the treatment itself.
    bool HasCheckPoint() const;
    // The season of the check: summer for a post-heating coil sized in winter, else winter (a
    // cooling coil's winter check fills the winter outlet state).
    TreatmentAir::Season CheckSeason() const;
    CoilCheckRating::LiquidForm GetCheckLiquidForm() const { return m_checkLiquidForm; }
    double GetCheckLiquidFlow() const { return m_dPortataLiqVerifica; }       // l/h of the last check
    double GetCheckLiquidVelocity() const { return m_dVelLiqVerifica; }       // m/s of the last check
    // Takes the check inputs of `edited` (TGINVER, UMGINVER, TLINVER, PORTATALIQVER,
    // TIPOPOTENZAVER, TEMPUSCITAFREDDAVER, STAMPAVERIFICA) and the form of its liquid quantity.
    void SetCheckInputs(const CoilSectionRow& edited, CoilCheckRating::LiquidForm form);
    // With the liquid given as a flow, the check starts from the design flow (l/h, whole): the
    // user enters the check or rates the coil on its page. A change of the section when the
    // value moves.
    void TakeDesignFlowForCheck();
    // Takes the check's air inlet from the air the unit hands the coil in the check season, and
    // for a cooling coil the unit's liquid inlet of the check (a change when a value moves).
    // False, nothing taken, while the coil is not valid, its check liquid was never given or the
    // unit hands it no air.
    bool PrepareCheck();
    // Rates the check point. Rated: the check results, VERIFICA set and the season's outlet
    // state written into the unit; refused: the results kept, VERIFICA clear; failed: results 0;
    // a check liquid never given: not rated. A change of the section when a stored value moves.
    CoilCheckRating::Answer RunCheck(const ICoilRatingEngine& engine);
    // The check as RunCheck would rate it from the unit's own inputs (the design liquid flow in
    // the flow form, the air the unit hands the coil, the unit's liquid inlet of a cooling
    // check), computed for showing only: neither the section nor the unit is written.
    struct CheckPreview
    {
        CoilSectionRow row;             // the check inputs and results
        double liquidFlow = 0.0;        // l/h
        double liquidVelocity = 0.0;    // m/s
    };
    CheckPreview PreviewCheck(const ICoilRatingEngine& engine) const;
    // The check's liquid was given (by the user, or taken from the design flow on the user's rating).
    bool IsCheckGiven() const;
    // The treatment no longer asks for the check: its results stop counting (VERIFICA clear; a
    // change of the section when it was set).
    void DropCheck();
    // The check falls short of the unit's check target TEMPUSCITAFREDDAVER, read in the sense of
    // TIPOPOTENZAVER (0 kcal/h, 1 kW, 2 air outlet °C).
    bool CheckMissesTarget() const;

    // --- place in the unit and air treatment --------------------------------------------------
    // Sets the post-heating (a cooling coil or humidifier upstream; a heating coil on a deck of a
    // multizone section) and second post-heating (a post-heating coil upstream) flags from the
    // sections before the coil, and the return-side flag (in the return part behind the unit's
    // heat recovery).
    void ClassifyByUpstreamSections(bool anyMode);
    bool IsPostHeater() const { return m_bPostRisc; }
    bool IsSecondPostHeater() const { return m_bPostRisc2; }
    bool IsBehindRecovery() const { return m_bDopoRecupero; }
    // The coil stands on a deck of a multizone section (it carries the multizone's position).
    bool IsDeckCoil() const;
    // No fan between the start of the coil's part of the unit and the coil.
    bool HasNoFanUpstream() const;
    // The season whose air treatment sizes the coil under `settings`: summer for a cooling coil
    // and for a post-heater the summer treatment sizes, winter for the other heaters (a deck coil
    // of a multizone always); none for a second post-heater sized in winter (it follows the first
    // one). A return-side coil is sized in its mode's season from the outdoor air.
    virtual std::optional<TreatmentAir::Season> DesignSeason(const TreatmentSettings& settings) const;
    std::optional<TreatmentAir::Season> DesignSeason() const;   // under the unit's treatment
    // The season in which `settings` ask for the coil's check: winter for a cooling coil under
    // VERIFICAFREDDA, summer for a winter-sized post-heater under VERIFICAPOST; none otherwise.
    // In that season the coil treats the air as its check rates it.
    virtual std::optional<TreatmentAir::Season> CheckedSeason(const TreatmentSettings& settings) const;

    // The inputs a design point gives the coil: the air that reaches it (°C and % RH to 2
    // decimals; a preheater behind another heating coil whose target temperature lies below that
    // air takes the season's `mixture` instead), the treatment's target for its place unless the
    // user set one, the winter flag of its season. `changed` when they differ from the coil's.
    struct DesignInputs
    {
        CoilSectionRow row;
        double target = 0.0;
        bool changed = false;
    };
    DesignInputs DesignPointFor(const TreatmentAir& inlet, TreatmentAir::Season season, const TreatmentSettings& settings,
                                const TreatmentAir& mixture) const;
    // Rates `inputs` as the rating command does, changing nothing.
    CoilRatingOutcome RateInputs(const ICoilRatingEngine& engine, const DesignInputs& inputs) const;
    // Takes `inputs`, and the rating `outcome` made of them when there is one (see Rate); a
    // rating that no longer matches the inputs is dropped.
    void TakeDesign(const DesignInputs& inputs, const std::optional<CoilRatingOutcome>& outcome);
    // Takes `inlet` as its design point (DesignPointFor under the unit's treatment, the inlet
    // itself as the mixture). True when the inputs changed.
    bool TakeDesignPoint(const TreatmentAir& inlet);
    // The "?" command of the coil views: the design point (TakeDesignPoint) from the air the unit
    // hands the coil in its design season (the outdoor air of that season on the return side),
    // and for a coil with a check point the check's inlet air the unit hands it in the check
    // season. False, nothing taken, when the treatment is not defined or hands the coil no air.
    bool TakeLastDesignPoints();
    // Before it is rated, a coil whose inlet air the user has not set takes what "?" takes, so
    // that its view shows the air the unit hands it; true when it took it.
    bool PrefillFromUnit();

    // The coil as a treatment rates it: its inputs, rating and product data, and whether that
    // rating stands.
    struct RatedState
    {
        CoilSectionRow row;
        CoilProductData product;
        TwoPhaseSide twoPhase;
        bool rated = false;
    };
    RatedState CurrentState() const;
    // The coil after taking `inputs` and their rating `outcome`.
    RatedState StateAfter(const DesignInputs& inputs, const CoilRatingOutcome& outcome) const;
    // What the coil built as `state` does to `inlet` in `season` under `settings`: in its design
    // season it is rated at the inlet; in its checked season it treats the air as its check
    // rates it; otherwise the air passes. Changes nothing.
    TreatmentStep AirWith(const RatedState& state, const TreatmentAir& inlet, TreatmentAir::Season season,
                          const TreatmentSettings& settings, const ICoilRatingEngine& engine) const;

    // The advice on the face velocity shown with the results (text id, 0 none).
    int FaceVelocityAdvice() const;
    // mm of the coil's frame beside its face: 50 for an electric heater; otherwise 40 for `code`
    // 2 and 30 for any other code.
    double GetSideFrameWidth(int code) const;
    // Width on the connection side, mm: the next multiple of 10 above
    // headers + 85 + series allowance − panel allowance.
    static int ConnectionSideWidth(double largestHeader, int serie, int panelThicknessCode);
    int GetConnectionSideWidth() const;
    // Outside diameter of the first (inlet) or second connection, mm; empty when its text names
    // no known size (no connection is drawn). An empty second text is the first one.
    std::optional<double> GetConnectionDiameter(bool first) const;

    // --- CBaseSect --------------------------------------------------------------------------
    bool IsValid() const override;
    // The coil's picture variants: prepared only, with a drop eliminator, with a germicidal lamp.
    QString GetPictureBaseName(const QString& kindBaseName) const override;
    QString GetPictureSuffix() const override;
    bool LoadCatalogData() override;
    // Takes the face and the air flow of the unit part it now stands in.
    void OnPlaced() override;
    double GetLength() const override;
    double GetHeight() const override;
    double GetComponentDepth() const override { return GetHeight(); }
    double GetComponentMargin() const override { return 40.0; }
    // mm from the section start to the coil (CoilBlockRules); 0 outside a unit.
    double GetComponentOffset() const override;
    // The partition at the coil's outlet (CoilBlockRules).
    bool HasPartition() const;
    // Rim heights of the drain pan under the coil, mm, at its start and at its end: with an
    // outlet partition both are the partition's 100 mm; without one the base's 45 and 65.
    double GetComponentFrame() const override;
    double GetFrameDepth() const override;
    // A cooling coil followed on its deck by another cooling coil asks for a junction between
    // them once the splitting has run past its seventh pass, unless a treatment section stands
    // before it; otherwise the framework's rule.
    bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const override;
    // The coil's attenuation row, and with a drop eliminator the eliminator's row on top of it.
    void FindTableRow(int key, bool add) override;
    // The coil itself (CoilDrawing), the drop separator of a cooling coil that has one, behind the
    // coil, and the outline of the drain pan of a coil that stands over one.
    void AddProductionEntities(IPanelModule& module) override;
    double GetWeight() override;
    // The coil row, and with a rating the figures it kept (SEZIONE_RISULTATI).
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    // The coil row and its kept figures, which restore the rating as it was; a row saved before
    // figures were kept rates its stored construction again.
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    // The catalogue figures the kept calculation used that differ now (a reopened section): a
    // water coil is not valid until it is rated again; the kinds that calculate again at once
    // keep the list as found when they were opened.
    const QStringList& GetChangedCatalogue() const { return m_changedCatalogue; }
    void BuildPriceItems() override;
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    QString GetDescriptionValues(int code, const QString& templ) const override;
    QString GetConnectionText() const override { return m_row.COLLIN; }
    void GetShortDescription(QStringList& lines) const override;
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The check sheet ("bRaffreddamentoVer.ogl") of a cooling coil whose check is printed, and
    // the drop eliminator's own page ("separatore.ogl") of a cooling or direct-expansion coil
    // that has one.
    QStringList GetExtraDataSheetLayouts() const override;
    // Water coils: the full layout of their mode when the unit's print option "Visualizza
    // Geometria" is set, the reduced one otherwise. Reading it changes nothing.
    QString GetLayoutFile() const override;
    bool IsGeometryShown() const;   // the unit's print option "Visualizza Geometria"
    int DrainPanMaterial() const;   // the unit's drain-pan material code (MATBAC), 0 none
    bool IsEuroventUnit() const;    // the unit's Eurovent option
    // The part of the designation the printed offer shows (codes 35 and 36, the latter
    // `withNextWord`).
    QString GetDesignationPart(bool withNextWord) const;
    // The regression test's details of the direct-expansion, condensing, water and recovery
    // coils: the coil's designation (an electric heater writes none).
    TestDetails GetTestDetails() const override;
    // A cooling coil's check is printed with it: asked for, rated, and not a second post-heater.
    bool IsCheckPrinted() const;
    const QString& GetDropEliminatorText() const { return m_strDescrSeparatore; }
    // Pa, of the drop eliminator at the coil's face velocity, whole pascals; 0 without one.
    double DropEliminatorPressureDrop() const;
    // The air-side drop of the rated coil, Pa: its rated drop, and in cooling mode its drop
    // eliminator's as well; -1 while the coil is not valid (not rated).
    double GetPressureDrop() override;
    // AirWith the coil as it stands under the unit's treatment.
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    // As TreatAir; in the checked season the check's inlet and results are kept (VERIFICA set),
    // and a check the treatment no longer asks for stops counting.
    TreatmentStep TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;

protected:
    // Where the head of the designation ends: water coils after their second "-".
    virtual CoilDesignationCut::Head DesignationHead() const { return CoilDesignationCut::Head::BlankAfterSecondDash; }
    // The design defaults of kind `kind` on top of the stored-member defaults.
    void ApplyKindDefaults(const CoilKindPolicy& policy);

    double UnitValue(const char* name, double fallback) const;
    // The treatment the unit gives the coil (defaults outside a unit).
    TreatmentSettings UnitTreatment() const;
    // The mode of a coil kind that has no rating policy of its own (the electric heater).
    void SetMode(int mode) { m_nModo = mode; }
    double PartAirFlow() const;   // m³/h of the unit part holding the coil
    // Old and incomplete rows: makers, fin pitches, tube codes, drop eliminators and heights
    // read as the current program writes them; the value to reach from the stored target.
    void ApplyLegacyRules(bool fuoriTuttoMissing, bool stampaMissing);
    // Writes the kept figures of a rated coil beside its row; true without a rating.
    bool SaveKeptResult(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) const;
    // Restores the kept figures of section row `idSezOfferta` into a rated coil: `restored` is
    // false when none are stored (the caller rates the construction again). False with `error`
    // when they cannot be read.
    bool LoadKeptResult(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, bool& restored, QString& error);
    // The catalogue figures the section's calculation is made from, now: the coil catalogue
    // rows of the coil's construction; the kinds that calculate from other rows name those.
    virtual QJsonObject CatalogueFigures() const;
    // Notes the figures of `stored` (the figures a kept calculation used) that CatalogueFigures
    // gives otherwise now (GetChangedCatalogue); true when there are any.
    bool FindChangedCatalogue(const QJsonObject& stored);

private:
    const CBaseSect* PreviousOnDeck() const;
    double DropEliminatorAllowance() const;
    void TakeOutcome(const CoilRatingRequest& request, const CoilRatingOutcome& outcome);
    // kTextCoilAboveCasing when a coil of `product`'s overall sizes does not fit its casing, else 0.
    int CasingMessage(const CoilProductData& product) const;
    // The text id of the first notice a standing rating came with (a liquid-side error, a set
    // point exceeded); 0 when none.
    static int FirstNotice(const std::vector<CoilRatingMessage>& messages);
    // The check of `state` at `inlet` under `settings`: the check row (its inlet the air that
    // reaches the coil, a cooling coil's liquid inlet the unit's, a check liquid never given the
    // design flow) and its rating; a cooling coil with the unit's check outlet temperature has its
    // hot-water flow reduced until it reaches it.
    struct CheckRating
    {
        CoilSectionRow row;
        CoilCheckRating::Answer answer;
    };
    CheckRating CheckAt(const RatedState& state, const TreatmentAir& inlet, const TreatmentSettings& settings,
                        const ICoilRatingEngine& engine) const;
    // Keeps `check` as the coil's check (VERIFICA set when it was rated); a change of the
    // section when a stored value moves.
    void TakeCheck(const CheckRating& check);
    void TakeCheckValues(const CheckRating& check);
    // The air a preheater takes when a heating coil stands before it with nothing between that
    // changes the air's place in the treatment (the unit mixes no recovered air before it).
    bool InletFromUpstreamHeater() const;
    // The outdoor design air of `season` as a return-side coil takes it.
    TreatmentAir OutdoorAir(TreatmentAir::Season season) const;
    // CONDB of the price formulas: 1 for a short coil (with a coil before it) of a small face.
    double CondensateDrainVariable() const;
    // Item 0: the drop eliminator from the unit's part prices, with its bill-of-materials row.
    void PriceDropEliminator(priceInfo& item);
    void LoadLamp();
    void TakePartFace();   // BASE and ALT from the unit part holding the coil
    void ClearCheckResults();
    // The check's liquid flow and velocity, which have no column, from the stored check rated
    // again (a loaded coil); the stored results and the unit are left as they are.
    void RestoreCheckFlow(const ICoilRatingEngine& engine);
    // RunCheck's rating and the values it takes.
    CoilCheckRating::Answer RateCheck(const ICoilRatingEngine& engine);
    void TakeCheckResults(const CoilRatingResults& results);
    // The check's inputs and results as the section stores them, written into `row`: the air
    // inlet (and a cooling check's liquid inlet) from `inlet`; the outlet states and capacity.
    void TakeCheckInlet(CoilSectionRow& row, const TreatmentAir& inlet) const;
    static void WriteCheckResults(CoilSectionRow& row, const CoilRatingResults& results);
    // The check of `row` rated for this coil's product, liquid form and air flow.
    CoilCheckRating::Answer RateCheckRow(const CoilSectionRow& row, const ICoilRatingEngine& engine) const;
    // The stored second connection text from its column's value; none in a row written before
    // the column existed (`stored` null or invalid).
    static std::optional<QString> StoredSecondConnection(const QVariant& stored);

    // Column of the second connection (the rating's own, a half inch kept as it came).
    static constexpr const char* kSecondConnectionColumn = "COLLOUT";

protected:
    // "(position) (name) is not rated: the air passes it untreated.", in the interface language.
    QString NotRatedMessage() const;

    CoilSectionRow m_row;
    CoilProductData m_product;
    TwoPhaseSide m_twoPhase;          // saturation side (condensing and direct-expansion coils)
    double m_dPortataAria = 0.0;      // m³/h at the last catalogue load

private:
    int m_nModo = 0;
    double m_dValoreRichiesto = 0.0;
    double m_dLastAltitude = 0.0;     // m, at the last catalogue load
    int m_nSectionMessage = 0;
    QString m_strDescrSeparatore;     // size text of the priced drop eliminator
    bool m_bLampRefused = false;
    QStringList m_changedCatalogue;   // catalogue figures changed since the kept rating
    bool m_bPostRisc = false;
    bool m_bPostRisc2 = false;
    bool m_bDopoRecupero = false;     // in the return part, behind the unit's heat recovery
    GermicidalLamp m_lamp;
    CoilCheckRating::LiquidForm m_checkLiquidForm = CoilCheckRating::LiquidForm::Flow;
    double m_dPortataLiqVerifica = 0.0;      // l/h, liquid flow of the last check (no column)
    double m_dVelLiqVerifica = 0.0;          // m/s, liquid velocity of the last check
    bool m_bTargetTyped = false;      // the value to reach was set by the user (the treatment keeps it)
    bool m_bInletTyped = false;       // the inlet air was set by the user (no pre-fill replaces it)
    int m_aHFuoriTutto[3] = {0, 0, 0};   // mm, overall coil heights of P60, P30/P3012, P40
};
