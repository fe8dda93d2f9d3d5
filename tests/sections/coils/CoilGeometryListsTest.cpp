// The fin, tube and pitch lists of the coil views and the rules that keep a choice buildable,
// with the worked cases of the water coil view.
#include "sections/coils/CoilGeometryLists.h"

#include <gtest/gtest.h>

namespace {

using L = CoilGeometryLists;

CoilChoice Choice(int geometry, double pitch, int finMaterial, int finMicrometres, int tubeIndex = 0)
{
    CoilChoice c;
    c.geometry = geometry;
    c.pitchIndex = L::PitchIndex(geometry, pitch);
    c.tubeIndex = tubeIndex;
    c.finIndex = L::IndexOf(L::FinsFor(c), CoilListItem::Pack(finMaterial, finMicrometres));
    return c;
}

CoilListItem FinOf(const CoilChoice& c) { return L::FinsFor(c)[static_cast<size_t>(c.finIndex)]; }

} // namespace

TEST(CoilLists, P40OffersQuarterMillimetreFinsByPitch)
{
    const auto thick = [](const std::vector<CoilListItem>& fins, int material) {
        return L::IndexOf(fins, CoilListItem::Pack(material, 250)) >= 0;
    };
    const std::vector<CoilListItem> at8 = L::FinsFor(Choice(L::kP40, 8.0, 1, 110));
    const std::vector<CoilListItem> at5 = L::FinsFor(Choice(L::kP40, 5.0, 1, 110));
    EXPECT_TRUE(thick(at8, 1));
    EXPECT_TRUE(thick(at8, 2));
    EXPECT_FALSE(thick(at5, 1));
    EXPECT_TRUE(thick(at5, 2));
}

TEST(CoilLists, PitchesByGeometry)
{
    EXPECT_EQ(L::Pitches(L::kP3012).size(), 6u);
    EXPECT_EQ(L::Pitches(L::kP60).back(), 10.0);
    EXPECT_EQ(L::Pitches(L::kP40).back(), 12.0);
    EXPECT_EQ(L::PitchIndex(L::kP60, 7.0), -1);
}

TEST(FinTubeRules, P60CopperFinAtWidePitchGoesThinAndBackToFourMillimetres)
{
    const CoilChoice c = L::ApplyFinTubeRules(Choice(L::kP60, 5.0, 2, 200));
    EXPECT_EQ(L::Pitches(L::kP60)[static_cast<size_t>(c.pitchIndex)], 4.0);
    EXPECT_EQ(FinOf(c), (CoilListItem{47166, CoilListItem::Pack(2, 110)}));
}

TEST(FinTubeRules, ThinAluminiumFinAtWidePitchMovesToTwoTenths)
{
    const CoilChoice c = L::ApplyFinTubeRules(Choice(L::kP60, 6.0, 1, 110));
    EXPECT_EQ(FinOf(c).data, CoilListItem::Pack(1, 200));
    EXPECT_EQ(L::Pitches(L::kP60)[static_cast<size_t>(c.pitchIndex)], 6.0);
}

TEST(FinTubeRules, StainlessTubeTakesTheThickFin)
{
    // tube entry 7 of the P60 list is AISI 304 0.6 mm
    const CoilChoice c = L::ApplyFinTubeRules(Choice(L::kP60, 2.5, 1, 110, 7));
    EXPECT_EQ(FinOf(c).data, CoilListItem::Pack(1, 200));
}

TEST(FinTubeRules, P40AluminiumAboveSevenMillimetresTakesQuarterMillimetre)
{
    const CoilChoice c = L::ApplyFinTubeRules(Choice(L::kP40, 8.0, 1, 110));
    EXPECT_EQ(FinOf(c).data, CoilListItem::Pack(1, 250));
}

TEST(FinTubeRules, AChoiceTheRulesAcceptStaysAsItIs)
{
    const CoilChoice c = Choice(L::kP3012, 2.5, 1, 110);
    EXPECT_EQ(L::ApplyFinTubeRules(c), c);
}

TEST(CoilListRebuild, TheTubeStaysOnlyWhenTheNewListHoldsItsText)
{
    CoilChoice p60 = Choice(L::kP60, 2.5, 1, 110, 1);   // copper 0.75 mm: not on P3012
    EXPECT_EQ(L::Rebuild(p60, L::kP3012).tubeIndex, 0);
    p60.tubeIndex = 4;                                  // tinned copper 0.75 mm: P40 holds it too
    EXPECT_EQ(L::Rebuild(p60, L::kP40).tubeIndex, 4);
    EXPECT_EQ(L::PitchIndex(L::kP40, 2.5), L::Rebuild(p60, L::kP40).pitchIndex);
}

TEST(ThicknessReselection, MovesToTheUsedThicknessKeepingTheMaterial)
{
    const std::vector<CoilListItem> tubes = L::Tubes(L::kP60);
    EXPECT_EQ(L::ReselectByThickness(tubes, 3, 0.75, 0.0), 4);   // material 1 at 0.75 mm
    EXPECT_EQ(L::ReselectByThickness(tubes, 3, 0.402, 0.0), 3);  // within 0.005 mm: unchanged
    EXPECT_EQ(L::ReselectByThickness(tubes, 3, 0.0, 0.0), 3);    // no thickness: unchanged
}

// R410a needs tubes of 0.75 mm (P3012: 0.60 mm, its thickest) of the same material; thicker
// tubes and other refrigerants keep the choice; no such tube leaves the list without a choice.
TEST(CoilLists, R410aMovesThinTubesToTheThicknessItNeeds)
{
    struct Case { const char* name; int geometry; int fluid; int tube; int material; int micrometres; };
    const std::vector<Case> cases{
        {"P60 copper 0.40 to 0.75", L::kP60, L::kR410a, 0, 0, 750},
        {"P60 material 1 0.40 to 0.75", L::kP60, L::kR410a, 3, 1, 750},
        {"P60 0.75 stays", L::kP60, L::kR410a, 1, 0, 750},
        {"P60 1.00 stays", L::kP60, L::kR410a, 2, 0, 1000},
        {"P60 material 2 0.60 to 1.00", L::kP60, L::kR410a, 7, 2, 1000},
        {"P3012 0.35 to 0.60", L::kP3012, L::kR410a, 0, 0, 600},
        {"P3012 material 1 0.40 to 0.60", L::kP3012, L::kR410a, 4, 1, 600},
        {"R407c keeps 0.40", L::kP60, 12, 0, 0, 400},
    };
    for (const Case& c : cases) {
        CoilChoice choice;
        choice.geometry = c.geometry;
        choice.tubeIndex = c.tube;
        const CoilChoice ruled = L::ApplyFluidTubeRule(choice, c.fluid);
        ASSERT_GE(ruled.tubeIndex, 0) << c.name;
        EXPECT_EQ(L::Tubes(c.geometry)[static_cast<size_t>(ruled.tubeIndex)].data, CoilListItem::Pack(c.material, c.micrometres))
            << c.name;
    }
    CoilChoice steel;   // P60 material 4 has only 1.50 mm: already enough
    steel.geometry = L::kP60;
    steel.tubeIndex = 6;
    EXPECT_EQ(L::ApplyFluidTubeRule(steel, L::kR410a).tubeIndex, 6);
}
