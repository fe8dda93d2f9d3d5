// The unit's overall length and height from its section list, worked out by hand: the part
// lengths (the return part before the last mixing or recovery section, side by side or the
// longer one when stacked, upper-deck sections not counted), the end allowances, at least
// 1220 mm with a technical compartment, then the panel profile at both ends (40 mm for Serie 1
// and 3, 50 for Serie 2, 60 for Serie 4).
#include "UnitFixture.h"

#include "offer/UnitRecalculation.h"
#include "sections/core/SectionKind.h"
#include "support/GivenPrice.h"
#include <ostream>

namespace {

struct LengthCase
{
    const char* name;
    short serie;
    std::vector<PlainSection> sections;
    int verticale;
    short vanotecnico;
    double endAllowance;
    double expected;   // mm
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.serie << " " << c.verticale << " " << c.vanotecnico; }

class UnitLength : public UnitFixture, public ::testing::WithParamInterface<LengthCase>
{
};

TEST_P(UnitLength, SumsThePartsAndTheCasing)
{
    const LengthCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = c.serie; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = c.verticale; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = c.vanotecnico; });
    m_unit.GetMeasures().MaxModuleLength = 5080;
    Build(c.sections);
    m_unit.m_dEndAllowance = c.endAllowance;
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), c.expected);
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UnitLength,
    ::testing::Values(
        LengthCase{"SupplyOnly", 2, {{kHeatingCoil, 600.0}, {kSilencer, 400.0}}, 0, 0, 0.0, 1100.0},   // 1000 + 2 x 50
        LengthCase{"EndAllowances", 2, {{kHeatingCoil, 600.0}, {kSilencer, 400.0}}, 0, 0, 40.0, 1140.0},
        LengthCase{"TechnicalCompartment", 2, {{kSilencer, 800.0}}, 0, 11, 0.0, 1320.0},   // 1220 + 100
        LengthCase{"UpperDeckNotCounted", 4, {{kSilencer, 600.0}, {kFan, 400.0, true}}, 0, 0, 0.0, 720.0},
        // return part 600, supply part from the 3-damper box 500 + 700, side by side + 2 x 40
        LengthCase{"PartsSideBySide", 1, {{kSilencer, 600.0}, {kMixingBox3, 500.0}, {kFan, 700.0}}, 0, 0, 0.0, 1880.0},
        LengthCase{"PartsStacked", 1, {{kSilencer, 600.0}, {kMixingBox3, 500.0}, {kFan, 700.0}}, 1, 0, 0.0, 1280.0}),
    [](const auto& info) { return std::string(info.param.name); });

class UnitMeasuresOfTheUnit : public UnitFixture
{
};

TEST_F(UnitMeasuresOfTheUnit, NoLengthWithoutSectionsOrWhileLoading)
{
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 0.0);
    Build({{kSilencer, 800.0}});
    m_unit.m_bLoading = true;
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 0.0);
}

TEST_F(UnitMeasuresOfTheUnit, TheLightRecalculationMeasuresLengthAndHeight)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 2; });
    m_unit.ApplyMachineSize({DemoSize(3), 2.5});
    Build({{kHeatingCoil, 600.0}, {kSilencer, 400.0}});
    UnitRecalculation(m_unit).Recalculate();
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 1100.0);
    EXPECT_GE(m_unit.Row().AltezzaMacchina, 440.0) << "at least the inner height of DEMO 03";
}

TEST_F(UnitMeasuresOfTheUnit, StackedHeightAddsTheStackingPanelsAndTheDrainingBottoms)
{
    // Serie 2: outer heights are the parts' heights, 440 and 410; thickness code 3: double
    // panel 50, stacking 2 x 50; draining bottoms with base frame 2: 80.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 3; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.FONDIDRENANTI = 1; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 440.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZARIP = 410.0; });
    Build({{kSilencer, 600.0}, {kMixingBox3, 500.0}, {kFan, 700.0}});
    EXPECT_DOUBLE_EQ(m_unit.CalcMachineHeight(), 440.0 + 410.0 + 100.0 + 80.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().AltezzaMacchina, 1030.0);
}

TEST_F(UnitMeasuresOfTheUnit, StackingThePartsRemeasuresTheUnitAndDropsItsPrice)
{
    // Serie 1: return part 600, supply part 500 + 700; in line 1800 + 2 x 40, stacked the longer
    // part 1200 + 2 x 40.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    m_unit.GetMeasures().MaxModuleLength = 5080;
    Build({{kSilencer, 600.0}, {kMixingBox3, 500.0}, {kFan, 700.0}});
    GivePrice(m_unit);
    m_unit.SetStacked(true);
    EXPECT_EQ(m_unit.Row().verticale, 1);
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 1280.0);
    EXPECT_FALSE(m_unit.HasPrice());
    m_unit.SetStacked(false);
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 1880.0);
}

TEST_F(UnitMeasuresOfTheUnit, NoHeightWithoutSize)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.AltezzaMacchina = 777.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = -1; });
    EXPECT_DOUBLE_EQ(m_unit.CalcMachineHeight(), 0.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().AltezzaMacchina, 777.0);
}

} // namespace
