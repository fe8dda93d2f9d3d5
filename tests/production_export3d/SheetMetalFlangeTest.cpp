// The flanges of a sheet-metal part bend to the side its "Lato pieghe" text gives: the text read
// letter by letter, and the solid's box with a flange bent either way (hand values: a sheet
// 1000 x 500 x 2 with a 30 mm flange P1 and its 15 mm return P2).
#include "production/export3d/FlangeSides.h"
#include "production/export3d/PartShapes.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gtest/gtest.h>

namespace {

TEST(FlangeSidesTest, ANegativeNumberAfterAFlangesLetterTurnsThatFlange)
{
    const std::array<bool, 8> turned = FlangeSides::Turned(QStringLiteral("P-1 Q1 A-2.5 C"));
    EXPECT_TRUE(turned[0]);    // P -1: P1 the other way
    EXPECT_FALSE(turned[1]);   // Q 1
    EXPECT_FALSE(turned[2]);   // R absent
    EXPECT_TRUE(turned[4]);    // A -2.5: H1
    EXPECT_FALSE(turned[6]);   // C without a number
    EXPECT_EQ(FlangeSides::Turned(QString()), (std::array<bool, 8>{}));
}

std::array<double, 6> BoxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return {x0, y0, z0, x1, y1, z1};
}

TEST(SheetMetalFlangeTest, ATurnedFlangeStandsBelowTheSheetInsteadOfAboveIt)
{
    const std::array<double, 8> flanges{30.0, 15.0, 0, 0, 0, 0, 0, 0};
    const auto up = BoxOf(PartShapes::SheetMetal(1000.0, 500.0, 2.0, flanges));
    std::array<bool, 8> turned{};
    turned[0] = true;
    const auto down = BoxOf(PartShapes::SheetMetal(1000.0, 500.0, 2.0, flanges, turned));
    // up: z from 0 to the flange's 30; down: the flange mirrored about the sheet's middle, z 2 - 30 = -28 to 2
    EXPECT_NEAR(up[2], 0.0, 1e-6);
    EXPECT_NEAR(up[5], 30.0, 1e-6);
    EXPECT_NEAR(down[2], -28.0, 1e-6);
    EXPECT_NEAR(down[5], 2.0, 1e-6);
    EXPECT_NEAR(down[3], 1000.0, 1e-6);
}

} // namespace
