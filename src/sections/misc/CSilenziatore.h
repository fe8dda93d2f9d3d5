#pragma once
// Baffle silencer section: a pack of parallel sound-absorbing baffles across the width of the
// unit. The user chooses the baffle length (accessory 83) and the construction (accessory 211);
// the section works out the baffle pack (SilencerBaffles), its length, weight, pressure drop at
// the free-area velocity, its octave-band attenuation (the silencer attenuation row of the
// length chosen), its texts, quotation rows, price items and production drawing. Only its
// accessories are stored.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/SilencerBaffles.h"

#include <utility>

class CSilenziatore : public CBaseSectGrid
{
public:
    static constexpr int kLengthAccessory = 83;
    static constexpr int kLength1200 = 224;
    static constexpr int kLength900 = 225;
    static constexpr int kLength1500 = 226;
    static constexpr int kConstructionAccessory = 211;
    static constexpr int kWashableInox = 570;        // washable, stainless frame
    static constexpr int kStandardGalvanised = 571;  // standard, galvanised frame
    static constexpr int kStandardInox = 651;        // standard, stainless frame

    explicit CSilenziatore(ISectionUnit* unit);

    // The baffle pack at the section's place in its unit (the part's height, flow and width).
    SilencerBaffles CalcBaffles() const;
    // 1200, 900 or 1500 mm by the chosen length; 0 for any other value.
    double GetBaffleLength() const;
    // The row of the silencer attenuation table of the chosen length (0 for any other value).
    static int AttenuationRow(int lengthValue);
    // The article codes of the 100 mm and 200 mm baffles of a construction; empty for others.
    static std::pair<QString, QString> ArticleCodes(int construction);

    // A new length changes the attenuation the fans read; no redraw is asked for (the view
    // sends the unit's update itself).
    void OnAccessoryChanged(int accessory, int value) override;
    // The attenuation row of the chosen length, not of the kind.
    void FindTableRow(int key, bool add) override;
    // VAL1 of the chosen length + 40 mm, + 300 mm unless a plenum stands before it on its deck;
    // the stored length with fixed lengths; -1 without catalogue data.
    double GetLength() const override;
    // The curve of the chosen length (its VAL2) at the free-area velocity less 2.5 m/s.
    double GetPressureDrop() override;
    // Sheet metal + 8.5 kg/m² of frame + 17 kg/m² of baffles; 0 while not valid.
    double GetWeight() override;
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    QString GetCodeText(int marker, const QString& templ) const override { return GetCodeTextEx(marker, templ); }
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    void GetShortDescription(QStringList& lines) const override;
    // The 200 mm baffle row, the internal carpentry row, the 100 mm baffle row and the
    // construction row, after the rows already in the grid.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The 100 mm baffles (m²), the 200 mm baffles (always 0 m²) and the internal carpentry.
    void BuildPriceItems() override;
    // The baffle pack in the side view with its executive length dimension and the baffles in
    // plan (SilencerDrawing).
    void AddProductionEntities(IPanelModule& module) override;

private:
    const CValAccessorioInfo* ChosenLength() const;
    QString ConstructionText() const;
    QString LengthText() const;
};
