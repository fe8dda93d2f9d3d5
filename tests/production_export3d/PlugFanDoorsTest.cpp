// The door of a plug fan: the fan behind its bulkhead, from the door profile offset (where its
// door reinforcements stand) to its outlet end, closed by door-side profiles before it and,
// where the module goes on, after it. The sample units read back, their supply fan given a
// plug fan of the first maker, priced and panelised: the door reaches the panel list (its
// PORTINE block), the door-side wall and the door frame profiles the production drawing draws.
// Hand values, series 1 (corner c = 30 mm, the panel 1.5 mm in from each profile): the plug
// length Lp = (installation length / 10 + 12) x 10, the door panel D = c + Lp, with one more c
// when a section follows the fan in its module (also where the module-end rules count the fan as
// ending it); the door starts L - D from the fan's start, c earlier when a section follows (the
// fan's end ring takes its last c). A second plug-fan
// partition gives the same door on the other side wall. A fan shortened beside a plenum before
// it leaves no room for c + Lp: its door is the fan less its corner, from a profile at the fan's
// start, where its bulkhead stands, so that the plenum's panel ends there.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "production/DoorFrameProfiles.h"
#include "production/UnitProductionData.h"
#include "production/PanelMachiningForm.h"
#include "production_export3d/SampleUnits.h"
#include "sections/core/ProfileEntities.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDutyPoint.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

struct PlugDoorCase
{
    const char* name;
    int row;              // the unit's offer row
    int appendedKind;     // a section added at the unit's end, 0 none
    double fanLength;     // mm
    double doorStart;     // mm from the module start
    double doorLength;    // mm, the door panel's opening
    double innerHeight;   // mm
    bool secondPartition = false;   // accessory 245 at 663: the door on both side walls
    bool plenumBefore = false;      // a plenum put in before the fan
};

void PrintTo(const PlugDoorCase& c, std::ostream* os) { *os << c.name; }

class PlugFanDoorsTest : public ::testing::TestWithParam<PlugDoorCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString opened = SampleUnits::Open(m_archive, m_unit, GetParam().row, m_charts.path());
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        if (GetParam().appendedKind != 0) {
            ASSERT_NE(m_unit.AddSection(GetParam().appendedKind, -1), nullptr);
        }
        if (GetParam().plenumBefore) {
            ASSERT_NE(m_unit.AddSection(kPlenum, LastSection()->GetPosition() - 1), nullptr);
        }
        const QString plug = SampleUnits::GiveTheLastFanAPlugFan(m_unit);
        ASSERT_TRUE(plug.isEmpty()) << plug.toStdString();
        if (GetParam().secondPartition) {
            ASSERT_EQ(LastSection()->SetAccessoryValue(kPartitionAccessory, kSecondPartition), 0);
        }
        UnitRecalculation(m_unit).RecalculateUnit();
        const QString priced = SampleUnits::PriceAndPanelise(m_unit);
        ASSERT_TRUE(priced.isEmpty()) << priced.toStdString();
    }

    static constexpr int kPartitionAccessory = 245;
    static constexpr int kSecondPartition = 663;

    // The unit's last fan section.
    CBaseSect* LastSection()
    {
        CBaseSect* fan = nullptr;
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            fan = m_unit.GetSectionAt(i)->GetKind() == kFan ? m_unit.GetSectionAt(i) : fan;
        return fan;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    COffer m_unit;
};

TEST_P(PlugFanDoorsTest, TheDoorCoversTheFanBehindItsBulkhead)
{
    const PlugDoorCase& c = GetParam();
    const UnitProductionData& data = *UnitProductionData::Find(m_unit);
    const infoPannelliSezione* module = nullptr;
    const CVentMandata* fan = nullptr;
    for (const infoPannelliSezione& m : data.modules) {
        for (const CBaseSect* section : m.sections) {
            const auto* f = dynamic_cast<const CVentMandata*>(section);
            if (f && f->GetChosenFan() && f->GetFanType() == FanDutyPoint::kPlugFan) {
                module = &m;
                fan = f;
            }
        }
    }
    ASSERT_NE(fan, nullptr);
    ASSERT_DOUBLE_EQ(fan->GetLength(), c.fanLength);

    // the door-side wall (and the other with a second partition): one door panel, the fan's,
    // at its place
    const int wall = m_unit.GetSides().inspection == 1 ? 2 : 4;
    std::vector<int> walls{wall};
    if (c.secondPartition)
        walls.push_back(wall == 2 ? 4 : 2);
    for (const int w : walls) {
        const svilPann* door = nullptr;
        for (const svilPann& panel : module->Wall(w).Sviluppi)
            if (panel.bDoor != 0 && PanelMachiningForm::SectionAt(module->sections, panel.posx) == fan)
                door = &panel;
        ASSERT_NE(door, nullptr) << "the fan's door panel on wall " << w;
        EXPECT_NEAR(door->posx, c.doorStart, 0.5) << "wall " << w;
        EXPECT_NEAR(door->lucex, c.doorLength, 0.5) << "wall " << w;
    }

    // the door reinforcements of a fan under pressure run over the same door
    double fanStart = 0.0;
    for (auto it = module->sections.begin(); *it != fan; ++it)
        fanStart += (*it)->GetLength();
    for (const infoOmega& omega : module->Wall(wall).Omega) {
        if (omega.ORIZZONTALE && omega.POSXOMEGA >= fanStart && omega.POSXOMEGA < fanStart + c.fanLength) {
            EXPECT_NEAR(omega.POSXOMEGA, c.doorStart, 0.5) << "a door reinforcement";
        }
    }

    if (c.plenumBefore) {
        const auto& omegas = module->Wall(wall).Omega;
        EXPECT_TRUE(std::any_of(omegas.begin(), omegas.end(), [&](const infoOmega& o) {
            return !o.ORIZZONTALE && std::abs(o.POSXOMEGA - fanStart) < 0.5;
        })) << "a profile at the fan's start, " << fanStart;
    }

    // the panel list's door line of its size
    int listed = 0;
    for (const PannelliDim& line : data.panelList)
        listed += line.bDoor != 0 && std::abs(line.x - (c.doorLength - 3.0)) < 0.5 &&
                          std::abs(line.y - (c.innerHeight - 3.0)) < 0.5
                      ? line.count
                      : 0;
    EXPECT_EQ(listed, static_cast<int>(walls.size())) << "door lines of " << c.doorLength - 3.0 << " x " << c.innerHeight - 3.0;

    // the drawing's door frame profile: its jamb at the door's end, where a door whose section
    // chose no hinge side is hinged, past the module's start profile
    const double jamb = c.doorStart + module->startProfile + c.doorLength - ProfileEntities::kProfileSize;
    std::set<int> framed;
    for (const infoOggettiCad& entity : DoorFrameProfiles::Make(*module, 40.0, m_unit.GetSides().inspection)) {
        if (std::abs(entity.Coord1 - jamb) < 0.5)
            framed.insert(entity.group);
    }
    EXPECT_EQ(framed.size(), walls.size()) << "door frame profiles at " << jamb;
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, PlugFanDoorsTest, ::testing::Values(
    // UTA 1: after the steam humidifier's end ring, the last section of its module; 460 mm
    // installation length: Lp = 580, D = 610; the door from 820 - 610 = 210 mm past the fan's
    // start at 2840, 3050 to the module's end at 3660
    PlugDoorCase{"EndingItsModuleAfterARing", 1, 0, 820.0, 3050.0, 610.0, 930.0},
    // UTA 2: after the electric heater, which brings no divider; the fan, counted as ending its
    // module, is followed by the absolute filter in the same module, so its door ends at its end
    // ring in its last corner: 430 mm: Lp = 550, D = 30 + 550 + 30 = 610; the ring at 640 + 770 -
    // 30 = 1380, the door from 1380 - 610 = 770, a profile before it at 740; the filter from 1410
    PlugDoorCase{"WithNoDividerBeforeItBeforeAFilter", 2, 0, 770.0, 770.0, 610.0, 790.0},
    // UTA 4: after the heating coil, no divider; 400 mm: Lp = 520, D = 550; 1140 + 710 - 550 = 1300
    PlugDoorCase{"WithNoDividerBeforeItAtTheModuleEnd", 4, 0, 710.0, 1300.0, 550.0, 790.0},
    // UTA 2 with a silencer after the filter: the fan no longer ends its module, D = 30 + 550 +
    // 30 = 610; the door ends at the fan's end ring, 640 + 770 - 30 = 1380, and starts 610
    // before it at 770
    PlugDoorCase{"NotEndingItsModule", 2, kSilencer, 770.0, 770.0, 610.0, 790.0},
    // UTA 4's fan with a second partition: the same door on both side walls
    PlugDoorCase{"WithASecondPartition", 4, 0, 710.0, 1300.0, 550.0, 790.0, true},
    // UTA 1 with a plenum before its fan: the EC plug fan (installation length 460 mm, Lp = 580)
    // is shortened by half its impeller beside the plenum, 460 + 110 = 570, so that c + Lp = 610
    // would start the door 40 mm inside the plenum; the door takes the fan less its corner,
    // 570 - 30 = 540, from the profile at the fan's start (2840 + the plenum's 325 = 3165, one
    // corner wide) to the module's end: 3195 to 3735.
    PlugDoorCase{"AfterAPlenumEndingItsModule", 1, 0, 570.0, 3195.0, 540.0, 930.0, false, true},
    // UTA 2 with a plenum before its fan (installation length 400, Lp = 520): 400 + 110 = 510;
    // the absolute filter follows in the module, so c + Lp + c = 580 beside the room of 510 - 30
    // = 480 before the fan's end ring: the door 480 - 30 = 450 from the profile at the fan's start
    // (310 + 330 + 325 = 965), 995 to 1445, where the ring stands in the fan's last corner; the
    // filter from 1475.
    PlugDoorCase{"AfterAPlenumBeforeAFilter", 2, 0, 510.0, 995.0, 450.0, 790.0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
