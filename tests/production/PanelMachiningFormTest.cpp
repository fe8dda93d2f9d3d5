#include "production/PanelMachiningForm.h"
#include "support/SizedUnit.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CutOutCase
{
    const char* name;
    int shape;
    double sx, sy, x, y;
    bool fits;
};

void PrintTo(const CutOutCase& c, std::ostream* os) { *os << c.name; }

class CutOutFitTest : public ::testing::TestWithParam<CutOutCase> {};

// The panel's opening is 100 x 400 mm in every case.
TEST_P(CutOutFitTest, OnlyCutOutsInsideTheOpeningAreAdded)
{
    const CutOutCase& c = GetParam();
    svilPann panel;
    panel.lucex = 100.0;
    panel.lucey = 400.0;
    PanelMachiningForm form(panel, 1, {}, 40.0);
    EXPECT_EQ(form.AddCutOut(c.shape, c.sx, c.sy, c.x, c.y), c.fits);
    EXPECT_EQ(form.CutOuts().size(), c.fits ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, CutOutFitTest,
    ::testing::Values(
        // 40 - 100 / 2 < 0: the circle crosses the left edge.
        CutOutCase{"CircleOf100At40And200Refused", PanelMachiningForm::kCircular, 100, 100, 40, 200, false},
        CutOutCase{"CircleOf100CentredAccepted", PanelMachiningForm::kCircular, 100, 100, 50, 200, true},
        CutOutCase{"CirclePastTheTopRefused", PanelMachiningForm::kCircular, 100, 100, 50, 351, false},
        CutOutCase{"RectangleFillingTheWidthAccepted", PanelMachiningForm::kRectangular, 100, 100, 0, 0, true},
        CutOutCase{"RectangleOneMmTooFarRefused", PanelMachiningForm::kRectangular, 100, 100, 1, 0, false},
        CutOutCase{"ZeroSizeRefused", PanelMachiningForm::kRectangular, 0, 100, 0, 0, false},
        CutOutCase{"NegativePositionRefused", PanelMachiningForm::kRectangular, 10, 10, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

class PanelDoorTest : public ::testing::Test
{
protected:
    PanelDoorTest()
    {
        m_first.SetLength(500.0);
        m_second.SetLength(700.0);
        m_panel.lucex = 600.0;
        m_panel.lucey = 1200.0;
        m_panel.posx = 600.0;
    }

    PanelMachiningForm Form(int wallIndex)
    {
        return {m_panel, wallIndex, std::vector<CBaseSect*>{&m_first, &m_second}, 40.0};
    }

    // Opens the form on the panel, chooses `kind` with the hinge box, and confirms.
    void Choose(int kind, bool hinge, int wallIndex = 1)
    {
        PanelMachiningForm form = Form(wallIndex);
        form.SetDoorKind(kind);
        form.SetHingeTicked(hinge);
        form.Commit(m_panel);
    }

    SizedSection m_first{nullptr, 14};
    SizedSection m_second{nullptr, 14};
    svilPann m_panel;
};

TEST_F(PanelDoorTest, TheSectionUnderThePanelHoldsItsStart)
{
    EXPECT_EQ(Form(1).SectionUnderPanel(), &m_second);
    m_panel.posx = 1500.0;
    EXPECT_EQ(Form(1).SectionUnderPanel(), &m_second);   // past the end: the last one
    m_panel.posx = 100.0;
    EXPECT_EQ(Form(1).SectionUnderPanel(), &m_first);
    m_panel.posx = -1.0;
    EXPECT_EQ(Form(1).SectionUnderPanel(), nullptr);
}

TEST_F(PanelDoorTest, ADoorOnASideWallGivesItsSectionTheDoorOpening)
{
    Choose(PanelMachiningForm::kDoor, false);
    EXPECT_EQ(m_panel.bDoor, 1);
    const SectionDoor& door = m_second.Door();
    EXPECT_EQ(door.lenporta, 600.0);
    EXPECT_EQ(door.altporta, 1200.0);
    EXPECT_EQ(door.inizioispezione, 640.0);   // panel start 600 + start profile 40
    EXPECT_EQ(door.latoPortina, 1);           // wall 2, the right side
    Choose(PanelMachiningForm::kPlainPanel, false);
    EXPECT_EQ(m_panel.hinge, -1);
    EXPECT_EQ(m_second.Door().lenporta, 0.0);
    EXPECT_EQ(m_second.Door().altporta, 0.0);
    EXPECT_EQ(m_second.Door().inizioispezione, 0.0);
    EXPECT_EQ(m_second.Door().inc, -1);
}

TEST_F(PanelDoorTest, ChoosingADoorTwiceWithTheHingeBoxFlipsTheHingeEachTime)
{
    Choose(PanelMachiningForm::kDoor, true);
    const int first = m_panel.hinge;
    Choose(PanelMachiningForm::kDoor, true);
    EXPECT_NE(m_panel.hinge, first);
    EXPECT_EQ(m_panel.hinge, m_second.Door().inc);
    Choose(PanelMachiningForm::kDoor, true);
    EXPECT_EQ(m_panel.hinge, first);
}

TEST_F(PanelDoorTest, ADoorOnTheFrontWallIsNotStoredButItsCutOutsAre)
{
    PanelMachiningForm form = Form(0);
    ASSERT_TRUE(form.AddCutOut(PanelMachiningForm::kRectangular, 100, 100, 0, 0));
    form.SetDoorKind(PanelMachiningForm::kDoor);
    form.Commit(m_panel);
    EXPECT_EQ(m_panel.bDoor, 0);
    EXPECT_EQ(m_panel.machining.size(), 1u);
    EXPECT_EQ(m_second.Door(), SectionDoor{});
}

TEST_F(PanelDoorTest, AnEditThatLeavesTheOpeningKeepsTheCutOut)
{
    PanelMachiningForm form = Form(1);
    ASSERT_TRUE(form.AddCutOut(PanelMachiningForm::kRectangular, 100.7, 100, 0, 0));
    EXPECT_EQ(form.CutOuts()[0].sx, 100);   // cut to whole millimetres
    EXPECT_FALSE(form.EditCutOut(0, PanelMachiningForm::kRectangular, 550, 0, 100, 100));
    EXPECT_EQ(form.CutOuts()[0].x, 0.0);
    EXPECT_TRUE(form.EditCutOut(0, PanelMachiningForm::kCircular, 300, 300, 50, 50));
    EXPECT_EQ(form.CutOuts()[0].tipo, PanelMachiningForm::kCircular);
    EXPECT_TRUE(m_panel.machining.empty());   // nothing reaches the panel before Commit
}

} // namespace
