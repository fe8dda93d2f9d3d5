// The plenum's length rules on the demo archive: a fan's plenum opens after a housed fan that
// blows into it and takes its length from the size of its part, is closed (0 mm) after a plug
// fan, a fan blowing upwards or at the end of the unit, is 305 mm shorter before a tunnel two
// sections on; a plenum the user chose is as long as its length accessory, which a fan drawing
// from it chooses; a plenum set to equalise the decks makes up the difference less the series
// clearance. A plenum with a door of its own is 305 mm shorter before a tunnel two sections on, too;
// where the unit splits at it, it counts twice the base dimension. Expected lengths are worked by hand from the demo sizes (db/demo/macchine/
// 10_macchine.sql: HMACCHINA x BMACCHINA) and the length table of the plenum's rule.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CPlenum.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/PlenumLengthRule.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kFanTypeAccessory = 51;
constexpr int kHousedFan = 146;
constexpr int kPlugFan = 650;
constexpr int kOutletAccessory = 52;
constexpr int kFrontOutlet = 148;
constexpr int kRearOutlet = 176;
constexpr int kTopOutlet = 149;

struct PartSizeCase
{
    const char* name;
    double height;
    double width;
    int value;
};

class PlenumPartSizeTest : public ::testing::TestWithParam<PartSizeCase> {};

TEST_P(PlenumPartSizeTest, ChoosesTheLengthOfThePartSize)
{
    EXPECT_EQ(PlenumLengthRule::ValueForPartSize(GetParam().height, GetParam().width), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    LengthTable, PlenumPartSizeTest,
    ::testing::Values(PartSizeCase{"Small", 750, 1140, PlenumLengthRule::kLength610},
                      PartSizeCase{"LowestOf915", 1067.5, 1525, PlenumLengthRule::kLength915},
                      PartSizeCase{"HighestOf915", 1220, 1830, PlenumLengthRule::kLength915},
                      PartSizeCase{"TooHighFor915", 1221, 1830, PlenumLengthRule::kLength610},
                      PartSizeCase{"Of1220", 1660, 3050, PlenumLengthRule::kLength1220},
                      PartSizeCase{"Of1525", 2135, 3500, PlenumLengthRule::kLength1525},
                      PartSizeCase{"Of1830", 2440, 3965, PlenumLengthRule::kLength1830}),
    [](const auto& info) { return std::string(info.param.name); });

class PlenumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    }

    bool ChooseSize(int size, int serie = 1)
    {
        if (!DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, size, 8000))
            return false;
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = serie; });
        return true;
    }

    CBaseSect* AddFan(int type, int outlet)
    {
        CBaseSect* fan = m_unit.AddSection(kFan, -1);
        if (fan) {
            fan->SetAccessoryValue(kFanTypeAccessory, type);
            fan->SetAccessoryValue(kOutletAccessory, outlet);
        }
        return fan;
    }

    CPlenum* AddPlenum(int kind) { return dynamic_cast<CPlenum*>(m_unit.AddSection(kind, -1)); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

struct FanPlenumCase
{
    const char* name;
    int size;
    int fanType;
    int outlet;
    double length;   // mm
};

class FanPlenumTest : public PlenumTest, public ::testing::WithParamInterface<FanPlenumCase> {};

TEST_P(FanPlenumTest, OpensOnlyAfterAHousedFanBlowingIntoIt)
{
    const FanPlenumCase& c = GetParam();
    ASSERT_TRUE(ChooseSize(c.size));
    ASSERT_NE(AddFan(c.fanType, c.outlet), nullptr);
    CPlenum* plenum = AddPlenum(kFanPlenum);
    ASSERT_NE(plenum, nullptr);
    ASSERT_NE(m_unit.AddSection(kCellFilter, -1), nullptr);
    m_unit.ValidateSections(false);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    DemoSizes, FanPlenumTest,
    // Size 10: no door of its own before the filter's front door: 610 + 15 + 30 (Serie 1).
    ::testing::Values(FanPlenumCase{"Size10FrontOutlet", 10, kHousedFan, kFrontOutlet, 655.0},   // 750 x 1140
                      FanPlenumCase{"Size15RearOutlet", 15, kHousedFan, kRearOutlet, 915.0},     // 1150 x 1770
                      FanPlenumCase{"Size20", 20, kHousedFan, kFrontOutlet, 1220.0},             // 1660 x 3050
                      FanPlenumCase{"Size22TooHighFor1220", 22, kHousedFan, kFrontOutlet, 610.0}, // 1990 x 3690
                      FanPlenumCase{"AfterAPlugFan", 10, kPlugFan, kFrontOutlet, 0.0},
                      FanPlenumCase{"FanBlowingUpwards", 10, kHousedFan, kTopOutlet, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlenumTest, AFanPlenumStoresItsLengthChoice)
{
    ASSERT_TRUE(ChooseSize(15));
    ASSERT_NE(AddFan(kHousedFan, kFrontOutlet), nullptr);
    CPlenum* plenum = AddPlenum(kFanPlenum);
    ASSERT_NE(m_unit.AddSection(kCellFilter, -1), nullptr);
    m_unit.ValidateSections(false);
    EXPECT_EQ(plenum->GetAccessoryValue(PlenumLengthRule::kLengthAccessory), PlenumLengthRule::kLength915);
}

TEST_F(PlenumTest, AFanPlenumClosesAtTheEndOfTheUnitAndBeforeAMixingBox)
{
    ASSERT_TRUE(ChooseSize(10));
    ASSERT_NE(AddFan(kHousedFan, kFrontOutlet), nullptr);
    CPlenum* plenum = AddPlenum(kFanPlenum);
    ASSERT_NE(plenum, nullptr);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 0.0);
    ASSERT_NE(m_unit.AddSection(kMixingBox2, -1), nullptr);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 0.0);
}

TEST_F(PlenumTest, AFanPlenumIsShorterBeforeATunnelTwoSectionsOn)
{
    ASSERT_TRUE(ChooseSize(10));
    ASSERT_NE(AddFan(kHousedFan, kFrontOutlet), nullptr);
    CPlenum* plenum = AddPlenum(kFanPlenum);
    ASSERT_NE(m_unit.AddSection(kCellFilter, -1), nullptr);
    ASSERT_NE(m_unit.AddSection(kUvTunnel, -1), nullptr);
    // no door of its own before the filter's front door: + 15 + 30 (Serie 1)
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 610.0 - 305.0 + 15.0 + 30.0);
}

TEST_F(PlenumTest, AUserPlenumTakesItsChosenLengthOrTheOneAPlugFanAfterItChooses)
{
    ASSERT_TRUE(ChooseSize(10));
    CPlenum* plenum = AddPlenum(kPlenum);
    ASSERT_NE(plenum, nullptr);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 610.0);
    ASSERT_EQ(plenum->SetAccessoryValue(PlenumLengthRule::kLengthAccessory, PlenumLengthRule::kLength915), 0);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 915.0);
    // a plug fan with no wheel chosen yet: half its nominal size (0) is at most 300 mm
    ASSERT_NE(AddFan(kPlugFan, kFrontOutlet), nullptr);
    m_unit.ValidateSections(false);
    EXPECT_EQ(plenum->GetAccessoryValue(PlenumLengthRule::kLengthAccessory), PlenumLengthRule::kLength305);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 305.0);
}

TEST_F(PlenumTest, EqualisingPlenumMakesUpTheDeckDifferenceLessTheClearance)
{
    ASSERT_TRUE(ChooseSize(10, 2));
    ASSERT_NE(m_unit.AddSection(kUvTunnel, -1), nullptr);   // lower deck: 1200 + 2 x 30 = 1260 mm
    CPlenum* plenum = AddPlenum(kPlenum);
    ASSERT_NE(plenum, nullptr);
    plenum->SetOnTop(true);
    ASSERT_EQ(plenum->SetAccessoryValue(PlenumLengthRule::kLengthAccessory, PlenumLengthRule::kEqualiseDecks), 0);
    m_unit.ValidateSections(false);
    EXPECT_DOUBLE_EQ(plenum->GetDeckExtraLength(), 1260.0 - 0.0 - 20.0);   // Serie 2 clearance 20 mm
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 1240.0);

    plenum->SetOnTop(false);   // both on the lower deck: nothing to equalise
    m_unit.ValidateSections(false);
    EXPECT_DOUBLE_EQ(plenum->GetDeckExtraLength(), 0.0);
}

TEST_F(PlenumTest, TextsInThePrintLanguageAndNoFloorItDoesNotHold)
{
    ASSERT_TRUE(ChooseSize(10));
    CPlenum* plenum = AddPlenum(kPlenum);
    ASSERT_NE(plenum, nullptr);
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    ASSERT_DOUBLE_EQ(plenum->GetLength(), 610.0);
    EXPECT_EQ(plenum->GetDescriptionValues(0, QStringLiteral("/v1")), QStringLiteral("Length 610 mm"));
    EXPECT_EQ(plenum->GetDescriptionValues(0, QStringLiteral("/v2")), QStringLiteral(" "));   // no floor accessory
    EXPECT_EQ(plenum->GetDescriptionValues(0, QStringLiteral("/v4")), QStringLiteral("Empty plenum"));
    QStringList lines;
    plenum->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Plenum")});

    CPlenum* fanPlenum = AddPlenum(kFanPlenum);   // at the end of the unit: no length, no line
    ASSERT_NE(fanPlenum, nullptr);
    lines.clear();
    fanPlenum->GetShortDescription(lines);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(PlenumTest, SilencerTextsFollowThePartOfTheFanTheyServe)
{
    ASSERT_TRUE(ChooseSize(10));
    // the sections before the three-damper box (the level split) form the return part
    ASSERT_NE(AddFan(kPlugFan, kFrontOutlet), nullptr);
    auto* returned = dynamic_cast<CSilenziatore*>(m_unit.AddSection(kSilencer, -1));
    ASSERT_NE(m_unit.AddSection(kMixingBox3, -1), nullptr);
    auto* supply = dynamic_cast<CSilenziatore*>(m_unit.AddSection(kSilencer, -1));
    ASSERT_NE(AddFan(kPlugFan, kFrontOutlet), nullptr);
    ASSERT_NE(supply, nullptr);
    ASSERT_NE(returned, nullptr);
    m_unit.ValidateSections(false);
    EXPECT_EQ(supply->GetDescriptionValues(0, QStringLiteral("/v5024")), QStringLiteral("INGRESSO"));
    EXPECT_EQ(returned->GetDescriptionValues(0, QStringLiteral("/v5024")), QStringLiteral("USCITA"));
}

} // namespace

// A plenum the user chose whose door rule gives it a door, and asks for its length as it does.
class PlenumWithDoor : public CPlenum
{
public:
    explicit PlenumWithDoor(ISectionUnit* unit) : CPlenum(unit, kPlenum) { ApplyKind(kPlenum); }
    bool HasInspectionAccess(int) const override
    {
        ++m_nAsked;
        return GetLength() > 0.0;
    }
    mutable int m_nAsked = 0;
};

TEST_F(PlenumTest, AUserPlenumWithADoorIsShorterBeforeATunnelTwoSectionsOn)
{
    ASSERT_TRUE(ChooseSize(10));
    CPlenum* served = AddPlenum(kPlenum);   // the door rule gives it a door: it serves the coil
    ASSERT_NE(m_unit.AddSection(kCoolingCoil, -1), nullptr);
    ASSERT_NE(m_unit.AddSection(kUvTunnel, -1), nullptr);
    ASSERT_NE(served, nullptr);
    ASSERT_TRUE(served->HasInspectionAccess(0));
    // a door at the start of its module: less the clearance (Serie 1: 15 mm)
    EXPECT_DOUBLE_EQ(served->GetLength(), 610.0 - 305.0 - 15.0);

    COffer other;
    ASSERT_TRUE(DemoUnitSize::Choose(other, m_archive.Databases().m_dbMacchine, 10, 8000));
    auto* plenum = static_cast<PlenumWithDoor*>(other.AppendLoadedSection(std::make_unique<PlenumWithDoor>(&other)));
    ASSERT_NE(plenum, nullptr);
    ASSERT_TRUE(plenum->LoadCatalogData());
    ASSERT_NE(other.AddSection(kCoolingCoil, -1), nullptr);
    ASSERT_NE(other.AddSection(kUvTunnel, -1), nullptr);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), 610.0 - 305.0 - 20.0);   // the demo unit's Serie 2: clearance 20 mm
    EXPECT_GT(plenum->m_nAsked, 0) << "the tunnel rule asks for the door, which asks for the length";
}

TEST_F(PlenumTest, ThePlenumWhereTheUnitSplitsCountsTwiceTheBaseDimension)
{
    ASSERT_TRUE(ChooseSize(10));
    ASSERT_NE(m_unit.AddSection(kCoolingCoil, -1), nullptr);
    CPlenum* plenum = AddPlenum(kPlenum);
    ASSERT_NE(m_unit.AddSection(kFan, -1), nullptr);
    ASSERT_NE(plenum, nullptr);
    const double base = plenum->CBaseSect::GetDimensionByUnitKind();
    ASSERT_GT(base, 0.0);
    EXPECT_DOUBLE_EQ(plenum->GetDimensionByUnitKind(), base);
    ASSERT_EQ(plenum->SetAccessoryValue(232, 616), 0);   // the split point
    m_unit.ScanSections();
    ASSERT_GE(m_unit.GetGeometry().GetSplitSectionIndex(), 0);
    ASSERT_FALSE(m_unit.GetGeometry().IsSplitAtFan());
    EXPECT_DOUBLE_EQ(plenum->GetDimensionByUnitKind(), 2.0 * base);
}

// The corners and clearances of the plenum's module, worked by hand from the Serie constants
// (Serie 1: corner 30, clearance 15 mm; Serie 2: 30 and 20; Serie 4: 60 and 20) and the facts the
// neighbours give in each unit: where its module starts and ends, its door, the next section's
// door and what stands before it.
struct AllowanceCase
{
    const char* name;
    int size;
    int serie;
    std::vector<int> kinds;   // the unit in order; the plenum is kPlenum
    double length;            // mm
};

class PlenumModuleAllowanceTest : public PlenumTest, public ::testing::WithParamInterface<AllowanceCase> {};

TEST_P(PlenumModuleAllowanceTest, TakesTheCornersAndClearancesOfItsModule)
{
    const AllowanceCase& c = GetParam();
    ASSERT_TRUE(ChooseSize(c.size, c.serie));
    CBaseSect* plenum = nullptr;
    for (int kind : c.kinds) {
        CBaseSect* section = m_unit.AddSection(kind, -1);
        ASSERT_NE(section, nullptr) << kind;
        if (kind == kPlenum)
            plenum = section;
    }
    m_unit.ValidateSections(false);
    EXPECT_DOUBLE_EQ(plenum->GetLength(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, PlenumModuleAllowanceTest,
    ::testing::Values(
        // a module of its own, no divider next to it: the 610 mm of its length value
        AllowanceCase{"AModuleOfItsOwn", 10, 1, {kPlenum}, 610.0},
        // last of the unit after a coil (nothing with a door before it): 610 - 15 - 30
        AllowanceCase{"EndsItsModuleAfterACoil", 10, 1, {kCoolingCoil, kPlenum}, 565.0},
        AllowanceCase{"EndsItsModuleAfterACoilSerie2", 10, 2, {kCoolingCoil, kPlenum}, 560.0},
        // last after a panel filter, which closes its door with a profile at its end: 610 + 15
        AllowanceCase{"EndsItsModuleAfterAFilter", 10, 1, {kCellFilter, kPlenum}, 625.0},
        // no door of its own (the filter of a small machine needs none) before a filter with a
        // front door: 610 + 15 + 30; Serie 4: 610 + 20 + 60
        AllowanceCase{"NoDoorBeforeADoor", 10, 1, {kCoolingCoil, kPlenum, kCellFilter}, 655.0},
        AllowanceCase{"NoDoorBeforeADoorSerie4", 10, 4, {kCoolingCoil, kPlenum, kCellFilter}, 690.0},
        // with a door (the filter of a machine above size 12), inside its module: unchanged
        AllowanceCase{"ADoorInsideItsModule", 15, 1, {kCoolingCoil, kPlenum, kCellFilter}, 610.0},
        // with a door at the start of its module (behind the two-damper box): 610 - 15
        AllowanceCase{"ADoorStartingItsModule", 10, 1, {kMixingBox2, kPlenum, kCoolingCoil}, 595.0}),
    [](const auto& info) { return std::string(info.param.name); });
