#include "sections/misc/MixingBoxPriceItems.h"

#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "sections/core/CostCategory.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/DamperMaterial.h"

#include <algorithm>

namespace {

constexpr int kDamperPriceList = 0;
constexpr double kSmallControlArea = 0.5;    // m²
constexpr double kMediumControlArea = 1.2;   // m²
constexpr int kSmallMachineLimit = 8;
constexpr int kMediumMachineLimit = 14;
constexpr size_t kReturnDamperDiscount = 4;  // [SCONTI] index of the return-air damper's price
constexpr size_t kGrilleDiscount = 5;        // [SCONTI] index of the parts' rain grilles
constexpr int kDamperRowGroup = 155270;
constexpr int kGrilleRowGroup = 155273;

// Accessory = value pairs of the damper options: the box's damper of kinds 6 and 7 uses the
// first set, every other damper the second.
struct OptionSet
{
    int jointAccessory, jointValue;
    int controlAccessory, controlValue;
    int meshAccessory, meshValue;
    int grilleAccessory, grilleValue;
};
constexpr OptionSet kFirstSet{23, 55, 24, 57, 222, 591, 22, 53};
constexpr OptionSet kSecondSet{39, 89, 125, 326, 223, 593, 38, 87};
constexpr int kReturnControlAccessory = 126;   // return-air damper of a three-damper box
constexpr int kReturnControlManual = 328;

double Discounted(double factorIndexValue) { return 1.0 - factorIndexValue; }

} // namespace

int MixingBoxPriceItems::ManualControlItem(double area)
{
    if (area <= kSmallControlArea)
        return kItemControlSmall;
    return area <= kMediumControlArea ? kItemControlMedium : kItemControlLarge;
}

QString MixingBoxPriceItems::SizeClassCode(int machine)
{
    if (machine < kSmallMachineLimit)
        return QStringLiteral("ACC05A");
    return machine <= kMediumMachineLimit ? QStringLiteral("ACC05B") : QStringLiteral("ACC05C");
}

double MixingBoxPriceItems::JointLength(const PanelDivisionInfo& damper)
{
    return (damper.m_dFirstSize + damper.m_dSecondSize) * 2.0 / 1000.0;
}

double MixingBoxPriceItems::Area(const PanelDivisionInfo& damper)
{
    return damper.m_dFirstSize * damper.m_dSecondSize / 1.0e6;
}

priceInfo& MixingBoxPriceItems::ItemAt(int index) { return m_box.PriceItems().Items()[static_cast<size_t>(index)]; }

void MixingBoxPriceItems::CollectDampers()
{
    m_dampers.clear();
    const bool threeDampers = m_box.GetKind() == kMixingBox3;
    m_dampers.emplace_back(&m_box, kItemOwnDamper, kItemOwnGrille);
    if (CCamereMiscela* ret = m_box.GetReturnDamper())
        m_dampers.emplace_back(ret, kItemReturnDamper, kItemReturnGrille);
    if (CCamereMiscela* exhaust = m_box.GetExhaustDamper())
        m_dampers.emplace_back(exhaust, kItemExhaustDamper, kItemExhaustGrille);
    for (Damper& d : m_dampers) {
        const bool returnOfThree = threeDampers && d.part == m_box.GetReturnDamper();
        const bool made = !returnOfThree || d.part->GetAccessoryValue(CCamereMiscela::kRecirculationTypeAccessory) ==
                                                CCamereMiscela::kRecirculationDamperValue;
        const PanelDivisionInfo& record = d.part->GetPanelDivision();
        if (made)
            m_box.MakeVariantCode(d.firstCode, d.secondCode, record.m_strText, record);
        d.count = HasDamper(d) ? record.m_nCount : 0;
    }
}

bool MixingBoxPriceItems::HasDamper(const Damper& d) const
{
    if (d.part == &m_box && m_box.GetKind() != kMixingBox3)
        return m_box.GetAccessoryValue(CCamereMiscela::kDamperTypeAccessory) != CCamereMiscela::kNoDamperValue;
    if (m_box.GetKind() == kMixingBox3 && d.part == m_box.GetReturnDamper())
        return d.part->GetAccessoryValue(CCamereMiscela::kRecirculationTypeAccessory) !=
               CCamereMiscela::kNoRecirculationValue;
    return d.part->GetAccessoryValue(CCamereMiscela::kThreeBoxTypeAccessory) != CCamereMiscela::kThreeBoxNoDamperValue;
}

QStringList MixingBoxPriceItems::Codes() const
{
    auto codeOf = [this](int item, bool first) {
        for (const Damper& d : m_dampers)
            if (d.item == item || d.grilleItem == item)
                return first ? d.firstCode : d.secondCode;
        return QStringLiteral("-1");
    };
    const int machine = m_box.GetUnit() ? m_box.GetUnit()->GetMachineId() : 0;
    return {QStringLiteral("ACC01"), QStringLiteral("GIUNTI"), QStringLiteral("COMMANSER1"),
            codeOf(kItemOwnDamper, true), codeOf(kItemReturnDamper, true), codeOf(kItemExhaustDamper, true),
            codeOf(kItemOwnGrille, false), codeOf(kItemReturnGrille, false), codeOf(kItemExhaustGrille, false),
            SizeClassCode(machine), QStringLiteral("-1"), QStringLiteral("COMMANSER2"), QStringLiteral("COMMANSER3"),
            QStringLiteral("-1"), QStringLiteral("RETEANTIVOLATILIxSERRANDE"), QStringLiteral("-1")};
}

void MixingBoxPriceItems::Build()
{
    m_box.SizeDampers();
    std::vector<priceInfo>& items = m_box.PriceItems().Items();
    items.assign(kItemCount, priceInfo());
    CollectDampers();
    m_meshItems.clear();
    m_box.AddPriceItem(Codes(), false);
    for (elemdistbase& row : m_box.BomRows())
        row.Qta = 0.0;
    const std::vector<priceInfo> saved = items;
    for (priceInfo& item : items) {
        item.Qta = 0.0;
        item.RigaDistinta = -1;
        item.Prezzo = Currency();
    }
    for (Damper& d : m_dampers) {
        PriceDamper(d);
        PriceOptions(d, d.part == &m_box && m_box.GetKind() != kMixingBox3, saved);
    }
    ItemAt(kItemFixed).Qta = 1.0;
    priceInfo& carpentry = ItemAt(kItemCarpentry);
    carpentry.Prezzo = m_box.BuildCarpentrySheets(m_box.GetUnitValues().defaultMaterial);
    carpentry.Qta = std::max(carpentry.Qta, 1.0);
    for (int damper : {kItemOwnDamper, kItemReturnDamper, kItemExhaustDamper})
        m_box.AddToCostTotal(CostCategory::kDampers, ItemAt(damper));
}

void MixingBoxPriceItems::PriceDamper(Damper& d)
{
    if (d.count == 0)
        return;
    const IPartPrices* prices = m_box.GetUnit() ? m_box.GetUnit()->GetPartPrices() : nullptr;
    if (!prices) {
        ItemAt(d.item).Prezzo = Currency::Invalid();
        m_box.NotePriceProblem(QStringLiteral("the damper price grids are not available"));
        return;
    }
    const PanelDivisionInfo& record = d.part->GetPanelDivision();
    QString reason;
    d.listPrice = prices->GetDamperPrice(kDamperPriceList, record, record.m_dFirstSize, record.m_dSecondSize, reason);
    if (d.listPrice.IsInvalidPrice()) {
        ItemAt(d.item).Prezzo = Currency::Invalid();
        m_box.NotePriceProblem(QStringLiteral("damper %1: %2").arg(record.m_strText, reason));
        return;
    }
    for (const Damper& earlier : m_dampers) {
        if (&earlier == &d)
            break;
        if (MergeInto(d, earlier)) {
            d.item = earlier.item;
            d.grilleItem = earlier.grilleItem;
            return;
        }
    }
    priceInfo& item = ItemAt(d.item);
    const bool returnDamper = d.part == m_box.GetReturnDamper();
    item.Prezzo = returnDamper ? MultiplyCurrency(d.listPrice, Discounted(g_adSconti[kReturnDamperDiscount]))
                               : d.listPrice;
    item.Qta = d.count;
    AddDamperRow(d);
}

// Dampers of the same size text and type share the earlier damper's item.
bool MixingBoxPriceItems::MergeInto(const Damper& d, const Damper& into)
{
    const PanelDivisionInfo& a = d.part->GetPanelDivision();
    const PanelDivisionInfo& b = into.part->GetPanelDivision();
    if (into.count <= 0 || a.m_strText != b.m_strText || a.m_nDamperType != b.m_nDamperType)
        return false;
    ItemAt(into.item).Qta += d.count;
    return true;
}

void MixingBoxPriceItems::AddDamperRow(Damper& d)
{
    const PanelDivisionInfo& record = d.part->GetPanelDivision();
    const IPartPrices* prices = m_box.GetUnit()->GetPartPrices();
    const DamperMaterial material = DamperMaterial::Of(prices->GetDamperMaterial(), record.m_nDamperType);
    m_box.AddBomRow(QStringLiteral("SERRANDA %1 %2 MM").arg(QLatin1String(material.blade), record.m_strText),
                    ItemAt(d.item).Prezzo, QLatin1String(material.code), ItemAt(d.item).CodArt, 1, kDamperRowGroup);
    ItemAt(d.item).RigaDistinta = static_cast<short>(m_box.BomRows().size() - 1);
}

void MixingBoxPriceItems::PriceOptions(const Damper& d, bool firstSet, const std::vector<priceInfo>& saved)
{
    if (d.count == 0)
        return;   // a damper that is not there carries no joint, control, mesh or grille
    const OptionSet& set = firstSet ? kFirstSet : kSecondSet;
    CCamereMiscela& part = *d.part;
    const PanelDivisionInfo& record = part.GetPanelDivision();
    const bool returnOfThree = m_box.GetKind() == kMixingBox3 && d.part == m_box.GetReturnDamper();
    const bool control = returnOfThree ? part.GetAccessoryValue(kReturnControlAccessory) == kReturnControlManual
                                       : part.GetAccessoryValue(set.controlAccessory) == set.controlValue;
    if (control) {
        const int index = ManualControlItem(Area(record));
        priceInfo& item = ItemAt(index);
        item.Prezzo = saved[static_cast<size_t>(index)].Prezzo;
        item.RigaDistinta = saved[static_cast<size_t>(index)].RigaDistinta;
        item.Qta += d.count;
    }
    if (returnOfThree)
        return;
    if (part.GetAccessoryValue(set.jointAccessory) == set.jointValue) {
        priceInfo& item = ItemAt(kItemJoints);
        item.Prezzo = saved[kItemJoints].Prezzo;
        item.RigaDistinta = saved[kItemJoints].RigaDistinta;
        item.Qta += d.count * JointLength(record);
        if (item.RigaDistinta >= 0)
            m_box.BomRows()[static_cast<size_t>(item.RigaDistinta)].UM = QStringLiteral("m");
    }
    if (part.GetAccessoryValue(set.meshAccessory) == set.meshValue)
        PriceBirdMesh(d, saved);
    if (part.GetAccessoryValue(set.grilleAccessory) == set.grilleValue)
        PriceGrille(d, saved);
}

// One bird-mesh item per damper size, priced per m² of the damper's face: the first in item
// 14, the other sizes appended after the sixteen items.
void MixingBoxPriceItems::PriceBirdMesh(const Damper& d, const std::vector<priceInfo>& saved)
{
    const PanelDivisionInfo& record = d.part->GetPanelDivision();
    std::vector<priceInfo>& items = m_box.PriceItems().Items();
    for (const auto& [size, index] : m_meshItems) {
        if (size == record.m_strText) {
            items[index].Qta += d.count;
            return;
        }
    }
    priceInfo mesh = saved[kItemBirdMesh];
    mesh.Prezzo = MultiplyCurrency(saved[kItemBirdMesh].Prezzo, Area(record));
    mesh.Qta = d.count;
    size_t index = kItemBirdMesh;
    if (m_meshItems.empty()) {
        items[index] = mesh;
    } else {
        index = items.size();
        items.push_back(mesh);
    }
    m_meshItems.emplace_back(record.m_strText, index);
    if (mesh.RigaDistinta >= 0)
        m_box.BomRows()[static_cast<size_t>(mesh.RigaDistinta)].Descr += QStringLiteral(" %1 MM").arg(record.m_strText);
}

// The rain grille of a damper shares the item of the damper it was merged with; a part's grille
// takes the grille discount once, when its item is first priced.
void MixingBoxPriceItems::PriceGrille(const Damper& d, const std::vector<priceInfo>& saved)
{
    const PanelDivisionInfo& record = d.part->GetPanelDivision();
    priceInfo& item = ItemAt(d.grilleItem);
    const Currency price = saved[static_cast<size_t>(d.grilleItem)].Prezzo;
    if (item.Qta == 0.0) {
        item.Prezzo = d.part == &m_box ? price : MultiplyCurrency(price, Discounted(g_adSconti[kGrilleDiscount]));
        m_box.AddBomRow(QStringLiteral("GRIGLIA PARAPIOGGIA %1 MM").arg(record.m_strText), item.Prezzo,
                        QStringLiteral("GR00R"), item.CodArt, 1, kGrilleRowGroup);
        item.RigaDistinta = static_cast<short>(m_box.BomRows().size() - 1);
    }
    item.Qta += d.count;
}
