// The 3D components that a section sizes from its own figures, on a demo unit: the silencer's
// baffles at the chosen baffle length, the part's height and their thickness, one part per
// baffle, the pack of baffles and 100 mm passages in the middle of the slot.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "offer/COffer.h"
#include "production/export3d/SectionComponents.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/SilencerBaffles.h"

#include <gtest/gtest.h>

namespace {

class SectionComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(SectionComponentsTest, ASilencersBafflesStandAtTheirLengthInTheMiddleOfTheSlot)
{
    auto* silencer = dynamic_cast<CSilenziatore*>(m_unit.AddSection(kSilencer, -1));
    ASSERT_NE(silencer, nullptr);
    const SilencerBaffles pack = silencer->CalcBaffles();
    ASSERT_GT(pack.count, 1);
    const double height = pack.height + 40.0;   // a slot a little higher than the baffles
    const double width = 2000.0;
    const std::vector<ComponentPart> parts = SectionComponents::Of(*silencer, height, width, false);
    ASSERT_EQ(parts.size(), static_cast<size_t>(pack.count));
    // hand values: n baffles of 100 mm with n - 1 passages of 100 mm span 200 n - 100 mm
    const double span = 200.0 * pack.count - 100.0;
    const double first = (width - span) / 2.0;
    // the default baffle length is 1200 mm; the section is 1200 + 40 + 300 mm long
    for (int i = 0; i < pack.count; ++i) {
        const ComponentPart& baffle = parts[static_cast<size_t>(i)];
        EXPECT_EQ(baffle.name, QStringLiteral("SILENZIATORE_1200X%1X100").arg(qRound(pack.height)));
        EXPECT_EQ(baffle.size, (std::array<double, 3>{1200.0, pack.height, 100.0}));
        EXPECT_DOUBLE_EQ(baffle.at[0], (1540.0 - 1200.0) / 2.0);
        EXPECT_DOUBLE_EQ(baffle.at[1], 20.0);
        EXPECT_DOUBLE_EQ(baffle.at[2], first + 200.0 * i);
    }
}
