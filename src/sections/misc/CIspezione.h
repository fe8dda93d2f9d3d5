#pragma once
// Inspection section: a short empty casing section with an inspection door. Its length is the
// corner of the series plus the door length its accessory 289 gives; it has no price of its own
// (only its accessories'), and prints its door options. Only its accessories are stored.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CIspezione : public CBaseSectGrid
{
public:
    static constexpr int kDoorLengthAccessory = 289;   // VAL1 of its value: the door length, mm
    static constexpr int kDoorSafetyAccessory = 296;
    static constexpr int kHighVoltageInterlock = 804;  // the door safety behind an electrostatic filter

    explicit CIspezione(ISectionUnit* unit);
    // A double door when accessory 241 has the value 655.
    bool HasDoubleDoor(bool) const override;
    // Its door reaches the sections beside it, and gives access from either side.
    bool GivesAccess(int) const override { return true; }
    bool HasInspectionAccess(int) const override { return true; }
    // The inspection section prints no data sheet of its own.
    QString GetLayoutFile() const override { return QString(); }
    // The corner plus the door length, raised to a multiple of 10 except at a module split; the
    // stored length with fixed lengths; -1 without catalogue data.
    double GetLength() const override;
    // The door length (VAL1 of accessory 289's value); 0 without one.
    double GetDoorLength() const;
    // The section just before it on its deck is an electrostatic filter: its door opens onto the
    // filter's high-voltage cells and takes the high-voltage interlock (accessory 296).
    bool FollowsElectrostaticFilter() const;
    QString GetCodeText(int marker, const QString& templ) const override { return GetCodeTextEx(marker, templ); }
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    void GetShortDescription(QStringList& lines) const override;
    // Its accessories' rows only.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // One item of amount 0: the section is priced by its accessories.
    void BuildPriceItems() override;
    // In an ordinary module: with its panel flag the division offset is the 580 mm door panel,
    // then the base divisions and the door reinforcements, with no end profile. The special
    // module of a split is only marked incomplete.
    void CalcPanelDivisions(IPanelModule& module) override;
    // First pass of the unit's section check: the division offset becomes the door length of
    // accessory 289. Always true.
    bool CheckSection(bool firstPass) override;
    // The panels of its door length on the door side are door panels of its own length (mark 2).
    void MarkModulePanels(IPanelModule& module) override;

private:
    static constexpr int kDoubleDoorAccessory = 241;
    static constexpr int kDoubleDoorValue = 655;
    static constexpr double kDoorPanelLength = 580.0;   // mm
};
