#pragma once
// Tables read once at start-up from the catalogue and the price list and indexed directly by
// their readers: section kinds, unit applications, discounts, sound attenuations, sheet-metal
// prices. Process-wide; filled on the UI thread by CCatalogue::Load, read-only afterwards.
#include "data/SectionConfigTable.h"
#include "data/SheetMetalPrice.h"
#include "data/infoutype.h"

#include <QStringList>
#include <array>
#include <vector>

constexpr int kDiscountCount = 40;
constexpr int kSectionAttenuationRows = 59;
constexpr int kSectionAttenuationColumns = 10;   // row id, IDATT key, eight octave bands
constexpr int kSilencerAttenuationRows = 9;
constexpr int kSilencerAttenuationColumns = 8;   // octave bands 63 to 8000 Hz
constexpr int kSheetMetalEntries = 26;

using SectionAttenuationRow = std::array<double, kSectionAttenuationColumns>;
using SilencerAttenuationRow = std::array<double, kSilencerAttenuationColumns>;

extern SectionConfigTable g_aInfoCfgSezione;
extern std::vector<infoutype> g_aInfoUType;
extern std::array<double, kDiscountCount> g_adSconti;
extern std::array<SectionAttenuationRow, kSectionAttenuationRows> g_adAttenuazioniSez;
extern std::array<SilencerAttenuationRow, kSilencerAttenuationRows> g_adAttenuazioni;
extern std::array<SheetMetalPrice, kSheetMetalEntries> g_sheetMetalPrices;

// The price-list codes of the sheet-metal entries, by position (0-based here; the readers'
// positions 1 to 26). The 2.5 mm zinc-magnesium sheet is "LAMZM25", as the zinc series names
// its own 2.5 mm sheet "LAMZN25".
const std::array<QString, kSheetMetalEntries>& SheetMetalCodes();

// The row of g_adAttenuazioniSez whose key (column 2, IDATT) is `idAtt`, or nullptr.
const SectionAttenuationRow* FindSectionAttenuation(int idAtt);

// Back to the state before start-up: empty tables, zero numbers, empty codes.
void ResetStartupTables();
