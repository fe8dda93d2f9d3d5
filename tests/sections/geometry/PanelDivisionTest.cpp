// Panel divisions of a section: the kind's catalogue rows turned into omega profiles on the walls
// of the module, the ring at a neighbour, the end profile before a door section and the door
// reinforcements of a section under pressure; and the divider questions between neighbours.
// Serie 1 throughout (series clearance 15 mm, corner 30 mm), inner height 1000, inner width 1160.
#include "DivisionSection.h"
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "data/CCatalogue.h"
#include "sections/core/CPanelDivisions.h"

#include <gtest/gtest.h>

namespace {

constexpr int kKindA = 40;   // kinds of no real section: only the test's rows apply
constexpr int kKindB = 41;
constexpr int kFan = 21;
constexpr int kJunction = 25;

PanelDivisionRow Row(int kind, double face, const char* position, int horizontal = 0, const char* length = "0",
                     const char* height = "0", const char* condition = "")
{
    PanelDivisionRow row;
    row.IDSEZIONE = kind;
    row.FACCIA = face;
    row.POSIZIONE = QString::fromLatin1(position);
    row.ORIZZONTALE = horizontal;
    row.LUNGHEZZA = QString::fromLatin1(length);
    row.ALTEZZA = QString::fromLatin1(height);
    row.CONDIZIONE = QString::fromLatin1(condition);
    return row;
}

// A, B, C in one module: 600, 800 and 600 mm; B starts 600 mm into the module.
class PanelDivisionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.Append(std::make_unique<DivisionSection>(kKindA, 600.0));
        auto b = std::make_unique<DivisionSection>(kKindB, 800.0);
        m_b = b.get();
        m_unit.Append(std::move(b));
        m_unit.Append(std::make_unique<DivisionSection>(kKindA, 600.0));
        m_module.m_dStart = 600.0;
    }
    void TearDown() override { CCatalogue::Instance().InfoDivisioni().Assign({}); }

    static void Rows(std::vector<PanelDivisionRow> rows) { CCatalogue::Instance().InfoDivisioni().Assign(std::move(rows)); }

    GeometryUnit m_unit{UnitLayout{}};
    DivisionSection* m_b = nullptr;
    PanelModuleFake m_module;
};

struct RowCase
{
    const char* name;
    PanelDivisionRow row;
    bool placed;
    int wall = 0;
    double x = 0.0;
    double y = 0.0;
    double length = 0.0;
    bool horizontal = false;
};

class PanelDivisionRowTest : public PanelDivisionTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PanelDivisionRowTest, MiddleSectionPlacesItsRow)
{
    const RowCase& c = GetParam();
    Rows({c.row});
    m_b->CalcPanelDivisions(m_module);
    const auto all = m_module.All();
    if (!c.placed) {
        EXPECT_TRUE(all.empty());
        return;
    }
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].wall, c.wall);
    EXPECT_DOUBLE_EQ(all[0].omega.POSXOMEGA, c.x);
    EXPECT_DOUBLE_EQ(all[0].omega.POSYOMEGA, c.y);
    EXPECT_DOUBLE_EQ(all[0].omega.LUNGHEZZA, c.length);
    EXPECT_EQ(all[0].omega.ORIZZONTALE, c.horizontal);
}

// Hand calculation: s = 600, L = 800, c = 30; the door side (-1) is wall 3 with the first side
// option 0, the other side (-3) wall 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PanelDivisionRowTest,
    ::testing::Values(
        RowCase{"DoorSideAtSectionEnd", Row(kKindB, -1, "-2"), true, 3, 1370.0, 0.0, 1000.0},
        RowCase{"DoorSideAtSectionStart", Row(kKindB, -1, "-1"), true, 3, 600.0, 0.0, 1000.0},
        RowCase{"DoorSideInside", Row(kKindB, -1, "250"), true, 3, 850.0, 0.0, 1000.0},
        RowCase{"DecimalPositionReadsItsWholePart", Row(kKindB, -1, "12.5"), true, 3, 612.0, 0.0, 1000.0},
        RowCase{"FormulaPosition", Row(kKindB, -1, "=100+150"), true, 3, 850.0, 0.0, 1000.0},
        RowCase{"DoorSideOwnLengthAndHeight", Row(kKindB, -1, "250", 0, "400", "300"), true, 3, 850.0, 300.0, 400.0},
        RowCase{"OtherSideAtSectionEnd", Row(kKindB, -3, "-2"), true, 1, 1370.0, 0.0, 1000.0},
        RowCase{"RoofProfileSpansTheWidth", Row(kKindB, 5, "200"), true, 4, 800.0, 0.0, 1160.0},
        RowCase{"WallCodeAtAnEndAddsNothing", Row(kKindB, 2, "-2"), false},
        RowCase{"UnknownFaceAddsNothing", Row(kKindB, 7, "200"), false},
        RowCase{"ConditionZeroAddsNothing", Row(kKindB, -1, "250", 0, "0", "0", "0"), false},
        RowCase{"ConditionTrueApplies", Row(kKindB, -1, "250", 0, "0", "0", "1"), true, 3, 850.0, 0.0, 1000.0},
        RowCase{"HorizontalOnEndWallIgnoresSectionStart", Row(kKindB, 1, "100", 1, "500", "300"), true, 0, 100.0, 300.0, 500.0,
                true},
        RowCase{"HorizontalOnSideWallAddsSectionStart", Row(kKindB, 2, "100", 1, "500", "300"), true, 1, 700.0, 300.0, 500.0,
                true},
        RowCase{"HorizontalAtSectionEnd", Row(kKindB, -1, "-2", 1, "500", "300"), true, 3, 1370.0, 300.0, 500.0, true},
        RowCase{"HorizontalOfNoLengthAddsNothing", Row(kKindB, 2, "100", 1, "0", "300"), false},
        RowCase{"OtherKindsRowsDoNotApply", Row(kKindA, -1, "250"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelDivisionTest, ModuleEndsTakeNoDividerFromOutside)
{
    Rows({Row(kKindA, -1, "-1"), Row(kKindA, -1, "-2")});
    CBaseSect* first = m_unit.At(1);
    CBaseSect* last = m_unit.At(3);
    PanelModuleFake firstModule;
    first->CalcPanelDivisions(firstModule);
    ASSERT_EQ(firstModule.All().size(), 1u);   // only the end divider towards B
    EXPECT_DOUBLE_EQ(firstModule.All()[0].omega.POSXOMEGA, 570.0);
    PanelModuleFake lastModule;
    lastModule.m_dStart = 1400.0;
    last->CalcPanelDivisions(lastModule);
    ASSERT_EQ(lastModule.All().size(), 1u);    // only the start divider towards B
    EXPECT_DOUBLE_EQ(lastModule.All()[0].omega.POSXOMEGA, 1400.0);
}

TEST_F(PanelDivisionTest, NoStartDividerWhereThePreviousSectionBringsOne)
{
    Rows({Row(kKindA, -1, "-2"), Row(kKindB, -1, "-1")});
    EXPECT_EQ(m_unit.At(1)->HasPanelDivision(2), 1);
    m_b->CalcPanelDivisions(m_module);
    EXPECT_TRUE(m_module.All().empty());
    EXPECT_TRUE(m_unit.At(1)->HasPanelDivisionAtEnd());
    EXPECT_DOUBLE_EQ(m_unit.At(1)->GetPanelLength(), 570.0);
}

TEST_F(PanelDivisionTest, RingAnswersTwoAndCoversFourWalls)
{
    Rows({Row(kKindB, -5, "-2")});
    EXPECT_EQ(m_b->HasPanelDivision(2), 2);
    EXPECT_EQ(m_b->HasPanelDivision(1), 0);
    m_b->CalcPanelDivisions(m_module);
    const auto all = m_module.All();
    ASSERT_EQ(all.size(), 4u);
    for (const auto& placed : all)
        EXPECT_DOUBLE_EQ(placed.omega.POSXOMEGA, 1370.0);   // s + L - c
    EXPECT_DOUBLE_EQ(m_module.m_walls[1][0].LUNGHEZZA, 1000.0);
    EXPECT_DOUBLE_EQ(m_module.m_walls[4][0].LUNGHEZZA, 1160.0);
}

TEST_F(PanelDivisionTest, RingBesideAJunctionIsLeftOut)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kKindB, 800.0));
    unit.Append(std::make_unique<DivisionSection>(kJunction, 100.0));
    Rows({Row(kKindB, -5, "-2")});
    PanelModuleFake module;
    unit.At(1)->CalcPanelDivisions(module);
    EXPECT_TRUE(module.All().empty());
}

TEST_F(PanelDivisionTest, MirroredSectionMeasuresFromItsEnd)
{
    Rows({Row(kKindB, -1, "250"), Row(kKindB, -1, "-2")});
    m_b->SetFanEnd(true);
    m_b->CalcPanelDivisions(m_module);
    const auto all = m_module.All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_DOUBLE_EQ(all[0].omega.POSXOMEGA, 1120.0);   // L + s - p - c = 800 + 600 - 250 - 30
    EXPECT_DOUBLE_EQ(all[1].omega.POSXOMEGA, 600.0);    // the end code now at the section start

    m_unit.GetDamperSettings().noMirror = true;
    PanelModuleFake kept;
    kept.m_dStart = 600.0;
    m_b->CalcPanelDivisions(kept);
    EXPECT_DOUBLE_EQ(kept.All()[0].omega.POSXOMEGA, 850.0);
}

TEST_F(PanelDivisionTest, SideOptionsChooseTheWalls)
{
    CPanelDivisions divisions(*m_b, m_unit);
    EXPECT_EQ(divisions.WallOfFace(-1), 3);
    EXPECT_EQ(divisions.WallOfFace(-3), 1);
    m_unit.GetDamperSettings().firstSideOption = 1;
    m_unit.GetDamperSettings().secondSideOption = 1;
    EXPECT_EQ(divisions.WallOfFace(-1), 1);
    EXPECT_EQ(divisions.WallOfFace(-3), 3);
    EXPECT_EQ(divisions.WallOfFace(-2), 1);
    EXPECT_EQ(divisions.WallOfFace(-4), 3);
    EXPECT_EQ(divisions.WallOfFace(6), 5);
    EXPECT_EQ(divisions.WallOfFace(9), -1);
}

TEST_F(PanelDivisionTest, VariantModuleTakesNoRowsAndIsMarkedIncomplete)
{
    Rows({Row(kKindB, -1, "250")});
    m_module.m_nVariant = 1;
    m_b->CalcPanelDivisions(m_module);
    EXPECT_TRUE(m_module.All().empty());
    EXPECT_FALSE(m_module.m_bComplete);
}

TEST_F(PanelDivisionTest, MissingWallOrUnusableFormulaSkipsOnlyThatRow)
{
    Rows({Row(kKindB, 5, "200"), Row(kKindB, -1, "=1/"), Row(kKindB, -1, "250")});
    m_module.m_nWalls = 4;
    m_b->CalcPanelDivisions(m_module);
    const auto all = m_module.All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_DOUBLE_EQ(all[0].omega.POSXOMEGA, 850.0);
}

TEST_F(PanelDivisionTest, EndProfileBeforeASectionThatTakesADoor)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kKindB, 800.0));
    unit.Append(std::make_unique<DivisionSection>(kKindA, 600.0));
    PanelModuleFake module;
    unit.At(1)->CalcStandardDivisions(module, 580.0, true);
    const auto all = module.All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].wall, 3);
    EXPECT_DOUBLE_EQ(all[0].omega.POSXOMEGA, 160.0);   // L + s - D - c - c = 800 - 580 - 60
    EXPECT_DOUBLE_EQ(all[0].omega.LUNGHEZZA, 1000.0);
    PanelModuleFake without;
    unit.At(1)->CalcStandardDivisions(without, 580.0, false);
    EXPECT_TRUE(without.All().empty());
}

struct DoorCase
{
    int machine;
    std::vector<double> heights;
};

class DoorReinforcementTest : public ::testing::TestWithParam<DoorCase> {};

// Hand calculation: one profile at (1000 - 30) / 2 = 485; size 7 gives two with margin 200 and
// step (1000 - 400 - 60) / 1 = 540, at 200 and 200 + 30 + 540 = 770; size 12 three, step
// (1000 - 400 - 90) / 2 = 255, at 200, 485, 770.
TEST_P(DoorReinforcementTest, ProfilesBesideTheDoorUnderPressure)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kFan, 900.0));
    auto door = std::make_unique<DivisionSection>(kKindB, 800.0, true);
    door->SetMachine(GetParam().machine);
    DivisionSection* section = door.get();
    unit.Append(std::move(door));
    ASSERT_TRUE(section->IsUnderPressure());
    PanelModuleFake module;
    module.m_dStart = 900.0;
    section->CalcStandardDivisions(module, 580.0, false);
    const auto all = module.All();
    ASSERT_EQ(all.size(), GetParam().heights.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].wall, 3);
        EXPECT_DOUBLE_EQ(all[i].omega.POSXOMEGA, 900.0);
        EXPECT_DOUBLE_EQ(all[i].omega.POSYOMEGA, GetParam().heights[i]);
        EXPECT_DOUBLE_EQ(all[i].omega.LUNGHEZZA, 580.0);
        EXPECT_TRUE(all[i].omega.ORIZZONTALE);
        EXPECT_TRUE(all[i].omega.ESCLUDI);
        EXPECT_EQ(all[i].omega.TIPOPROFILO, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, DoorReinforcementTest,
                         ::testing::Values(DoorCase{3, {485.0}}, DoorCase{7, {200.0, 770.0}},
                                           DoorCase{12, {200.0, 485.0, 770.0}}));

// A mirrored section measures its door from its own end: at 900 + 800 - 580 = 1120 in the
// module, its last 580 mm, not 800 + 900 - 900 - 580 = 220 inside the fan before it.
TEST(DoorReinforcement, AMirroredSectionsProfilesStandOverItsOwnEnd)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<DivisionSection>(kFan, 900.0));
    auto door = std::make_unique<DivisionSection>(kKindB, 800.0, true);
    door->SetMachine(3);
    door->SetFanEnd(true);
    DivisionSection* section = door.get();
    unit.Append(std::move(door));
    PanelModuleFake module;
    module.m_dStart = 900.0;
    section->CalcStandardDivisions(module, 580.0, false);
    const auto all = module.All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_DOUBLE_EQ(all[0].omega.POSXOMEGA, 1120.0);
    EXPECT_DOUBLE_EQ(all[0].omega.LUNGHEZZA, 580.0);
}

TEST_F(PanelDivisionTest, DoorSectionKeepsItsPanelLength)
{
    GeometryUnit unit{UnitLayout{}};
    auto door = std::make_unique<DivisionSection>(kKindB, 800.0, true);
    DivisionSection* section = door.get();
    unit.Append(std::move(door));
    PanelModuleFake module;
    section->CalcPanelDivisions(module);
    EXPECT_DOUBLE_EQ(section->PanelLength(), 800.0);
    EXPECT_DOUBLE_EQ(section->GetDoorPanelHeight(), 1000.0);
}

TEST(PanelDivisionValues, ValueTextsReadLeadingDigits)
{
    EXPECT_EQ(CPanelDivisions::ReadInteger(QStringLiteral("12.5")), 12);
    EXPECT_EQ(CPanelDivisions::ReadInteger(QStringLiteral("  -2")), -2);
    EXPECT_EQ(CPanelDivisions::ReadInteger(QStringLiteral("abc")), 0);
    EXPECT_EQ(CPanelDivisions::ReadInteger(QString()), 0);
}

} // namespace
