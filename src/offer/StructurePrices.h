#pragma once
// The structure components of a unit's casing and their prices: the component codes built from
// the casing options (profiles, corners, joint, gasket, panel, base-frame pieces), the matching
// rows of the price table [COMPONENTI STRUTTURA] in the unit's 16-entry component and labour-time
// lists, the per-size values of the catalogue table MACCHINE, and the drip-tray and carpentry
// sheet look-ups of the costing. Each component row is found by its own code: a code the table
// lacks is reported and leaves its entry with the invalid price, so no component is ever priced
// with another component's row.
// Held by the unit (COffer); reads only the read-only catalogue and price sessions. UI thread only.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/infoCompStrut.h"
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

class CDatabases;
class DbQuery;

class StructurePrices
{
public:
    static constexpr int kEntries = 16;
    static constexpr int kPanelEntry = 4;
    static constexpr int kProfileP3Entry = 14;
    static constexpr int kCornerA3Entry = 15;
    static constexpr int kCarpentryEntry = 9;
    static constexpr int kTrayTimesEntry = 10;
    static constexpr int kCarpentryWeightEntry = 8;

    explicit StructurePrices(CDatabases& databases);

    // Panel thickness text of a thickness code: 1 "35", 2 "50", 3 "25", 4 "60", other "-1".
    static QString GetPanelThicknessText(int code);
    // Sets the codes of the profiles, corners, joint and gasket for `profileWidth` (mm) and the
    // thickness code (-1: the unit's SpessorePannelli).
    void GetProfileComponentCodes(const COfferteRigheRowAccessor& row, int profileWidth, int thicknessCode);
    // "MatEsterno-MatInterno-SpessorePannelli-Isolante-letter", the letter SPESPANEST places after
    // A, with "F" added for thickness code 4 without thermal break.
    static QString PanelCode(const COfferteRigheRowAccessor& row);
    // The same code from its parts: outer and inner material, thickness code, insulation and
    // the letter's index (0 = "A"), without the thermal-break "F".
    static QString PanelCode(int outer, int inner, int thickness, int insulation, int letterIndex);

    // Rebuilds the codes and reloads the component lists, the MACCHINE values, the tray sheet,
    // the base frame (once) and the packing price. False when any part could not be loaded
    // (each failure reported to the user).
    bool Load(const COfferteRigheRowAccessor& row);
    // Reloads the panel row into entry `index` of both lists; false (reported) without a row.
    bool LoadPanelPrices(const COfferteRigheRowAccessor& row, int index);
    // Price of the drip-tray sheet of `area` m², priced by its mass (kg, into `mass`); loads the
    // tray sheet's times and sizes. The invalid price (reported) when the price table lacks it.
    Currency GetTraySheetPrice(double& mass, double area);
    // Price of the carpentry sheet of `material` (1 zinc, 2 aluminium, 3 stainless, 4 stainless
    // 316; above 4 counts as 1) over `area` m²; its mass goes into weight entry 8 (added to the
    // former value with `add`). The invalid price (reported) when the price table lacks it.
    Currency CalcCarpentrySheetPrice(int machineId, int material, bool add, double area);

    // The drip-tray and carpentry sheet sizes of a new unit (2300 x 1500 and 800 mm).
    void ResetSheetSizes();

    // Component codes.
    QString CodeP1, CodeP2, CodeP3, CodeA, CodeA3, CodeG, CodeGasket;
    QString CodeBaseProfile, CodeBaseCorner, CodeBaseBracket;

    std::array<infoCompStrut, kEntries> StructureComponents{};
    std::array<TempiStrut, kEntries> StructureTimes{};
    std::vector<infoCompStrut> BaseFrameComponents;   // empty until first loaded, then 4 entries
    std::array<double, kEntries> StructureWeights{};
    Currency PackingPrice;
    double PanelSizeLimit1 = 0.0;
    double PanelSizeLimit2 = 0.0;
    int TraySheetLength = 2300;
    int TraySheetWidth = 1500;
    int CarpentrySheetLength = 800;

    // MACCHINE values of the unit size, under their column names.
    double PANNELLO1 = 0.0;
    double PANNELLO2 = 0.0;
    int VENTMAX = 0;
    double VELSERR = 0.0;
    double PANNELLO3SERR = 0.0;
    double DIMTAGLIOSERR = 0.0;
    double rinforzobas180 = 0.0;
    double RINFORZOBAS280 = 0.0;
    int VENTMAXPF = 0;
    int VENTMAXPFEC = 0;
    int VENTMAXRISERVA = 0;
    int VENTMAXRISERVAPF = 0;
    int VENTMAXRISERVAPFE = 0;

private:
    // Fills the fields a [COMPONENTI STRUTTURA] row gives (by ordinal), keeping the others.
    static void ReadComponentRow(const DbQuery& query, infoCompStrut& component);
    void BuildBaseFrameCodes(const COfferteRigheRowAccessor& row);
    bool LoadComponents(const COfferteRigheRowAccessor& row);
    void AddAnodizing();
    bool LoadMachineValues(const COfferteRigheRowAccessor& row);
    // The MACCHINE values of size `machineId` in column order; none without a row, and `failed`
    // when the query failed (reported by the session).
    std::optional<QVariantList> ReadMachineRow(int machineId, bool& failed) const;
    bool LoadBaseFrame();
    bool LoadPacking();
    void StoreEntry(int entry, const infoCompStrut& component);

    CDatabases& m_databases;
};
