// The engineer's panel edits stay with the panels when an omega profile of their wall moves:
// the panel before the profile keeps its door kind and cut-outs, the panel after it (whose
// start moved) keeps its cut-outs where they stood on the wall, a cut-out that no longer fits
// is dropped and the user told; the sections' own cut-outs are made again by the sections.
#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionLayoutEdit.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSideWall = 2;

class PanelEditsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
        // a vertical profile across the middle of the side wall's panel: a panel on both sides
        ASSERT_TRUE(ProductionLayoutEdit::AddOmegaAtPanel(m_unit, 0, kSideWall, 0, false, false, error)) << error.toStdString();
        const CSortingArray& omegas = Wall().Omega;
        for (size_t i = 0; i < omegas.size() && m_omega < 0; ++i)
            if (!omegas[i].ORIZZONTALE && omegas[i].panelBefore >= 0 && omegas[i].panelAfter >= 0)
                m_omega = static_cast<int>(i);
        ASSERT_GE(m_omega, 0);
    }
    infoPareteSezione& Wall() { return UnitProductionData::Of(m_unit).modules.at(0).Wall(kSideWall); }
    svilPann& Panel(int index) { return Wall().Sviluppi.at(static_cast<size_t>(index)); }
    static lavPann Hole(double x, double y, int diameter)
    {
        return lavPann{1, 1, x, y, 0.0, diameter, diameter, 0, kSideWall - 1};
    }
    bool Move(double dx)
    {
        ProductionLayoutEdit::OmegaRow row{0, kSideWall, m_omega, Wall().Omega[static_cast<size_t>(m_omega)]};
        row.omega.POSXOMEGA += dx;
        QString error;
        const bool moved = ProductionLayoutEdit::EditOmega(m_unit, row, false, error);
        EXPECT_TRUE(moved) << error.toStdString();
        return moved;
    }

    COffer m_unit;
    RecordingSink m_sink;
    int m_omega = -1;
};

} // namespace

TEST_F(PanelEditsTest, PanelsBesideAMovedOmegaKeepTheirEditsInPlace)
{
    const infoOmega& omega = Wall().Omega[static_cast<size_t>(m_omega)];
    const int before = omega.panelBefore;
    const int after = omega.panelAfter;
    const double afterStart = Panel(after).posx;
    Panel(before).bDoor = 1;
    Panel(before).machining.push_back(Hole(100.0, 200.0, 80));
    Panel(after).machining.push_back(Hole(300.0, 200.0, 80));
    ASSERT_TRUE(Move(50.0));
    const infoOmega& moved = Wall().Omega[static_cast<size_t>(m_omega)];
    const svilPann& left = Panel(moved.panelBefore);
    const svilPann& right = Panel(moved.panelAfter);
    EXPECT_EQ(left.bDoor, 1);
    ASSERT_EQ(left.machining.size(), 1u);
    EXPECT_DOUBLE_EQ(left.machining[0].x, 100.0);
    EXPECT_DOUBLE_EQ(right.posx, afterStart + 50.0);
    ASSERT_EQ(right.machining.size(), 1u);
    EXPECT_DOUBLE_EQ(right.machining[0].x, 250.0) << "300 mm into the panel, which now starts 50 mm later";
    EXPECT_TRUE(m_sink.shown.isEmpty()) << m_sink.shown.join("; ").toStdString();
}

TEST_F(PanelEditsTest, ACutOutThatNoLongerFitsIsDroppedAndTold)
{
    const int after = Wall().Omega[static_cast<size_t>(m_omega)].panelAfter;
    Panel(after).machining.push_back(Hole(60.0, 200.0, 80));   // 20 mm from the panel's start
    Panel(after).machining.push_back(Hole(300.0, 200.0, 80));
    ASSERT_TRUE(Move(50.0));   // the panel now starts past the first hole's edge
    const svilPann& right = Panel(Wall().Omega[static_cast<size_t>(m_omega)].panelAfter);
    ASSERT_EQ(right.machining.size(), 1u);
    EXPECT_DOUBLE_EQ(right.machining[0].x, 250.0);
    EXPECT_TRUE(m_sink.Said(QStringLiteral("1 "))) << m_sink.shown.join("; ").toStdString();
}
