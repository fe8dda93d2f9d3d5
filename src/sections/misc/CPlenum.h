#pragma once
// Plenum: beside a fan (kind 24) or chosen by the user (kind 16). Its door reaches the
// sections beside it.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/PlenumLengthRule.h"

class CPlenum : public CBaseSectGrid
{
public:
    CPlenum(ISectionUnit* unit, int kind);
    bool GivesAccess(int) const override { return true; }
    // The base dimension; twice that for the plenum where the unit splits.
    double GetDimensionByUnitKind() const override;
    // A fan's plenum longer than 50 mm ends the module once the module exceeds its limit after
    // more than two sections; a shorter one does too when a section follows it and the fan in
    // front belongs to the supply part or the unit is not stacked. Else the base rule.
    bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const override;
    // 1 for the plenum the user chose, 2 for a fan's plenum.
    int GetPlenumFlag() const override { return m_nPlenumType; }
    // Its length by the rules of PlenumLengthRule: the first number (VAL1) of the chosen value
    // of its length accessory, plus the extra length that equalises the decks; a fan's plenum
    // is at least 610 mm long unless it equalises the decks; the corners and clearances of its
    // module (PlenumModuleAllowance); 0 where the rule closes it. The
    // stored length in production mode, -1 while the catalogue data are not loaded.
    double GetLength() const override;
    // First pass: stores the length value the rule chooses in accessory 227, then, when that
    // accessory asks to equalise the decks (625), the extra length that brings the plenum's
    // deck of its unit part to the other deck's length less the series clearance. Always true.
    bool CheckSection(bool firstPass) override;
    double GetDeckExtraLength() const { return m_dDeckExtraLength; }   // mm
    // Added in front of a fan by the full recalculation, which may remove it again; a plenum the
    // user added (or one reopened from the offers database) is never removed by it.
    bool IsAutoAdded() const { return m_bAutoAdded; }
    void SetAutoAdded(bool autoAdded) { m_bAutoAdded = autoAdded; }

    // --- texts, in the print language ------------------------------------------------------
    // 1 the length, 2 the floor (accessory 161), 3 the light (162), 4 the name, 5 the double
    // door (242); other codes to the base. A floor accessory the plenum does not hold prints
    // nothing.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // "plenum" while it is valid and longer than 50 mm.
    void GetShortDescription(QStringList& lines) const override;
    // Its accessory rows: the plenum has no price items of its own.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The base divisions; in an ordinary module the end profile and door reinforcements of
    // 580 mm. A plenum where the unit splits (accessory 232 at 616) marks the module and closes
    // it across the top (ordinary module) or the bottom (the split's module) with one profile.
    void CalcPanelDivisions(IPanelModule& module) override;
    bool DividesPiece(int piece) const override;
    // At the split: the first unmarked top (bottom, in the split's module) panel of the
    // supply part's inner width by the plenum's length gets its mark.
    void MarkModulePanels(IPanelModule& module) override;
    // In a unit in its weatherproof enclosure (TIPOESEC 1) the drip tray's outline under the
    // plenum, as long as the plenum less the panel profile of a division at its end; nothing for
    // a fan plenum of no length.
    void AddProductionEntities(IPanelModule& module) override;
    // Whether the plenum has a door (the side is not looked at): not at the end of its level
    // (unless it is where the unit splits), not right after the return part's first upper
    // section, not as the supply part's last lower section, not behind a section closed by
    // accessory 51; else when the section it serves (the next one, or at a split the following
    // one in the unit) is serviced from the front, is a panel filter of a large machine or
    // takes a door and is no one-damper box, or when the section before it is serviced from
    // behind.
    bool HasInspectionAccess(int side) const override;

private:
    static constexpr int kUserPlenumType = 1;
    static constexpr int kFanPlenumType = 2;
    // The split module's length across the plenum, mm: the plenum's length, less two panel
    // clearances with the split flag.
    double SplitPanelLength(bool splitFlag) const;
    // The section the plenum's door serves.
    const CBaseSect* ServedSection() const;
    bool IsDoorExcluded() const;
    static constexpr int kClosingAccessory = 51;   // of the section before: 650 closes the plenum's door
    static constexpr int kClosingValue = 650;
    static constexpr int kLargeMachineSize = 12;   // a panel filter beyond it needs the plenum's door

    static constexpr int kSplitAccessory = 232;
    static constexpr int kSplitHere = 616;
    static constexpr double kReinforcementLength = 580.0;   // mm
    static constexpr int kTopWall = 4;
    static constexpr int kBottomWall = 5;
    static constexpr int kMarked = 1;   // the panel the split replaces
    // mm: VAL1 of value `value` of the length accessory; 0 when the catalogue has no number.
    double LengthOfValue(int value) const;
    // mm: the difference of the decks' section lengths in the plenum's unit part, less the
    // series clearance, when the plenum's deck is the shorter one; else 0.
    double DeckDifference() const;
    // The unit splits at this plenum the user chose as the split point.
    bool IsSplitPlenum() const;
    // mm: VAL1 of the chosen length value (at least 610 mm for a fan's plenum that does not
    // equalise the decks), less the tunnel's 305 mm, with the module's corners and clearances.
    double WorkingLength(const PlenumLengthRule::Result& rule) const;
    // A fan's plenum, or a plenum with a door, two sections before a tunnel.
    bool ShortensBeforeTunnel(bool tunnelTwoOn) const;
    static constexpr double kMinFanPlenumLength = 610.0;   // mm
    static constexpr double kShortDescriptionLength = 50.0;   // mm: shorter plenums are not described
    static constexpr int kLengthText = 90900;          // "length (V1) mm"
    static constexpr int kUserPlenumNameText = 100950;
    static constexpr int kShortDescriptionText = 102320;
    static constexpr int kFloorAccessory = 161;
    static constexpr int kPlainFloor = 415;
    static constexpr int kWalkOnFloor = 416;
    static constexpr int kWalkOnFloorText = 102440;
    static constexpr int kReinforcedFloorText = 102450;
    static constexpr int kLightAccessory = 162;
    static constexpr int kWithLight = 419;
    static constexpr int kLightText = 100100;
    static constexpr int kDoorAccessory = 242;
    static constexpr int kDoubleDoor = 657;
    static constexpr int kDoubleDoorText = 12036;
    QString FloorText() const;

    int m_nPlenumType;
    double m_dDeckExtraLength = 0.0;   // mm
    bool m_bAutoAdded = false;
    // Set while the length is worked out: a door rule that asks for the length meanwhile reads
    // the length computed last, since the length itself asks for the door.
    mutable bool m_bMeasuring = false;
};
