// A catalogue size applied to the unit, and the casing dimensions that follow from it and from
// the series: every expected value is worked out by hand from the demo size "DEMO 03"
// (db/demo/macchine/10_macchine.sql: HMACCHINA 440, BMACCHINA 630, H1 320, B1 510) and the
// casing allowances of the series (width 30/40/10/40, height 30/40/34/40, frame 80/100/80/120,
// clearance 15/20/-/20, outer-height addition of Serie 3 and 4 80/120, double panel 70/100/50/120).
#include "UnitFixture.h"

#include "sections/core/SectionKind.h"
#include "support/GivenPrice.h"
#include <ostream>

namespace {

struct DimensionCase
{
    const char* name;
    short serie, thickness;
    double innerWidth, innerHeight, frameWidth, outerWidth, outerHeight;
};

void PrintTo(const DimensionCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.serie << " " << c.thickness << " " << c.innerWidth; }

class UnitDimensions : public UnitFixture, public ::testing::WithParamInterface<DimensionCase>
{
};

TEST_P(UnitDimensions, FollowTheSizeAndTheSeries)
{
    const DimensionCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = c.serie; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = c.thickness; });
    m_unit.ApplyMachineSize({DemoSize(3), 2.5});
    const UnitGeometry& g = m_unit.GetGeometry();
    EXPECT_EQ(m_unit.Row().IDMacchina, 3);
    EXPECT_EQ(m_unit.Row().Sigla, QStringLiteral("DEMO 03"));
    EXPECT_DOUBLE_EQ(g.GetInnerWidth(99), c.innerWidth);
    EXPECT_DOUBLE_EQ(g.GetInnerHeight(99), c.innerHeight);
    EXPECT_DOUBLE_EQ(g.GetFrameWidth(99), c.frameWidth);
    EXPECT_DOUBLE_EQ(g.GetOuterWidth(99), c.outerWidth);
    EXPECT_DOUBLE_EQ(g.GetOuterHeight(99), c.outerHeight);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Demo03, UnitDimensions,
    ::testing::Values(DimensionCase{"Serie1", 1, 1, 660, 470, 740, 660, 440},   // outer width 630 + 2 x 15
                      DimensionCase{"Serie2", 2, 2, 670, 480, 770, 670, 440},
                      // outer width = frame 720 - double panel 100; outer height 474 + 80 - 100
                      DimensionCase{"Serie3", 3, 2, 640, 474, 720, 620, 454},
                      DimensionCase{"Serie4", 4, 4, 670, 480, 790, 670, 480},   // 480 + 120 - 120
                      DimensionCase{"SerieOutsideTheTable", 0, 2, 3630, 3440, 3630, 3630, 440}),
    [](const auto& info) { return std::string(info.param.name); });

class NextSize : public UnitFixture
{
};

struct NextSizeCase
{
    const char* name;
    int from;
    int flow;               // m³/h at 2.5 m/s through the next size's free face B1 x H1
    short serie, thickness;
};

void PrintTo(const NextSizeCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.from << " " << c.flow << " " << c.serie; }

class NextSizes : public UnitFixture, public ::testing::WithParamInterface<NextSizeCase>
{
};

TEST_P(NextSizes, TakeTheNextKeyAtTwoAndAHalfMetresPerSecond)
{
    const NextSizeCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = c.from; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 999; });
    Build({{kSilencer, 600.0}, {kFan, 900.0}});
    GivePrice(m_unit);
    ASSERT_TRUE(m_unit.ApplyNextSize(m_sizes));
    const MachineSizeRow next = DemoSize(c.from + 1);
    EXPECT_EQ(m_unit.Row().IDMacchina, c.from + 1);
    EXPECT_EQ(m_unit.Row().Sigla, next.sigla);
    EXPECT_EQ(m_unit.Row().Portata, c.flow);
    EXPECT_EQ(m_unit.Row().portatarip, c.flow);
    EXPECT_EQ(m_unit.SizeData().prevPortata, 999);
    EXPECT_NEAR(m_unit.GetVelgas(), 2.5, 0.01);   // the flow is truncated to whole m³/h
    EXPECT_EQ(m_unit.Row().Serie, c.serie);
    EXPECT_EQ(m_unit.Row().SpessorePannelli, c.thickness);
    EXPECT_EQ(m_unit.Row().siglaRip, next.sigla) << "the return part takes the same size";
    EXPECT_FALSE(m_unit.HasPrice());
    EXPECT_EQ(m_unit.GetSectionCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, NextSizes,
    // 510 x 320 mm x 2.5 m/s x 3600 = 1468.8; 1490 x 940 -> 12605.4; 1650 x 1030 -> 15295.5
    ::testing::Values(NextSizeCase{"SmallSize", 2, 1468, 1, 1},
                      NextSizeCase{"Key14GivesSerie2", 13, 12605, 2, 1},
                      NextSizeCase{"Number15GivesThickPanels", 14, 15295, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NextSize, AfterTheLastSizeNothingChangesButThePrice)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 22; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 70000; });
    GivePrice(m_unit);
    EXPECT_FALSE(m_unit.ApplyNextSize(m_sizes));
    EXPECT_EQ(m_unit.Row().IDMacchina, 22);
    EXPECT_EQ(m_unit.Row().Portata, 70000);
    EXPECT_FALSE(m_unit.HasPrice());
}

class MachineKey : public UnitFixture
{
};

TEST_F(MachineKey, SetMachineKeepsTheChosenAccessoriesOfTheSections)
{
    Build({{kFan, 900.0}});
    CBaseSect& s = *m_unit.GetSectionAt(0);
    ASSERT_TRUE(s.LoadCatalogData());
    int accessory = -1;
    int other = -1;
    for (auto it = s.Accessories().cbegin(); it != s.Accessories().cend() && other < 0; ++it) {
        for (const CValAccessorioInfo& v : s.AccessoryValues()) {
            if (v.IDAccessorio == it.key() && v.IDValAccessorio != it->Default) {
                accessory = it.key();
                other = v.IDValAccessorio;
                break;
            }
        }
    }
    ASSERT_GE(other, 0) << "the fan has an accessory with a second value";
    s.SetAccessoryValue(accessory, other);
    EXPECT_TRUE(m_unit.SetMachine(4));
    EXPECT_EQ(m_unit.Row().IDMacchina, 4);
    EXPECT_EQ(s.GetAccessoryValue(accessory), other);
}

TEST_F(MachineKey, WithoutSectionsNothingChanges)
{
    EXPECT_TRUE(m_unit.SetMachine(7));
    EXPECT_EQ(m_unit.Row().IDMacchina, 3);
}

// A recuperator added to a unit sized without a return part makes the sections before it a
// return part: it takes the supply part's size (DEMO 03, Serie 1: inner width 630 + 30 mm), not a
// casing 30 mm wide. A return part sized on its own keeps its size.
TEST_F(UnitFixture, ASplitAddedAfterSizingGivesTheReturnPartTheSupplySize)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    m_unit.ApplyMachineSize({DemoSize(3), 2.5});
    Build({{kCellFilter}, {kPlateRecovery}, {kCellFilter}});
    const UnitGeometry& g = m_unit.GetGeometry();
    ASSERT_EQ(m_unit.Row().posRipresa, 1);   // the filter before the recuperator is the return part
    EXPECT_EQ(m_unit.Row().NumeroMacchinaRip, m_unit.Row().NumeroMacchina);
    EXPECT_DOUBLE_EQ(g.GetInnerWidth(1), 660.0);
    EXPECT_DOUBLE_EQ(g.GetOuterHeight(1), 440.0);
    EXPECT_DOUBLE_EQ(g.GetInnerWidth(3), 660.0);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASERIP = 500.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.NumeroMacchinaRip = 2; });
    Build({{kCellFilter}});
    EXPECT_DOUBLE_EQ(m_unit.Row().BASERIP, 500.0);
    EXPECT_EQ(m_unit.Row().NumeroMacchinaRip, 2);
}

} // namespace
