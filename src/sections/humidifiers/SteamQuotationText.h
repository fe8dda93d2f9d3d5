#pragma once
// The offer rows of a steam humidifier section (kind 17), by its type: the section's priced
// accessories, then what it is ("Predisposizione per umidificazione", a producer, mains steam,
// compressed air / mains water), the producer's power, the antifreeze, the droplet separator,
// the atomiser's supports, probes, cartridge, valve kit, cabinets, manifold and flow, the mains
// lances and cover kit, the producer with its lances, cover kit, hoses and probe, and the drip
// tray with its own price. Each row takes its price from the price item of its price-list code
// (the section's PriceCodes), so an antifreeze item never shifts the others. Amounts in the
// offer's currency; prices of the last price calculation. Reads the section only. UI thread.
#include "sections/humidifiers/HumidifierQuotationRows.h"

class CUmidifVapore;

class SteamQuotationText : public HumidifierQuotationRows
{
public:
    SteamQuotationText(const CUmidifVapore& section, SheetGrid& grid, int idValuta);

    void Write();

private:
    // The price item of price-list code `code`, null when the section has none.
    const priceInfo* ItemOf(const QString& code) const;
    // A row priced by `item` × `quantity` ("€. " prefix and "Listino" when `listed`), with the
    // item's article code.
    void PricedRow(const QString& text, const priceInfo* item, double quantity, bool listed);
    void CompressedAirRows();
    void MainsSteamRows();
    void ProducerRows();

    const CUmidifVapore& m_section;
};
