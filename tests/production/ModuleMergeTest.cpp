// Merging two modules moves the records of the one that comes second by the first one's length:
// the drawing entities go with it, each by the coordinates that are positions along the module
// (a rectangle's second coordinate is its width, a dimension chain's is a level: they stay),
// and its drawing records with it, but those of the two front faces, which stand across the unit.
#include "production/ModuleFace.h"
#include "production/ModuleMerge.h"
#include "sections/core/CadEntityWriter.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHatchedRectangle = 9;

infoOggettiCad Entity(int type, double x1, double x2)
{
    infoOggettiCad entity;
    entity.Tipo = type;
    entity.Coord1 = x1;
    entity.Coord2 = x2;
    entity.Coord3 = 100.0;
    entity.Coord4 = 300.0;
    return entity;
}

infoPannelliSezione Module(double length, std::vector<infoOggettiCad> entities)
{
    infoPannelliSezione module;
    module.Reset();
    module.length = length;
    for (infoOggettiCad& entity : entities)
        module.cadObjects.push_back(entity);
    return module;
}

struct Expected
{
    const char* name;
    double x1;
    double x2;
};

} // namespace

TEST(ModuleMergeTest, TheSecondModulesEntitiesMoveByTheFirstModulesLength)
{
    std::vector<infoPannelliSezione> modules{
        Module(1200.0, {}),
        Module(900.0, {Entity(CadEntityWriter::kLine, 100.0, 400.0), Entity(CadEntityWriter::kRectangle, 150.0, 250.0),
                       Entity(kHatchedRectangle, 50.0, 80.0), Entity(CadEntityWriter::kDimension, 300.0, 700.0)}),
    };
    ProductionCasing casing;
    casing.corner = 30.0;
    ASSERT_TRUE(ModuleMerge(modules, casing).Merge(1, 0, true));
    ASSERT_EQ(modules.size(), 1u);
    // Moved by 1200 + 30 (corner kept).
    const Expected expected[] = {
        {"a line: both ends move", 1330.0, 1630.0},
        {"a rectangle: its corner moves, its width stays", 1380.0, 250.0},
        {"a hatched rectangle: likewise", 1280.0, 80.0},
        {"a dimension chain: its x moves, the level kept in its second coordinate stays", 1530.0, 700.0},
    };
    ASSERT_EQ(modules[0].cadObjects.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_DOUBLE_EQ(modules[0].cadObjects[i].Coord1, expected[i].x1) << expected[i].name;
        EXPECT_DOUBLE_EQ(modules[0].cadObjects[i].Coord2, expected[i].x2) << expected[i].name;
        EXPECT_DOUBLE_EQ(modules[0].cadObjects[i].Coord3, 100.0) << expected[i].name;
    }
}

TEST(ModuleMergeTest, AModuleMergedIntoTheNextOneLeavesItsOwnEntitiesWhereTheyAre)
{
    std::vector<infoPannelliSezione> modules{
        Module(800.0, {Entity(CadEntityWriter::kRectangle, 150.0, 250.0)}),
        Module(900.0, {Entity(CadEntityWriter::kRectangle, 20.0, 60.0)}),
    };
    ASSERT_TRUE(ModuleMerge(modules, ProductionCasing{}).Merge(0, 1, false));
    ASSERT_EQ(modules[0].cadObjects.size(), 2u);
    EXPECT_DOUBLE_EQ(modules[0].cadObjects[0].Coord1, 150.0);
    EXPECT_DOUBLE_EQ(modules[0].cadObjects[1].Coord1, 820.0);
    EXPECT_DOUBLE_EQ(modules[0].cadObjects[1].Coord2, 60.0);
}

TEST(ModuleMergeTest, TheSecondModulesDrawingRecordsMoveButThoseOfTheFrontFaces)
{
    struct Case
    {
        int face;
        double x;   // mm, the record's place along (or across) the module after the merge
    };
    // hand calculation: the second module's records move by the first's length 1200 + the
    // kept corner 30 = 1230 mm, so 150 becomes 1380; the fronts' x runs across the unit and stays 150
    const Case cases[] = {
        {ModuleFace::kInletFront, 150.0}, {ModuleFace::kRightSide, 1380.0}, {ModuleFace::kOutletFront, 150.0},
        {ModuleFace::kLeftSide, 1380.0},  {ModuleFace::kTop, 1380.0},       {ModuleFace::kBottom, 1380.0},
    };
    std::vector<infoPannelliSezione> modules{Module(1200.0, {}), Module(900.0, {})};
    for (const Case& c : cases) {
        infoDwg record;
        record.Blocco = QStringLiteral("BLOCK%1").arg(c.face);
        record.Num1 = static_cast<short>(c.face);
        record.Pos1 = 150.0;
        record.Pos2 = 400.0;
        modules[1].drawRecords.push_back(record);
    }
    ProductionCasing casing;
    casing.corner = 30.0;
    ASSERT_TRUE(ModuleMerge(modules, casing).Merge(1, 0, true));
    ASSERT_EQ(modules[0].drawRecords.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_DOUBLE_EQ(modules[0].drawRecords[i].Pos1, cases[i].x) << "face " << cases[i].face;
        EXPECT_DOUBLE_EQ(modules[0].drawRecords[i].Pos2, 400.0) << "face " << cases[i].face;
    }
}

// A recuperator's casing piece joined with the next module of its line (the corners kept) hands
// its wall record to the module that stays; a module merged without one, or a split's merge
// (no corners), leaves the record of the module that stays as it was.
TEST(ModuleMergeTest, AJoinedCasingPieceHandsItsRecuperatorWallRecordOn)
{
    RecoveryWallRecord piece;
    piece.openingFlags = {true, true};
    piece.damperDivisions = {false, true};
    RecoveryWallRecord kept;
    kept.junctionFlag = true;
    struct Case
    {
        const char* name;
        RecoveryWallRecord from;
        bool keepCorners;
        RecoveryWallRecord expected;
    };
    const Case cases[] = {{"the piece's record", piece, true, piece},
                          {"no record in the merged module", RecoveryWallRecord{}, true, kept},
                          {"a merge without corners", piece, false, kept}};
    for (const Case& c : cases) {
        std::vector<infoPannelliSezione> modules{Module(2000.0, {}), Module(600.0, {})};
        modules[0].recoveryWall = c.from;
        modules[1].recoveryWall = kept;
        ASSERT_TRUE(ModuleMerge(modules, ProductionCasing{}).Merge(0, 1, c.keepCorners));
        EXPECT_EQ(modules[0].recoveryWall, c.expected) << c.name;
    }
}
