// The edits of the production control panel on a panelised unit: the omega move rules (same
// wall, length change, the ring around the module's edges), the omega grid read back, the
// deletion of an omega, the production offsets of the sections under the machined panels
// beside a moved omega, and the module length check of the structure recalculation; indexes
// outside the unit change nothing.
#include "offer/COffer.h"
#include "production/OmegaMoves.h"
#include "production/PanelMachiningForm.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionCasing.h"
#include "production/ProductionLayoutEdit.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

infoOmega Omega(double x, double y, double length, bool horizontal)
{
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = length;
    o.ORIZZONTALE = horizontal;
    return o;
}

class ProductionLayoutEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
        ASSERT_FALSE(Data().modules.empty());
        const auto side = UnitPanelisation::WallSize(m_unit, Data(), 0, 2);
        m_length = side.first;
        m_height = side.second;
        m_width = UnitPanelisation::WallSize(m_unit, Data(), 0, 5).second;
        m_corner = ProductionCasing::Of(m_unit)->corner;
        for (infoPareteSezione& wall : Module().walls)
            wall.Omega.clear();
    }
    UnitProductionData& Data() { return UnitProductionData::Of(m_unit); }
    infoPannelliSezione& Module() { return Data().modules.front(); }
    CSortingArray& OmegasOf(int wall) { return Module().Wall(wall).Omega; }

    COffer m_unit;
    double m_length = 0.0;
    double m_height = 0.0;
    double m_width = 0.0;
    double m_corner = 0.0;
};

// Moving a vertical omega by +50: the horizontal one that ends at it grows by 50, the one that
// starts one profile width beyond it moves by 50 and shrinks by 50; another one stays.
TEST_F(ProductionLayoutEditTest, AVerticalMoveTakesTheCrossingOmegasOfItsWall)
{
    CSortingArray& wall = OmegasOf(2);
    wall.push_back(Omega(500.0, 0.0, m_height, false));
    wall.push_back(Omega(0.0, 300.0, 500.0, true));                        // ends at it
    wall.push_back(Omega(500.0 + m_corner, 300.0, 400.0, true));           // starts beside it
    wall.push_back(Omega(100.0, 700.0, 200.0, true));                      // elsewhere
    OmegaMoves(m_unit, Data(), 0).Apply(2, 0, Omega(550.0, 0.0, m_height, false));
    EXPECT_DOUBLE_EQ(wall[1].LUNGHEZZA, 550.0);
    EXPECT_DOUBLE_EQ(wall[2].POSXOMEGA, 550.0 + m_corner);
    EXPECT_DOUBLE_EQ(wall[2].LUNGHEZZA, 350.0);
    EXPECT_DOUBLE_EQ(wall[3].POSXOMEGA, 100.0);
    EXPECT_DOUBLE_EQ(wall[3].LUNGHEZZA, 200.0);
    EXPECT_DOUBLE_EQ(wall[0].POSXOMEGA, 500.0);   // the edited one takes the row's values from its caller
}

// Lengthening a horizontal omega by 80 moves the vertical omega at its far end by 80 along X.
TEST_F(ProductionLayoutEditTest, ALengthChangeMovesTheOmegaAtItsFarEnd)
{
    CSortingArray& wall = OmegasOf(2);
    wall.push_back(Omega(0.0, 300.0, 500.0, true));
    wall.push_back(Omega(500.0, 0.0, m_height, false));
    OmegaMoves(m_unit, Data(), 0).Apply(2, 0, Omega(0.0, 300.0, 580.0, true));
    EXPECT_DOUBLE_EQ(wall[1].POSXOMEGA, 580.0);
    EXPECT_DOUBLE_EQ(wall[1].LUNGHEZZA, m_height);
}

// The vertical omega at X 500 of the right side that reaches the roof moves by +20 with the
// roof's omega at X 500 across the width, from there the left side's omega at X 500 from the
// roof down to the floor, and from there the floor's omega at X 500; each wall moves once: the
// right side's other omega at X 500, which the floor's omega would reach, stays.
TEST_F(ProductionLayoutEditTest, AMoveGoesRoundTheModuleEdgesOnce)
{
    OmegasOf(2).push_back(Omega(500.0, 200.0, m_height - 200.0, false));   // reaches the roof
    OmegasOf(2).push_back(Omega(500.0, 0.0, 150.0, false));                // on the floor, same wall
    OmegasOf(5).push_back(Omega(500.0, 0.0, m_width, false));              // across the roof
    OmegasOf(4).push_back(Omega(500.0, 0.0, m_height, false));             // left side, floor to roof
    OmegasOf(6).push_back(Omega(500.0, 0.0, m_width, false));              // across the floor
    OmegasOf(1).push_back(Omega(500.0, 0.0, m_height, false));             // inlet front: no edge with it at X 500
    OmegaMoves(m_unit, Data(), 0).Apply(2, 0, Omega(520.0, 200.0, m_height - 200.0, false));
    EXPECT_DOUBLE_EQ(OmegasOf(5)[0].POSXOMEGA, 520.0);
    EXPECT_DOUBLE_EQ(OmegasOf(4)[0].POSXOMEGA, 520.0);
    EXPECT_DOUBLE_EQ(OmegasOf(6)[0].POSXOMEGA, 520.0);
    EXPECT_DOUBLE_EQ(OmegasOf(2)[0].POSXOMEGA, 500.0);   // the caller sets it
    EXPECT_DOUBLE_EQ(OmegasOf(2)[1].POSXOMEGA, 500.0);
    EXPECT_DOUBLE_EQ(OmegasOf(1)[0].POSXOMEGA, 500.0);
}

// The omega grid read back: a repeated row adds nothing, the walls are rebuilt around the rows;
// a deleted omega is gone; a row naming a wall the module does not have changes nothing.
TEST_F(ProductionLayoutEditTest, TheOmegaGridReadBackKeepsOneOmegaPerProfile)
{
    const ProductionLayoutEdit::OmegaRow row{0, 2, 0, Omega(700.0, 0.0, m_height, false)};
    QString error;
    ASSERT_TRUE(ProductionLayoutEdit::SetOmegaRows(m_unit, {row, row}, error)) << error.toStdString();
    ASSERT_EQ(OmegasOf(2).size(), 1u);
    EXPECT_TRUE(Data().omegasEdited);
    EXPECT_FALSE(Data().layoutSaved);
    EXPECT_FALSE(Data().layout.omegas.empty());   // the next save stores it

    const auto before = Data().modules;
    const ProductionLayoutEdit::OmegaRow badWall{0, 7, 0, row.omega};
    EXPECT_FALSE(ProductionLayoutEdit::SetOmegaRows(m_unit, {row, badWall}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Data().modules, before);
    EXPECT_FALSE(ProductionLayoutEdit::DeleteOmega(m_unit, 0, 2, 5, error));
    EXPECT_EQ(Data().modules, before);

    ASSERT_TRUE(ProductionLayoutEdit::DeleteOmega(m_unit, 0, 2, 0, error)) << error.toStdString();
    EXPECT_TRUE(OmegasOf(2).empty());
}

// "Ricalcolo struttura" checks each module with the grid's lengths: series 1 (profile 40 mm,
// end profiles 2 x 40 = 80 mm); the unit's module of a 600 mm filter and a fan typed 5000 mm
// long holds 5600 + 80 = 5680 mm against the longest module 5080 + 80 = 5160 mm: refused,
// nothing recalculated. The lengths as they stand pass.
TEST_F(ProductionLayoutEditTest, TheStructureRecalculationRefusesAModuleTooLong)
{
    std::vector<ProductionLayoutEdit::SectionRow> rows = ProductionLayoutEdit::SectionRows(m_unit);
    ASSERT_EQ(rows.size(), 2u);
    QString message;
    EXPECT_TRUE(ProductionLayoutEdit::CheckModuleLengths(m_unit, rows, message)) << message.toStdString();
    ASSERT_EQ(Data().modules.size(), 1u);
    rows[1].length = 5000.0;
    EXPECT_FALSE(ProductionLayoutEdit::CheckModuleLengths(m_unit, rows, message));
    EXPECT_TRUE(message.endsWith(QStringLiteral("\n[Module: 1, Len 5680 mm > 5160 mm]"))) << message.toStdString();
    const auto before = Data().modules;
    QString error;
    EXPECT_FALSE(ProductionLayoutEdit::RecalcStructure(m_unit, rows, error));
    EXPECT_EQ(error, message);
    EXPECT_EQ(Data().modules, before);
}

// An omega picked on a panel of the drawing: a vertical one through the middle of a panel's
// width, centred by the profile width (series 1: 30 mm), over the panel's height; a horizontal
// cut through the middle of its height over its width, without a profile.
TEST_F(ProductionLayoutEditTest, AnOmegaPickedOnAPanelCrossesItsMiddle)
{
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error));
    UnitPanelisation(m_unit).RecalcStructure(true, error);
    const svilPann panel = Module().Wall(2).Sviluppi.at(0);
    ASSERT_TRUE(ProductionLayoutEdit::AddOmegaAtPanel(m_unit, 0, 2, 0, false, false, error)) << error.toStdString();
    const auto found = [&](auto match) {
        const CSortingArray& list = OmegasOf(2);
        return std::find_if(list.begin(), list.end(), match) != list.end();
    };
    EXPECT_TRUE(found([&](const infoOmega& o) {
        return !o.ORIZZONTALE && !o.SOLODIVISIONE && o.POSXOMEGA == panel.posx + panel.x / 2.0 - m_corner / 2.0 &&
               o.POSYOMEGA == panel.posy && o.LUNGHEZZA == panel.y;
    }));
    ASSERT_TRUE(ProductionLayoutEdit::AddOmegaAtPanel(m_unit, 0, 2, 0, true, true, error)) << error.toStdString();
    const svilPann first = Module().Wall(2).Sviluppi.at(0);   // the left half now
    EXPECT_TRUE(found([&](const infoOmega& o) {
        return o.ORIZZONTALE && o.SOLODIVISIONE && o.POSXOMEGA == first.posx &&
               o.POSYOMEGA == first.posy + first.y / 2.0 - m_corner / 2.0 && o.LUNGHEZZA == first.x;
    }));
    EXPECT_GT(Module().Wall(2).Sviluppi.size(), 2u);   // the panels are divided at them
    EXPECT_FALSE(ProductionLayoutEdit::AddOmegaAtPanel(m_unit, 0, 2, 999, false, false, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ProductionLayoutPanelRules, DimensionTextHeightBySectionsAndLength)
{
    struct Case
    {
        int sections;
        double length;
        double height;
    };
    // 6 sections, 5000 mm: 55 + 10; 3 sections, 8000 mm: 50 + 25; 9 sections, 4000 mm: 60
    // (4000 is not over 4000); 7 sections, 7000 mm: 55 + 10.
    for (const Case c : {Case{6, 5000.0, 65.0}, Case{3, 8000.0, 75.0}, Case{9, 4000.0, 60.0}, Case{7, 7000.0, 65.0}}) {
        EXPECT_DOUBLE_EQ(ProductionLayoutEdit::DimensionTextHeight(c.sections, c.length), c.height)
            << c.sections << " sections, " << c.length << " mm";
    }
}

} // namespace

// Moving an upright omega of a side wall between two machined panels by +50 mm (the omega
// across the middle of the wall's one panel, 1797 mm long over a 600 mm filter and a 1200 mm
// fan, so that the filter holds the panel before it and the fan the one after): the section
// under the panel before it has its production offset shortened by 50, the one under the panel
// after it lengthened by 50; an omega beside panels without machining moves no section.
TEST(PanelsBesideOmegaTest, AMovedOmegaShiftsTheOffsetsOfTheSectionsUnderItsMachinedPanels)
{
    constexpr int kSideWall = 2;
    COffer unit;
    FillPanelUnit(unit, 1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
    const auto module = [&]() -> infoPannelliSezione& { return UnitProductionData::Of(unit).modules.front(); };
    ASSERT_EQ(module().sections.size(), 2u);
    CBaseSect* filter = module().sections[0];
    CBaseSect* fan = module().sections[1];
    // one panel a side wall: an upright omega across its middle parts it over the two sections
    ASSERT_TRUE(ProductionLayoutEdit::AddOmegaAtPanel(unit, 0, kSideWall, 0, false, false, error)) << error.toStdString();
    // the upright omega between the filter's panel and the fan's
    const auto between = [&]() {
        const infoPareteSezione& wall = module().Wall(kSideWall);
        for (size_t o = 0; o < wall.Omega.size(); ++o) {
            const infoOmega& omega = wall.Omega[o];
            if (!omega.ORIZZONTALE && omega.panelBefore >= 0 && omega.panelAfter >= 0 &&
                PanelMachiningForm::SectionAt(module().sections, wall.Sviluppi[size_t(omega.panelBefore)].posx) == filter &&
                PanelMachiningForm::SectionAt(module().sections, wall.Sviluppi[size_t(omega.panelAfter)].posx) == fan)
                return static_cast<int>(o);
        }
        return -1;
    };
    const auto move = [&](double dx) {
        const int index = between();
        ASSERT_GE(index, 0);
        ProductionLayoutEdit::OmegaRow row{0, kSideWall, index, module().Wall(kSideWall).Omega[size_t(index)]};
        row.omega.POSXOMEGA += dx;
        ASSERT_TRUE(ProductionLayoutEdit::EditOmega(unit, row, false, error)) << error.toStdString();
    };
    move(50.0);
    EXPECT_DOUBLE_EQ(filter->GetProductionOffsetX(), 0.0);
    EXPECT_DOUBLE_EQ(fan->GetProductionOffsetX(), 0.0);
    const int index = between();
    ASSERT_GE(index, 0);
    const infoOmega omega = module().Wall(kSideWall).Omega[size_t(index)];
    for (const int panel : {omega.panelBefore, omega.panelAfter}) {
        svilPann& p = module().Wall(kSideWall).Sviluppi[size_t(panel)];
        PanelMachiningForm form(p, kSideWall - 1, module().sections, 40.0);
        ASSERT_TRUE(form.AddCutOut(PanelMachiningForm::kCircular, 100.0, 100.0, 200.0, 200.0));
        form.Commit(p);
    }
    move(50.0);
    EXPECT_DOUBLE_EQ(filter->GetProductionOffsetX(), -50.0);
    EXPECT_DOUBLE_EQ(fan->GetProductionOffsetX(), 50.0);
}
