// The modules of a panelised unit describe it while it reads as it did when they were divided:
// a change of a casing value of the unit or of a section's measure makes them stale, and the
// casing's length falls back on the estimate; the same values read back make them hold again.
#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct DivisionChange
{
    const char* name;
    std::function<void(COffer&, PanelSection&)> change;
    std::function<void(COffer&, PanelSection&)> undo;
};

class ModuleDivisionHoldsTest : public ::testing::TestWithParam<DivisionChange>
{
};

TEST_P(ModuleDivisionHoldsTest, AChangeMakesTheModulesStaleAndTheSameValuesMakeThemHold)
{
    COffer unit;
    FillPanelUnit(unit, 1, {{kCellFilter, 600.0}, {kHeatingCoil, 400.0}});
    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const UnitProductionData& data = UnitProductionData::Of(unit);
    ASSERT_TRUE(data.IsDividedFrom(unit));
    const double divided = data.CasingLength(unit).value_or(0.0);
    ASSERT_GT(divided, 0.0);

    auto& section = dynamic_cast<PanelSection&>(*unit.GetSectionAt(1));
    GetParam().change(unit, section);
    EXPECT_FALSE(data.IsDividedFrom(unit));
    EXPECT_FALSE(data.CasingLength(unit).has_value());

    GetParam().undo(unit, section);
    EXPECT_TRUE(data.IsDividedFrom(unit));
    EXPECT_DOUBLE_EQ(data.CasingLength(unit).value_or(0.0), divided);
}

void SetBase(COffer& unit, double base)
{
    unit.EditRow([base](COfferteRigheRowAccessor& row) { row.BASE = base; });
}

void SetReturnHeight(COffer& unit, double height)
{
    unit.EditRow([height](COfferteRigheRowAccessor& row) { row.ALTEZZARIP = height; });
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ModuleDivisionHoldsTest,
    ::testing::Values(
        DivisionChange{"LastSectionLength", [](COffer&, PanelSection& s) { s.SetLength(450.0); },
                       [](COffer&, PanelSection& s) { s.SetLength(400.0); }},
        DivisionChange{"UnitBase", [](COffer& u, PanelSection&) { SetBase(u, 1600.0); },
                       [](COffer& u, PanelSection&) { SetBase(u, 1500.0); }},
        DivisionChange{"ReturnPartHeight", [](COffer& u, PanelSection&) { SetReturnHeight(u, 1100.0); },
                       [](COffer& u, PanelSection&) { SetReturnHeight(u, 1000.0); }}),
    [](const ::testing::TestParamInfo<DivisionChange>& info) { return std::string(info.param.name); });

} // namespace
