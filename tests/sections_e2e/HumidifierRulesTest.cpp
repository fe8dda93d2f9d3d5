// The humidifier sections' sizing rules on their worked values: the drip tray's area and a
// weight that is never negative, the spray section's nozzles and pump bands, and the droplet
// separator tables of the three kinds (pressure-drop curve, weight index, bill-of-materials text).
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/core/DripTray.h"
#include "sections/humidifiers/HumidifierSeparator.h"

#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

TEST(DripTrayTest, AreaWithUpstandsAndAPositiveWeight)
{
    // (1830 x 1000 + 2 x 30 x 1000 + 2 x 30 x 1830) / 1e6 = 1.9998 m².
    EXPECT_DOUBLE_EQ(DripTray::Area(1830.0, 1000.0), 1.9998);
    EXPECT_DOUBLE_EQ(DripTray::Area(0.0, 1000.0), 0.0);
    // 1.9998 m² of 1.5 mm steel at 7.85 kg per m² and mm: 23.55 kg.
    EXPECT_NEAR(DripTray::Weight(1.9998), 23.55, 0.01);
    EXPECT_GT(DripTray::Weight(0.5), 0.0);
}

struct NozzleCase
{
    double water;
    int nozzles;
    double pumpPower;
    int pumpSize;
};

class NozzleTest : public ::testing::TestWithParam<NozzleCase> {};

TEST_P(NozzleTest, NozzlesAndPumpByTheWaterFlow)
{
    const NozzleCase& c = GetParam();
    EXPECT_EQ(CUmidifUgelli::NozzlesFor(c.water), c.nozzles) << c.water;
    EXPECT_DOUBLE_EQ(CUmidifUgelli::PumpPower(c.water), c.pumpPower) << c.water;
    EXPECT_EQ(CUmidifUgelli::PumpSize(c.water), c.pumpSize) << c.water;
}

// 1 + W / 420 nozzles; pump bands 5000/15000/28000/40000/50000/70000 l/h are strict upper limits.
INSTANTIATE_TEST_SUITE_P(WorkedValues, NozzleTest, ::testing::Values(
    NozzleCase{0.0, 1, 1.1, 1}, NozzleCase{420.0, 2, 1.1, 1}, NozzleCase{839.9, 2, 1.1, 1},
    NozzleCase{4999.0, 12, 1.1, 1}, NozzleCase{5000.0, 12, 1.5, 2}, NozzleCase{10800.0, 26, 1.5, 2},
    NozzleCase{69999.0, 167, 5.5, 6}, NozzleCase{70000.0, 167, 7.5, 7}));

namespace {

struct SeparatorCase
{
    const char* name;
    int kind;
    int materialAccessory;
    int material;
    int foldAccessory;
    int folds;
    int curve;
    int weightIndex;
    double depth;
    const char* bom;
};

// Each case adds its kind to a unit of the demo archive (DEMO 12) and chooses the two values.
class SeparatorTableTest : public ::testing::TestWithParam<SeparatorCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 10000));
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_P(SeparatorTableTest, MaterialAndFoldsGiveCurveWeightAndText)
{
    const SeparatorCase& c = GetParam();
    CBaseSect* section = m_unit.AddSection(c.kind, -1);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->SetAccessoryValue(c.materialAccessory, c.material), 0);
    ASSERT_EQ(section->SetAccessoryValue(c.foldAccessory, c.folds), 0);
    const HumidifierSeparator& table = HumidifierSeparator::ForKind(c.kind);
    EXPECT_EQ(table.PressureDropId(*section), c.curve);
    EXPECT_EQ(table.WeightIndex(*section), c.weightIndex);
    EXPECT_DOUBLE_EQ(table.Depth(*section), c.depth);
    if (c.bom) {
        EXPECT_EQ(table.BomText(*section, QStringLiteral("1200x800")), QString::fromUtf8(c.bom));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SeparatorTableTest, ::testing::Values(
    SeparatorCase{"SteamStainlessTwoFolds", kSteamHumidifier, 80, 216, 210, 564, 1002, 2, 100.0,
                  "SEPARATORE DI GOCCE ALETTE E TELAIO INOX 2 PIEGHE 1200x800 MM"},
    SeparatorCase{"SteamPvcFinsUseTheGroupCurve", kSteamHumidifier, 80, 217, 210, 567, 1006, 1, 130.0,
                  "SEPARATORE DI GOCCE ALETTE PVC - TELAIO ZN 1 PIEGA 1200x800 MM"},
    SeparatorCase{"SteamWithoutSeparator", kSteamHumidifier, 80, 711, 210, 564, 1002, 7, 0.0, nullptr},
    SeparatorCase{"PackAluminiumThreeFolds", kPackHumidifier, 68, 185, 207, 554, 1003, 4, 100.0, nullptr},
    SeparatorCase{"PackWithoutSeparator", kPackHumidifier, 68, 184, 207, 624, 1006, 3, 0.0, nullptr},
    SeparatorCase{"SprayGalvanisedUsesTheGroupCurve", kSprayHumidifier, 73, 197, 203, 541, 1006, 3, 100.0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HumidifierLampsTest, LampsAboveSizeTwelveMakeTheSectionInvalid)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    for (int size : {12, 13}) {
        COffer unit;
        ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, size, 10000));
        unit.AddSection(kFan, -1);   // inside a module the pack keeps its nominal length
        auto* pack = dynamic_cast<CUmidifPacco*>(unit.AddSection(kPackHumidifier, -1));
        ASSERT_NE(pack, nullptr);
        unit.AddSection(kFan, -1);
        pack->SetInletAir(25.0, 30.0);
        ASSERT_TRUE(pack->CalcOutletState(false));
        ASSERT_TRUE(pack->IsValid()) << "size " << size;
        ASSERT_EQ(pack->SetAccessoryValue(254, 682), 0);
        pack->OnAccessoryChanged(254, 682);
        EXPECT_EQ(pack->IsValid(), size <= 12) << "size " << size;
        if (size <= 12) {
            EXPECT_EQ(pack->GetSectionLamps().code.isEmpty(), false);
            EXPECT_EQ(pack->GetLength(), 610.0) << "a pack section with lamps";
        }
    }
}

TEST(AtomiserLengthTest, TheOutletHumidityIsComparedAsAPercentage)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 12, 10000));
    auto* steam = dynamic_cast<CUmidifVapore*>(unit.AddSection(kSteamHumidifier, -1));
    ASSERT_NE(steam, nullptr);
    ASSERT_EQ(steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kCompressedAir), 0);
    // Above 75 % the long section, above 60 % the middle one (1525, stored rounded up to 1530 mm),
    // else the short one.
    const std::pair<double, double> cases[] = {{80.0, 1830.0}, {75.0, 1530.0}, {70.0, 1530.0}, {60.0, 1220.0}, {0.0, 1220.0}};
    for (const auto& [rh, length] : cases) {
        steam->TakeAtomiserStates({steam->GetInletTemp(), steam->GetInletRh(), steam->GetRise(), steam->GetWaterFlow(), steam->GetSafetyReduction(), steam->GetOutletTemp(), rh});
        EXPECT_DOUBLE_EQ(steam->GetLength(), length) << rh << " %";
    }
    // A producer without a distributor takes the shortest steam section.
    ASSERT_EQ(steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    EXPECT_DOUBLE_EQ(steam->GetLength(), 650.0);
}

TEST(SteamSeparatorFoldsTest, PvcFinsTakeAtMostTwoFolds)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 12, 10000));
    CBaseSect* steam = unit.AddSection(kSteamHumidifier, -1);
    ASSERT_NE(steam, nullptr);
    // Three folds chosen with a galvanised separator stay; PVC fins then bring them to two.
    ASSERT_EQ(steam->SetAccessoryValue(210, 565), 0);
    steam->OnAccessoryChanged(210, 565);
    EXPECT_EQ(steam->GetAccessoryValue(210), 565);
    ASSERT_EQ(steam->SetAccessoryValue(80, 217), 0);
    steam->OnAccessoryChanged(80, 217);
    EXPECT_EQ(steam->GetAccessoryValue(210), 564);
    // Three folds chosen on PVC fins become two at once.
    ASSERT_EQ(steam->SetAccessoryValue(210, 565), 0);
    steam->OnAccessoryChanged(210, 565);
    EXPECT_EQ(steam->GetAccessoryValue(210), 564);
}
