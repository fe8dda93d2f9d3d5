#pragma once
// Fan section (kind 21): the fan chosen for the unit's supply or return air with its installation
// sizes, its motor (its own for a plug fan, a catalogue motor on a belt drive for a housed fan),
// the belt drive, inverter, isolator switch and base frame; its input powers, efficiencies and
// ErP check, its sound, weight, price items and description; its settings and chosen fan stored in
// SEZIONE_VENTILATORI. The fan is chosen from the candidates of a selection at a maker; candidates
// are copies, only the chosen one is written here. Until a fan is chosen the section takes its
// place in the unit as any other and prices its accessories only. Its door reaches the sections
// beside it; the unit can be split (drawn on a second row) at it.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/MeasureCache.h"
#include "sections/fans/BeltDrive.h"
#include "sections/fans/FanDutyPoint.h"
#include "sections/fans/FanMotor.h"
#include "sections/fans/FanMotorTechnology.h"
#include "sections/fans/FanPowers.h"
#include "sections/fans/FanSectionSettings.h"
#include "sections/fans/FanSelection.h"
#include "sections/fans/FanSizeInfo.h"
#include "sections/fans/FanSwitchgear.h"
#include "sections/fans/PlugFanRules.h"
#include "sections/fans/HousedFanDrawing.h"
#include "sections/fans/PlugFanDrawing.h"

#include <optional>

class CMakerEngines;
class CadEntityWriter;

class CVentMandata : public CBaseSectGrid
{
public:
    static constexpr int kFanTypeAccessory = 51;   // accessory holding the fan family (plug or housed)
    static constexpr int kOutletAccessory = 52;    // the motor position, which also turns the outlet
    static constexpr int kOutletBandAccessory = 56;   // 157: a second flexible joint at the outlet
    static constexpr int kSecondOutletBand = 157;
    static constexpr int kInsulationAccessory = 62;
    static constexpr int kFurtherInsulation = 170;  // accessory 62: a further insulation lines the section

    explicit CVentMandata(ISectionUnit* unit);
    bool GivesAccess(int) const override { return true; }
    // "vent", "rdpvent", "ventplugFan" or "ventplugFanEC" by the fan family and the chosen fan.
    QString GetPictureBaseName(const QString& kindBaseName) const override;
    // The flexible joint at the outlet (FanJointPicture).
    PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const override;
    // 1: the unit is split at this fan (its return part joins the supply part here), as the motor
    // position says: its outlet leaves through the roof (accessory 52 at 149 or 619); 0: it is not.
    int GetFanSplitOption() const override;

    bool LoadCatalogData() override;
    // The impeller diameter of the chosen fan, mm; 0 while none is chosen.
    double GetFanNominalSize() const override { return m_chosen ? m_chosen->diameter : 0.0; }
    // First pass: every other section on the fan's side of the unit takes the fan's part flag
    // (set on the return side), which their inlet and outlet texts read; in a unit split into a
    // return and a supply part the fan is named after its part. Always true.
    bool CheckSection(bool firstPass) override;

    // --- selection ----------------------------------------------------------------------------
    const FanSectionSettings& GetSettings() const { return m_settings; }
    // A change of maker drops a fan chosen at the other maker. A single fan takes at most one
    // stand-by fan (its twin), a wall of fewer than three fans one, a larger wall two.
    void SetSettings(const FanSectionSettings& settings);
    // The automatic test of saved offers has set another unit size: 350 Pa of useful static
    // pressure and, above size 20, a backward-curved housed fan (147), else a forward-curved one
    // (146).
    void PrepareForSizeTest();
    // The user picks another maker: the first and third makers offer plug fans only (accessory
    // 51 becomes a plug fan) with their motor margin (10 %, the third maker's TOLERANCESTDEBM);
    // the second maker takes no margin and, for a housed fan, a single fan. The motor's thermal
    // protection (accessory 279) follows the maker (FanAccessoryMarks).
    void ChangeMaker(FanMaker maker);
    int GetFanType() const;
    // The duty point of the section now: its part's flow and size, the drops of the sections on
    // its side of the unit, the settings and the unit's altitude.
    FanDutyPoint GetDutyPoint() const;
    // Pa, whole: the pressure drops of the other sections of the fan's part of the unit (supply
    // or return; every section of a single-part unit with fewer than two fans), and the share of
    // the section at the level split on this part's air (a recovery's stream, a three-damper
    // box's 50 Pa for the return fan). -1 when a counted section's drop cannot be computed:
    // `problem` then names that section.
    double GetInternalPressureDrop(QString* problem = nullptr) const;
    // The candidates of the duty point at the chosen maker; `message` says why there are none and
    // `makerAsked` whether the maker was asked (not for a duty point without its drops or outside
    // the temperatures, a selection started while one runs, or a maker's service that does not
    // answer). The fan is not touched; only the second maker raises the motor margin to the one
    // it sizes a housed fan with (GebhardtSearch::MotorMargin).
    std::vector<FanSelectionRow> SelectFans(CMakerEngines& engines, QString& message, bool* makerAsked = nullptr);
    // The selection a changed setting runs (a combo of the fan page, the fan type, the outlet):
    // the candidates for the settings now, of which the row chosen last is chosen (the first row
    // when none was or the list is shorter). A maker that finds no fan leaves the section without
    // one; a selection the maker was not asked for changes nothing. `messages` what the choice
    // could not fit.
    std::vector<FanSelectionRow> SelectAgain(CMakerEngines& engines, QString& message, QStringList& messages);
    // Copies `fan` into the section with its motor, drive and parts; `row` is its 1-based row in
    // the list it was chosen from (-1 when it was not chosen from a list). `messages` lists what
    // could not be fitted (no motor, no inverter, no isolator, no base frame). False when the fan
    // has no motor that drives it: the section then keeps its previous fan.
    bool ChooseFan(const FanCandidate& fan, QStringList& messages, int row = -1);
    // The 1-based row of the chosen fan in the list it was chosen from; -1 when none is known.
    int GetSelectedRow() const { return m_nRigaSelezionata; }
    // The section has no fan any more (a selection that found none).
    void ClearFan();
    const std::optional<FanCandidate>& GetChosenFan() const { return m_chosen; }
    // The chosen fan's motor technology; none while no fan is chosen.
    FanMotorTechnology GetMotorTechnology() const { return m_chosenMotor; }
    // The duty point differs from the one the fan was chosen for: an input of the chosen fan's
    // record (CollectResultInputs) changed since it was chosen.
    bool IsDutyChanged() const;
    // A chosen fan stands on its duty point: the unit size and its part (as every result), the
    // part's air flow, the internal drop of the sections on its air path (their whole sum, so
    // that a section added, taken away or changed on the path counts, -1 Pa while one is not
    // known), the useful static pressure and the extra allowance, the air pressure at the unit's
    // altitude, the air temperature, and the whole pressure they make.
    void CollectResultInputs(ResultInputs& inputs) const override;
    bool HasResult() const override { return m_chosen.has_value(); }
    // A fan is chosen, with its motor when it is belt-driven.
    bool HasFan() const;
    // Valid with a fan (HasFan) whose duty point has not changed since it was chosen: a section
    // without a fan, or whose fan's duty point has moved, is not valid until a fan is chosen.
    bool IsValid() const override;
    // Valid but for a changed duty point: the section may take part in the full recalculation,
    // which places the automatic sections the fan is to be chosen again with.
    bool IsValidApartFromDuty() const;
    // The motor type of a belt drive (FanMotor's types): by the fan's speed when the fan is
    // chosen, or as the user picked it; -1 for a fan without a belt drive.
    int GetMotorType() const;
    // The catalogue motor of `type` and its belt drive for the chosen belt-driven fan; a two-speed
    // type takes the inverter away. False with the message when the catalogue has no motor or
    // drive of that type: the section then has no motor (and is not valid) until another type is
    // picked.
    bool SetMotorType(int type, QStringList& messages);
    // Warnings on the chosen belt-driven fan: a forward-curved fan chosen for 1000 Pa or more, a
    // fan turning faster than its highest speed. None while its drive is missing or its motor is
    // above 45 kW (those are told by the choice).
    QStringList GetWarnings() const;
    // The fan turned round, its outlet towards the other end of the section: the picture, the
    // plug fan's length rule and the ring at its end look the other way. A fan whose outlet
    // leaves through the roof or the floor (accessory 52 at 149, 619 or 150) is not turned round.
    bool IsReversed() const override { return m_bReversed && !HasVerticalOutlet(); }
    // Mirrored where the unit's parts turn the fan (FanMirrorRule), unless it is reversed; a
    // reversed fan the unit does not turn is mirrored.
    bool IsPictureMirrored() const override;
    // False (and the fan stays as it was) when the outlet does not allow it; the picture's
    // mirrored flag follows at once.
    bool SetReversed(bool reversed);
    // The picture's mirrored flag (kept as the fan-end flag): mirrored where the unit's decks
    // turn the fan round (FanMirrorRule), and the other way when the fan is turned round.
    void UpdateMirrorFlag();
    // How the chosen fan stands in the unit size (mounts, base profile, motor support, rails).
    const FanSizeInfo& GetSizeInfo() const;
    // The values of the production drawing of the chosen fan for the section starting at
    // `start` in its module: a plug fan's, or a housed fan's block inserts; the 3D model stands
    // the fan group on the same mounts and base profiles. Need a chosen fan and the unit.
    PlugFanDrawing::Values PlugDrawingValues(double start) const;
    HousedFanDrawing::Values HousedDrawingValues(double start) const;
    // mm the chosen fan on its mounts, profile and motor support stands above the part's inner
    // height (0 when it fits), in steps of 10 mm and at least 50; 0 without a fan.
    int GetExtraHeight() const override;
    // mm the chosen fan's outlet and impeller are wider than the section's part, in steps of
    // 10 mm with 10 mm to spare; 0 without a fan.
    int GetExtraWidth() const override;
    // The production size check reads the two above.
    double GetWidthExcess() const override { return std::max(0, GetExtraWidth()); }
    double GetHeightExcess() const override { return GetExtraHeight(); }
    // What a reopened section found wrong with its stored fan (empty when nothing).
    const QStringList& GetLoadMessages() const { return m_loadMessages; }

    // Accessory 62 at 170: the section is lined with a further insulation.
    bool HasFurtherInsulation() const;
    // m², the further insulation lines: the end wall (the part's height by its width) and the
    // four walls along the section (twice its casing area).
    double GetInsulationArea() const;

    // --- results ------------------------------------------------------------------------------
    const FanPowers& GetPowers() const { return m_powers; }
    const std::optional<FanMotor>& GetMotor() const { return m_motor; }
    const std::optional<BeltDrive>& GetDrive() const { return m_drive; }
    const std::optional<FanPart>& GetInverter() const { return m_inverter; }
    const std::optional<FanPart>& GetIsolator() const { return m_isolator; }
    const std::optional<FanPart>& GetBaseFrame() const { return m_baseFrame; }
    // kW of the motor of one fan: the catalogue motor, or the plug fan's own.
    double GetMotorPower() const;
    // The section stands in the unit's return part.
    bool IsReturnFan() const;
    // The fans that run (a fan wall less its stand-by fans).
    int GetRunningFans() const { return RunningFans(); }
    // The fans the section holds: the running fans and the stand-by fans (a single fan's
    // stand-by twin included).
    int GetInstalledFans() const { return RunningFans() + m_settings.standby; }
    // A single fan with its stand-by twin beside it.
    bool HasStandbyTwin() const { return m_settings.fanCount == 1 && m_settings.standby > 0; }
    // Accessory 231 at 612: each fan has a second motor in stand-by (priced and weighed).
    bool HasDoubleMotor() const;
    // Sound power of the running fans, dB per octave 63 ... 8000 Hz: one fan's + 10 lg n.
    FanSound::Bands GetSoundInlet() const;
    FanSound::Bands GetSoundOutlet() const;
    // A chosen fan measures itself (plug fan: installation length and its neighbours; housed
    // fan: housing, motor and the coil before it) at every call, as its neighbours may have
    // changed since it was chosen; a section without a fan as the base.
    double GetLength() const override;
    // Fans, motors, rails and base frame, kg; no casing term.
    double GetWeight() override;
    void BuildPriceItems() override;
    // The lines describing the fan in the offer: fan, duty point, motor, drive, parts, ErP.
    QStringList GetFanDescription() const;

    // --- Ecodesign answers ----------------------------------------------------------------------
    // 2015 when the fan meets the 2015 tier of Regulation (EU) 327/2011, else -99.
    int GetErpYear() const;
    // 2 the 2015 tier, 1 the 2013 tier, 0 neither.
    int CheckFanEfficiencyErP() const;

    // --- storage --------------------------------------------------------------------------------
    // Accessories, then the fan row (always written, with or without a chosen fan).
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    // The fan row; the stored fan is shown again without a maker call. A fan the fan data or the
    // catalogue no longer hold is kept, and GetLoadMessages says so.
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    // The inverter kind (214) and the isolator switch (269) chosen in the accessory grid: the
    // settings follow them and the chosen fan's parts are fitted again; a new inverter kind
    // chooses a belt-driven fan's motor again (ChooseMotorAgain).
    // The fan type (accessory 51): a plug fan takes its maker's margin and the unit is not split
    // at it; a housed fan goes to the second maker, without margin, as a single fan; a fan chosen
    // for the other construction (plug or housed) is dropped, and the next selection chooses its
    // first row.
    void OnAccessoryChanged(int accessory, int value) override;
    // The accessories the grid sets after a choice (FanAccessoryCoupling).
    std::vector<std::pair<int, int>> CoupledAccessories(int accessory, int value) const override;
    // --- printed offer ------------------------------------------------------------------------
    // The description values of the data sheet (FanDescriptionValues); the base's for the others.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // Codes 1 to 1000 name an accessory whose value text they print; the others a print text.
    QString GetCodeText(int marker, const QString& templ) const override;
    // The one-line description and the quotation rows (FanQuotationText), after the accessory rows.
    void GetShortDescription(QStringList& lines) const override;
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;

    // --- panel divisions ----------------------------------------------------------------------
    // The module's end marks, the plug fan's bulkhead opening and its panel length, the base
    // divisions, then a housed fan's ring at its own length (towards the side its air leaves)
    // and, in a part 1800 mm wide or more, its divider profiles; or a plug fan's door
    // reinforcements and the profiles that close its door.
    void CalcPanelDivisions(IPanelModule& module) override;
    // The panel length the last panel divisions computed from the plug fan's plug length; the
    // base rule before the first divisions, for a housed fan and while the length is kept.
    double GetPanelLength() const override;
    // mm from the section's start to a plug fan's inner profile (its door reinforcements): the
    // length beyond its panel, less the corner inside its module; on the upper deck from the
    // other end (0 at a module start). 0 for a housed fan.
    double GetDoorProfileOffset() const override;
    // The deck changes the fan's length rules and its name: they follow at once (not while the
    // unit is being loaded, which places every section itself); the mirrored picture follows
    // with the unit's next update of its views.
    void SetOnTop(bool onTop) override;
    // The plug fan's bulkhead opening and its offset, mm, as the last panel divisions set them
    // (0 for a housed fan).
    double GetPlugOpening() const { return m_dPlugOpening; }
    double GetPlugOffset() const { return m_dPlugOffset; }
    // mm the outlet stands off the plug fan's end: half the impeller, or 0 where the length
    // rule takes that half away beside a plenum.
    int GetOutletOffset() const { return m_nOutletOffset; }
    // The fan's own names of the catalogue formulas (maker, motor, fan type and count, its
    // outlet, door panel lengths and the panel conditions CONDOMEGA1 to 10); any other name as
    // the base answers it.
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // The article names of the fan's formulas (FanFormulaNames); "-1" for the others.
    std::optional<QString> GetTextVariable(const QString& text) const override;
    // A second plug-fan partition (accessory 245 = 663) gives the fan a door on both sides.
    bool HasDoubleDoor(bool) const override;
    // A plug fan is reached through its door on side 1 and not on side 0; a housed fan the
    // other way round.
    bool HasInspectionAccess(int side) const override;
    // A fan of 1000 mm impeller or more marks the one panel its assembly replaces: on the roof
    // for a top outlet (149, 619), the floor for a bottom outlet (150), else the end wall; the
    // panel is 1310 mm by the supply part's inner height less 805 mm, or, on the roof and the
    // floor, the fan's length (with the clearance at a module end) by 1310 mm.
    void MarkModulePanels(IPanelModule& module) override;
    // A fan followed on its deck by a section over 50 mm asks for a junction only before its
    // own plenum, when the two together are longer than the transport limit; otherwise the
    // base rule.
    bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const override;
    // The production drawing of a plug fan: its block, mounts, base profiles and inlet line in
    // the side view and in plan (PlugFanDrawing). Of a housed fan its block inserts and
    // executive dimension and a fan wall's dimension chains (HousedFanDrawing), then the
    // flexible joints at its outlet (HousedFanOutlet: upwards, with the duct to the roof, for a
    // top or bottom outlet, else at the end of its run in the side view and in plan), its support
    // frame (with accessory 1 chosen) in the side view and in plan, its two base rails in plan
    // (the high base frame's length when it stands on one), the line before its inlet in the side
    // view and, at the end of its deck, its outlet mouth in the front view. A fan not yet chosen
    // adds nothing.
    void AddProductionEntities(IPanelModule& module) override;
    // The length of the fan's base frame in the drawing: the frame's own (LENA) when the fan
    // stands on a high base frame, else `length`.
    double GetBaseFrameLength(double length) const;
    // mm the fan keeps free before its inlet: the unit's profile width and 100 behind a cooling
    // coil, else 70 (Serie 1 and 3), 80 (2), 90 (4) or 30.
    double GetInletClearance() const;

protected:
    // The duty point the fan was stored with: the base inputs, its flow and its whole pressure
    // (the store keeps no more of it, so a reopened fan follows the whole pressure only).
    void CollectStoredResultInputs(ResultInputs& inputs) const override;

private:
    // The section at 0-based `index` is on the air of the return (`returnFan`) or the supply
    // part: its part by the unit's deck rule, or any section of a single-part unit with fewer
    // than two fans (`fans`).
    bool CountsSection(int index, bool returnFan, int fans) const;
    // The section's name by its part (return or supply fan) in a unit split into two parts.
    void UpdatePartName();
    // Why a selection of `duty` found no fan: a forward-curved fan's high pressure (1000 Pa or
    // more), else that none fits.
    QString NoCandidateMessage(const FanDutyPoint& duty) const;
    // GetInternalPressureDrop with its problem, summed once per state of what it reads.
    MeasureCache::Value InternalDrop() const;
    // GetInternalPressureDrop computed: `problem` names the section whose drop is unknown.
    double SumInternalPressureDrop(QString& problem) const;
    // What the sum reads: the state of the unit (its stored state and what its sections read of
    // it beyond that: the section list, the sizes, the face velocities) and the catalogue's
    // revision (the drop curves). None outside a costing pass or without a unit that keeps its
    // state: nothing is kept.
    struct DropInputs
    {
        ISectionUnit::StateRevision unit;
        quint64 catalogue = 0;
        bool operator==(const DropInputs&) const = default;
    };
    std::optional<DropInputs> CurrentDropInputs() const;
    // The end marks a fan sets on its module: the first section of a longer unit, a deck end.
    void SetModuleEndMarks(IPanelModule& module) const;
    // A housed fan's ring at its own length, where a neighbour on its air's side takes it; in
    // the fan's last corner where its module goes on after it, so that the section after it
    // keeps its whole length.
    void AddFanEndRing(IPanelModule& module) const;
    // The ring the fan's rows give at its end (HasPanelDivision(2) = 2) where the module-end
    // rules count the fan as closing its module while a section follows it in the module: the
    // rows leave it out at a module end, the section after it counts on it.
    void AddPromisedEndRing(IPanelModule& module) const;
    // The bulkhead opening and offset of a plug fan or a fan-wall module.
    void SetPlugOpening();
    // A plug fan's door covers the fan behind its bulkhead: its panel length from the door
    // profile offset (the place its door reinforcements take), towards the fan's outlet end.
    // Door-side profiles (on both side walls with a second partition) close it before and,
    // where its module goes on, after it, so that the panel between them is the door its panel
    // length marks.
    void AddPlugDoorProfiles(IPanelModule& module) const;
    // A section of some length follows the fan on its deck inside the same module.
    bool ModuleGoesOnAfter() const;
    // The fan ends its module with nothing after it in the module (IsModuleEnd, unless the
    // module goes on after it): where its door may run to its end.
    bool ClosesItsModule() const;
    // A fan that is not a plug fan, in a part 1800 mm wide or more: its divider profiles.
    void AddPanelDividers(IPanelModule& module) const;
    // The plug fan's neighbour on its deck towards its outlet (`forwards`: the second section
    // after it, its own plenum being the first) or before it, a junction passed over.
    const CBaseSect* PlugNeighbour(bool forwards) const;
    // The chosen fan has an EC motor that carries it without mounts (an ebm-papst fan only
    // below 630 mm).
    bool IsStandAloneEc() const;
    // The high base frame of a unit size of index 17 or more carries the fan without base profiles.
    bool BaseFrameCarriesFan() const;
    // The section before the fan on its deck, a junction passed over, is a cooling coil.
    bool FollowsCoolingCoil() const;
    void AddInletLine(CadEntityWriter& out, const HousedFanDrawing::Values& v) const;
    // The first block of the catalogue's block list (FILEDWG) whose name begins with `prefix`.
    static QString FirstLibraryBlock(const QString& prefix);
    static constexpr int kMountAccessory = 217;   // the anti-vibration mounts' kind
    // The section's place in its module as the plug fan's panel lengths read it.
    PlugFanRules::Place PanelPlace() const;
    // The plug fan's length by its installation length and impeller, with the outlet offset
    // its neighbours leave it; sets m_nOutletOffset.
    double PlugFanLength() const;
    // A direct-driven fan whose installation length is known: its length and panel lengths
    // follow the plug-fan rules.
    bool HasInstallationLength() const;
    // The chosen fan gives the section its length: a plug fan of known installation length, or
    // a housed fan by its housing and motor.
    bool MeasuresItself() const;
    double FanLength() const;
    // A housed fan's length: its motor's rail length, the housing dimension along the unit (A
    // with the motor at the end, 148 or 176, else B) and its allowance; on a high base frame half
    // the impeller instead of the motor; 100 mm more behind a cooling coil.
    double HousedFanLength() const;
    // The base frame raises the fan (its TIPOBAS 2 or 3).
    bool HasHighBaseFrame() const;
    static constexpr int kFanWallModule = 99999999;   // fan type: a fan-wall module
    // CONDOMEGA1 to CONDOMEGA10: the conditions of the fan's panel-division rows on its
    // door panel, the section before it, the part's width and the plug length.
    std::optional<double> PanelCondition(const QString& upperName) const;
    // The maker as the catalogue formulas number it (0 Gebhardt, 2 Ziehl-Abegg, 3 ebm-papst).
    int MakerCode() const;
    static constexpr int kTopOutletValue = 149;
    static constexpr int kTopOutletValue2 = 619;
    static constexpr int kBottomOutletValue = 150;
    static constexpr double kLargeImpeller = 1000.0;   // mm: from this size the assembly replaces a panel
    static constexpr double kAssemblyPanel = 1310.0;   // mm
    static constexpr double kAssemblyHeightAllowance = 805.0;   // mm below the inner height
    static constexpr int kFrameAccessory = 1;   // any value: the fan stands on a support frame
    // The outlet leaves through the roof or the floor (149, 619 on top, 150 below).
    bool HasVerticalOutlet() const;
    bool HasTopOutlet() const;
    // Motor and belt drive of a belt-driven fan (the motor given in `motor`, else the catalogue's
    // choice); false with a message when there is none.
    bool FitDriveTrain(const FanCandidate& fan, std::optional<FanMotor>& motor, std::optional<BeltDrive>& drive,
                       QStringList& messages) const;
    void FitParts(QStringList& messages);
    // A new inverter kind chooses a belt-driven fan's catalogue motor again, by the fan's speed
    // as a new fan does (a two-speed type picked before gives way), with its drive.
    void ChooseMotorAgain(QStringList& messages);
    // The inverter kind (FanDriveAccessories): accessory 214 where the catalogue offers it, else
    // an IP20 inverter when the settings ask for one.
    int InverterKind() const;
    bool WantsIsolator() const;
    // Accessories 214 and 269 as the settings' inverter and isolator options say (an inverter
    // keeps its kind, a new one is IP20).
    void MatchDriveAccessories();
    // The inverter and isolator switch items of `fans` fans from the price list's own tables.
    void AddSwitchgearItems(double fans);
    // The shut-off dampers of the stand-by fans: a pair as high as the fan per stand-by fan, from
    // the unit's damper price grid in its damper material.
    void AddStandbyDampers();
    // A stored fan's wall as it fits the part now; a wall that no longer fits is reported.
    void FitWall(FanCandidate& fan);
    void UpdateLength();
    int RunningFans() const;
    // The rules of a new fan type (accessory 51), see OnAccessoryChanged.
    void ApplyFanType(int value);
    // The section has no fan (and no motor, drive or parts) any more.
    void DropFan();
    // Reads the motor technology of the fan now chosen (none without one) into m_chosenMotor.
    void TakeChosenMotor();
    // % of motor margin on a plug fan of `maker`.
    static double PlugFanMargin(FanMaker maker);
    // A plug fan of the first or third maker is priced under its article (or its "-IE1"
    // variant): false with the message when the price list holds neither at a price.
    bool CheckArticle(const FanCandidate& fan, QStringList& messages) const;
    // kg of the base rails under a fan that is not EC (an ebm-papst fan from 630 mm counts):
    // two rails along the section and two across it, at the size's weight per metre.
    double BaseRailWeight() const;
    // The anti-vibration mounts' price item ("AMM_G_<h>" rubber with accessory 217 at 578, else
    // "AMM_M_<h>"; "AMMZ_..." under a plug fan); none for an EC fan or a small ebm-papst fan.
    std::optional<priceInfo> MountsItem() const;
    // The further insulation's price item: its area at the price per m² of the unit's panels
    // ("ACC07PAN50" for the 50 mm panels of thickness codes 1 to 4, else "ACC07").
    std::optional<priceInfo> InsulationItem() const;
    // The section's figures its row has no column for (SEZIONE_RISULTATI).
    bool SaveKeptRecord(CDBCmdBase& db, int idOfferRighe, int idSezOfferta, QString& error) const;

    FanSectionSettings m_settings;
    std::optional<FanCandidate> m_chosen;
    // The motor technology of m_chosen, read from its codes whenever a fan is chosen, loaded or
    // dropped (TakeChosenMotor): the price and the formulas ask it many times per pass.
    FanMotorTechnology m_chosenMotor;
    int m_nRigaSelezionata = -1;     // 1-based row of the chosen fan in its list, -1 none
    std::optional<FanMotor> m_motor;
    std::optional<BeltDrive> m_drive;
    std::optional<FanPart> m_inverter, m_isolator, m_baseFrame;
    FanPowers m_powers;
    double m_dNominalLength = 0.0;   // mm, the kind's catalogue length
    double m_dDutyFlow = 0.0;        // m³/h and Pa the chosen fan was selected for
    double m_dDutyPressure = 0.0;
    QStringList m_loadMessages;
    mutable int m_nOutletOffset = 0;  // mm
    mutable bool m_bMeasuring = false;   // a neighbour asked back while the length is measured
    double m_dPlugOpening = 0.0;      // mm
    double m_dPlugOffset = 0.0;       // mm
    double m_dFanPanelLength = 0.0;   // mm, 0 until the first panel divisions
    bool m_bReversed = false;
    int m_nMotorType = -1;
    struct SizeInfoKey
    {
        int machine = -1, diameter = -1, maker = -1, outlet = 0;
        bool plug = false;
        bool operator==(const SizeInfoKey&) const = default;
    };
    mutable std::optional<std::pair<SizeInfoKey, FanSizeInfo>> m_sizeInfo;   // read for its key
    // The last sum a costing pass worked out, with its problem, for the inputs it read: the
    // unit's following passes take it while they stand.
    mutable std::optional<std::pair<DropInputs, MeasureCache::Value>> m_keptDrop;
};
