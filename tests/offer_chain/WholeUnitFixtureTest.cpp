// The whole-unit fixture builds in both layouts as the program builds a unit: every section valid,
// the exchanger chosen, the coils rated, the humidifier and both fans selected, the level split at
// the plate and each section in the part of its layout.
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "support/WholeUnitFixture.h"

#include <gtest/gtest.h>

namespace {

class WholeUnitFixtureTest : public ::testing::TestWithParam<WholeUnitFixture::Layout>
{
};

} // namespace

TEST_P(WholeUnitFixtureTest, BuildsAValidUnitWithEachSectionInItsPart)
{
    WholeUnitFixture f;
    ASSERT_TRUE(f.Build(GetParam())) << f.Error().toStdString();
    COffer& unit = f.Unit();
    ASSERT_EQ(unit.GetSectionCount(), 9);
    EXPECT_EQ(unit.GetPosRipresa(), WholeUnitFixture::kPlateAt);
    EXPECT_EQ(unit.Row().verticale != 0, GetParam() == WholeUnitFixture::Layout::Stacked);
    EXPECT_TRUE(f.Plate().IsCalculated());
    EXPECT_GT(f.HeatingCoil().Row().Ranghi, 0);
    EXPECT_GT(f.CoolingCoil().Row().Ranghi, 0);
    EXPECT_TRUE(f.ReturnFan().GetChosenFan().has_value());
    EXPECT_TRUE(f.SupplyFan().GetChosenFan().has_value());
    const IUnitGeometry& geometry = unit.GetGeometry();
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const bool returnPart = i < WholeUnitFixture::kPlateAt;
        EXPECT_EQ(geometry.GetPartValue(PartValue::kPartNumber, i + 1), returnPart ? 1.0 : 0.0) << i;
        EXPECT_EQ(geometry.GetPartValue(PartValue::kAirFlow, i + 1),
                  returnPart ? WholeUnitFixture::kReturnFlow : WholeUnitFixture::kSupplyFlow)
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WholeUnitFixtureTest,
                         ::testing::Values(WholeUnitFixture::Layout::InLine, WholeUnitFixture::Layout::Stacked));
