// The grade of a filter class designation as the Ecodesign regulation's reference filters sort
// them: EN 779:2012 groups G (coarse), M (medium) and F7-F9 (fine), the older F5/F6 being today's
// M5/M6; EN 1822 E, H and U grades finer than F9; ISO 16890 ePM1 >= 50 % fine, ePM2,5 or ePM10
// >= 50 % medium, ISO Coarse coarse.
#include "sections/misc/FilterGrade.h"

#include <gtest/gtest.h>

namespace {

struct GradeCase
{
    const char* text;
    FilterGrade::Grade grade;
};

class FilterGradeTest : public ::testing::TestWithParam<GradeCase> {};

TEST_P(FilterGradeTest, FollowsTheStandardsGroups)
{
    EXPECT_EQ(FilterGrade::Of(QString::fromUtf8(GetParam().text)), GetParam().grade) << GetParam().text;
    EXPECT_EQ(FilterGrade::Of(QString::fromUtf8(GetParam().text)), GetParam().grade) << "read again: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Designations, FilterGradeTest, ::testing::Values(
    GradeCase{"G4 ISO Coarse 60%", FilterGrade::kCoarse}, GradeCase{"G2 metallico", FilterGrade::kCoarse},
    GradeCase{"M5", FilterGrade::kMedium}, GradeCase{"M6 ePM10 80%", FilterGrade::kMedium},
    GradeCase{"F6 ePM2,5 50%", FilterGrade::kMedium}, GradeCase{"F7 ePM1 50%", FilterGrade::kFine},
    GradeCase{"F9 ePM1 85%", FilterGrade::kFine}, GradeCase{"E10", FilterGrade::kFine}, GradeCase{"H13", FilterGrade::kFine},
    GradeCase{"ePM1 55%", FilterGrade::kFine}, GradeCase{"ePM10 50%", FilterGrade::kMedium},
    GradeCase{"ePM10 45%", FilterGrade::kCoarse}, GradeCase{"ISO Coarse 70%", FilterGrade::kCoarse},
    GradeCase{"", FilterGrade::kNone}, GradeCase{"Carbone attivo", FilterGrade::kNone}));

} // namespace

namespace {

// Each thread keeps the grades of the texts it has read: a text read again gives its own grade,
// a new text is graded for itself, also once more texts were read than are kept.
TEST(FilterGradeKeptTest, ATextReadAgainGivesItsOwnGradeAndANewTextItsOwn)
{
    EXPECT_EQ(FilterGrade::Of(QStringLiteral("F7")), FilterGrade::kFine);
    EXPECT_EQ(FilterGrade::Of(QStringLiteral("F6")), FilterGrade::kMedium);
    EXPECT_EQ(FilterGrade::Of(QStringLiteral("F7")), FilterGrade::kFine);
    constexpr int kManyTexts = 600;
    for (int i = 0; i < kManyTexts; ++i)
        ASSERT_EQ(FilterGrade::Of(QStringLiteral("G%1 lot %2").arg(1 + i % 4).arg(i)), FilterGrade::kCoarse) << i;
    EXPECT_EQ(FilterGrade::Of(QStringLiteral("F6")), FilterGrade::kMedium);
    EXPECT_EQ(FilterGrade::Of(QStringLiteral("ePM1 55%")), FilterGrade::kFine);
}

} // namespace
