#pragma once
// Evaporative-pack humidifier section (kind 18): a wetted pack 100 or 200 mm deep with its
// recirculation pump and droplet separator; the outlet lies on the inlet's wet-bulb line at the
// pack's saturation efficiency (0.65 for the 100 mm pack, 0.85 for the 200 mm pack). Below a
// face velocity of 2.4 m/s the pack does not work as rated and the section says so.
// Owned by its unit; UI thread only.
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/humidifiers/PackDrawing.h"

class CUmidifPacco : public CUmidificatore
{
public:
    explicit CUmidifPacco(ISectionUnit* unit);

    static constexpr int kDepthAccessory = 118;
    static constexpr int kThickPack = 309;
    static constexpr int kThinPack = 308;
    static constexpr int kMaterialAccessory = 290;   // the pack's material (efficiency group)
    static constexpr int kPumpAccessory = 66;
    static constexpr int kNoPump = 179;
    static constexpr double kThinEfficiency = 0.65;
    static constexpr double kThickEfficiency = 0.85;
    static constexpr double kMinFaceVelocity = 2.4;   // m/s
    static constexpr int kTextSlowFace = 30302;

    static constexpr int kFoldAccessory = 207;
    static constexpr int kOneFold = 556;
    static constexpr int kTwoFolds = 553;
    static constexpr int kNoSeparator = 624;
    static constexpr int kFirstPump = 180;
    static constexpr int kSecondPump = 634;
    static constexpr int kTextSlowFaceSeparator = 30320;
    static constexpr int kTextSecondPumpOnly = 30340;
    static constexpr int kTextPumpBaseFrame = 30330;
    static constexpr int kPumpBaseFrame = 3;   // the unit's base-frame option that carries the pump

    // The catalogue data, then the pack's drop curve by its depth and material.
    bool LoadCatalogData() override;
    // The pack's attenuation by its depth (rows 50, 51 or 52 for 100 mm, 200 mm, another depth),
    // with its separator's (row 100) on top; `key` is the kind's and not used.
    void FindTableRow(int key, bool add) override;
    // Its depth too changes what the fans overcome.
    bool ChangesAirPath(int accessory) const override;
    // The pack's depth sets its saturation efficiency; the first pump on a size that takes it
    // sets the unit's base frame that carries it.
    void OnAccessoryChanged(int accessory, int value) override;
    // A 200 mm pack with its pump takes a one-fold separator instead of two folds; sizes above 13
    // take the second pump instead of the first.
    std::vector<std::pair<int, int>> CoupledAccessories(int accessory, int value) const override;
    // False with text 30302 when the face velocity of the part is below 2.4 m/s.
    bool CheckFaceVelocity(QString& message) const;
    bool IsValid() const override;
    // The nominal length (610 mm with germicidal lamps) where its panels meet the module's frame
    // (PackLengthRule); not rounded to 10 mm.
    // The pack counts as an inspection section: its neighbours' lengths allow for its access.
    bool HasInspectionAccess(int) const override { return true; }
    // The pack's frame starts after the profile of a cooling coil before it on its deck (less the
    // corner where that coil starts a module), else after the panel's own allowance.
    double GetComponentOffset() const override;
    // The pack's frame under it: shallower without a pump.
    double GetComponentDepth() const override;
    // The wetted pack's depth along the unit, mm: 200 for the thick pack, else 100.
    double GetPackDepth() const;
    // The production drawing: the droplet separator behind the pack and the drain pan, then the
    // pack, its filler pieces and its pump in the side view and across the unit (PackDrawing).
    void AddProductionEntities(IPanelModule& module) override;
    // What the drawing of the pack reads of the unit, for the section starting at `sectionStart`.
    PackDrawing::Values PackDrawingValues(const IUnitGeometry& unit, double sectionStart) const;
    double GetLength() const override;
    double GetWeight() override;
    double GetPressureDrop() override;
    void BuildPriceItems() override;
    // The kind's data-sheet values; other codes to the humidifier base.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // Its one-line description in the printed offer and the separator line.
    void GetShortDescription(QStringList& lines) const override;
    // Its offer rows: the pack's face area, the separator, the tray and the carpentry.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // m², the face of the part the pack fills (its height value by its width).
    double PackArea() const;
    std::optional<double> GetFormulaVariable(const QString& name) const override;

protected:
    // Below 2.4 m/s a separator is chosen (text 30320); at 2.4 m/s or more the section without a
    // separator takes the one-fold separator.
    int KindReloadMessage() override;
    // A separator chosen at a face velocity below 2.4 m/s (30320), the first pump chosen on a
    // size above 13, which takes the second (30340), and the first pump, which stands on the
    // unit's base frame (30330).
    std::vector<int> KindAccessoryMessages(int accessory, int value) const override;

private:
    // The drop curve of the pack: the sum of the curves its depth and material values name.
    void TakePackPressureDropRow();

    mutable bool m_bMeasuring = false;   // GetLength runs its module rule
};
