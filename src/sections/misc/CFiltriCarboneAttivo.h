#pragma once
// Activated-carbon filter section. Its cartridge type (accessory 239) chooses the cells'
// efficiency class: carbon cartridges or potassium-permanganate crystals.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriCarboneAttivo : public CFiltri
{
public:
    static constexpr int kCartridgeAccessory = 239;
    static constexpr int kCarbonCartridges = 648;
    static constexpr int kPermanganateCartridges = 649;
    static constexpr int kPreparedAccessory = 16;
    static constexpr int kPrepared = 42;   // built for cartridges that are not supplied

    explicit CFiltriCarboneAttivo(ISectionUnit* unit);
    void OnAccessoryChanged(int accessory, int value) override;
    void GetShortDescription(QStringList& lines) const override;
    // The cartridge type's title row ("Solo predisposizione" when prepared only), then the
    // filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // Codes 1 (cartridges and cells), 5004 (empty: no class), 5006 (cells); 2 and 10 a blank.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
};
