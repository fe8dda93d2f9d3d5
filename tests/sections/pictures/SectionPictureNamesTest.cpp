#include "sections/core/SectionPictureNames.h"

#include "data/SectionConfigTable.h"

#include <gtest/gtest.h>

#include <QSet>

using Names = SectionPictureNames;

namespace
{
Names::Placement At(int position, int splitIndex = -1, bool splitAtPlenum = false, int sectionCount = 6)
{
    Names::Placement p;
    p.position = position;
    p.splitIndex = splitIndex;
    p.splitAtPlenum = splitAtPlenum;
    p.sectionCount = sectionCount;
    return p;
}
}

// ---- the section's own picture name --------------------------------------------------------------

struct NameCase
{
    const char* title;
    const char* base;
    QStringList texts;
    Names::Placement placement;
    QStringList expected;      // the names to try, in order
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.title; }

class SectionNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SectionNameTest, BuildsTheNamesToTry)
{
    const auto& c = GetParam();
    const Names::SectionInput input{QString::fromUtf8(c.base), c.texts, c.placement, {}};
    EXPECT_EQ(Names::Candidates(input), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, SectionNameTest, ::testing::Values(
    NameCase{"BaseNameAlone", "battfredda", {}, At(2), {"battfredda"}},
    NameCase{"PartGoesIntoItsSlot", "camera1", {"F_1"}, At(1), {"camera1F"}},
    NameCase{"SlotsFollowInSlotOrderNotAccessoryOrder", "camera2", {"S_2", "F_1"}, At(1), {"camera2FS"}},
    NameCase{"SlotNineAfterSlotZero", "x", {"end-9", "start-0"}, At(1), {"xstartend"}},
    NameCase{"NonDigitSlotIsSlotZero", "x", {"tail_5", "head_Z"}, At(1), {"xheadtail"}},
    NameCase{"LaterTextOverwritesTheSlot", "camera1", {"F_1", "S_1"}, At(1), {"camera1S"}},
    NameCase{"EmptyTextNamesNoSlot", "camera1", {"", "L_1"}, At(1), {"camera1L"}},
    NameCase{"TwoCharacterTextHasAnEmptyPart", "camera1", {"F1"}, At(1), {"camera1"}},
    NameCase{"OneCharacterTextHasAnEmptyPart", "camera1", {"3"}, At(1), {"camera1"}},
    NameCase{"NameIsTheTextWithoutItsLastTwo", "camera1", {"top rear_1"}, At(1), {"camera1top rear"}},
    NameCase{"AfterSplitAtFanTriesVertFirst", "battcalda", {}, At(5, 3), {"battcaldavert", "battcalda"}},
    NameCase{"VertFollowsTheParts", "camera2", {"F_1", "L_2"}, At(6, 2), {"camera2FLvert", "camera2FL"}},
    NameCase{"SplitSectionItselfIsNotAfter", "battcalda", {}, At(4, 3), {"battcalda"}},
    NameCase{"BeforeSplitHasNoVert", "battcalda", {}, At(2, 3), {"battcalda"}},
    NameCase{"AfterSplitAtPlenumHasNoVert", "battcalda", {}, At(5, 3, true), {"battcalda"}},
    NameCase{"NoSplitHasNoVert", "plenum", {}, At(6, -1), {"plenum"}},
    NameCase{"EmptyBaseNameGivesNoPicture", "", {"F_1"}, At(5, 3), {}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(SectionPictureNames, BaseNameKeepsAtMostTwentyFiveCharacters)
{
    EXPECT_EQ(Names::BaseName(QStringLiteral("abcdefghijklmnopqrstuvwxyz0")),
              QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(Names::BaseName(QStringLiteral("ventilatore")), QStringLiteral("ventilatore"));
}

TEST(SectionPictureNames, BaseNameOfKindComesFromTheKindsRow)
{
    SectionConfigTable kinds;
    ASSERT_TRUE(kinds.Append({3, 3, 600, 3, QStringLiteral("battfredda")}));
    ASSERT_TRUE(kinds.Append({0, 0, 0, 27, QString()}));
    EXPECT_EQ(Names::BaseNameOfKind(kinds, 3), QStringLiteral("battfredda"));
    EXPECT_EQ(Names::BaseNameOfKind(kinds, 27), QString()) << "a kind without a picture";
    EXPECT_FALSE(Names::BaseNameOfKind(kinds, 4)) << "a kind the catalogue lacks";
    EXPECT_FALSE(Names::BaseNameOfKind(kinds, 0));
}

// ---- loading with the fallback from "vert" ------------------------------------------------------

struct LoadCase
{
    const char* title;
    QStringList present;       // the files that load
    const char* expected;      // file name tried last
    int attempts;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.title; }

class LoadPictureTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadPictureTest, KeepsTheNameTriedLast)
{
    const auto& c = GetParam();
    const Names::SectionInput input{QStringLiteral("battcalda"), {}, At(5, 3), {}};
    QStringList tried;
    const QString name = Names::LoadPicture(QStringLiteral("/pics"), input, [&](const QString& path) {
        tried << path;
        return c.present.contains(path);
    });
    EXPECT_EQ(name, QString::fromUtf8(c.expected));
    EXPECT_EQ(tried.size(), c.attempts);
}

INSTANTIATE_TEST_SUITE_P(Fallback, LoadPictureTest, ::testing::Values(
    LoadCase{"VertPictureLoads", {"/pics/battcaldavert.svg", "/pics/battcalda.svg"}, "battcaldavert.svg", 1},
    LoadCase{"MissingVertFallsBack", {"/pics/battcalda.svg"}, "battcalda.svg", 2},
    LoadCase{"NothingLoadsKeepsThePlainName", {}, "battcalda.svg", 2}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(SectionPictureNames, NoBaseNameTriesNothing)
{
    int calls = 0;
    const QString name = Names::LoadPicture(QStringLiteral("/pics/"), Names::SectionInput{},
                                            [&](const QString&) { ++calls; return true; });
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(calls, 0);
}

// ---- source offset ---------------------------------------------------------------------------------

struct OffsetCase
{
    const char* title;
    Names::Placement placement;
    int expected;
};
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.title; }

class SourceOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(SourceOffsetTest, RaisesTheSourceByElevenOrNot)
{
    EXPECT_EQ(Names::SourceOffsetY(GetParam().placement), GetParam().expected);
}

namespace
{
Names::Placement Stacked(int position, int levelSplit)
{
    Names::Placement p = At(position);
    p.stacked = true;
    p.levelSplitIndex = levelSplit;
    return p;
}
Names::Placement Upper(int position)
{
    Names::Placement p = At(position);
    p.upper = true;
    return p;
}
Names::Placement OnBaseFrame(int type)
{
    Names::Placement p = At(2);
    p.baseFrameType = type;
    return p;
}
}

INSTANTIATE_TEST_SUITE_P(Rules, SourceOffsetTest, ::testing::Values(
    OffsetCase{"PlainSection", At(2), 0},
    OffsetCase{"AfterSplitAtPlenum", At(5, 3, true), 11},
    OffsetCase{"AfterSplitAtFan", At(5, 3, false), 0},
    OffsetCase{"SplitSectionAtPlenumItself", At(4, 3, true), 0},
    OffsetCase{"StackedUpToTheLevelSplit", Stacked(3, 3), 11},
    OffsetCase{"StackedBeyondTheLevelSplit", Stacked(4, 3), 0},
    OffsetCase{"UpperDeck", Upper(2), 11},
    OffsetCase{"BaseFrameTypeOne", OnBaseFrame(1), 11},
    OffsetCase{"BaseFrameTypeTwo", OnBaseFrame(2), 0}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- end pictures ----------------------------------------------------------------------------------

struct ClosingCase
{
    const char* title;
    Names::Placement placement;
    const char* expected;
};
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.title; }

class ClosingNameTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingNameTest, ChoosesTheClosingPanel)
{
    EXPECT_EQ(Names::ClosingName(GetParam().placement), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Rules, ClosingNameTest, ::testing::Values(
    ClosingCase{"LastOfAColumnOverASplitFan", At(6, 3, false, 6), "chiudeVert"},
    ClosingCase{"LastWithoutSplit", At(6, -1, false, 6), "chiude"},
    ClosingCase{"LastAfterSplitAtPlenum", At(6, 3, true, 6), "chiude"},
    ClosingCase{"SplitSectionIsTheLast", At(6, 5, false, 6), "chiude"},
    ClosingCase{"NotTheLast", At(4, 2, false, 6), "chiude"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(SectionPictureNames, OpeningPictureIsFixed)
{
    EXPECT_EQ(Names::OpeningName(), QStringLiteral("apre"));
}

// ---- mixing-box dampers -------------------------------------------------------------------------------

struct DamperCase
{
    const char* title;
    Names::DamperInput input;
    const char* top;
    const char* side;
};
void PrintTo(const DamperCase& c, std::ostream* os) { *os << c.title; }

class DamperNameTest : public ::testing::TestWithParam<DamperCase> {};

TEST_P(DamperNameTest, NamesTheTopAndSideDampers)
{
    const auto& c = GetParam();
    EXPECT_EQ(Names::TopDamperName(c.input), QString::fromUtf8(c.top));
    EXPECT_EQ(Names::SideDamperName(c.input), QString::fromUtf8(c.side));
}

// Fields: box kind, drawn with itself, starts its run, full height, recuperator hole.
INSTANTIATE_TEST_SUITE_P(Rules, DamperNameTest, ::testing::Values(
    DamperCase{"OneDamperStartingItsRun", {6, true, true, false, false}, "salverticale", "salorizzontale"},
    DamperCase{"OneDamperInsideTheRun", {6, true, false, false, false}, "salverticaleBLU", "salorizzontaleBLU"},
    DamperCase{"OneDamperFullHeight", {6, true, false, true, false}, "salverticaleTOTBLU", "salorizzontaletotBLU"},
    DamperCase{"TwoDamperWithItself", {7, true, false, false, false}, "salverticale", "salorizzontale"},
    DamperCase{"TwoDamperWithItsInnerPart", {7, false, true, false, false}, "salverticaleBLU", "salorizzontaleBLU"},
    DamperCase{"ThreeDamperWithItself", {8, true, false, false, false}, "salverticaleGIALLO", "salorizzontale"},
    DamperCase{"ThreeDamperFullHeight", {8, true, true, true, false}, "salverticaleTOTGIALLO", "salorizzontaletot"},
    DamperCase{"ThreeDamperWithAnotherPart", {8, false, false, false, false}, "salverticale", "salorizzontale"},
    DamperCase{"RecuperatorHoleAtRunStart", {7, false, true, true, true}, "serrsupRecForo", "serrsupRecForoVertSx"},
    DamperCase{"RecuperatorHoleInsideRun", {6, true, false, false, true}, "serrsupRecForo", "serrsupRecForoVertDx"}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- joints and grilles ---------------------------------------------------------------------------------

struct FittingCase
{
    const char* title;
    Names::MixingPartInput part;
    const char* topJoint;      // "" when none is drawn
    const char* grille;
    const char* sideJoint;
};
void PrintTo(const FittingCase& c, std::ostream* os) { *os << c.title; }

class FittingNameTest : public ::testing::TestWithParam<FittingCase> {};

namespace
{
QString OrEmpty(const std::optional<QString>& name) { return name.value_or(QString()); }
}

TEST_P(FittingNameTest, NamesJointsAndGrilles)
{
    const auto& c = GetParam();
    EXPECT_EQ(OrEmpty(Names::TopJointName(c.part)), QString::fromUtf8(c.topJoint));
    EXPECT_EQ(OrEmpty(Names::GrilleName(c.part)), QString::fromUtf8(c.grille));
    EXPECT_EQ(OrEmpty(Names::SideJointName(c.part)), QString::fromUtf8(c.sideJoint));
}

// Fields: kind, grille (22), joint (23), second-damper joint (39), inner part's 39, opening (268).
INSTANTIATE_TEST_SUITE_P(Rules, FittingNameTest, ::testing::Values(
    FittingCase{"NothingChosen", {6, -1, -1, -1, -1, -1}, "", "", ""},
    FittingCase{"OneDamperJointAndGrille", {6, 53, 55, -1, -1, -1}, "giunto", "grigliap", "giuntov"},
    FittingCase{"OneDamperFullFaceOpening", {6, 53, 55, -1, -1, 713}, "giuntoTOT", "grigliapTOT", "giuntovTOT"},
    FittingCase{"OtherValuesFitNothing", {6, 9221, 9231, -1, -1, 713}, "", "", ""},
    FittingCase{"TwoDamperFullFaceIsOneDamperOnly", {7, 53, 55, -1, -1, 713}, "giunto", "grigliap", "giuntov"},
    FittingCase{"TwoDamperJointFromItsInnerPart", {7, -1, -1, -1, 89, -1}, "giunto", "", ""},
    FittingCase{"TwoDamperOwnSecondJointIsNotRead", {7, -1, -1, 89, -1, -1}, "", "", ""},
    FittingCase{"ThreeDamperSecondJoint", {8, -1, -1, 89, -1, -1}, "giunto", "", ""},
    FittingCase{"ThreeDamperHasNoGrilleNorSideJoint", {8, 53, 55, -1, -1, -1}, "", "", ""}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- status marks and paths --------------------------------------------------------------------------

TEST(SectionPictureNames, StatusMarkFollowsValidityThenTheMark)
{
    EXPECT_EQ(Names::StatusMarkName(Names::ChooseMark(true, true)), QStringLiteral("sectok"));
    EXPECT_EQ(Names::StatusMarkName(Names::ChooseMark(false, true)), QStringLiteral("sectkol"));
    EXPECT_EQ(Names::StatusMarkName(Names::ChooseMark(false, false)), QStringLiteral("sectko"));
}

TEST(SectionPictureNames, PathsAreFolderNameAndExtension)
{
    EXPECT_EQ(Names::Resolve(QStringLiteral("/opt/ovu/share/pictures/"), QStringLiteral("camera1F")),
              QStringLiteral("/opt/ovu/share/pictures/camera1F.svg"));
    EXPECT_EQ(Names::Resolve(QStringLiteral("/data/disegni"), QStringLiteral("apre")),
              QStringLiteral("/data/disegni/apre.svg"));
    EXPECT_EQ(Names::ResolveMark(QStringLiteral("/opt/ovu/share/pictures/"), Names::StatusMark::Ko),
              QStringLiteral("/opt/ovu/share/bmp/sectko.bmp"));
    EXPECT_EQ(Names::ResolveMark(QStringLiteral("/opt/ovu/share/pictures"), Names::StatusMark::KoLocked),
              QStringLiteral("/opt/ovu/share/bmp/sectkol.bmp"));
    EXPECT_EQ(Names::DefaultFolder(QStringLiteral("/opt/ovu")), QStringLiteral("/opt/ovu/share/pictures/"));
}
