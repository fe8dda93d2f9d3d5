#pragma once
// Mixing box with one, two or three dampers (kinds 6, 7, 8). Every object carries one damper
// (the section's damper record), sized at the unit's damper face velocity for its sizing air
// flow. A box with more dampers owns one inner part per further damper: a two-damper box its
// return-air damper (a kind-8 part), a three-damper box its return-air damper (kind 28) and its
// exhaust-air damper (kind 8). In the air a three-damper box takes from its unit, the box carries
// the exhaust air, the return-air part the recirculated air and the kind-8 part the outdoor air
// (MixingBoxAir's roles). The parts are not sections of the unit: the box sizes, weighs,
// stores and deletes them, and they mirror its position. The box adds the dampers' weight and
// its fixed pressure drop, and answers the damper variables of the catalogue formulas.
// Owned by its unit (a part by its box); UI thread only.
#include <memory>
#include <optional>
#include <vector>

#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/MixingBoxAir.h"

class CCamereMiscela : public CBaseSectGrid
{
public:
    static constexpr int kDamperTypeAccessory = 21;   // kinds 6 and 7: 52 no damper, 475 internal
    static constexpr int kNoDamperValue = 52;
    static constexpr int kLocationAccessory = 26;     // kinds 6 and 7: top, side or front wall
    static constexpr int kFrontLocation = 63;
    static constexpr int kThreeBoxTypeAccessory = 176;   // kind 8: 479 no damper
    static constexpr int kThreeBoxNoDamperValue = 479;
    static constexpr int kThreeBoxLocationAccessory = 41;
    static constexpr int kRecirculationTypeAccessory = 45;   // kind-28 part: 307 no damper
    static constexpr int kNoRecirculationValue = 307;
    static constexpr int kRecirculationDamperValue = 101;
    static constexpr int kReturnDamperPart = 2;              // part numbers of the inner parts
    static constexpr int kExhaustDamperPart = 3;

    // With `createParts` a two- or three-damper box makes its inner parts.
    CCamereMiscela(ISectionUnit* unit, int kind, bool createParts = true);
    ~CCamereMiscela() override;

    // The inner parts: 0 the return-air damper, 1 the exhaust-air damper; null when absent.
    CBaseSect* GetSubSection(int index) override;
    // A damper of the box itself or of one of its inner parts.
    bool HasExtraDampers() const override;
    std::vector<CBaseSect*> GetNestedParts() const override;
    int GetPartNumber() const override { return m_nParte; }
    // Inner parts are stored as one-damper boxes, as the archives have always held them.
    int GetStoredKind() const override { return m_pOwner ? kOneDamperBox : m_nKind; }
    CCamereMiscela* GetReturnDamper() const { return m_pRipresa.get(); }
    CCamereMiscela* GetExhaustDamper() const { return m_pEspulsione.get(); }
    CCamereMiscela* GetOwner() const { return m_pOwner; }
    void SetOnTop(bool onTop) override;
    // The box's door by the rules of MixingBoxDoors (`side` 1 lets a three-damper box open
    // onto its next section); an inner part has none.
    bool HasInspectionAccess(int side) const override;
    bool HasDoubleDoor(bool) const override;
    // The dividers at its start and end by MixingBoxDoors (none on an inner part).
    int PanelDivisionAnswer(int type) const override;
    // The box's omega profiles: its end marks where it starts or ends its level (unless its
    // damper sits on the joint), the door panel of 580 mm, and the profiles around its own
    // damper and those of its parts by where they stand. Only in an ordinary module, or in the
    // special module of a split for a three-damper box at least 2400 mm long or in a stacked
    // unit; nothing while the box is not valid.
    void CalcPanelDivisions(IPanelModule& module) override;
    bool DividesPiece(int piece) const override;
    // Marks the wall panels that the openings of its dampers replace.
    void MarkModulePanels(IPanelModule& module) override;
    // The joints, grilles and recirculation damper beside its picture (MixingBoxPictureOverlays).
    PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const override;
    // A one-damper box with its damper in front shows the run's end in its own face.
    bool IsOpeningEnabled() const override;
    bool IsClosingEnabled() const override;
    std::vector<const PanelDivisionInfo*> GetTestDampers() const override;

    // MixingBoxLength's length, at least 610 mm with a door, raised to a multiple of 10; an inner
    // part's is the base one. -1 while the catalogue data are not loaded.
    double GetLength() const override;
    // Around a transport split the box counts with its length, or with half of it on either
    // side when it is a long transport-split box.
    double GetSplitLengthBefore() const override { return SplitPart(); }
    double GetSplitLengthAfter() const override { return SplitPart(); }
    // A one-damper box whose damper sits on a side wall (accessory 26), so that a transport split
    // can pass through it.
    static bool IsTransportSplitBox(const CBaseSect& section);

    // The base data; a change of machine size drops the box's own flows, so that it takes them
    // from the unit again (FollowUnitAir, or the next check from the part), and a one-damper box
    // of a size above 18 gives up a damper on the joint (KeepJointForSize).
    bool LoadCatalogData() override;
    // The accessories, then the box's row of SEZIONE_CAMEREMISCELA (air flow and sizing air flow),
    // written whether or not the box is valid so that its settings come back, and its damper
    // sizes kept beside it (SEZIONE_RISULTATI).
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    // The box's flows from its SEZIONE_CAMEREMISCELA row; a sizing flow that is empty or 0 is the
    // air flow. Without a row (a box stored while it was not valid, by earlier versions) the flows
    // stay empty and come from the part; false, with `error`, only when the table cannot be read.
    // The damper sizes kept with the box come back as they were sized (earlier rows keep none:
    // the next check sizes them).
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;

    // Valid only while the supply part carries air, for a three-damper box the return part, and
    // for a two- or three-damper box no flow of its dampers below 0 m³/h (FlowRefusal).
    bool IsValid() const override;
    // A box whose flows cannot be, the flows named: a two-damper box with its recirculated air
    // below 0 (more outdoor than supply air) or its outdoor air below 0 (more recirculated than
    // supply air); a three-damper box with the exhaust below 0 (more recirculated air than return
    // air), the recirculated air below 0 (more exhaust than return air) or the outdoor air below 0
    // (more recirculated than supply air). Empty while every flow of its dampers is 0 m³/h or
    // more, and for a one-damper box or an inner part. The box's message while it lasts; the
    // flows stay as typed.
    QString FlowRefusal() const;
    // Second pass: the box and its inner parts without flows of their own take their part's,
    // then the box sizes every damper.
    bool CheckSection(bool firstPass) override;
    // Sheet metal plus 16 kg/m² of the face of every damper, the inner parts' included; 0 when
    // not valid.
    double GetWeight() override;
    // 50 Pa through a one-damper box with a damper and a three-damper box with an exhaust
    // damper, 75 Pa through a two-damper box unless it has neither damper; 0 for inner parts.
    double GetPressureDrop() override;
    // Two- and three-damper boxes: the recirculation damper's air flow over the flow of the
    // box's part, at most 0.85; -1 for a box without one or a part without air.
    double GetAirRatio() const override;
    double GetRecirculationRatio() const override;
    // SERR50 (the box's flow is below 55 % of 2.75 m/s through the supply face), HSERR1..3 and
    // LSERR1..3 (its dampers' heights and widths, mm), ACSEn/ACSRn/ACSXn (accessory n of the box
    // or its parts), SUPERIORE and FRONTALE (where a one-damper box's damper sits), then the
    // base variables.
    std::optional<double> GetFormulaVariable(const QString& name) const override;

    // The damper dialog: a damper the user sets by hand (its count, height and width, the way
    // it is placed across and along its opening, 4 centred, 5 and 6 at either end, and 1 centred,
    // 3 at the start, 2 at the end, and where an offset is given, the first damper's offset, mm).
    struct ManualDamper
    {
        int count = 1;
        double height = 0.0;     // the damper's first size, mm
        double width = 0.0;      // its second size, mm
        int horzMode = 4;
        int vertMode = 1;
        std::optional<double> horzOffset;
        std::optional<double> vertOffset;
    };
    // One page of the damper dialog: the damper of `part` (the box itself or one of its parts)
    // set by hand as `byHand` says, or sized by the program (nullopt).
    struct DamperChoice
    {
        CCamereMiscela* part = nullptr;
        std::optional<ManualDamper> byHand;
    };
    // Applies every choice or none. A damper set by hand is placed in its opening as the modes say
    // and kept so (the box's check, a save and a reopen keep it) until it is sized again, another
    // face or damper type is chosen for it or the unit's size changes; a damper no longer set by
    // hand is sized again. When one does not fit its opening: false, with `error` and `refused`
    // (its index in `choices`), and no damper changed.
    bool SetDampers(const std::vector<DamperChoice>& choices, QString& error, size_t& refused);
    bool IsDamperSetByHand() const;
    // Another face or type of the damper drops a damper set by hand; then the base rule.
    void OnAccessoryChanged(int accessory, int value) override;

    // The air flow the damper is sized for (m³/h): a one-damper box takes the part's whole flow
    // when its own sizing flow is more than 66 % of it, else 40 % of the part's flow.
    static double DamperSizingFlow(int kind, double sizingFlow, double partFlow);
    // 1 when `airFlow` (m³/h) is below 55 % of the flow at 2.75 m/s through a face of
    // `width` x `height` mm, else 0.
    static int Serr50(double airFlow, double width, double height);
    // kg of a damper of `height` x `width` mm at 16 kg/m².
    static double DamperWeight(double height, double width);

    // The box's air data; changed only through the setters below, which note a change of the
    // box when one of its stored flows changes.
    const MixingBoxAir& Air() const { return m_air; }
    // The air the box takes from its unit now, by the stream it mixes (MixingBoxStreams): the
    // design states of that stream (summer first, winter second) and its winter air flow; a
    // single box the supply part's whole flow (truncated), which is the unit's outdoor air; the
    // exhaust part of a three-damper box the return flow (truncated) less the recirculated air.
    // A sizing flow not given yet is that flow. The box's own air where it takes none: before
    // the unit's size is chosen, in the return part, a box of no stream.
    MixingBoxAir UnitAir() const;
    // True when UnitAir gives the box (or part) air of the unit's streams: the unit's size is
    // chosen, the box lies in the supply part and mixes one of the streams or is a part of a
    // three-damper box.
    bool TakesUnitAir() const;
    // The box and its parts take their UnitAir(); a change of the box (or part) only where a
    // stored flow moves. The unit's change path runs it whenever what the box takes changed
    // (a flow, a part's flow, the mixing conditions, the size: DropStaleResult), and the box's
    // page after it stored what was typed into the unit.
    void FollowUnitAir();
    // The box holds its air and its dampers as the unit gave them (an inner part is its box's).
    bool HasResult() const override { return m_bCatalogLoaded && !m_pOwner; }
    // The base's inputs, then the air the box and each of its parts take from the unit.
    void CollectResultInputs(ResultInputs& inputs) const override;
    // A box put in takes its air from the unit at once.
    void OnPlaced() override;
    // Takes the flows, design states, role and damper option of `air`; the links to the box's
    // parts and whether its flows came from its stored row stay the box's own. Only the flows
    // are the box's stored data: the design states mirror the unit's mixing conditions.
    void SetAir(const MixingBoxAir& air);
    void SetAirFlow(double flow);
    void SetSizingFlow(double flow);
    // The damper-frame option the accessory rules chose (MixingBoxAir::damperOption).
    void SetDamperOption(int option);

    // The description values in the print language: the dampers' texts (1, 2, 4, 5, 6: material,
    // count and size, air flow), their manual control (11, 22, 41, 51, 66), the double door (99)
    // and the box's name (150); other codes as the base. Rendering changes nothing.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // The unit's damper material code (MATSERR, 1 when the unit has none) and the printed text of
    // that material for a damper of `damperType`.
    int DamperMaterialCode() const;
    QString MaterialText(int damperType) const;
    // One line for a one-damper box (with its material group when it has a damper), two for the
    // other boxes.
    void GetShortDescription(QStringList& lines) const override;
    // Its accessories, then its dampers with their options, the option totals and the carpentry.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // Row 98 of the section attenuations for a box with a damper of its own, plus row 99 for a
    // rain grille on any of its dampers.
    void FindTableRow(int key, bool add) override;
    // The price items of the box and its parts (MixingBoxPriceItems).
    void BuildPriceItems() override;
    // The production-drawing entities of the box's dampers (MixingBoxEntities), with the panel
    // openings unless the profile's PANNELLIPAR option leaves them to the parametric panels.
    void AddProductionEntities(IPanelModule& module) override;

protected:
    // What the box takes from the unit changed: the box follows it and stands on it again.
    void DropStaleResult() override;

private:
    friend class MixingBoxPriceItems;   // sizes the dampers before it prices them
    static constexpr int kMixingFlowInput = 237000;    // the result inputs of the air taken
    static constexpr int kMixingStateInput = 237001;
    static constexpr int kJointAccessory = 268;        // a one-damper box: 712 standard, 713 damper on the joint
    static constexpr int kStandardJoint = 712;
    static constexpr int kDamperOnJoint = 713;
    static constexpr int kLargestJointSize = 18;       // above this size number no damper on the joint
    // Above the largest size that takes it, a one-damper box's damper on the joint becomes the
    // standard one (the size decides it: the unit's every catalogue load asks).
    void KeepJointForSize();
    std::unique_ptr<CCamereMiscela> MakePart(int kind, int part, int nameTextId);
    void SyncParts();
    void LoadPartsCatalogData();
    void TakeDefaultFlows();
    void TakeRoleAir(MixingBoxAir& a, const ISectionUnit::MixingConditions& mix) const;
    // Both stored flows at once, a change of this object when one moves (SetAir).
    void TakeFlows(double airFlow, double sizingFlow);
    // m³/h: the unit's recirculated air, at most `partFlow`.
    double RecirculatedFlow(double partFlow) const;
    double SplitPart() const;
    double PartFlow(int position) const;
    bool HasOwnDamper() const;
    static bool HasDamperOfType(const CCamereMiscela* part, int accessory, int noDamperValue);
    std::optional<double> DamperVariable(const QString& upperName) const;
    std::optional<double> PartAccessoryVariable(const QString& upperName) const;
    static bool IsTopWall(int location);
    bool IsFrontBeforeAnotherSection() const;
    bool HasGrilleOnAPart() const;
    QString DamperText(int templateId, const CCamereMiscela& part) const;
    QString ControlText(bool manual) const;
    // One damper sizing of the box: the object whose damper it sizes, with its face, type, mode
    // and air flow.
    struct DamperCall
    {
        CCamereMiscela* part = nullptr;
        int location = -1;
        int type = -1;
        int mode = 1;
        double flow = 0.0;
    };
    std::vector<DamperCall> DamperCalls();
    std::optional<DamperCall> DamperCallOf(const CCamereMiscela& part);
    void SizePart(const DamperCall& call);
    // The record the sizing of `call` gives, with the part's record and the box's corner lengths
    // left as they were.
    PanelDivisionInfo SizedRecord(const DamperCall& call);
    // The record the damper of `part` takes when set by hand as `damper` says, changing nothing;
    // nullopt, with `error`, for sizes that do not fit its opening.
    std::optional<PanelDivisionInfo> PlanDamperByHand(const CCamereMiscela& part, const ManualDamper& damper,
                                                      QString& error);
    // The damper of `part` sized by the program again.
    void SizeDamperAgain(CCamereMiscela& part);
    // The box's revision and, for one of its parts, the part's advanced after its damper changed.
    void NoteDamperChange(CCamereMiscela& part);
    // Moves all `offsets` by what brings the first to `first` (unchanged without one).
    static void ShiftToOffset(std::vector<double>& offsets, std::optional<double> first);
    static constexpr double kSetByHand = 1.0;   // the damper record's dialog value of a damper set by hand
    void SizeDampers();
    bool LoadKeptDampers(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error);
    static constexpr const char* kKeptDampers = "dampers";   // the damper record in the kept result
    // The box adds divisions to casing piece `piece`: the ordinary module, and the piece over a
    // long or stacked three-damper box.
    bool TakesDivisions(int piece) const;
    void SetLevelMarks(IPanelModule& module) const;
    void AddFrontDoorProfiles(IPanelModule& module, double x) const;
    // A three-damper box with a door: the door profiles at its start and its end, each left out
    // at a module start or split and beside a junction or a section within the clearance.
    void AddThreeDamperEndProfiles(IPanelModule& module) const;

    std::unique_ptr<CCamereMiscela> m_pRipresa;     // return-air damper part (kinds 7 and 8)
    std::unique_ptr<CCamereMiscela> m_pEspulsione;  // exhaust-air damper part (kind 8)
    MixingBoxAir m_air;
    CCamereMiscela* m_pOwner = nullptr;             // on an inner part, its box
    int m_nParte = 0;                               // on an inner part, 2 or 3
    // Set while the length is worked out: a neighbour's door rule that asks for the box's length
    // meanwhile reads the length computed last.
    mutable bool m_bMeasuring = false;
};
