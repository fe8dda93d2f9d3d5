// Where the plate section's damper pictures go over its exchanger: positions worked by hand
// from the placement rules with the pictures' nominal sizes below (a frontal damper 22 x 100, its
// louvre 14 x 100 and joint 12 x 100, a top damper 60 x 14, the top filter bank 40 x 8), on a
// plate picture 130 wide and 100 high.
#include "sections/recovery/RecoveryPictureOverlays.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using Overlays = RecoveryPictureOverlays;

constexpr int kFront = 586;
constexpr int kTop = 584;
constexpr int kSide = 585;
constexpr int kOpeningOnly = 588;

QSizeF NominalSize(const QString& name)
{
    static const QHash<QString, QSizeF> sizes{
        {"salorizzontale", {22, 100}}, {"salorizzontaleBLU", {22, 100}}, {"grigliap", {14, 100}},
        {"giuntov", {12, 100}},        {"filtrilatRec", {8, 60}},        {"serrsuprec", {60, 14}},
        {"serrsuprecGIALLO", {60, 14}}, {"grigliah", {60, 10}},          {"giunto", {100, 12}},
        {"filtrisuprec", {40, 8}},     {"salverticaleBLU", {100, 22}}};
    return sizes.value(name);
}

const PictureOverlay* Find(const PictureOverlays& list, const char* name)
{
    for (const PictureOverlay& o : list) {
        if (o.name == QLatin1String(name))
            return &o;
    }
    return nullptr;
}

void ExpectRect(const PictureOverlay* o, const QRectF& expected)
{
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->rect.left(), expected.left(), 1e-9) << o->name.toStdString();
    EXPECT_NEAR(o->rect.top(), expected.top(), 1e-9) << o->name.toStdString();
    EXPECT_NEAR(o->rect.right(), expected.right(), 1e-9) << o->name.toStdString();
    EXPECT_NEAR(o->rect.bottom(), expected.bottom(), 1e-9) << o->name.toStdString();
}

Overlays::PlateChoices FrontOutdoorTopExhaust()
{
    Overlays::PlateChoices c;
    c.outdoor.position = kFront;
    c.outdoor.louvre = true;
    c.outdoor.joint = true;
    c.exhaust.position = kTop;
    c.exhaust.filter = true;
    return c;
}

} // namespace

TEST(PlatePictureOverlays, FrontalDamperCarriesItsLouvreAndJointOutwards)
{
    const PictureOverlays list = Overlays::Plate(FrontOutdoorTopExhaust(), NominalSize);
    // The damper ends at the section's left edge, 3 px inside its own width: -22 + 3 = -19.
    // Top 100 / 6 = 16 (whole number); height 19 x 1.12 / 22 x 100 = 96.7273.
    const double bottom = 16 + 19 * 1.12 / 22 * 100;
    ExpectRect(Find(list, "salorizzontale"), QRectF(QPointF(-19, 16), QPointF(0, bottom)));
    ExpectRect(Find(list, "grigliap"), QRectF(QPointF(-33, 16), QPointF(-19, bottom)));
    ExpectRect(Find(list, "giuntov"), QRectF(QPointF(-45, 16), QPointF(-33, bottom)));
    EXPECT_EQ(Find(list, "filtrilatRec"), nullptr) << "no filter bank chosen";
}

TEST(PlatePictureOverlays, TopExhaustDamperStandsRightWithItsFilterBelowTheSecondHalf)
{
    const PictureOverlays list = Overlays::Plate(FrontOutdoorTopExhaust(), NominalSize);
    // Ends 0.01 x 60 = 0.6 before the right edge 130: left 130 - 0.6 - 60 = 69.4.
    ExpectRect(Find(list, "serrsuprecGIALLO"), QRectF(69.4, 0, 60, 14));
    // From 130 / 2 = 65 plus 0.1 x 130 = 13, 10 below the top.
    ExpectRect(Find(list, "filtrisuprec"), QRectF(78, 10, 40, 8));
}

TEST(PlatePictureOverlays, OpeningOnlyStillPlacesItsOptions)
{
    Overlays::PlateChoices c = FrontOutdoorTopExhaust();
    c.outdoor.fitted = kOpeningOnly;
    const PictureOverlays list = Overlays::Plate(c, NominalSize);
    EXPECT_EQ(Find(list, "salorizzontale"), nullptr) << "an opening has no damper picture";
    // The opening spans 0 to 22 - 2 = 20; the louvre ends at its left edge.
    const double bottom = 16 + 20 * 1.12 / 22 * 100;
    ExpectRect(Find(list, "grigliap"), QRectF(QPointF(-14, 16), QPointF(0, bottom)));
}

TEST(PlatePictureOverlays, DampersNeitherFrontalNorOnTopDrawNoDamperPicture)
{
    Overlays::PlateChoices c = FrontOutdoorTopExhaust();
    c.exhaust.position = kSide;
    EXPECT_TRUE(Overlays::Plate(c, NominalSize).empty());
}

TEST(PlatePictureOverlays, RecirculationDamperInTheMiddleOfTheExchanger)
{
    Overlays::PlateChoices c;
    c.recirculation = 314;
    const PictureOverlays list = Overlays::Plate(c, NominalSize);
    ASSERT_EQ(list.size(), 1u);
    // Right 0.605 x 130 = 78.65, left 78.65 - 22 + 3.5 = 60.15; bottom 100 - 10 = 90,
    // top 90 - 100 + 9 = -1.
    ExpectRect(Find(list, "salorizzontaleBLU"), QRectF(QPointF(60.15, -1), QPointF(78.65, 90)));
    c.recirculation = 316;
    EXPECT_TRUE(Overlays::Plate(c, NominalSize).empty()) << "316: no recirculation damper";
}

TEST(PlatePictureOverlays, MissingPictureIsLeftOut)
{
    const PictureOverlays list = Overlays::Plate(FrontOutdoorTopExhaust(), [](const QString&) { return QSizeF(); });
    EXPECT_TRUE(list.empty());
}
