#pragma once
// Evaporative-pack humidifier section (kind 18): a wetted pack 100 or 200 mm deep with its
// recirculation pump and droplet separator; the outlet lies on the inlet's wet-bulb line at the
// pack's saturation efficiency (0.65 for the 100 mm pack, 0.85 for the 200 mm pack). Below a
// face velocity of 2.4 m/s the pack does not work as rated and the section says so.
// Owned by its unit; UI thread only.
#include "sections/humidifiers/CUmidificatore.h"

class CUmidifPacco : public CUmidificatore
{
public:
    explicit CUmidifPacco(ISectionUnit* unit);

    static constexpr int kDepthAccessory = 118;
    static constexpr int kThickPack = 309;
    static constexpr int kThinPack = 308;
    static constexpr int kPumpAccessory = 66;
    static constexpr int kNoPump = 179;
    static constexpr double kThinEfficiency = 0.65;
    static constexpr double kThickEfficiency = 0.85;
    static constexpr double kMinFaceVelocity = 2.4;   // m/s
    static constexpr int kTextSlowFace = 30302;

    bool LoadCatalogData() override;
    void OnAccessoryChanged(int accessory, int value) override;
    // False with text 30302 when the face velocity of the part is below 2.4 m/s.
    bool CheckFaceVelocity(QString& message) const;
    bool IsValid() const override;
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
    bool ComputeTreatmentOutlet(QString& message) override;
};
