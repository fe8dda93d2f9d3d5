// Where a coil stands in its section, on demo units: the block it forms with a humidifier behind
// it, its offset from the section start, its outlet partition (with the drain pan's rims beside
// it) and the x of its drop eliminator; the junction a cooling coil asks for in front of a second
// cooling coil; the sound attenuation its drop eliminator adds; the drop eliminator's own page.
#include "offer/COffer.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilBlockRules.h"
#include "sections/core/HumidifierType.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNoNeighbour = 0;

struct BlockCase
{
    const char* name;
    int mode;            // kind of the coil: 3 cooling, 4 heating
    short depth;         // Spessore, mm
    int separatore;      // drop eliminator code, 0 none
    int next;            // kind after the coil on its deck, 0 none
    int humidifierType;  // accessory 78 of a steam humidifier behind it
    bool joined;         // the humidifier's length counts in the block
    bool shortOffset;    // offset = profile width + clearance (thin coil before a spray)
    bool partition;
};

class CoilUnitFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    }

    CBatteriaSect* AddRatedCoil(int kind, short depth, int separatore)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kind, -1));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        CoilSectionRow row = coil->Row();
        row.Ranghi = 4;
        row.Spessore = depth;
        row.Separatore = separatore;
        row.Sigla = QStringLiteral("DEMO-P60-4R");
        coil->AdoptRating(row, CoilProductData());
        return coil;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

class CoilBlockTest : public CoilUnitFixture, public ::testing::WithParamInterface<BlockCase>
{
};

} // namespace

TEST_P(CoilBlockTest, TheCoilsPlaceFollowsTheHumidifierBehindIt)
{
    const BlockCase& c = GetParam();
    CBatteriaSect* coil = AddRatedCoil(c.mode, c.depth, c.separatore);
    ASSERT_NE(coil, nullptr);
    const CBaseSect* next = c.next != kNoNeighbour ? m_unit.AddSection(c.next, -1) : nullptr;
    if (next && c.humidifierType != 0)
        const_cast<CBaseSect*>(next)->SetAccessoryValue(HumidifierType::kAccessory, c.humidifierType);
    m_unit.AddSection(kFan, -1);
    const IUnitGeometry& unit = m_unit.GetGeometry();
    const CoilBlockRules rules(*coil, unit);
    const double L = coil->GetLength();
    ASSERT_GT(L, 0.0);
    const double P = SeriesConstants::PanelProfileWidth(unit.GetSerie());
    // Hand rule: the block is the coil, and the humidifier too when the two are one block; the
    // offset is half of what the block leaves of the coil's length, past the panel profile.
    const double block = c.joined ? L + next->GetLength() : L;
    EXPECT_DOUBLE_EQ(rules.BlockLength(), block);
    const double offset = c.shortOffset ? P + SeriesConstants::Clearance(unit.GetSerie())
                                        : (c.joined && c.next == kSteamHumidifier ? P : (L - block) * 0.5 + P);
    EXPECT_DOUBLE_EQ(coil->GetComponentOffset(), offset);
    EXPECT_EQ(coil->HasPartition(), c.partition);
    EXPECT_DOUBLE_EQ(rules.SeparatorX(), block + offset - (c.partition ? 40.0 : 30.0) - coil->GetComponentDepth());
    // The drain pan's rims: 100 mm at both ends beside a partition, else 45 at the start, 65 at the end.
    EXPECT_DOUBLE_EQ(coil->GetComponentFrame(), c.partition ? 100.0 : 45.0);
    EXPECT_DOUBLE_EQ(coil->GetFrameDepth(), c.partition ? 100.0 : 65.0);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, CoilBlockTest,
    ::testing::Values(
        BlockCase{"CoolingBeforeAFan", kCoolingCoil, 130, 1, kNoNeighbour, 0, false, false, true},
        BlockCase{"ThinCoolingBeforeASpray", kCoolingCoil, 255, 1, kSprayHumidifier, 0, true, true, false},
        BlockCase{"DeepCoolingBeforeASpray", kCoolingCoil, 256, 1, kSprayHumidifier, 0, true, false, true},
        BlockCase{"CoolingWithoutEliminatorBeforeSteam", kCoolingCoil, 130, 0, kSteamHumidifier, HumidifierType::kProducer,
                  true, false, true},
        BlockCase{"CoolingWithEliminatorBeforeSteam", kCoolingCoil, 130, 1, kSteamHumidifier, HumidifierType::kProducer,
                  false, false, true},
        BlockCase{"CoolingBeforeAHighPressureAtomiser", kCoolingCoil, 130, 0, kSteamHumidifier,
                  HumidifierType::kHighPressure, false, false, true},
        BlockCase{"HeatingBeforeASpray", kHeatingCoil, 130, 0, kSprayHumidifier, 0, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A cooling coil asks for a junction in front of a second cooling coil only late in the
// splitting (pass 8 on), over the module limit, and only when no treatment section stands
// before it; else the framework's rule decides (a short coil before a coil: no junction).
TEST(CoilJunctionTest, ACoolingCoilPartsFromASecondCoolingCoilOnlyLateAndOverTheLimit)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    struct Case { int before; int pass; double moduleLength; bool asks; };
    for (const Case& c : {Case{kNoNeighbour, 8, 5000.0, true}, Case{kNoNeighbour, 7, 5000.0, false},
                          Case{kNoNeighbour, 8, 3000.0, false}, Case{kCellFilter, 8, 5000.0, true},
                          Case{kHeatingCoil, 8, 5000.0, false}, Case{kSteamHumidifier, 8, 5000.0, false}}) {
        COffer unit;
        ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
        if (c.before != kNoNeighbour)
            unit.AddSection(c.before, -1);
        const CBaseSect* first = unit.AddSection(kCoolingCoil, -1);
        unit.AddSection(kCoolingCoil, -1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->CheckNextSectionLimit(c.moduleLength, c.pass, 4000), c.asks)
            << "before " << c.before << ", pass " << c.pass << ", module " << c.moduleLength;
    }
}

// The drop eliminator adds its own attenuation (row 100) to the coil's (row 3), band by band;
// taking it away leaves the coil's; its own printed page comes with it.
TEST_F(CoilUnitFixture, TheDropEliminatorAddsItsAttenuationAndItsPage)
{
    CBatteriaSect* coil = AddRatedCoil(kCoolingCoil, 130, 0);
    ASSERT_NE(coil, nullptr);
    const std::array<double, 8> silence{};
    // demo ATTENUAZIONI_SEZ: row 3 (cooling coil) 1 ... 9.4 dB, row 100 (eliminator) 0 ... 1.4 dB
    CoilSectionRow row = coil->Row();
    row.Separatore = 1;
    coil->SetInputs(row, coil->GetRequiredValue());
    EXPECT_DOUBLE_EQ(coil->SubtractOffsets(silence)[0], -1.0);
    EXPECT_DOUBLE_EQ(coil->SubtractOffsets(silence)[7], -(9.4 + 1.4));
    EXPECT_TRUE(coil->GetExtraDataSheetLayouts().contains(QStringLiteral("separatore.ogl")));
    row.Separatore = 0;
    coil->SetInputs(row, coil->GetRequiredValue());
    EXPECT_DOUBLE_EQ(coil->SubtractOffsets(silence)[7], -9.4);
    EXPECT_FALSE(coil->GetExtraDataSheetLayouts().contains(QStringLiteral("separatore.ogl")));
}
