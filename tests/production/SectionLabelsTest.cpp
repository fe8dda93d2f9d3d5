// The section labels of the side views, on hand-made modules: the level by the unit's layout,
// a zero-length one-damper box labelled, sections of half length 0 passed over, a section seen
// again in a further piece labelled once, and the labels below lowered past the chains.
#include "PanelisationUnits.h"

#include "production/SectionLabels.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kHeight = 1992.0;   // Q
constexpr double kProfile = 50.0;    // P

class SectionLabelsTest : public ::testing::Test
{
protected:
    CBaseSect* Add(int kind, double length, bool onTop = false)
    {
        m_sections.push_back(std::make_unique<PanelSection>(kind, length, kSectionHeight, onTop));
        m_sections.back()->SetPosition(static_cast<int>(m_sections.size()));
        return m_sections.back().get();
    }
    infoPannelliSezione Module(std::vector<CBaseSect*> sections, double startX, int piece = 0, bool upperLine = false)
    {
        infoPannelliSezione m;
        m.sections = std::move(sections);
        m.startX = startX;
        m.piece = piece;
        m.upperLine = upperLine;
        for (const CBaseSect* s : m.sections)
            m.length += s->GetLength();
        return m;
    }
    SectionLabels::Unit Unit(int posRipresa) const
    {
        SectionLabels::Unit u;
        u.posRipresa = posRipresa;
        u.height = kHeight;
        u.profile = kProfile;
        u.lengthLimit = 5080.0;
        u.frameWidth = [](int) { return 1490.0; };
        return u;
    }
    // The sheet puts a module's sections from its start x plus its start profile.
    static double SheetX(const infoPannelliSezione& m, double along) { return m.startX + kProfile + along; }

    std::vector<std::unique_ptr<PanelSection>> m_sections;
};

TEST_F(SectionLabelsTest, AOneLineUnitWithoutAReturnPartIsLabelledAboveAtTheSectionsMiddles)
{
    const std::vector<infoPannelliSezione> modules = {Module({Add(kCellFilter, 600), Add(kFan, 1200)}, 0.0)};
    const auto labels = SectionLabels::Of(Unit(-1), modules, SheetX);
    ASSERT_EQ(labels.size(), 2u);
    // hand values: t = Q - 20 = 1972, n = max(1972 - 160 - 100, Q - 150) = 1842; x = 50 + 300
    // and 50 + 600 + 600
    EXPECT_DOUBLE_EQ(labels[0].x, 350.0);
    EXPECT_DOUBLE_EQ(labels[1].x, 1250.0);
    EXPECT_DOUBLE_EQ(labels[0].t, 1972.0);
    EXPECT_DOUBLE_EQ(labels[0].n, 1842.0);
    EXPECT_EQ(labels[1].text, QStringLiteral("2"));
}

TEST_F(SectionLabelsTest, AUnitWithAReturnPartIsLabelledBelowAndItsUpperLineOverTheTop)
{
    CBaseSect* filter = Add(kCellFilter, 600);
    CBaseSect* plate = Add(kPlateRecovery, 1480);
    const std::vector<infoPannelliSezione> modules = {Module({filter, plate}, 0.0),
                                                      Module({plate}, 600.0, 1, true)};
    SectionLabels::Unit unit = Unit(2);
    unit.panelChainsHidden = true;
    const auto labels = SectionLabels::Of(unit, modules, SheetX);
    // the plate seen again in piece 1 is labelled once, below with its module
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_DOUBLE_EQ(labels[0].n, -150.0);
    EXPECT_DOUBLE_EQ(labels[0].t, -380.0);
    EXPECT_EQ(labels[1].text, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(labels[1].t, -380.0);
    // a section on the upper deck of such a unit goes over the top: t = Q - 50 + 100 (chains
    // hidden), n = Q - 2P - 30
    const std::vector<infoPannelliSezione> upper = {Module({Add(kFan, 1000, true)}, 0.0)};
    const auto top = SectionLabels::Of(unit, upper, SheetX);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_DOUBLE_EQ(top[0].t, 2042.0);
    EXPECT_DOUBLE_EQ(top[0].n, 1862.0);
}

TEST_F(SectionLabelsTest, AZeroLengthOneDamperBoxIsLabelledAndOtherEmptySectionsAreNot)
{
    const std::vector<infoPannelliSezione> modules = {
        Module({Add(kMixingBox1, 0), Add(kCellFilter, 600), Add(kPlenum, 0), Add(kFan, 1200)}, 0.0)};
    const auto labels = SectionLabels::Of(Unit(-1), modules, SheetX);
    ASSERT_EQ(labels.size(), 3u);
    // labels show positions, not a count: 1, 2 and 4
    EXPECT_EQ(labels[0].text, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(labels[0].x, 50.0);
    EXPECT_EQ(labels[1].text, QStringLiteral("2"));
    EXPECT_EQ(labels[2].text, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(labels[2].x, 50.0 + 600.0 + 600.0);
}

TEST_F(SectionLabelsTest, ALongThreeDamperBoxIsLabelledAcrossItsModule)
{
    // a three-damper box longer than the unit's longest piece: h = 2P + the module length
    const std::vector<infoPannelliSezione> modules = {Module({Add(kMixingBox3, 6000)}, 0.0)};
    EXPECT_EQ(SectionLabels::Of(Unit(-1), modules, SheetX).size(), 1u);
}

TEST_F(SectionLabelsTest, LabelsBelowTheUnitAreLoweredPastTheChains)
{
    const std::vector<infoPannelliSezione> modules = {Module({Add(kCellFilter, 600)}, 0.0)};
    SectionLabels::Unit unit = Unit(1);
    unit.belowShift = -700.0;
    const auto labels = SectionLabels::Of(unit, modules, SheetX);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_DOUBLE_EQ(labels[0].n, -850.0);
    EXPECT_DOUBLE_EQ(labels[0].t, -1080.0);
}

} // namespace
