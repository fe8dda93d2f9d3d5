#include "data/StartupTables.h"

SectionConfigTable g_aInfoCfgSezione;
std::vector<infoutype> g_aInfoUType;
std::array<double, kDiscountCount> g_adSconti{};
std::array<SectionAttenuationRow, kSectionAttenuationRows> g_adAttenuazioniSez{};
std::array<SilencerAttenuationRow, kSilencerAttenuationRows> g_adAttenuazioni{};
std::array<SheetMetalPrice, kSheetMetalEntries> g_sheetMetalPrices{};

const std::array<QString, kSheetMetalEntries>& SheetMetalCodes()
{
    static const std::array<QString, kSheetMetalEntries> codes{
        "LAMZN10",      "LAMZN15",      "LAMZN20",      "LAMINOX10", "LAMINOX15",  "LAMINOX20",
        "LAMINOX31610", "LAMINOX31615", "LAMINOX31620", "LAMAL20",   "LAMPREPLAST", "LAMPREV15",
        "LAMZN06",      "LAMZN08",      "LAMZN125",     "LAMZN25",   "LAMZN30",    "LAMINOX30",
        "LAMZM06",      "LAMZM08",      "LAMZM10",      "LAMZM125",  "LAMZM15",    "LAMZM20",
        "LAMZM25",      "LAMZM30"};
    return codes;
}

const SectionAttenuationRow* FindSectionAttenuation(int idAtt)
{
    for (const SectionAttenuationRow& row : g_adAttenuazioniSez) {
        if (static_cast<int>(row[1]) == idAtt)
            return &row;
    }
    return nullptr;
}

void ResetStartupTables()
{
    g_aInfoCfgSezione.Clear();
    g_aInfoUType.clear();
    g_adSconti.fill(0.0);
    for (SectionAttenuationRow& row : g_adAttenuazioniSez)
        row.fill(0.0);
    for (SilencerAttenuationRow& row : g_adAttenuazioni)
        row.fill(0.0);
    g_sheetMetalPrices.fill(SheetMetalPrice{});
}
