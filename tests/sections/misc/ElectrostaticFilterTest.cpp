// The electrostatic filter's modules, cards, length and control-panel code, counted by hand:
// eight modules per card, the panel size by the card count.
#include "sections/misc/CFiltriElettrostatici.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CardCase
{
    int modules;
    bool corner;
    int cards;
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.modules << " " << c.corner << " " << c.cards; }

class ElectrostaticCardsTest : public ::testing::TestWithParam<CardCase>
{
};

} // namespace

TEST_P(ElectrostaticCardsTest, OneCardPerEightModules)
{
    EXPECT_EQ(CFiltriElettrostatici::CardCount(GetParam().modules, GetParam().corner), GetParam().cards);
}

// 40 / 8 = 5; 16 / 8 = 2, one more with corner cells; 17 modules need a third card.
INSTANTIATE_TEST_SUITE_P(HandCounts, ElectrostaticCardsTest,
                         ::testing::Values(CardCase{40, false, 5}, CardCase{16, false, 2}, CardCase{16, true, 3},
                                           CardCase{17, false, 3}, CardCase{24, true, 3}));

TEST(ElectrostaticModules, ByTheCellsSides)
{
    EXPECT_EQ(CFiltriElettrostatici::ModulesPerCell(592, 592), 4);
    EXPECT_EQ(CFiltriElettrostatici::ModulesPerCell(455, 610), 3);
    EXPECT_EQ(CFiltriElettrostatici::ModulesPerCell(915, 610), 6);
    EXPECT_EQ(CFiltriElettrostatici::ModulesPerCell(610, 1220), 8);
    EXPECT_EQ(CFiltriElettrostatici::ModulesPerCell(305, 1220), 2);   // the 305 mm side counts last
}

TEST(ElectrostaticLength, ByTheLengthOptionAndTheCards)
{
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::LengthFor(true, 5), 600.0);
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::LengthFor(true, 4), 400.0);
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::LengthFor(false, 4), 750.0);
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::LengthFor(false, 5), 1050.0);
}

TEST(ElectrostaticControlPanel, CodeOfModelCardsEnclosureAndVariant)
{
    EXPECT_EQ(CFiltriElettrostatici::ControlPanelCode(false, 9, false, true), QStringLiteral("QR_CRY150_9_600x800x250_IP40V"));
    EXPECT_EQ(CFiltriElettrostatici::ControlPanelCode(true, 4, true, false), QStringLiteral("QR_CRY100_4_400x600x250_IP55"));
    EXPECT_EQ(CFiltriElettrostatici::ControlPanelCode(true, 13, false, false), QStringLiteral("QR_CRY100_13_600x1200x250_IP40"));
}

// The filter's blocks by the machine size; the side block 35 mm in past the panel at a module's
// start, 40 mm past the profile after a panel division, else at the section's start (600 mm).
TEST(ElectrostaticDrawing, BlockNamesAndTheSideBlocksPlace)
{
    EXPECT_EQ(CFiltriElettrostatici::BlockName(7, true), QStringLiteral("ELETT_7-L"));
    EXPECT_EQ(CFiltriElettrostatici::BlockName(12, false), QStringLiteral("ELETT_12-P"));
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::SideBlockX(600.0, true, true, 35.0, 40.0), 635.0);
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::SideBlockX(600.0, false, true, 35.0, 40.0), 640.0);
    EXPECT_DOUBLE_EQ(CFiltriElettrostatici::SideBlockX(600.0, false, false, 35.0, 40.0), 600.0);
}
