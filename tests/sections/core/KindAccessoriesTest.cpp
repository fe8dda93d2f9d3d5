// The accessories a new section starts with, kept per kind: a section made after the catalogue's
// accessory rows changed (read again, or another catalogue answering on the thread, as a
// regression worker's copy does) offers the rows now held, and a choice made on one section
// stays its own.
#include "SectionArchiveFixture.h"

#include "data/CCatalogue.h"

#include <optional>

namespace {

constexpr int kFanKind = 21;
constexpr int kDemoAccessory = 950;
constexpr int kDemoValue = 9501;
constexpr int kOtherDemoValue = 9502;

// One demo accessory of the fan kind with two values, the first its default.
std::vector<AccessoryRow> DemoAccessoryRows(const QString& priceCode)
{
    AccessoryRow first;
    first.IDSezione = kFanKind;
    first.IDAccessorio = kDemoAccessory;
    first.IDValAccessorio = kDemoValue;
    first.Default = 1;
    first.CODPREZZO = priceCode;
    AccessoryRow second = first;
    second.IDValAccessorio = kOtherDemoValue;
    second.Default = 0;
    second.CODPREZZO = QStringLiteral("DEMO-OTHER");
    return {first, second};
}

class KindAccessoriesTest : public SectionArchiveFixture
{
protected:
    // The default price code of the demo accessory on a new fan section; empty when it has none.
    QString NewFanPriceCode()
    {
        CBaseSect* fan = m_unit.AddSection(kFanKind, -1);
        return fan && fan->Accessories().contains(kDemoAccessory) ? fan->Accessories()[kDemoAccessory].CODPREZZO
                                                                  : QString();
    }
};

} // namespace

TEST_F(KindAccessoriesTest, NewSectionsOfferTheRowsTheCatalogueHoldsNow)
{
    CCatalogue& catalogue = CCatalogue::Instance();
    catalogue.Accessori().Assign(DemoAccessoryRows(QStringLiteral("DEMO-A")));
    EXPECT_EQ(NewFanPriceCode(), QStringLiteral("DEMO-A"));

    // The rows read again with another price code.
    catalogue.Accessori().Assign(DemoAccessoryRows(QStringLiteral("DEMO-B")));
    EXPECT_EQ(NewFanPriceCode(), QStringLiteral("DEMO-B"));

    // A worker's copy answering on this thread, then the process's catalogue again.
    CCatalogue copy;
    copy.CopyFrom(catalogue);
    copy.Accessori().Assign(DemoAccessoryRows(QStringLiteral("DEMO-COPY")));
    CCatalogue::UseForThisThread(&copy);
    const QString onCopy = NewFanPriceCode();
    CCatalogue::UseForThisThread(nullptr);
    EXPECT_EQ(onCopy, QStringLiteral("DEMO-COPY"));
    EXPECT_EQ(NewFanPriceCode(), QStringLiteral("DEMO-B"));

    // A catalogue made again in the same place holds rows of its own.
    std::optional<CCatalogue> again(std::in_place);
    again->CopyFrom(catalogue);
    again->Accessori().Assign(DemoAccessoryRows(QStringLiteral("DEMO-C")));
    CCatalogue::UseForThisThread(&*again);
    const QString first = NewFanPriceCode();
    again.emplace();
    again->CopyFrom(catalogue);
    again->Accessori().Assign(DemoAccessoryRows(QStringLiteral("DEMO-D")));
    const QString second = NewFanPriceCode();
    CCatalogue::UseForThisThread(nullptr);
    EXPECT_EQ(first, QStringLiteral("DEMO-C"));
    EXPECT_EQ(second, QStringLiteral("DEMO-D"));
}

TEST_F(KindAccessoriesTest, AChoiceStaysWithItsSection)
{
    CCatalogue::Instance().Accessori().Assign(DemoAccessoryRows(QStringLiteral("DEMO-A")));
    CBaseSect* chosen = m_unit.AddSection(kFanKind, -1);
    ASSERT_EQ(chosen->SetAccessoryValue(kDemoAccessory, kOtherDemoValue), 0);

    CBaseSect* fresh = m_unit.AddSection(kFanKind, -1);
    EXPECT_EQ(chosen->GetAccessoryValue(kDemoAccessory), kOtherDemoValue);
    EXPECT_EQ(chosen->Accessories()[kDemoAccessory].CODPREZZO, QStringLiteral("DEMO-OTHER"));
    EXPECT_EQ(fresh->GetAccessoryValue(kDemoAccessory), kDemoValue);
    EXPECT_EQ(fresh->Accessories()[kDemoAccessory].CODPREZZO, QStringLiteral("DEMO-A"));
    EXPECT_TRUE(fresh->IsDefaultAccessoryValue(kDemoAccessory));
}
