#pragma once
// Multizone section: two parallel decks, a hot deck with a heating coil and a cold deck with a
// cooling coil, closed by dampers towards the zones it feeds. It owns the two coils (inner parts
// 2 and 3, stored under its own row by the nested-part store), loads, prices, weighs and prints
// them with itself, and sizes its zone dampers into its own damper record. Its own row of
// SEZIONE_MULTIZONA keeps the number of outlets. The MULTIZONA catalogue row of the machine size
// gives the hot-deck coil's face; without it the section stays in the unit, not valid.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSect.h"

#include <array>
#include <memory>

class CBatteriaSect;
class CMultizonaCoil;

class CMultizonaSect : public CBaseSect
{
public:
    static constexpr int kHotCoilPart = 2;
    static constexpr int kColdCoilPart = 3;
    static constexpr int kMaxOutlets = 5;
    static constexpr int kHotDeckAccessory = 57;      // 125: the hot deck without a coil ...
    static constexpr int kHotDeckWithoutCoil = 125;
    static constexpr int kHotCoilAccessory = 119;     // ... together with 266
    static constexpr int kNoHotCoil = 266;
    static constexpr double kBaseLength = 915.0;      // mm
    static constexpr int kDamperLocation = 61;        // face code of the zone dampers
    static constexpr int kCatalogValues = 7;

    explicit CMultizonaSect(ISectionUnit* unit);
    ~CMultizonaSect() override;

    CBatteriaSect& HotCoil() const;
    CBatteriaSect& ColdCoil() const;
    int GetOutletCount() const { return m_nOutlets; }
    // A stored field: a change is noted (NoteChange).
    void SetOutletCount(int count);
    // The hot deck carries no coil (accessory 57 at 125 with 119 at 266).
    bool HasNoHotCoil() const;
    const std::array<int, kCatalogValues>& CatalogValues() const { return m_anCatalog; }
    const QString& GetCatalogError() const { return m_strCatalogError; }

    std::vector<CBaseSect*> GetNestedParts() const override;
    bool LoadCatalogData() override;
    void OnPlaced() override;
    void SetOnTop(bool onTop) override;
    bool CheckSection(bool firstPass) override;
    // The catalogue row, the section selected and its coils valid (only the cold one without a
    // hot-deck coil, and then at most five outlets).
    bool IsValid() const override;
    // 915 mm with the corner and clearance rules of its neighbours; not raised to a multiple of 10.
    double GetLength() const override;
    // mm: the supply part's height with the two decks' partition (305) and two frames of the
    // panel thickness; 0 while the catalogue data are not valid.
    double GetDimensionByUnitKind() const override;
    // mm: where the two decks' module splits: the supply part's height and one frame.
    double GetSplitDimension() const;
    // The module of the cold deck (split type 0) ends at the split dimension, the one of the hot
    // deck (1) takes the rest of the section's height; later special modules are left open.
    void CalcPanelDivisions(IPanelModule& module) override;
    bool DividesPiece(int piece) const override;
    // The two coils' drops (the cold one's alone without a hot-deck coil); -1 while not valid.
    double GetPressureDrop() override;
    // The coils, two rows of dampers and the sheet metal; 0 while not valid.
    double GetWeight() override;
    void OnAccessoryChanged(int accessory, int value) override;
    std::optional<double> SumAccessoryTotals() override;
    // The accessories, then the coils stand at the section's place before their own rows load.
    bool LoadFromOffer(const std::vector<CSectionAccessoryRecord>& rows, size_t& cursor, int idSezOfferta) override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    void GetShortDescription(QStringList& lines) const override;
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The three pages printed after its own data sheet (MultizonaC, MultizonaF, MultizonaE),
    // each filled with this section's values.
    QStringList GetExtraDataSheetLayouts() const override;
    // The coils' prices, their bill-of-materials rows and the zone dampers (two per damper).
    void BuildPriceItems() override;

private:
    // Set while the length is worked out: the panel divisions it asks about read the length back.
    mutable bool m_bMeasuring = false;
    // The coils stand at the section's place with its geometry.
    void SyncCoils() const;
    void SizeDampers();
    bool LoadCatalogRow();
    void PriceDampers();
    QString DamperDescription() const;
    const CBaseSect* NextListedSection() const;

    std::unique_ptr<CMultizonaCoil> m_pHot;
    std::unique_ptr<CMultizonaCoil> m_pCold;
    std::array<int, kCatalogValues> m_anCatalog{-1, -1, -1, -1, -1, -1, -1};
    int m_nOutlets = 2;
    QString m_strCatalogError;
};
