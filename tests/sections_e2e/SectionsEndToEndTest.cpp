// Every section kind from the palette to the offers database and back, on a fresh demo archive:
// added to a unit whose size is chosen, it loads its catalogue data and prices; saved with
// other than the default accessories, it comes back into a new unit with the same choices, the
// same price and the same texts.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/UnitPartPrices.h"
#include "offer/storage/COfferStore.h"
#include "platform/NumberUtil.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "support/RecordingSink.h"
#include "support/ChosenFans.h"
#include "support/SelectedRecoveries.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// What a user sees of a section and what its storage must keep.
struct SectionPicture
{
    QMap<int, int> choices;         // accessory -> chosen value
    Currency price;
    QString label;
    QString storedText;
    QMap<int, QString> descriptions;   // accessory -> printed text of its chosen value

    bool operator==(const SectionPicture&) const = default;
};

SectionPicture PictureOf(CBaseSect& s)
{
    SectionPicture p;
    for (auto it = s.Accessories().cbegin(); it != s.Accessories().cend(); ++it) {
        p.choices.insert(it.key(), it->IDValAccessorio);
        p.descriptions.insert(it.key(), s.GetCodeTextEx(0, QStringLiteral("/a%1").arg(it.key())));
    }
    p.price = s.CalcPrice();
    p.label = s.GetLabelText(0.0);
    p.storedText = s.GetStoredText();
    return p;
}

// For every accessory of `s`, its first value in catalogue order that is not the default, chosen
// as the section's grid chooses it (the section is told, as a reload tells it); the number of
// accessories changed. A steam humidifier keeps its type: every other type is valid
// only once it is sized (HumidifierUnitTest sizes, saves and reopens each of them).
int ChooseOtherValues(CBaseSect& s)
{
    int changed = 0;
    for (const AccessoryRow& row : CCatalogue::Instance().Accessori().Rows()) {
        if (row.IDSezione != s.GetKind() || !s.IsDefaultAccessoryValue(row.IDAccessorio) ||
            row.IDValAccessorio == s.GetAccessoryValue(row.IDAccessorio) ||
            (s.GetKind() == kSteamHumidifier && row.IDAccessorio == CUmidifVapore::kTypeAccessory))
            continue;
        EXPECT_EQ(s.SetAccessoryValue(row.IDAccessorio, row.IDValAccessorio), 0);
        s.OnAccessoryChanged(row.IDAccessorio, row.IDValAccessorio);   // as the section's grid tells it
        ++changed;
    }
    return changed;
}

class SectionsEndToEndTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), db.m_dbLanguage));
    }

    // Size 5 of the demo line (DEMO 05: outer 740 x 510 mm, inner face 620 x 390 mm), 3000 m³/h,
    // with 2000 m³/h of return air for the three-damper box.
    // Size 5, or 7 for the rotary filter, which is not offered on smaller units.
    static constexpr int kDefaultSize = 5;
    static constexpr int kSmallestRotarySize = 7;
    bool ChooseSize(COffer& unit, int size = kDefaultSize)
    {
        unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 2000; });
        if (!DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, size, 3000))
            return false;
        unit.LoadStructurePrices();   // the size's values (the damper panel among them), as sizing reads them
        return true;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // a reloaded unit reads its structure prices there
    RecordingSink m_sink;
};

void PrintTo(const SectionPicture& p, std::ostream* os)
{
    *os << "price " << CurrencyToDouble(p.price) << ", label \"" << p.label.toStdString() << "\", "
        << p.choices.size() << " accessories";
}

} // namespace

TEST_P(SectionsEndToEndTest, PricedSavedAndReloadedWithTheSameChoicesPriceAndTexts)
{
    const int kind = GetParam();
    COffer unit;
    const UnitPartPrices partPrices(unit);   // the damper grids, as the unit's costing hands them out
    unit.SetPartPrices(&partPrices);
    ASSERT_TRUE(ChooseSize(unit, kind == kRotaryFilter ? kSmallestRotarySize : kDefaultSize));
    CBaseSect* added = unit.AddSection(kind, -1);
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));   // a recovery section counts as valid once calculated
    ASSERT_TRUE(ChosenFans::Adopt(unit));   // a fan section once its fan is chosen
    ASSERT_TRUE(added->IsValid());
    const Currency defaultPrice = added->CalcPrice();
    EXPECT_FALSE(defaultPrice.IsInvalidPrice()) << added->GetPriceError().toStdString();
    EXPECT_GT(defaultPrice, Currency());

    ASSERT_GT(ChooseOtherValues(*added), 0) << "kind " << kind << " offers no other accessory value";
    // A recovery whose accessories changed after its choice is chosen again, as its view asks.
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    // So is a fan whose type (plug or housed) changed under it.
    ASSERT_TRUE(ChosenFans::Adopt(unit));
    const SectionPicture saved = PictureOf(*added);
    EXPECT_FALSE(saved.price.IsInvalidPrice()) << added->GetPriceError().toStdString();
    EXPECT_GT(saved.price, Currency());

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    const UnitPartPrices reloadedPrices(reloaded);
    reloaded.SetPartPrices(&reloadedPrices);
    ASSERT_TRUE(store.LoadUnit(reloaded, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 1);
    CBaseSect* loaded = reloaded.GetSectionAt(0);
    EXPECT_EQ(loaded->GetKind(), kind);
    EXPECT_TRUE(loaded->IsValid());
    EXPECT_EQ(PictureOf(*loaded), saved);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The coils (1 to 5, 29) and the multizone (15, with its two coils) count as valid only once
// rated or computed: WaterCoilUnitTest, TwoPhaseCoilUnitTest, ElectricHeaterUnitTest,
// RecoveryPairUnitTest and MultizoneTest rate, price and store them.
INSTANTIATE_TEST_SUITE_P(EveryKind, SectionsEndToEndTest,
                         ::testing::Values(6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 26, 31, 38),
                         [](const ::testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });
