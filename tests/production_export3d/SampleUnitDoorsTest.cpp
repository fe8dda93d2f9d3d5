// The doors of the sample offer's units, from their sections to the panel list, the drawing and
// the 3D model: each section with a door divides its door-side wall at the door and marks the
// panel between the profiles as its door. The panel list's door lines (its PORTINE block), the
// door frame profiles the production drawing draws and the door panels of the STEP model are
// hand-counted per unit from the section lengths (series 1: corner c = 30 mm, the panel 1.5 mm
// in from each profile):
//   UTA 1 supply: cell filter 230 mm at the module start, its door up to its end profile at
//   230 - c = 200 (panel 197); inspection 500 = c + 470 mm door, from 230 to its end profile at
//   700 (467); steam humidifier's distributor panel 420 (417); inner height 930 (927).
//   UTA 2: cell filter 310 at the start, its door to 280 (277); inner height 790 (787).
//   UTA 3: inspection after the 600 mm carbon filter, whose end profile stands at 1720: the
//   door from 1750 to 2220 (467). UTA 4: inspection after the zero-length mixing box, from 0 to
//   470 (467).
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "offer/COffer.h"
#include "production/DoorFrameProfiles.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/SampleUnits.h"
#include "production_export3d/StepModelReader.h"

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

INSTANTIATE_TEST_SUITE_P(SampleUnits, SampleUnitDoorsTest,
                         ::testing::Values(DoorCase{1, {{197.0, 927.0}, {467.0, 927.0}, {417.0, 927.0}}},
                                           DoorCase{2, {{277.0, 787.0}}},
                                           DoorCase{3, {{467.0, 787.0}}},
                                           DoorCase{4, {{467.0, 787.0}}}));

} // namespace
