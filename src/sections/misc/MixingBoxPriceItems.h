#pragma once
// The price items of a mixing box: its own damper and its parts' dampers at their grid prices
// (IPartPrices of the unit being priced), dampers of the same size merged into one item, the
// options of each damper (flexible joints in metres, manual control by damper area, bird mesh
// per m², rain grilles) at their price-list prices, and their bill-of-materials rows.
// Sixteen items in a fixed order, further items for bird meshes of other sizes. Used by the box
// for one price calculation; UI thread only.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class CCamereMiscela;
struct PanelDivisionInfo;
struct priceInfo;

class MixingBoxPriceItems
{
public:
    enum Item : int {
        kItemReturnControl = 0,   // ACC01, priced 0
        kItemJoints = 1,
        kItemControlSmall = 2,
        kItemOwnDamper = 3,
        kItemReturnDamper = 4,
        kItemExhaustDamper = 5,
        kItemOwnGrille = 6,
        kItemReturnGrille = 7,
        kItemExhaustGrille = 8,
        kItemSizeClass = 9,       // ACC05A/B/C, priced 0
        kItemFixed = 10,
        kItemControlMedium = 11,
        kItemControlLarge = 12,
        kItemUnused = 13,
        kItemBirdMesh = 14,
        kItemCarpentry = 15,
        kItemCount = 16
    };

    explicit MixingBoxPriceItems(CCamereMiscela& box) : m_box(box) {}

    // Fills the box's price items and rows; a damper without a grid price or a code missing
    // from the price list leaves its item invalid with the reason noted on the box.
    void Build();

    // The manual-control item of a damper of `area` m²: up to 0.5, up to 1.2, above.
    static int ManualControlItem(double area);
    // The size-class code of machine number `machine`: ACC05A below 8, ACC05B to 14, ACC05C above.
    static QString SizeClassCode(int machine);
    // The flexible joint around a damper, m: (H + L) x 2 / 1000.
    static double JointLength(const PanelDivisionInfo& damper);
    // The damper's face, m².
    static double Area(const PanelDivisionInfo& damper);

private:
    struct Damper
    {
        CCamereMiscela* part = nullptr;   // the object carrying the damper (the box or a part)
        int item = -1;                    // its damper item
        int grilleItem = -1;
        Currency listPrice;
        QString firstCode = QStringLiteral("-1");
        QString secondCode = QStringLiteral("-1");
        int count = 0;

        Damper(CCamereMiscela* owner, int damperItem, int grille) : part(owner), item(damperItem), grilleItem(grille) {}
    };

    void CollectDampers();
    QStringList Codes() const;
    void PriceDamper(Damper& d);
    bool MergeInto(const Damper& d, const Damper& into);
    void PriceOptions(const Damper& d, bool firstSet, const std::vector<priceInfo>& saved);
    void PriceGrille(const Damper& d, const std::vector<priceInfo>& saved);
    void PriceBirdMesh(const Damper& d, const std::vector<priceInfo>& saved);
    void AddDamperRow(Damper& d);
    bool HasDamper(const Damper& d) const;
    priceInfo& ItemAt(int index);

    CCamereMiscela& m_box;
    std::vector<Damper> m_dampers;   // the box's, then the return-air and exhaust dampers
    std::vector<std::pair<QString, size_t>> m_meshItems;   // bird-mesh item of each damper size
};
