// The ring at the end of a housed fan that a section follows in its module: it stands in the
// fan's last corner, where the fan's answer to its neighbour (a ring at its end) puts it, so
// that the section after it keeps its whole length; once, whether or not the module-end rules
// count the fan as ending its module. The sample's UTA 2 read back, priced and panelised.
// Hand values, series 2 (corner c = 30 mm, the panel 1.5 mm in from each profile, inner height
// 790, inner width 1180): cell filter 310 and electric heater 330, so the fan starts at s = 640;
// its length L = 1230, its end ring at s + L - c = 1840, up to 1870, where the absolute filter
// (500 mm, the unit's last section) starts; the fan's door-side profiles at 640 and 640 + 610 =
// 1250 (its door 670 to 1250). The fan stands last but one, so the module-end rules count it as
// ending its module while the filter follows it in the same module.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "production/UnitProductionData.h"
#include "production_export3d/SampleUnits.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kUta2 = 2;
constexpr double kFanStart = 640.0;
constexpr double kDoorProfile = 1250.0;
constexpr double kRing = 1840.0;          // 640 + 1230 - 30
constexpr double kNextStart = 1870.0;     // 640 + 1230
constexpr double kCorner = 30.0;

struct EndRingCase
{
    const char* name;
    int appendedKind;    // a section put in at the unit's end, 0 none
    bool fanEndsModule;  // the module-end rules' count for the fan
};

void PrintTo(const EndRingCase& c, std::ostream* os) { *os << c.name; }

class FanEndRingUnit : public ::testing::Test
{
protected:
    // UTA 2 opened, `appendedKind` (0 none) put in at its end, priced and panelised.
    void Open(int appendedKind)
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString opened = SampleUnits::Open(m_archive, m_unit, kUta2, m_charts.path());
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        if (appendedKind != 0) {
            ASSERT_NE(m_unit.AddSection(appendedKind, -1), nullptr);
            UnitRecalculation(m_unit).RecalculateUnit();
        }
        const QString priced = SampleUnits::PriceAndPanelise(m_unit);
        ASSERT_TRUE(priced.isEmpty()) << priced.toStdString();
    }

    const infoPannelliSezione& Module() const { return UnitProductionData::Find(m_unit)->modules.front(); }

    // The vertical profiles of a wall standing right of the fan's door-side profile.
    std::vector<double> ProfilesAfterTheDoor(int wall) const
    {
        std::vector<double> xs;
        for (const infoOmega& omega : Module().Wall(wall).Omega)
            if (!omega.ORIZZONTALE && omega.POSXOMEGA > kDoorProfile + 1.0)
                xs.push_back(omega.POSXOMEGA);
        return xs;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    COffer m_unit;
};

class FanEndRingTest : public FanEndRingUnit, public ::testing::WithParamInterface<EndRingCase>
{
protected:
    void SetUp() override { Open(GetParam().appendedKind); }
};

TEST_P(FanEndRingTest, TheRingStandsOnceInTheFansLastCorner)
{
    const CBaseSect* fan = m_unit.GetSectionAt(2);
    ASSERT_EQ(fan->GetKind(), kFan);
    ASSERT_DOUBLE_EQ(fan->GetLength(), kNextStart - kFanStart);
    ASSERT_EQ(m_unit.GetSectionAt(3)->GetKind(), kAbsoluteFilter);
    EXPECT_EQ(fan->IsModuleEnd(), GetParam().fanEndsModule);
    EXPECT_EQ(fan->HasPanelDivision(2), 2) << "the fan tells the filter it brings a ring at its end";
    ASSERT_EQ(Module().sections.size(), m_unit.GetSectionCount() + 0u) << "one module holds the fan and the filter";

    for (const int wall : {2, 4, 5, 6}) {
        const std::vector<double> xs = ProfilesAfterTheDoor(wall);
        // the silencer's own profiles lie beyond the filter
        std::vector<double> beside;
        for (const double x : xs)
            if (x < kNextStart + 500.0)
                beside.push_back(x);
        ASSERT_EQ(beside.size(), 1u) << "wall " << wall << ": one ring between the fan and the filter";
        EXPECT_DOUBLE_EQ(beside.front(), kRing) << "wall " << wall;
        // the filter's panel from its start
        const svilPann* filterPanel = nullptr;
        for (const svilPann& panel : Module().Wall(wall).Sviluppi)
            if (std::abs(panel.posx - (kRing + kCorner)) < 0.5)
                filterPanel = &panel;
        EXPECT_NE(filterPanel, nullptr) << "wall " << wall << ": a panel from " << kNextStart;
    }
}

// The stored unit's panel list: the filter's panels 500 - 3 = 497 mm long on the four walls, the
// fan's last side panel between its door profile and its ring 1840 - 1280 - 3 = 557, the panel
// that the ring closes on the other side wall 1840 - 3 = 1837; none of the 470 mm the filter had
// left beside a ring standing inside it.
TEST_F(FanEndRingUnit, ThePanelListHoldsTheFiltersWholePanels)
{
    Open(0);
    if (HasFatalFailure())
        return;
    const auto count = [&](double a, double b) {
        int n = 0;
        for (const PannelliDim& line : UnitProductionData::Find(m_unit)->panelList) {
            const bool same = (std::abs(line.x - a) < 0.5 && std::abs(line.y - b) < 0.5) ||
                              (std::abs(line.x - b) < 0.5 && std::abs(line.y - a) < 0.5);
            n += same ? line.count : 0;
        }
        return n;
    };
    EXPECT_EQ(count(497.0, 787.0), 2) << "the filter on both side walls";
    EXPECT_EQ(count(497.0, 1177.0), 2) << "the filter on the roof and the floor";
    EXPECT_EQ(count(557.0, 787.0), 1) << "the fan after its door";
    EXPECT_EQ(count(1837.0, 787.0), 1) << "the other side wall up to the ring";
    EXPECT_EQ(count(1837.0, 1177.0), 2) << "roof and floor up to the ring";
    EXPECT_EQ(count(467.0, 787.0) + count(467.0, 1177.0), 0);
}

INSTANTIATE_TEST_SUITE_P(Uta2, FanEndRingTest, ::testing::Values(
    // the fan last but one: counted as ending its module, the filter in the same module
    EndRingCase{"CountedAsEndingItsModule", 0, true},
    // a silencer after the filter: the fan no longer counted so; its rows' ring and its own
    // ring at its length fall on the same place
    EndRingCase{"NotEndingItsModule", kSilencer, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
