// The flexible joint at a fan's outlet over the section's picture: where each motor position
// puts it (worked from the bands of the rule: 148 at a deck end from 8 % to 53 % of the height,
// 176 from 25 % to 76 %; through the roof over the second half, 45 % + 41 %, or the first,
// 5 % + 43 %), inside a run, mirrored, and none without the joint.
#include "sections/fans/FanJointPicture.h"

#include <gtest/gtest.h>

namespace {

// The pictures' own sizes: upright joints 12 x 100, the lying one 100 x 12.
QSizeF SizeOf(const QString& name)
{
    return name == QLatin1String("giuntoh") ? QSizeF(100.0, 12.0) : QSizeF(12.0, 100.0);
}

FanJointPicture::Input Joint(int outlet, bool levelEnd, bool mirrored = false)
{
    return {outlet, true, levelEnd, mirrored, 120.0};
}

struct JointCase
{
    const char* name;
    FanJointPicture::Input in;
    const char* picture;
    QRectF rect;
};

class FanJointPictureTest : public ::testing::TestWithParam<JointCase>
{
};

TEST_P(FanJointPictureTest, TheJointStandsWhereItsOutletLeaves)
{
    const PictureOverlays overlays = FanJointPicture::Of(GetParam().in, SizeOf);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays.front().name, QLatin1String(GetParam().picture));
    const QRectF& r = overlays.front().rect;
    const QRectF& e = GetParam().rect;
    EXPECT_NEAR(r.left(), e.left(), 1e-9);
    EXPECT_NEAR(r.top(), e.top(), 1e-9);
    EXPECT_NEAR(r.width(), e.width(), 1e-9);
    EXPECT_NEAR(r.height(), e.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    MotorPositions, FanJointPictureTest,
    ::testing::Values(
        // deck end, 148: 45 high from 8, 45 x 12 / 100 = 5.4 wide, beside the picture's right edge
        JointCase{"EndOutletAtTheDeckEnd", Joint(148, true), "giuntov", QRectF(120.0, 8.0, 5.4, 45.0)},
        // deck end, 176: 51 high from 25, 6.12 wide
        JointCase{"LowEndOutletAtTheDeckEnd", Joint(176, true), "giuntov", QRectF(120.0, 25.0, 6.12, 51.0)},
        // inside a run the whole height, 8 into the picture
        JointCase{"EndOutletInsideARun", Joint(148, false), "giuntovertInt", QRectF(112.0, 0.0, 12.0, 100.0)},
        JointCase{"LowEndOutletInsideARun", Joint(176, false), "giuntovertIntBasso", QRectF(112.0, 0.0, 12.0, 100.0)},
        // mirrored: beside the left edge
        JointCase{"MirroredAtTheDeckEnd", Joint(148, true, true), "giuntov", QRectF(-5.4, 8.0, 5.4, 45.0)},
        // roof, 149: 0.41 x 120 = 49.2 wide from 54, 5.904 high above the picture
        JointCase{"TopOutletOverTheSecondHalf", Joint(149, true), "giuntoh", QRectF(54.0, -5.904, 49.2, 5.904)},
        // roof, 619: 51.6 wide from 6
        JointCase{"TopOutletOverTheFirstHalf", Joint(619, false), "giuntoh", QRectF(6.0, -6.192, 51.6, 6.192)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanJointPicture, NoJointOrAFloorOutletDrawsNone)
{
    FanJointPicture::Input without = Joint(148, true);
    without.joint = false;
    EXPECT_TRUE(FanJointPicture::Of(without, SizeOf).empty());
    EXPECT_TRUE(FanJointPicture::Of(Joint(150, true), SizeOf).empty());
}

} // namespace
