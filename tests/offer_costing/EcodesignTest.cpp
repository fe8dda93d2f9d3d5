// The 2018 SFPint limit and the Ecodesign level of units built of fake sections, against limits
// worked by hand from EU 1253/2014 Annex II (E = (eta - 0.73) x 3000; limit = E + 1100 -
// 300 x qnom / 2 - F below 2 m³/s, else E + 800 - F; run-around coils 0.68 and 1600 / 1300;
// unidirectional 230), and the cost-detail file.
#include "FakeSection.h"
#include "pricing/DetailDumpFile.h"
#include "offer/EcodesignCheck.h"
#include "offer/EcodesignSource.h"
#include "pricing/OrderCode.h"
#include "sections/core/SheetGrid.h"
#include "support/RecordingSink.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kFilter = 10;
constexpr int kRecoveryCoil = 29;
constexpr int kFan = 21;
constexpr int kWheel = 23;

class FakeEcodesign : public EcodesignSource
{
public:
    double GetFineFilterDp() const override { return fineDp; }
    double GetMediumFilterDp() const override { return mediumDp; }
    double CalcSfpInt(double, double) const override { return sfpInt; }
    bool CalcSfpIntLimit() const override { return passes2016; }
    int CheckFanEfficiencyErP(const CBaseSect&) const override { return fanTest; }
    int GetFanErpYear(const CBaseSect&) const override { return erpYear; }
    bool IsPlateEcodesignOn(const CBaseSect&) const override { return true; }

    double fineDp = 50.0;
    double mediumDp = 30.0;
    double sfpInt = 900.0;
    bool passes2016 = true;
    int fanTest = 2;
    int erpYear = 2015;
};

struct LimitCase
{
    const char* name;
    int recoveryKind;        // 23 wheel, 29 two run-around coils, 0 none
    double efficiency;       // %
    int flow;                // m³/h of each part
    double fineDp, mediumDp;
    bool passes;
    double limit;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.recoveryKind << " " << c.efficiency << " " << c.flow; }

class SfpIntLimit : public ::testing::TestWithParam<LimitCase>
{
};

void BuildUnit(COffer& unit, int recoveryKind, double efficiency, int flow)
{
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = flow; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = flow; });
    Add(unit, kFilter, 500);
    if (recoveryKind == kWheel) {
        Add(unit, kWheel, 800).efficiency = efficiency;
    } else if (recoveryKind == kRecoveryCoil) {
        for (int i = 0; i < 2; ++i) {
            FakeSection& coil = Add(unit, kRecoveryCoil, 400);
            coil.recoveryCoil = true;
            coil.efficiency = efficiency;
        }
    }
    Add(unit, kFan, 1200);
}

TEST_P(SfpIntLimit, FromRecoveryFlowAndFilters)
{
    const LimitCase& c = GetParam();
    COffer unit;
    BuildUnit(unit, c.recoveryKind, c.efficiency, c.flow);
    FakeEcodesign source;
    source.fineDp = c.fineDp;
    source.mediumDp = c.mediumDp;
    EcodesignCheck check;
    EXPECT_EQ(check.CheckSfpIntLimit(unit.GetGeometry(), source), c.passes);
    EXPECT_NEAR(check.SfpIntLimit, c.limit, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SfpIntLimit,
    ::testing::Values(
        // wheel 75 %, qnom (3600 + 3600) / 3600 / 2 = 1.0: 60 + 1100 - 150.
        LimitCase{"Wheel75", kWheel, 75.0, 3600, 50, 30, true, 1010.0},
        // no fine filter (190) and a return part without medium filter (150): 1010 - 340.
        LimitCase{"Wheel75WithoutFilters", kWheel, 75.0, 3600, 0, 0, false, 670.0},
        // two coils of 70 %, qnom 3: 60 + 1300.
        LimitCase{"RunAroundCoils", kRecoveryCoil, 70.0, 10800, 50, 30, true, 1360.0},
        LimitCase{"Unidirectional", 0, 0.0, 3600, 50, 30, false, 230.0},
        LimitCase{"WheelBelow73", kWheel, 72.0, 3600, 50, 30, false, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SfpIntCompliance, AnSfpIntNeverComputedIsNotCompliantAndNoneRequiredIsMet)
{
    COffer unit;
    BuildUnit(unit, kWheel, 75.0, 3600);
    FakeEcodesign source;
    EcodesignCheck check;
    source.sfpInt = 0.0;
    EXPECT_FALSE(check.CheckSfpIntLimit(unit.GetGeometry(), source));
    // EU 1253/2014, Annex III: the SFPint limit binds only a unit intended to be used with a
    // filter; -1 is the SFPint of a supply-only unit without filters.
    source.sfpInt = -1.0;
    EXPECT_TRUE(check.CheckSfpIntLimit(unit.GetGeometry(), source));
    source.sfpInt = 1010.004;   // equal to the limit at 2 decimals
    EXPECT_TRUE(check.CheckSfpIntLimit(unit.GetGeometry(), source));
    source.sfpInt = 1010.02;
    EXPECT_FALSE(check.CheckSfpIntLimit(unit.GetGeometry(), source));
}

struct LevelCase
{
    const char* name;
    int recoveryKind;
    double efficiency;
    double sfpInt;
    bool passes2016;
    int fanTest;
    int erpYear;
    bool eco;
    int level;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.recoveryKind << " " << c.efficiency << " " << c.sfpInt; }

class EcodesignLevel : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(EcodesignLevel, ByRecoveryFansAndLimits)
{
    const LevelCase& c = GetParam();
    COffer unit;
    BuildUnit(unit, c.recoveryKind, c.efficiency, 3600);
    FakeEcodesign source;
    source.sfpInt = c.sfpInt;
    source.passes2016 = c.passes2016;
    source.fanTest = c.fanTest;
    source.erpYear = c.erpYear;
    EcodesignCheck check;
    EXPECT_EQ(check.GetEcodesignLevel(unit.GetGeometry(), c.eco, source), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EcodesignLevel,
    ::testing::Values(LevelCase{"EcoOff", kWheel, 75.0, 900.0, true, 2, 2015, false, 0},
                      LevelCase{"Wheel75Within2018", kWheel, 75.0, 900.0, true, 2, 2015, true, 2},
                      LevelCase{"Wheel75AboveThe2018Limit", kWheel, 75.0, 1100.0, true, 2, 2015, true, 1},
                      LevelCase{"Wheel72Passes2016", kWheel, 72.0, 900.0, true, 2, 2015, true, 1},
                      LevelCase{"Wheel66", kWheel, 66.0, 900.0, true, 2, 2015, true, 0},
                      LevelCase{"Fails2016", kWheel, 75.0, 900.0, false, 2, 2015, true, 0},
                      LevelCase{"FanWithoutErpYear", kWheel, 75.0, 900.0, true, 2, -99, true, 0},
                      LevelCase{"UnidirectionalWithin230", 0, 0.0, 200.0, true, 2, 2015, true, 2},
                      // A supply-only unit without filters is judged on its fans' efficiency alone
                      // (EU 1253/2014, Annex III): the 2018 line gives 2, the 2016 line 1.
                      LevelCase{"UnidirectionalWithoutFilterOnThe2018FanLine", 0, 0.0, -1.0, true, 2, 2015, true, 2},
                      LevelCase{"UnidirectionalWithoutFilterOnThe2016FanLine", 0, 0.0, -1.0, true, 1, 2015, true, 1},
                      LevelCase{"UnidirectionalSfpNotComputed", 0, 0.0, 0.0, false, 2, 2015, true, 0},
                      LevelCase{"UnidirectionalFanFails", 0, 0.0, 200.0, true, 0, 2015, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The check a unit keeps answers, after each level, whether that level checked SFPint on its
// way: the values it then holds are those of the unit as it is now, never of an earlier level.
TEST(EcodesignLevel, SaysWhetherItCheckedSfpIntThisTime)
{
    COffer unit;
    BuildUnit(unit, kWheel, 75.0, 3600);
    FakeEcodesign source;
    EcodesignCheck check;
    ASSERT_EQ(check.GetEcodesignLevel(unit.GetGeometry(), true, source), 2);
    EXPECT_TRUE(check.IsSfpIntChecked());
    EXPECT_EQ(check.SfpInt, 900.0);
    EXPECT_NEAR(check.SfpIntLimit, 1010.0, 1e-9);   // the Wheel75 limit above
    // A fan without an ErP year blocks the level before any SFPint check.
    source.erpYear = -99;
    source.sfpInt = 950.0;
    ASSERT_EQ(check.GetEcodesignLevel(unit.GetGeometry(), true, source), 0);
    EXPECT_FALSE(check.IsSfpIntChecked());
    ASSERT_TRUE(check.CheckSfpIntLimit(unit.GetGeometry(), source));
    EXPECT_EQ(check.SfpInt, 950.0);
    source.erpYear = 2015;
    source.sfpInt = 1000.0;
    ASSERT_EQ(check.GetEcodesignLevel(unit.GetGeometry(), true, source), 2);
    EXPECT_TRUE(check.IsSfpIntChecked());
    EXPECT_EQ(check.SfpInt, 1000.0);
    EXPECT_FALSE(check.GetEcodesignLevel(unit.GetGeometry(), false, source));
    EXPECT_FALSE(check.IsSfpIntChecked()) << "eco off checks nothing";
}

TEST(DetailDumpFile, NameByOffer)
{
    EXPECT_EQ(DetailDumpFile::FileName(-1, true), "offerdmp.json");
    EXPECT_EQ(DetailDumpFile::FileName(1234, false), "1234.txt");
    EXPECT_EQ(OrderCode::Make(12, 34), "NN");
}

TEST(DetailDumpFile, WritesTheGridFromItsSecondColumn)
{
    QTemporaryDir dir;
    SheetGrid grid(3);
    grid.InsertRows(0, 2);
    grid.SetText(0, 0, "skipped");
    grid.SetText(0, 1, "Casing");
    grid.SetText(0, 2, "120.50");
    grid.SetText(1, 1, "Fan");
    const QString folder = dir.filePath("dmp");
    ASSERT_TRUE(DetailDumpFile::Save(grid, 1234, folder));
    QFile file(folder + "/1234.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "Casing\t120.50\nFan\t\n");
}

TEST(DetailDumpFile, UnwritableFolderIsReported)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("dmp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));   // a file where the folder should be
    blocker.close();
    RecordingSink sink;
    EXPECT_FALSE(DetailDumpFile::Save(SheetGrid(3), -1, dir.filePath("dmp")));
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors[0].contains("offerdmp.txt"));
}

} // namespace
