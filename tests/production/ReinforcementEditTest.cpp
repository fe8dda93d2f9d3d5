// The base frame's reinforcements: the computed ones and the pieces made from them, the
// engineer's edits (the free span picked in the floor plan, a bar added across or along it, a
// row edited, a bar taken out) and that they stay with the unit over a new module division.
// Series 1: profile 40 mm, frame cut 20 mm off a rail; one cell filter of 600 mm makes one
// module 600 mm long, 1530 mm wide inside.
#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionLayoutEdit.h"
#include "production/ReinforcementEdit.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

constexpr double kProfile = 40.0;

class ReinforcementEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}});
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 20; });   // above 19: two reinforcements
        QString error;
        ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    }
    infoPannelliSezione& Module() { return UnitProductionData::Of(m_unit).modules.at(0); }
    std::vector<double> BarPieces()
    {
        std::vector<double> lengths;
        for (const infoBasamento& piece : Module().baseFrame)
            if (piece.Traverso)
                lengths.push_back(piece.Lunghezza);
        return lengths;
    }

    COffer m_unit;
};

} // namespace

TEST_F(ReinforcementEditTest, TheComputedReinforcementsAreSpreadAlongTheModule)
{
    // hand: outer length 600 + 40 + 40 = 680, two bars at 680/3 and 2 x 680/3; the rail
    // d = 680 - 20 = 660, the bars d - 100 = 560 mm long, starting 40 mm inside
    const std::vector<infoRinforzo>& bars = Module().reinforcements;
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].x, 680.0 / 3.0, 1e-9);
    EXPECT_NEAR(bars[1].x, 2.0 * 680.0 / 3.0, 1e-9);
    for (const infoRinforzo& bar : bars) {
        EXPECT_TRUE(bar.vertical && bar.active);
        EXPECT_DOUBLE_EQ(bar.y, 40.0);
        EXPECT_DOUBLE_EQ(bar.length, 560.0);
    }
    EXPECT_EQ(BarPieces(), (std::vector<double>{560.0, 560.0}));
}

TEST_F(ReinforcementEditTest, TheFreeSpanEndsAtTheBarsBesideThePointOrInsideTheFrame)
{
    // outer 680 x (1530 + 80) = 1610; bars across at 226.7 and 453.3, from y 40 over 560 mm
    const double a = 680.0 / 3.0;
    const double b = 2.0 * a;
    const struct
    {
        QPointF at;
        ReinforcementEdit::Span span;
        const char* why;
    } cases[] = {
        {{100.0, 300.0}, {40.0, a, 40.0, 1570.0}, "before the first bar"},
        {{300.0, 300.0}, {a, b, 40.0, 1570.0}, "between the bars"},
        {{600.0, 300.0}, {b, 640.0, 40.0, 1570.0}, "after the last bar"},
        {{300.0, 1000.0}, {40.0, 640.0, 40.0, 1570.0}, "beyond the bars' ends: nothing bounds it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReinforcementEdit::SpanAt(Module(), kProfile, c.at), c.span) << c.why;
}

TEST_F(ReinforcementEditTest, ABarAddedAcrossAndAlongTheSpanIsBuiltAndBoundsTheNextSpan)
{
    QString error;
    const ReinforcementEdit::Span across = ReinforcementEdit::SpanAt(Module(), kProfile, {300.0, 300.0});
    ASSERT_TRUE(ReinforcementEdit::Add(m_unit, 0, across, true, error)) << error.toStdString();
    const infoRinforzo& vertical = Module().reinforcements.back();
    EXPECT_DOUBLE_EQ(vertical.x, 340.0);   // hand: the middle of 226.7 .. 453.3
    EXPECT_DOUBLE_EQ(vertical.y, 40.0);
    EXPECT_DOUBLE_EQ(vertical.length, 1530.0);   // 1570 - 40
    EXPECT_EQ(BarPieces().size(), 3u);
    EXPECT_TRUE(UnitProductionData::Of(m_unit).reinforcementsEdited);
    EXPECT_FALSE(UnitProductionData::Of(m_unit).layoutSaved);

    const ReinforcementEdit::Span beside = ReinforcementEdit::SpanAt(Module(), kProfile, {400.0, 1000.0});
    EXPECT_EQ(beside.left, 340.0) << "the new bar bounds the span beside it";
    ASSERT_TRUE(ReinforcementEdit::Add(m_unit, 0, beside, false, error)) << error.toStdString();
    const infoRinforzo& horizontal = Module().reinforcements.back();
    EXPECT_FALSE(horizontal.vertical);
    EXPECT_DOUBLE_EQ(horizontal.x, 340.0);
    EXPECT_DOUBLE_EQ(horizontal.y, 805.0);        // (40 + 1570) / 2
    EXPECT_DOUBLE_EQ(horizontal.length, 300.0);   // 640 - 340
    EXPECT_EQ(BarPieces().size(), 4u);
}

TEST_F(ReinforcementEditTest, EditsOutsideTheUnitOrOfAnEmptySpanChangeNothing)
{
    const std::vector<infoRinforzo> before = Module().reinforcements;
    QString error;
    EXPECT_FALSE(ReinforcementEdit::Add(m_unit, 0, {300.0, 300.0, 40.0, 1570.0}, true, error)) << "no width";
    EXPECT_FALSE(ReinforcementEdit::Add(m_unit, 1, {40.0, 640.0, 40.0, 1570.0}, true, error)) << "no module 2";
    EXPECT_FALSE(ReinforcementEdit::Edit(m_unit, {0, 5, {}}, error)) << "no bar 6";
    ReinforcementEdit::Row zero{0, 0, Module().reinforcements[0]};
    zero.bar.length = 0.0;
    EXPECT_FALSE(ReinforcementEdit::Edit(m_unit, zero, error)) << "no length";
    EXPECT_FALSE(ReinforcementEdit::Remove(m_unit, 0, -1, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Module().reinforcements, before);
    EXPECT_FALSE(UnitProductionData::Of(m_unit).reinforcementsEdited);
}

TEST_F(ReinforcementEditTest, EditedBarsStayOverANewModuleDivisionAndARemovedOneIsNotBuilt)
{
    QString error;
    ReinforcementEdit::Row moved{0, 0, Module().reinforcements[0]};
    moved.bar.x = 100.0;
    moved.bar.length = 500.0;
    ASSERT_TRUE(ReinforcementEdit::Edit(m_unit, moved, error)) << error.toStdString();
    ASSERT_TRUE(ReinforcementEdit::Remove(m_unit, 0, 1, error)) << error.toStdString();
    ASSERT_EQ(ReinforcementEdit::Rows(UnitProductionData::Of(m_unit)).size(), 1u);
    EXPECT_EQ(BarPieces(), (std::vector<double>{500.0}));

    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    ASSERT_EQ(Module().reinforcements.size(), 2u);
    EXPECT_DOUBLE_EQ(Module().reinforcements[0].x, 100.0);
    EXPECT_FALSE(Module().reinforcements[1].active);
    EXPECT_EQ(BarPieces(), (std::vector<double>{500.0}));
}

// A vertical floor profile moved along the unit takes the reinforcement under its centre line
// with it (profile 40 mm, omega 30 mm: the centre line stands at X + 40 + 15 in the floor
// plan); a reinforcement elsewhere stays.
TEST_F(ReinforcementEditTest, AFloorOmegaMovedCarriesTheReinforcementUnderIt)
{
    QString error;
    constexpr int kFloor = 6;
    ASSERT_TRUE(ProductionLayoutEdit::AddOmegaAtPanel(m_unit, 0, kFloor, 0, false, false, error)) << error.toStdString();
    const CSortingArray& omegas = Module().Wall(kFloor).Omega;
    int index = -1;
    for (size_t i = 0; i < omegas.size() && index < 0; ++i)
        if (!omegas[i].ORIZZONTALE && omegas[i].POSYOMEGA == 0.0)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    const double x = omegas[static_cast<size_t>(index)].POSXOMEGA;
    ReinforcementEdit::Row under{0, 0, Module().reinforcements[0]};
    under.bar.x = x + 40.0 + 15.0;
    ASSERT_TRUE(ReinforcementEdit::Edit(m_unit, under, error)) << error.toStdString();
    const double other = Module().reinforcements[1].x;

    ProductionLayoutEdit::OmegaRow moved{0, kFloor, index, omegas[static_cast<size_t>(index)]};
    moved.omega.POSXOMEGA = x + 30.0;
    ASSERT_TRUE(ProductionLayoutEdit::EditOmega(m_unit, moved, false, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(Module().reinforcements[0].x, x + 85.0);
    EXPECT_DOUBLE_EQ(Module().reinforcements[1].x, other);
    int bars = 0;
    for (const infoBasamento& piece : Module().baseFrame)
        bars += piece.Traverso && piece.Pos2 == x + 85.0 ? 1 : 0;
    EXPECT_EQ(bars, 1) << "the base frame follows";
}

// Every structure calculation makes the quantity summary's profile lines and the module weights
// again: a second one leaves them as the first made them (they used to add up).
TEST_F(ReinforcementEditTest, SummaryAndWeightsAreTheSameAfterASecondStructureCalculation)
{
    const auto lines = [this] {
        std::vector<ProfiliDim> summary = UnitProductionData::Of(m_unit).summary;
        std::sort(summary.begin(), summary.end(),
                  [](const ProfiliDim& a, const ProfiliDim& b) { return std::tie(a.kind, a.code) < std::tie(b.kind, b.code); });
        return summary;
    };
    const std::vector<ProfiliDim> first = lines();
    ASSERT_FALSE(first.empty());
    const double weight = Module().weight;
    ASSERT_GT(weight, 10.0) << "the section's 10 kg and the casing";
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(false, error)) << error.toStdString();
    UnitPanelisation(m_unit).CalcModuleProfiles();
    EXPECT_EQ(lines(), first);
    EXPECT_DOUBLE_EQ(Module().weight, weight) << "the casing is not weighed in twice";
}
