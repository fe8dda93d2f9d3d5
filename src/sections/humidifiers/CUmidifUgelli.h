#pragma once
// Spray-nozzle humidifier section (kind 19): ramps of PNY1850 nozzles fed by a collector and a
// pump spray water into the air; the outlet lies on the inlet's wet-bulb line at the spray's
// saturation efficiency (single spray 0.5 without pump, 0.75 with it; double spray 0.9). The
// water flow, the nozzle count (one nozzle per 420 l/h and one more), the ramps from
// [RAMPE UGELLI] and the pump by the water flow size its price. Owned by its unit; UI thread only.
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/humidifiers/NozzleDrawing.h"

#include <optional>

class CUmidifUgelli : public CUmidificatore
{
public:
    explicit CUmidifUgelli(ISectionUnit* unit);

    static constexpr int kSprayAccessory = 204;
    static constexpr int kSingleSpray = 545;
    static constexpr int kDoubleSpray = 546;
    static constexpr int kSingleSprayPump = 614;
    static constexpr int kPumpAccessory = 71;
    static constexpr int kWithPump = 193;
    static constexpr int kNoPump = 192;
    static constexpr double kNozzleWater = 420.0;   // l/h per nozzle
    // Below this size the water connections must not lie on the inspection side.
    static constexpr int kOppositeSidesBelowSize = 7;

    // The nozzles and ramps of the spray's water flow, worked out with its price items.
    int GetNozzleCount() const { return m_nNozzleCount; }
    int GetRampCount() const { return m_nRampCount; }

    // The water factor of the spray type: 0.5 single, 0.9 double, 0.75 single with pump, else 1.
    double WaterFactor() const;
    // l/h: the supply air flow (whole m³/h) × 1.2 × the water factor.
    double WaterFlow() const;
    static int NozzlesFor(double water);
    // kW of the pump for `water` l/h, by the bands 5000/15000/28000/40000/50000/70000.
    static double PumpPower(double water);
    // 1-based pump size of the price code POMPAUGELLI<n>.
    static int PumpSize(double water);
    static constexpr int kBasinLampAccessory = 258;
    static constexpr int kBasinLamps = 690;
    static constexpr int kNoBasinLamps = 689;

    void OnAccessoryChanged(int accessory, int value) override;
    // The double spray always has its pump; basin lamps need the pump.
    std::vector<std::pair<int, int>> CoupledAccessories(int accessory, int value) const override;
    bool LoadCatalogData() override;
    bool IsValid() const override;
    double GetLength() const override;
    double GetWeight() override;
    double GetPressureDrop() override;
    void BuildPriceItems() override;
    // The kind's data-sheet values; other codes to the humidifier base.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // Its one-line description in the printed offer and the separator line.
    void GetShortDescription(QStringList& lines) const override;
    // Its offer rows: water flow and efficiency, nozzles, ramps, collector, pump, separator,
    // straightener, tray and carpentry.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // % of the spray type: 50 single, 90 double, 75 single with pump, else 0.
    int SprayEfficiency() const;
    // The flow straightener in front of the ramps, for the separators with a matching one: its
    // casing-item type (10 to 15; 0 without one) and its price item of the last price
    // calculation (-1 without one).
    int StraightenerType() const;
    // The separator's page and, with a straightener, the straightener's ("raddrizzatore.ogl").
    QStringList GetExtraDataSheetLayouts() const override;
    int StraightenerItem() const { return m_nStraightenerItem; }

    // --- production drawing -----------------------------------------------------------------
    // The nozzle ramps stand centred in the section: half the 50 mm it keeps free, plus the
    // series' allowance (40 Serie 1 and 3, 50 Serie 2, 60 Serie 4, else 0).
    double GetComponentOffset() const override;
    // mm from the section's start to its droplet separator: the length and the component offset,
    // less 5 mm, the separator's depth and a panel profile unless a coil follows.
    double GetSeparatorPosition() const override;
    // The droplet separator at its position and the drain pan, the second separator in front of
    // the ramps, then the nozzle rows, their collector and the pump (NozzleDrawing).
    void AddProductionEntities(IPanelModule& module) override;
    // What the drawing of the ramps reads of the unit and the last price calculation, for the
    // section starting at `sectionStart`.
    NozzleDrawing::Values NozzleDrawingValues(const IUnitGeometry& unit, double sectionStart) const;

protected:
    // Below size 7 the nozzles' connections cannot share the inspection side: when the unit
    // puts them there, they move to the other side. No message.
    int KindReloadMessage() override;

private:
    void AddStraightenerItem();
    // The two-row sprays: every spray type but the single ones, none included.
    bool HasTwoRows() const;
    // mm along the unit where the second separator in front of the ramps starts from the section's
    // start: the component offset and 5 mm, 0 when the section keeps no offset (accessory 0 set).
    double FrontSeparatorStart() const;
    // The section before it in the unit is a coil.
    bool FollowsCoil() const;
    // mm across the unit where the first ramp's share starts when the separator leaves none: beside
    // the deepest coil of the unit, on the side of the connections.
    double RampStartBesideCoils(const IUnitGeometry& unit, double innerWidth, double width, double profile) const;
    int m_nStraightenerItem = -1;
    int m_nNozzleCount = 0;
    int m_nRampCount = 0;
};
