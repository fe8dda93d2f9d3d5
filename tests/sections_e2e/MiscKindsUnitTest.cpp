// One unit holding a section of every filter, mixing-box and other kind of the palette, on a
// fresh demo archive (DEMO 10, 2500 m³/h with 2000 m³/h of return air, a flow the multizone's
// two decks carry within their coils' face-velocity limit): every section is valid,
// priced (every price valid and positive) and weighed; saved and reopened, the unit comes back
// with the same kinds, prices, weights and mixing-box air flows.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/UnitPartPrices.h"
#include "offer/storage/COfferStore.h"
#include "sections/core/SectionKind.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CMultizonaSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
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
            f.airFlow = box->Air().airFlow;
        facts.push_back(f);
    }
    return facts;
}

// The multizone's two coils rated as a person does in its coil pages: winter heating from -5 °C
// to 22 °C with water 80/70 °C, summer cooling from 28 °C to 14 °C with water 7/12 °C.
void RateMultizoneCoils(COffer& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* zone = dynamic_cast<CMultizonaSect*>(unit.GetSectionAt(i));
        if (!zone)
            continue;
        for (CBatteriaSect* coil : {&zone->HotCoil(), &zone->ColdCoil()}) {
            const bool heating = coil->GetMode() == CBatteriaSect::kHeatingMode;
            CoilSectionRow row = coil->Row();
            row.TIPOSELEZIONE = 0;
            row.TipoPotenza = 2;
            row.Tgin = heating ? -5.0 : 28.0;
            row.Umgin = heating ? 80.0 : 50.0;
            row.Tlin = heating ? 80.0 : 7.0;
            row.Tlout = heating ? 70.0 : 12.0;
            coil->SetInputs(row, heating ? 22.0 : 14.0);
            EXPECT_TRUE(coil->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
        }
    }
}

} // namespace

TEST(MiscKindsUnitTest, EveryKindIsPricedWeighedSavedAndReopened)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    ASSERT_TRUE(CoilEngine::Load());
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), archive.Databases().m_dbLanguage));
    RecordingSink sink;
    COffer unit;
    const UnitPartPrices partPrices(unit);   // the damper grids, as the unit's costing hands them out
    unit.SetPartPrices(&partPrices);
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 2000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 2500));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    for (int kind : kMiscKinds)
        ASSERT_NE(unit.AddSection(kind, -1), nullptr) << "kind " << kind;
    RateMultizoneCoils(unit);
    ASSERT_TRUE(unit.ValidateSections(true));
    auto* box = dynamic_cast<CCamereMiscela*>(unit.GetSectionAt(0));
    ASSERT_NE(box, nullptr);
    box->SetAirFlow(5000.0);
    box->SetSizingFlow(4500.0);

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
    ASSERT_TRUE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << sink.errors.join("; ").toStdString();
    ASSERT_TRUE(reopened.ValidateSections(true));
    EXPECT_EQ(FactsOf(reopened), before);
    EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join("; ").toStdString();
}
