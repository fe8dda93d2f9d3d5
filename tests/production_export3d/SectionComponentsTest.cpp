// The 3D components that a section sizes from its own figures, on a demo unit: the silencer's
// baffles at the chosen baffle length, the part's height and their thickness, one part per
// baffle, the pack of baffles and 100 mm passages in the middle of the slot; the evaporative
// humidifier's wetted pack at its depth and the part's inner face (DEMO 10: H1 630, B1 1020 mm,
// db/demo/macchine/10_macchine.sql), on its frame.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "offer/COffer.h"
#include "production/export3d/SectionComponents.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/misc/CGiunzioneSect.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/SilencerBaffles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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

TEST_F(SectionComponentsTest, AnEvaporativePackStandsOnItsFrameAtTheInnerFace)
{
    auto* humidifier = dynamic_cast<CUmidifPacco*>(m_unit.AddSection(kPackHumidifier, -1));
    ASSERT_NE(humidifier, nullptr);
    ASSERT_EQ(humidifier->SetAccessoryValue(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThickPack), 0);
    ASSERT_EQ(humidifier->SetAccessoryValue(CUmidifPacco::kFoldAccessory, CUmidifPacco::kNoSeparator), 0);
    const double height = 800.0;
    const double width = 1100.0;
    const std::vector<ComponentPart> parts = SectionComponents::Of(*humidifier, height, width, false);
    ASSERT_EQ(parts.size(), 1u);   // no separator
    const ComponentPart& pack = parts.front();
    EXPECT_EQ(pack.name, QStringLiteral("UMIDIFICATORE_1020X630X200"));
    EXPECT_EQ(pack.size, (std::array<double, 3>{200.0, 630.0, 1020.0}));
    EXPECT_DOUBLE_EQ(pack.at[1], humidifier->GetComponentDepth());   // on its frame: 70 or 100 mm
    EXPECT_DOUBLE_EQ(pack.at[2], (1100.0 - 1020.0) / 2.0);
    EXPECT_GE(pack.at[0], 0.0);
    EXPECT_LE(pack.at[0] + 200.0, humidifier->GetLength() + 1e-9);
}

// The separator stands where the production drawing puts it: 20 mm behind the pack, inside the section.
TEST_F(SectionComponentsTest, AnEvaporativePacksSeparatorStandsBehindThePackAsDrawn)
{
    auto* humidifier = dynamic_cast<CUmidifPacco*>(m_unit.AddSection(kPackHumidifier, -1));
    ASSERT_NE(humidifier, nullptr);
    ASSERT_EQ(humidifier->SetAccessoryValue(CUmidifPacco::kFoldAccessory, CUmidifPacco::kOneFold), 0);
    const std::vector<ComponentPart> parts = SectionComponents::Of(*humidifier, 800.0, 1100.0, false);
    ASSERT_EQ(parts.size(), 2u);
    const ComponentPart& separator = parts[1];
    // 100 mm deep, or 130 mm with PVC fins, over the pack's face
    const double depth = separator.size[0];
    EXPECT_TRUE(depth == 100.0 || depth == 130.0) << depth;
    EXPECT_EQ(separator.name, QStringLiteral("SEPARATORE_1020X630X%1").arg(depth));
    EXPECT_DOUBLE_EQ(separator.size[1], 630.0);
    EXPECT_DOUBLE_EQ(separator.size[2], 1020.0);
    const ComponentPart& pack = parts[0];
    EXPECT_DOUBLE_EQ(separator.at[0], pack.at[0] + pack.size[0] + 20.0);
    EXPECT_LE(separator.at[0] + depth, humidifier->GetLength());
}

// The spray humidifier's ramps, as many as its priced ramp set holds, upright over the part's
// inner height (DEMO 10: H1 630, B1 1020 mm), spread evenly across its width: ramp i in the
// middle of its share 1020 / n of the width.
TEST_F(SectionComponentsTest, ASprayHumidifiersRampsStandAcrossThePartsFace)
{
    auto* spray = dynamic_cast<CUmidifUgelli*>(m_unit.AddSection(kSprayHumidifier, -1));
    ASSERT_NE(spray, nullptr);
    spray->BuildPriceItems();   // the ramp set of its water flow
    ASSERT_GT(spray->GetRampCount(), 0);
    const double height = 800.0;
    const double width = 1100.0;
    const std::vector<ComponentPart> parts = SectionComponents::Of(*spray, height, width, false);
    std::vector<ComponentPart> ramps;
    std::copy_if(parts.begin(), parts.end(), std::back_inserter(ramps), [](const ComponentPart& p) { return p.code == QLatin1String("RAMPA"); });
    ASSERT_EQ(ramps.size(), static_cast<size_t>(spray->GetRampCount()));
    const double pitch = 1020.0 / spray->GetRampCount();
    for (size_t i = 0; i < ramps.size(); ++i) {
        EXPECT_EQ(ramps[i].size, (std::array<double, 3>{40.0, 630.0, 40.0}));
        EXPECT_EQ(ramps[i].shape, ComponentPart::Shape::RoundUp);
        EXPECT_DOUBLE_EQ(ramps[i].at[1], (800.0 - 630.0) / 2.0);
        EXPECT_DOUBLE_EQ(ramps[i].at[2] + 20.0, 40.0 + pitch * (i + 0.5));   // its axis: 40 mm side gap + its share's middle
    }
}

// The junction's flexible joint spans the slot's face over the junction's own length (Serie 1:
// two 40 mm panel profiles, 80 mm).
TEST_F(SectionComponentsTest, AJunctionsJointSpansTheSlotOverItsLength)
{
    CBaseSect* junction = m_unit.AddSection(kJunction, -1);
    ASSERT_NE(junction, nullptr);
    ASSERT_DOUBLE_EQ(junction->GetLength(), CGiunzioneSect::LengthOfSerie(m_unit.GetGeometry().GetSerie()));
    const std::vector<ComponentPart> parts = SectionComponents::Of(*junction, 700.0, 1100.0, true);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front().code, QStringLiteral("GIUNTO"));
    EXPECT_EQ(parts.front().size, (std::array<double, 3>{junction->GetLength(), 700.0, 1100.0}));
    EXPECT_EQ(parts.front().at, (std::array<double, 3>{0.0, 0.0, 0.0}));
}
