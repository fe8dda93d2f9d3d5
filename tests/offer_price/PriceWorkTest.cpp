// The work a price saves on a demo unit of size 5 at 3000 m³/h (a one-damper mixing box, a cell
// filter, an inspection, a bag filter and a fan). It panelises the unit without its sections'
// drawing records (the costing draws nothing): its modules hold the same panels, frame and
// weights as a panelisation with the records, and a production sheet opened after the price
// gives them every section's records, the price's weights kept. The lengths and fan checks its
// read-only passes measure once follow the sections changed between two passes.
#include "support/DemoSectionsUnitTest.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "pricing/UnitCosting.h"
#include "platform/cad/CadDrawing.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CIspezione.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PriceWorkTest : public DemoSectionsUnitTest
{
protected:
    void SetUp() override { Build({kMixingBox1, kCellFilter, kInspection, kBagFilter, kFan}); }

    std::vector<infoPannelliSezione>& Modules() { return UnitProductionData::Of(m_unit).modules; }

    void Panelise(UnitPanelisation::Drawing drawing)
    {
        QString error;
        ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error, drawing)) << error.toStdString();
    }

    // The modules without what only a drawing reads.
    static std::vector<infoPannelliSezione> WithoutDrawing(std::vector<infoPannelliSezione> modules)
    {
        for (infoPannelliSezione& module : modules) {
            module.drawRecords.clear();
            module.cadObjects.clear();
            module.missingPriceCodes.clear();
        }
        return modules;
    }

    static size_t RecordCount(const std::vector<infoPannelliSezione>& modules)
    {
        size_t count = 0;
        for (const infoPannelliSezione& module : modules)
            count += module.drawRecords.size() + module.cadObjects.size();
        return count;
    }
};

} // namespace

TEST_F(PriceWorkTest, ACostingsModulesAreAFullPanelisationsWithoutTheDrawing)
{
    Panelise(UnitPanelisation::Drawing::Records);
    const std::vector<infoPannelliSezione> full = Modules();
    ASSERT_TRUE(UnitProductionData::Of(m_unit).HasDrawingRecords());
    ASSERT_GT(RecordCount(full), 0u);

    Panelise(UnitPanelisation::Drawing::NoRecords);
    EXPECT_FALSE(UnitProductionData::Of(m_unit).HasDrawingRecords());
    EXPECT_LT(RecordCount(Modules()), RecordCount(full)) << "the sections drew nothing";
    EXPECT_TRUE(Modules() == WithoutDrawing(full)) << "panels, frame and weights as with the records";

    Panelise(UnitPanelisation::Drawing::Records);
    EXPECT_TRUE(Modules() == full) << "the records come back whole with the next full panelisation";
}

TEST_F(PriceWorkTest, ASheetOpenedAfterAPriceHasEverySectionsRecords)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    ASSERT_FALSE(UnitProductionData::Of(m_unit).HasDrawingRecords());
    // What the costing adds to its modules after its panelisation stays with them.
    Modules().front().weight += 12.5;
    const std::vector<infoPannelliSezione> priced = Modules();

    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    EXPECT_TRUE(UnitProductionData::Of(m_unit).HasDrawingRecords());
    const std::vector<infoPannelliSezione> drawn = Modules();
    EXPECT_TRUE(WithoutDrawing(drawn) == WithoutDrawing(priced)) << "the priced modules, weights and all";
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    EXPECT_TRUE(Modules() == drawn) << "a unit that has its records is left as it is";

    // The records are those a panelisation of the priced unit with the records makes.
    Panelise(UnitPanelisation::Drawing::Records);
    ASSERT_EQ(Modules().size(), drawn.size());
    for (size_t m = 0; m < drawn.size(); ++m) {
        EXPECT_FALSE(drawn[m].drawRecords.empty() && drawn[m].cadObjects.empty()) << "module " << m;
        EXPECT_TRUE(Modules()[m].drawRecords == drawn[m].drawRecords) << "module " << m;
        EXPECT_TRUE(Modules()[m].cadObjects == drawn[m].cadObjects) << "module " << m;
    }
}

TEST_F(PriceWorkTest, ASheetIsNotDrawnFromModulesWithoutRecords)
{
    Panelise(UnitPanelisation::Drawing::NoRecords);
    ProductionSheetSources sources;
    QString error;
    EXPECT_EQ(ProductionSheet(m_unit, sources).Build(error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

// Door values of the demo archive: 780 a 470 mm door, 782 a 770 mm one (75_inspection.sql).
// hand calculation: the inspection is the series' corner plus its door, so the unit grows by
// 770 - 470 = 300 mm, both lengths already whole tens once the corner is added.
TEST_F(PriceWorkTest, TheUnitsLengthFollowsAnInspectionsDoorBetweenTwoPasses)
{
    CBaseSect& inspection = Section(kInspection);
    ASSERT_EQ(inspection.SetAccessoryValue(CIspezione::kDoorLengthAccessory, 780), 0);
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    const double priced = m_unit.m_dLength;
    ASSERT_GT(priced, 0.0);

    ASSERT_EQ(inspection.SetAccessoryValue(CIspezione::kDoorLengthAccessory, 782), 0);
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, priced + 300.0) << "the price measures the longer door";

    ASSERT_EQ(inspection.SetAccessoryValue(CIspezione::kDoorLengthAccessory, 780), 0);
    UnitRecalculation(m_unit).Recalculate();
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, priced) << "the recalculation measures the shorter one";
}

// A fan whose duty point moved is not valid: each validity check of the unit sees the change
// made since the one before, and the price then fails on the fan.
TEST_F(PriceWorkTest, TheValidityCheckFollowsAFansDutyBetweenTwoChecks)
{
    ASSERT_TRUE(m_unit.AllSectionsValid());
    auto& fan = dynamic_cast<CVentMandata&>(Section(kFan));
    const FanSectionSettings chosen = fan.GetSettings();
    FanSectionSettings moved = chosen;
    moved.usefulStatic += 200.0;
    fan.SetSettings(moved);
    EXPECT_FALSE(m_unit.AllSectionsValid());
    EXPECT_FALSE(UnitCosting::PriceUnit(m_unit));

    fan.SetSettings(chosen);
    EXPECT_TRUE(m_unit.AllSectionsValid());
    EXPECT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
}
