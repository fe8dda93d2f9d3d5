#include "production/ModuleSizeForm.h"
#include "production/ProductionLimits.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ConfirmCase
{
    const char* name;
    double base, height, length;
    bool asks;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

class ModuleConfirmationTest : public ::testing::TestWithParam<ConfirmCase> {};

// Height limit 2600 mm and length limit 5080 mm, the demo unit's transport limits.
TEST_P(ModuleConfirmationTest, SizesBeyondTheTransportLimitsAreConfirmed)
{
    const ConfirmCase& c = GetParam();
    EXPECT_EQ(ModuleSizeForm::NeedsConfirmation(c.base, c.height, c.length, ProductionLimits::kModuleHeightLimit,
                                                ProductionLimits::kLongPiece),
              c.asks);
}

INSTANTIATE_TEST_SUITE_P(
    TransportLimits, ModuleConfirmationTest,
    ::testing::Values(ConfirmCase{"Wide2500AndTall2700AlwaysAsks", 2500, 2700, 1000, true},
                      ConfirmCase{"Wide2500Of2000AsksOnlyWhenLong", 2500, 2000, 1000, false},
                      ConfirmCase{"Wide2500Of2000AndLongAsks", 2500, 2000, 6000, true},
                      ConfirmCase{"TallButNarrowAndShortPasses", 2000, 2700, 1000, false},
                      ConfirmCase{"TallAndLongAsks", 2000, 2700, 6000, true},
                      ConfirmCase{"NoLengthAsks", 2000, 2000, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class ModuleOmegaTest : public ::testing::Test
{
protected:
    ModuleOmegaTest()
    {
        m_module.width = 1000.0;
        m_module.height = 1080.0;   // inner height 1000 with 40 mm profiles
        m_module.length = 1500.0;
        m_module.startProfile = 40.0;
    }

    infoOmega& AddOmega(int wall, bool horizontal, double pos, double y, double length)
    {
        infoOmega omega;
        omega.ORIZZONTALE = horizontal;
        omega.POSXOMEGA = pos;
        omega.POSYOMEGA = y;
        omega.LUNGHEZZA = length;
        CSortingArray& list = m_module.Wall(wall).Omega;
        list.push_back(omega);
        return list.back();
    }

    infoPannelliSezione m_module;
};

TEST_F(ModuleOmegaTest, ProfilesReachingTheOldEdgesReachTheNewOnes)
{
    AddOmega(1, true, 300.0, 500.0, 700.0);      // ends at the old width
    AddOmega(1, true, 300.0, 600.0, 699.0);      // 1 mm short of it
    AddOmega(2, false, 800.0, 0.0, 1000.0);      // up to the old inner height
    AddOmega(5, false, 600.0, 0.0, 1000.0);      // across the roof
    ModuleSizeForm form(m_module, 50.0, false, ProductionLimits::kModuleHeightLimit, ProductionLimits::kLongPiece);
    // hand calculation: base 1080 = 1000 + 2 x 40, length 1580 = 1500 + 2 x 40.
    EXPECT_EQ(form.Start().base, 1080.0);
    EXPECT_EQ(form.Start().length, 1580.0);
    form.Apply({1280.0, 1280.0, 1580.0, 0.0, 0.0});
    EXPECT_EQ(m_module.width, 1200.0);
    EXPECT_EQ(m_module.height, 1280.0);
    EXPECT_EQ(m_module.Wall(1).Omega[0].LUNGHEZZA, 900.0);   // 1200 - 300
    EXPECT_EQ(m_module.Wall(1).Omega[1].LUNGHEZZA, 699.0);
    EXPECT_EQ(m_module.Wall(2).Omega[0].LUNGHEZZA, 1200.0);  // new inner height 1280 - 80
    EXPECT_EQ(m_module.Wall(5).Omega[0].LUNGHEZZA, 1200.0);
}

TEST_F(ModuleOmegaTest, BaseAndHeightMustBePositive)
{
    ModuleSizeForm form(m_module, 50.0, false, ProductionLimits::kModuleHeightLimit, ProductionLimits::kLongPiece);
    EXPECT_EQ(form.Check({0.0, 1000.0, 1000.0, 0.0, 0.0}), ModuleSizeForm::Verdict::NotPositive);
    EXPECT_EQ(form.Check({1000.0, 1000.0, 1000.0, 0.0, 0.0}), ModuleSizeForm::Verdict::Accepted);
    form.Apply({1000.0, 1000.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(m_module.length, -80.0);   // a length of 0 less the two profiles
}

} // namespace
