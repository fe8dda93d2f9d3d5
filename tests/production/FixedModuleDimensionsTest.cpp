// A fixed production layout: while the sections add their panel divisions, the unit has the
// size of the edited module they fall in, and its own size back afterwards.
// Series 1, panel code 1: profile 40 mm, double panel 70 mm, width allowance 30 mm, so an
// inner module width W with start profile p is an outer width 2p + W and a Base of
// 2p + W - 80 - 30; a module height H is an Altezza of H - 70.
#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

// Notes the unit's Base and Altezza the section sees while it adds its divisions.
class SizeProbe : public PanelSection
{
public:
    SizeProbe() : PanelSection(kCellFilter, 600.0, kSectionHeight, false) {}
    void CalcPanelDivisions(IPanelModule& module) override
    {
        if (module.GetVariantCode() != 0)
            return;
        base = GetUnitGeometry()->GetPartValue(PartValue::kBase, GetPosition());
        height = GetUnitGeometry()->GetPartValue(PartValue::kAltezza, GetPosition());
        PanelSection::CalcPanelDivisions(module);
    }
    double base = 0.0;
    double height = 0.0;
};

struct FixedCase
{
    const char* name;
    double width;          // fixed module inner width, mm
    double startProfile;   // the module's own start profile, mm (-1: the series profile)
    double height;         // fixed module height, mm
    double base;           // the Base the section sees
    double altezza;        // the Altezza the section sees
};

class FixedModuleDimensionsTest : public ::testing::TestWithParam<FixedCase>
{
protected:
    COffer m_unit;
};

} // namespace

TEST_P(FixedModuleDimensionsTest, SectionsSeeTheEditedModuleAndTheUnitKeepsItsSize)
{
    const FixedCase& c = GetParam();
    FillPanelUnit(m_unit, 1, {});
    auto probe = std::make_unique<SizeProbe>();
    SizeProbe* seen = probe.get();
    m_unit.AppendLoadedSection(std::move(probe));
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(seen->base, 1500.0) << "without a fixed layout the unit's own Base";
    UnitProductionData& data = UnitProductionData::Of(m_unit);
    m_unit.SetProductionMode(true);
    data.modules[0].width = c.width;
    data.modules[0].startProfile = c.startProfile;
    data.modules[0].height = c.height;
    data.FixModuleLayout();
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(seen->base, c.base);
    EXPECT_DOUBLE_EQ(seen->height, c.altezza);
    EXPECT_DOUBLE_EQ(m_unit.Row().BASE, 1500.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().ALTEZZA, 1000.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().ALTEZZARIP, 1000.0);
    EXPECT_DOUBLE_EQ(data.modules[0].width, c.width);
    m_unit.SetProductionMode(false);
}

INSTANTIATE_TEST_SUITE_P(
    HandCalculations, FixedModuleDimensionsTest,
    ::testing::Values(
        // unchanged module: 80 + 1530 - 110 = 1500, 1070 - 70 = 1000
        FixedCase{"AsComputed", 1530.0, -1.0, 1070.0, 1500.0, 1000.0},
        // widened and raised: 80 + 1730 - 110 = 1700; 1270 - 70 = 1200
        FixedCase{"Enlarged", 1730.0, 40.0, 1270.0, 1700.0, 1200.0},
        // own 25 mm profile: outer 50 + 1730 = 1780 -> 1780 - 110 = 1670
        FixedCase{"OwnStartProfile", 1730.0, 25.0, 1270.0, 1670.0, 1200.0}),
    [](const auto& info) { return std::string(info.param.name); });
