// One unit holding a section of every filter, mixing-box and other kind of the palette, on a
// fresh demo archive (DEMO 10, 8000 m³/h with 6000 m³/h of return air): every section is valid,
// priced (every price valid and positive) and weighed; saved and reopened, the unit comes back
// with the same kinds, prices, weights and mixing-box air flows.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/UnitPartPrices.h"
#include "offer/storage/COfferStore.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

const std::vector<int> kMiscKinds{kMixingBox1, kMixingBox2, kMixingBox3, kCarbonFilter, kCellFilter, kBagFilter,
                                  kCellBagFilter, kAbsoluteFilter, kRotaryFilter, kMultizone, kPlenum, kSilencer,
                                  kJunction, kInspection, kElectrostaticFilter, kUvTunnel};

struct SectionFacts
{
    int kind = 0;
    Currency price;
    double weight = 0.0;
    double airFlow = 0.0;   // mixing boxes only

    bool operator==(const SectionFacts&) const = default;
};

std::vector<SectionFacts> FactsOf(COffer& unit)
{
    std::vector<SectionFacts> facts;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect* s = unit.GetSectionAt(i);
        SectionFacts f{s->GetKind(), s->CalcPrice(), s->GetWeight(), 0.0};
        if (auto* box = dynamic_cast<CCamereMiscela*>(s))
            f.airFlow = box->m_air.airFlow;
        facts.push_back(f);
    }
    return facts;
}

} // namespace

TEST(MiscKindsUnitTest, EveryKindIsPricedWeighedSavedAndReopened)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), archive.Databases().m_dbLanguage));
    RecordingSink sink;
    COffer unit;
    const UnitPartPrices partPrices(unit);   // the damper grids, as the unit's costing hands them out
    unit.SetPartPrices(&partPrices);
    unit.m_header.Cliente = QStringLiteral("Demo customer");
    unit.m_row.portatarip = 6000;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 8000));
    unit.m_row.Serie = 1;
    for (int kind : kMiscKinds)
        ASSERT_NE(unit.AddSection(kind, -1), nullptr) << "kind " << kind;
    ASSERT_TRUE(unit.ValidateSections(true));
    auto* box = dynamic_cast<CCamereMiscela*>(unit.GetSectionAt(0));
    ASSERT_NE(box, nullptr);
    box->m_air.airFlow = 5000.0;
    box->m_air.sizingFlow = 4500.0;

    const std::vector<SectionFacts> before = FactsOf(unit);
    for (const SectionFacts& f : before) {
        EXPECT_FALSE(f.price.IsInvalidPrice()) << "kind " << f.kind;
        EXPECT_GT(f.price, Currency()) << "kind " << f.kind;
        EXPECT_GE(f.weight, 0.0) << "kind " << f.kind;
    }

    COfferStore store(archive.Databases());
    ASSERT_TRUE(store.Save(unit)) << sink.errors.join("; ").toStdString();
    COffer reopened;
    const UnitPartPrices reopenedPrices(reopened);
    reopened.SetPartPrices(&reopenedPrices);
    ASSERT_TRUE(store.LoadUnit(reopened, unit.m_header.IDOffer, unit.m_row.IDOfferRighe, false))
        << sink.errors.join("; ").toStdString();
    ASSERT_TRUE(reopened.ValidateSections(true));
    EXPECT_EQ(FactsOf(reopened), before);
    EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join("; ").toStdString();
}
