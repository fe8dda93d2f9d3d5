// The doors of the sample offer's units, from their sections to the panel list, the drawing and
// the 3D model: each section with a door divides its door-side wall at the door and marks the
// panel between the profiles as its door. The panel list's door lines (its PORTINE block), the
// door frame profiles the production drawing draws and the door panels of the STEP model are
// hand-counted per unit from the section lengths (series 1: corner c = 30 mm, the panel 1.5 mm
// in from each profile; a housed fan's door 610 - c = 580 mm from its start, its door-side
// profile c wide at its start where the section before it brings none):
//   UTA 1 return part (mirrored: its air runs towards the module start): cell filter 310 mm at
//   the module start, its door up to its far end profile at 310 - c = 280 (panel 277); the
//   return fan after it, its door from 310 to 890 (577). Supply part: cell filter 230 mm at the
//   module start, its door up to its end profile at 230 - c = 200 (197); inspection 500 = c +
//   470 mm door, from 230 to its end profile at 700 (467); steam humidifier's distributor panel
//   420 (417); the supply fan after the humidifier's end ring, from 2840 to 3420 (577); inner
//   height 930 (927).
//   UTA 2: cell filter 310 at the start, its door to 280 (277); the fan after the 330 mm heating
//   coil, its start profile at 640, its door from 670 to 1250 (577); inner height 790 (787).
//   UTA 3: inspection after the 600 mm carbon filter, whose end profile stands at 1720: the
//   door from 1750 to 2220 (467); the fan after the coils, from 2850 to 3430 (577).
//   UTA 4: inspection after the zero-length mixing box, from 0 to 470 (467); the fan after the
//   coil, from 1170 to 1750 (577).
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "offer/COffer.h"
#include "production/DoorFrameProfiles.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/SampleUnits.h"
#include "production_export3d/StepModelReader.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct DoorCase
{
    int row;                                   // the unit's offer row
    std::vector<std::pair<double, double>> doors;   // the door panels, mm
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << "UTA " << c.row; }

class SampleUnitDoorsTest : public ::testing::TestWithParam<DoorCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString opened = SampleUnits::Open(m_archive, m_unit, GetParam().row, m_charts.path());
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        const QString priced = SampleUnits::PriceAndPanelise(m_unit);
        ASSERT_TRUE(priced.isEmpty()) << priced.toStdString();
    }
    const UnitProductionData& Data() const { return *UnitProductionData::Find(m_unit); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    COffer m_unit;
};

TEST_P(SampleUnitDoorsTest, EachSectionsDoorReachesThePanelListTheDrawingAndTheModel)
{
    const std::vector<std::pair<double, double>>& expected = GetParam().doors;
    std::vector<std::pair<double, double>> listed;
    for (const PannelliDim& line : Data().panelList) {
        if (line.bDoor == 0)
            continue;
        for (int i = 0; i < line.count; ++i)
            listed.emplace_back(line.x, line.y);
    }
    std::sort(listed.begin(), listed.end());
    std::vector<std::pair<double, double>> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted) << "the panel list's door lines";

    // no section of the sample has chosen its door's hinge side: each door is hinged at its end
    for (const infoPannelliSezione& module : Data().modules)
        for (int wall : {2, 4})
            for (const svilPann& panel : module.Wall(wall).Sviluppi)
                if (panel.bDoor != 0) {
                    EXPECT_EQ(panel.hinge, 1) << "door at " << panel.posx << " on wall " << wall;
                }

    // one group of frame profiles per door in the drawing of its module
    size_t groups = 0;
    for (const infoPannelliSezione& module : Data().modules) {
        std::set<int> doors;
        for (const infoOggettiCad& entity : DoorFrameProfiles::Make(module, 40.0, m_unit.GetSides().inspection))
            doors.insert(entity.group);
        groups += doors.size();
    }
    EXPECT_EQ(groups, expected.size()) << "door frame profiles";

    // the model's door panels carry the door code
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("centrale1.step"));
    C3DStepIntegrator engine(path);
    ASSERT_TRUE(engine.ExportUnit(m_unit, nullptr).written);
    const ReadModel model = ReadStepModel(path);
    ASSERT_TRUE(model.ok);
    size_t doorPanels = 0;
    for (const ReadModule& m : model.modules)
        for (const ReadPart& part : m.parts)
            doorPanels += part.name.startsWith(QLatin1String("DOOR")) ? 1 : 0;
    EXPECT_EQ(doorPanels, expected.size()) << "door panels of the STEP model";
}

// A door whose section has its hinge side chosen (0: at the door's start) takes that side when
// the walls are panelised again, and its frame profile's jamb stands at the door's start: UTA 3's
// inspection door from 1750 mm, the profile at 1750 mm past the module's start profile; the fan's door,
// whose section chose none, stays hinged at its end.
class SampleUnitDoorHingeTest : public SampleUnitDoorsTest
{
};

TEST_P(SampleUnitDoorHingeTest, ADoorTakesItsSectionsHingeSide)
{
    CBaseSect* inspection = nullptr;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        inspection = m_unit.GetSectionAt(i)->GetKind() == kInspection ? m_unit.GetSectionAt(i) : inspection;
    ASSERT_NE(inspection, nullptr);
    SectionDoor door = inspection->Door();
    door.inc = 0;
    inspection->SetDoor(door);
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    const infoPannelliSezione& module = Data().modules.front();
    std::vector<short> hinges;
    for (const svilPann& panel : module.Wall(2).Sviluppi)
        if (panel.bDoor != 0)
            hinges.push_back(panel.hinge);
    EXPECT_EQ(hinges, (std::vector<short>{0, 1})) << "the inspection's door at its start, the fan's at its end";
    // the first door's frame profile at the door's start, past the module's start profile
    const CArrayCad profiles = DoorFrameProfiles::Make(module, 40.0, m_unit.GetSides().inspection);
    ASSERT_FALSE(profiles.empty());
    EXPECT_NEAR(profiles.front().Coord1, 1750.0 + module.startProfile, 0.5);
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, SampleUnitDoorsTest,
                         ::testing::Values(DoorCase{1, {{277.0, 927.0}, {577.0, 927.0}, {197.0, 927.0}, {467.0, 927.0},
                                                        {417.0, 927.0}, {577.0, 927.0}}},
                                           DoorCase{2, {{277.0, 787.0}, {577.0, 787.0}}},
                                           DoorCase{3, {{467.0, 787.0}, {577.0, 787.0}}},
                                           DoorCase{4, {{467.0, 787.0}, {577.0, 787.0}}}));
INSTANTIATE_TEST_SUITE_P(SampleUnits, SampleUnitDoorHingeTest, ::testing::Values(DoorCase{3, {{467.0, 787.0}, {577.0, 787.0}}}));

} // namespace
