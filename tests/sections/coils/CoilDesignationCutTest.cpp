// The part of a coil designation the printed offer shows (description codes 35 and 36): the
// worked example of a maker-1 P60 condensing coil (blanks at 3, 10 and 16), its water-coil
// counterpart whose head ends after the second "-", the 5-character prefix of P3012, the P40
// without a prefix cut, the second maker's second and fourth words, and the whole designation
// under the print option "Visualizza Geometria".
#include "sections/coils/CoilDesignationCut.h"
#include "sections/coils/CoilGeometryLists.h"

#include <gtest/gtest.h>

namespace {

using CoilDesignationCut::Head;

struct CutCase
{
    const char* name;
    const char* designation;
    Head head;
    int geometry;
    int maker;
    bool showGeometry;
    const char* code35;
    const char* code36;
};

class CoilDesignationCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CoilDesignationCutTest, ShowsThePartOfTheDesignationTheOfferPrints)
{
    const CutCase& c = GetParam();
    CoilDesignationCut::Options o{c.head, c.geometry, c.maker, c.showGeometry, false};
    const QString designation = QString::fromLatin1(c.designation);
    EXPECT_EQ(CoilDesignationCut::Cut(designation, o).toStdString(), c.code35);
    o.withNextWord = true;
    EXPECT_EQ(CoilDesignationCut::Cut(designation, o).toStdString(), c.code36);
}

constexpr int kP60 = CoilGeometryLists::kP60;

INSTANTIATE_TEST_SUITE_P(WorkedValues, CoilDesignationCutTest, ::testing::Values(
    CutCase{"CondensingP60", "ABC P60-12 XYZ-3 R", Head::FirstBlank, kP60, 1, false, "ABC -12", "ABC -12 XYZ"},
    CutCase{"CondensingShown", "ABC P60-12 XYZ-3 R", Head::FirstBlank, kP60, 1, true, "ABC P60-12 XYZ-3 R",
            "ABC P60-12 XYZ-3 R"},
    CutCase{"WaterP60", "ABC P60-12-X DEF456 GH-7", Head::BlankAfterSecondDash, kP60, 1, false, "ABC P60-12-X 456",
            "ABC P60-12-X 456 GH"},
    CutCase{"CondensingP3012", "AB P3012-8 XY-2", Head::FirstBlank, CoilGeometryLists::kP3012, 1, false, "AB -8",
            "AB -8 XY"},
    CutCase{"CondensingP40KeepsItsName", "ABC P40-12 XYZ-3", Head::FirstBlank, CoilGeometryLists::kP40, 1, false,
            "ABC P40-12", "ABC P40-12 XYZ"},
    CutCase{"SecondMaker", "M2 P40 Z 4R X", Head::BlankAfterSecondDash, CoilGeometryLists::kP40Maker2, 2, false,
            "P40 4R", "P40 4R"},
    CutCase{"NoBlankStaysWhole", "P60-4R", Head::FirstBlank, kP60, 1, false, "P60-4R", "P60-4R"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
