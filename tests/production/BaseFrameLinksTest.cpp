// The base frame's reinforcements linked to the rails they meet, and the unit's base-frame
// list merged over its modules. Series 1: profile 40 mm, cut 20 mm off a series-1 rail.
#include "offer/COffer.h"
#include "production/FrameStructure.h"
#include "production/PanelisationUnits.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

infoBasamento Piece(double length, bool reinforcement, bool crosswise, short side, double position)
{
    infoBasamento p;
    p.Numero = 1;
    p.Lunghezza = length;
    p.Traverso = reinforcement;
    p.Trasversale = crosswise;
    p.Estremo = side;
    p.Posizione = position;
    return p;
}

class BaseFrameLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}});
        infoPannelliSezione module;
        module.width = 1530.0;
        module.length = 2000.0;
        module.startProfile = 40.0;
        // hand: across the module 40 + 1530 = 2 x 40 + 1530 - 40: from rail to rail
        module.baseFrame = {Piece(2060.0, false, false, 0, 0.0), Piece(2060.0, false, false, 1, 0.0),
                            Piece(1960.0, false, true, 0, 0.0),  Piece(1960.0, false, true, 1, 0.0),
                            Piece(1530.0, true, true, -1, 40.0), Piece(1000.0, true, true, -1, 40.0)};
        m_data.modules = {module};
    }
    std::vector<int> Links(size_t piece)
    {
        BasamentoInfo element = BasamentoInfo::FromPiece(m_data.modules[0].baseFrame[piece], 1);
        FrameStructure(m_unit, m_data, *ProductionCasing::Make(1, 1)).LinkReinforcements(0, element);
        return element.Indici;
    }

    COffer m_unit;
    UnitProductionData m_data;
};

} // namespace

TEST_F(BaseFrameLinksTest, RailsMeetTheReinforcementsThatReachThem)
{
    EXPECT_EQ(Links(0), (std::vector<int>{4, 5})) << "both start 40 mm inside the first rail";
    EXPECT_EQ(Links(1), (std::vector<int>{4})) << "only the full-width one reaches the far rail";
    EXPECT_TRUE(Links(2).empty()) << "a cross piece meets no cross reinforcement";
    EXPECT_TRUE(Links(4).empty()) << "a reinforcement links nothing";
}

TEST_F(BaseFrameLinksTest, EqualPiecesOfTwoModulesMergeWithTheirLinks)
{
    m_data.modules.push_back(m_data.modules[0]);
    m_data.modules[1].width = 1600.0;   // its full-width reinforcement no longer reaches the far rail
    FrameStructure(m_unit, m_data, *ProductionCasing::Make(1, 1)).BuildUnitBaseFrameList();
    const CSortingBasamentoArray& list = m_data.baseFrameList;
    ASSERT_FALSE(list.empty());
    const BasamentoInfo& startRail = list[0];
    EXPECT_EQ(startRail.Numero, 2);
    ASSERT_EQ(startRail.Moduli.size(), 2u);
    int farRails = 0;
    for (const BasamentoInfo& line : list)
        farRails += !line.Traverso && !line.Trasversale && line.Estremo == 1 ? 1 : 0;
    EXPECT_EQ(farRails, 2) << "the far rails link different reinforcements: two lines";
}

TEST_F(BaseFrameLinksTest, ThePanelisationListsTheUnitsBaseFrame)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 17; });   // above 16: one reinforcement
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    const UnitProductionData& data = UnitProductionData::Of(m_unit);
    ASSERT_EQ(data.modules.at(0).baseFrame.size(), 5u);
    int pieces = 0;
    bool startRailLinked = false;
    for (const BasamentoInfo& line : data.baseFrameList) {
        pieces += line.Numero;
        startRailLinked |= !line.Trasversale && line.Estremo == 0 && line.Indici == std::vector<int>{4};
    }
    EXPECT_EQ(pieces, 5);
    EXPECT_TRUE(startRailLinked);
}
