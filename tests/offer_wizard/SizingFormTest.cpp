// The sizing form's rules without a window: flow forms, flow coupling, the casing rules that
// follow the chosen size and flow, and when the Eurovent series may be chosen.
#include "sizing/SizingForm.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct FlowCase { double m3s; double ls; int flow; };

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.m3s << " " << c.ls << " " << c.flow; }

class SizingFormFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(SizingFormFlowTest, FlowFormsConvertBothWays)
{
    const FlowCase& c = GetParam();
    EXPECT_DOUBLE_EQ(SizingForm::ToCubicMetresPerSecond(c.flow), c.m3s);
    EXPECT_DOUBLE_EQ(SizingForm::ToLitresPerSecond(c.flow), c.ls);
    EXPECT_EQ(SizingForm::FromCubicMetresPerSecond(c.m3s), static_cast<int>(c.m3s * 3600.0 + 0.5));
    EXPECT_EQ(SizingForm::FromLitresPerSecond(c.ls), static_cast<int>(c.ls * 3.6 + 0.5));
}

// Hand calculation: 1 m³/s = 3600 m³/h, 1 l/s = 3.6 m³/h, rounded to 2 decimals.
INSTANTIATE_TEST_SUITE_P(HandValues, SizingFormFlowTest,
                         ::testing::Values(FlowCase{3.33, 3333.33, 12000}, FlowCase{1.5, 1500.0, 5400},
                                           FlowCase{0.25, 250.0, 900}, FlowCase{0.0, 0.0, 0}));

std::vector<MachineSizeRow> DemoSizes()
{
    // Inner faces of demo sizes 12 to 22 (mm).
    const int faces[][3] = {{12, 770, 1230}, {13, 850, 1360}, {14, 940, 1490}, {15, 1030, 1650}, {16, 1140, 1820},
                            {17, 1150, 2190}, {18, 1270, 2410}, {19, 1400, 2650}, {20, 1540, 2930},
                            {21, 1700, 3230}, {22, 1870, 3570}};
    std::vector<MachineSizeRow> sizes;
    for (const auto& f : faces) {
        MachineSizeRow row;
        row.idMacchina = f[0];
        row.sigla = QStringLiteral("DEMO %1").arg(f[0]);
        row.h1 = f[1];
        row.b1 = f[2];
        sizes.push_back(row);
    }
    return sizes;
}

TEST(SizingFormRules, TypedSupplyFlowCarriesReturnAndOutdoorFlows)
{
    COfferteRigheRowAccessor row;
    row.portestricir = 2000.0;
    SizingForm form;
    form.Init(row, UnitSizeData(), true);
    form.SetSupplyFlow(5000);
    EXPECT_EQ(form.ReturnFlow(), 5000);
    COfferteRigheRowAccessor written;
    UnitSizeData size;
    form.SetSizes(DemoSizes());
    form.Select();
    ASSERT_FALSE(form.List().Entries().empty());
    ASSERT_TRUE(form.Choose(form.List().Entries().front().size.idMacchina));
    form.ApplyTo(written, size);
    EXPECT_DOUBLE_EQ(written.portestesterna, 3000.0);   // 5000 supply less 2000 recirculated
}

TEST(SizingFormRules, ThinPanelsBecome60mmAbove35000AndTheProfileFollows)
{
    SizingForm form;
    form.Init(COfferteRigheRowAccessor(), UnitSizeData(), false);
    form.SetSizes(DemoSizes());
    form.SetSupplyFlow(40000);
    form.Select();
    ASSERT_TRUE(form.Choose(21));
    form.SetPanelThickness(3);
    EXPECT_EQ(form.spessorePannelli, 4);
    EXPECT_EQ(form.serie, 4);
    EXPECT_EQ(form.taglioTermico, 1);
    EXPECT_EQ(form.basamento, 3);   // key above 13
    EXPECT_EQ(form.ChosenKey(), 21);   // the rebuilt list keeps the chosen size
}

struct EuroventCase
{
    const char* name;
    short panel;
    int thermalBreak;
    short inner;
    short outer;
    int outerSheet;
    bool allowed;
};

void PrintTo(const EuroventCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.panel << " " << c.thermalBreak << " " << c.inner; }

class EuroventTest : public ::testing::TestWithParam<EuroventCase> {};

TEST_P(EuroventTest, SeriesAllowedOnlyForCertifiedConstructions)
{
    const EuroventCase& c = GetParam();
    SizingForm form;
    form.Init(COfferteRigheRowAccessor(), UnitSizeData(), false);
    form.spessorePannelli = c.panel;
    form.taglioTermico = c.thermalBreak;
    form.matInterno = c.inner;
    form.matEsterno = c.outer;
    form.spesPanEst = c.outerSheet;
    form.UpdateConstructionOptions();
    EXPECT_EQ(form.eurovent, c.allowed ? 1 : 0);
    form.SetEurovent(true);
    EXPECT_EQ(form.eurovent, c.allowed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Constructions, EuroventTest,
    ::testing::Values(EuroventCase{"Panel50", 2, 0, 1, 5, 0, true},
                      EuroventCase{"Panel60WithThermalBreak", 4, 1, 1, 5, 0, true},
                      EuroventCase{"Panel60WithoutThermalBreak", 4, 0, 1, 5, 0, false},
                      EuroventCase{"Panel25", 3, 0, 1, 5, 0, false},
                      EuroventCase{"AluminiumInside", 2, 0, 2, 5, 0, false},
                      EuroventCase{"AluminiumOutside", 2, 0, 1, 2, 0, false},
                      EuroventCase{"OuterSheet08", 2, 0, 1, 5, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
