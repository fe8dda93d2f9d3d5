// A spray-nozzle humidifier's connections: below size key 7 they cannot share the inspection
// side, so the sizing form stores them on the other side; from key 7 on, and without a spray
// humidifier, the connection side stays as chosen.
#include "sizing/SizingForm.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct SideCase
{
    const char* name;
    bool spray;
    int key;
    short inspection;
    short connection;
    short stored;
};

class SprayConnectionSideTest : public ::testing::TestWithParam<SideCase> {};

std::vector<MachineSizeRow> Sizes()
{
    std::vector<MachineSizeRow> sizes;
    for (const auto& f : {std::array<int, 3>{5, 560, 890}, std::array<int, 3>{6, 600, 950}, std::array<int, 3>{7, 630, 1020}}) {
        MachineSizeRow row;
        row.idMacchina = f[0];
        row.sigla = QStringLiteral("DEMO %1").arg(f[0]);
        row.h1 = f[1];
        row.b1 = f[2];
        sizes.push_back(row);
    }
    return sizes;
}

} // namespace

TEST_P(SprayConnectionSideTest, StoresTheConnectionSide)
{
    const SideCase& c = GetParam();
    SizingForm form;
    form.Init(COfferteRigheRowAccessor(), UnitSizeData(), false);
    form.SetSizes(Sizes());
    form.SetSupplyFlow(4000);
    form.Select();
    ASSERT_TRUE(form.Choose(c.key)) << "size " << c.key << " is not listed";
    form.sprayHumidifier = c.spray;
    form.latoIspezione = c.inspection;
    form.latoAttacchi = c.connection;
    COfferteRigheRowAccessor row;
    UnitSizeData size;
    form.ApplyTo(row, size);
    EXPECT_EQ(row.latoattacchi, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, SprayConnectionSideTest, ::testing::Values(
    SideCase{"SameSideMovesAwayFromInspectionOne", true, 5, 1, 1, 0},
    SideCase{"SameSideMovesAwayFromInspectionZero", true, 6, 0, 0, 1},
    SideCase{"OppositeSidesStay", true, 5, 1, 0, 0},
    SideCase{"FromKeySevenOnItStays", true, 7, 1, 1, 1},
    SideCase{"WithoutSprayItStays", false, 5, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });
