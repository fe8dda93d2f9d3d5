// The production drawing's entities, dimensions, leaders and double lines as graphics of the
// drawing model: what is drawn, where, and with which settings.
#include "production/ProductionDrawingBuilder.h"

#include "production/PanelModuleAdapter.h"
#include "sections/core/CadEntityWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Makes single calls on a ProductionDrawingBuilder that draws into an in-memory CadDrawing, then
// reads back the entity a call returns or the drawing's own list. Each test starts with the layers
// and sizes that SetUp puts in place. Tests change the context after the builder is built and
// expect the next call to follow, so builder and fixture share one live context. A null result
// does not prove that nothing was drawn: texts and dimension entities are drawn yet return null,
// so those tests look at the drawing's count and items.
class ProductionDrawingBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Layers have to exist before anything is drawn on them: DrawEntity draws nothing for an
        // entity whose layer is missing. Tests of that case use names absent from this list, such
        // as ASSI and NONE.
        for (const char* name : {"int", "quote", "QUOTEPANNELLI", "SEZIONI"})
            m_drawing.AddLayer(CadLayer{QString::fromLatin1(name)});
        m_context.viewTextHeight = 40.0;
        m_context.profileLengthA = 40.0;   // a unit of series 1: profile width 40
        m_context.profileLengthB = 40.0;
        m_context.hatchWidth = 1400.0;
        // The callback captures the fixture, so the messages of every builder call in a test
        // gather in one list. Comparing the whole list therefore also shows which calls reported
        // nothing.
        m_context.report = [this](const QString& m) { m_messages << m; };
    }

    infoOggettiCad Entity(int kind, double x1, double y1, double x2, double y2, double v1 = 0.0, double v2 = -1.0) const
    {
        infoOggettiCad e;
        e.Tipo = kind;
        // Coord1 and Coord2 take the x values, Coord3 and Coord4 the y values, so the assignments
        // do not follow the numbering. What the second pair means depends on the kind: an end
        // point for a line, width and height for a rectangle.
        e.Coord1 = x1;
        e.Coord3 = y1;
        e.Coord2 = x2;
        e.Coord4 = y2;
        e.Valore1 = v1;
        e.Valore2 = v2;
        // The tests expect this number back as the IDSECTION property of the drawn graphic.
        e.Num4 = 7;
        return e;
    }

    CadDrawing m_drawing;
    ProductionDrawingContext m_context;
    // Must stay declared after m_drawing and m_context, since members are initialised in
    // declaration order and the builder is given both.
    ProductionDrawingBuilder m_builder{m_drawing, m_context};
    QStringList m_messages;
};

TEST_F(ProductionDrawingBuilderTest, ADimensionAsLongAsTheProfileIsNotDrawn)
{
    // The length 40 equals the profile width set in SetUp, so the dimension is left out; 41 is
    // drawn. With no layer named it goes on "quote".
    EXPECT_EQ(m_builder.AddHorizontalDimension(0, 0, 40, 0, 0, QString(), QString()), nullptr);
    const CadEntity* d = m_builder.AddHorizontalDimension(0, 0, 41, 0, 0, QString(), QString());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Layer(), QStringLiteral("quote"));
    EXPECT_NE(m_builder.AddHorizontalDimension(0, 0, 0, 0, 0, QString(), QString()), nullptr);   // a zero dimension
    // A vertical dimension of length zero is left out, unlike the horizontal one above.
    EXPECT_EQ(m_builder.AddVerticalDimension(0, 0, 0, 0, 1, 0, QString(), QString()), nullptr);
}

// A stacked unit (or one with upper-deck sections) leaves out the placed panel dimensions that
// lie within its two decks: codes 4, and 3 above 0, below twice the supply part's inner height.
TEST_F(ProductionDrawingBuilderTest, APlacedPanelDimensionWithinTheDecksOfAStackedUnitIsLeftOut)
{
    const QString panels = QStringLiteral("QUOTEPANNELLI");
    m_context.upperLine = true;
    // The cases at y 1000 and y 2100 lie on either side of this level.
    m_context.upperDeckLevel = 2000.0;
    EXPECT_EQ(m_builder.AddPlacedDimension(0, 1000, 500, 1000, 4, 0, panels, QString()), nullptr);
    EXPECT_EQ(m_builder.AddPlacedDimension(0, 10, 500, 10, 3, 0, panels, QString()), nullptr);
    EXPECT_NE(m_builder.AddPlacedDimension(0, -10, 500, -10, 3, 0, panels, QString()), nullptr);   // below the unit
    EXPECT_NE(m_builder.AddPlacedDimension(0, 2100, 500, 2100, 4, 0, panels, QString()), nullptr);  // above the decks
    // Same position and code as the first case, but on another layer: only the panel dimensions
    // are left out.
    EXPECT_NE(m_builder.AddPlacedDimension(0, 1000, 500, 1000, 4, 0, QStringLiteral("quote"), QString()), nullptr);
    m_context.upperLine = false;
    EXPECT_NE(m_builder.AddPlacedDimension(0, 1000, 500, 1000, 4, 0, panels, QString()), nullptr);
}

TEST_F(ProductionDrawingBuilderTest, AShortDimensionGetsASmallerText)
{
    // Shorter than the profile width of 40 and still drawn: the omission is for an equal length,
    // not for all lengths up to it.
    const CadEntity* small = m_builder.AddHorizontalDimension(0, 0, 30, 0, 0, QString(), QString());
    // The length equals the normal text height, 1.2 x 40 = 48, and keeps it. Were the reduction
    // applied here too, the text would be 0.9 x 48 = 43.2.
    const CadEntity* normal = m_builder.AddHorizontalDimension(0, 0, 48, 0, 0, QString(), QString());
    EXPECT_DOUBLE_EQ(small->Properties().Value(QStringLiteral("$DIMTXT")).toDouble(), 27.0);   // 0.9 x 30
    EXPECT_DOUBLE_EQ(normal->Properties().Value(QStringLiteral("$DIMTXT")).toDouble(), 48.0);  // 1.2 x 40
    EXPECT_DOUBLE_EQ(m_context.documentTextHeight, 40.0);   // the view's height became the document's
    EXPECT_DOUBLE_EQ(normal->Properties().Value(QStringLiteral("$DIMGAP")).toDouble(), 10.0);
}

TEST_F(ProductionDrawingBuilderTest, AVerticalDimensionLiesRightOrLeftByItsSide)
{
    m_context.yShift = 100;
    const CadEntity* right = m_builder.AddVerticalDimension(1000, 0, 1000, 800, 2, 0, QString(), QString());
    const CadEntity* left = m_builder.AddVerticalDimension(1000, 0, 1000, 800, 1, 0, QString(), QString());
    EXPECT_DOUBLE_EQ(right->Points()[2].x(), 1150.0);
    EXPECT_DOUBLE_EQ(left->Points()[2].x(), 950.0);
    EXPECT_DOUBLE_EQ(right->Points()[0].y(), 100.0);
    EXPECT_DOUBLE_EQ(right->Points()[1].y(), 900.0);
}

TEST_F(ProductionDrawingBuilderTest, AShownValueIsRoundedAndNoneLeavesTheMeasuredLength)
{
    const CadEntity* shown = m_builder.AddHorizontalDimension(0, 0, 1000, 0, 1234.4, QString(), QStringLiteral("L="));
    EXPECT_DOUBLE_EQ(shown->Properties().Value(QStringLiteral("$DIMVALUE")).toDouble(), 1234.0);
    EXPECT_EQ(shown->Properties().Text(QStringLiteral("Info")), QStringLiteral("1234"));
    EXPECT_EQ(shown->Properties().Text(QStringLiteral("$DIMPREFIX")), QStringLiteral("L="));
    const CadEntity* measured = m_builder.AddHorizontalDimension(0, 0, 1000, 0, 0, QString(), QString());
    // A value of 0 means that none is given. The property has to be absent, not zero, for the
    // measured length to be shown.
    EXPECT_FALSE(measured->Properties().Has(QStringLiteral("$DIMVALUE")));
    EXPECT_FALSE(measured->Properties().Has(QStringLiteral("Info")));
}

TEST_F(ProductionDrawingBuilderTest, ALeaderWithoutTextIsNotDrawnAndAMissingLayerIsReported)
{
    EXPECT_EQ(m_builder.AddLeader(0, 0, 100, 100, QString(), 20, 0, QString()), nullptr);
    const CadEntity* leader = m_builder.AddLeader(0, 0, 100, 100, QStringLiteral("G4"), 20, 2, QStringLiteral("NONE"));
    ASSERT_NE(leader, nullptr);
    // The single message also shows that the leader without text was dropped silently. A missing
    // layer does not stop a leader, whereas DrawEntity then draws nothing.
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Problema con layer NONE")});
    EXPECT_EQ(leader->Properties().Value(QStringLiteral("$DIMTBST")).toInt(), 0);
    EXPECT_EQ(leader->TextValue(), QStringLiteral("G4"));
}

TEST_F(ProductionDrawingBuilderTest, DashedLinesAndRectanglesGetTheirPenScale)
{
    const CadEntity* line = m_builder.DrawEntity(Entity(1, 0, 0, 100, 0, 2.0, 0.0), 0, 0);
    const CadEntity* rect = m_builder.DrawEntity(Entity(2, 0, 0, 100, 50, 2.0, 0.0), 0, 0);
    EXPECT_EQ(line->Properties().Text(QStringLiteral("PENSTYLE")), QStringLiteral("DASHED"));
    EXPECT_DOUBLE_EQ(line->Properties().Value(QStringLiteral("PENSCALE")).toDouble(), 0.5);
    EXPECT_FALSE(line->Properties().Has(QStringLiteral("PenWidth")));
    EXPECT_DOUBLE_EQ(rect->Properties().Value(QStringLiteral("PENSCALE")).toDouble(), 0.2);
    EXPECT_EQ(rect->Properties().Value(QStringLiteral("PenWidth")).toInt(), -3);
    EXPECT_EQ(line->Properties().Value(QStringLiteral("IDSECTION")).toInt(), 7);
}

TEST_F(ProductionDrawingBuilderTest, HatchCodesGiveTheirPatternAndScale)
{
    const CadEntity* hbone = m_builder.DrawEntity(Entity(9, 0, 0, 100, 50, 9002), 0, 0);
    // The code 37 returns in the pattern name ANSI37, and its scale follows hatchWidth; 9002
    // stands for a named pattern instead.
    const CadEntity* ansi = m_builder.DrawEntity(Entity(9, 0, 0, 100, 50, 37), 0, 0);
    EXPECT_EQ(hbone->Properties().Text(QStringLiteral("BrushStyle")), QStringLiteral("HBONE"));
    EXPECT_DOUBLE_EQ(hbone->Properties().Value(QStringLiteral("BrushScale")).toDouble(), 5.0);
    EXPECT_EQ(ansi->Properties().Text(QStringLiteral("BrushStyle")), QStringLiteral("ANSI37"));
    EXPECT_DOUBLE_EQ(ansi->Properties().Value(QStringLiteral("BrushScale")).toDouble(), 200.0);   // 1400 / 7
}

TEST_F(ProductionDrawingBuilderTest, ADoubleLineIsTwoLinesMadeIntoANamedBlock)
{
    const CadEntity* block = m_builder.AddDoubleLine(0, 0, 1000, 0, 50, QStringLiteral("int"));
    ASSERT_NE(block, nullptr);
    // The digits match the end coordinates 0, 0, 1000 and 0 written one after the other.
    EXPECT_EQ(block->BlockName(), QStringLiteral("dblline0010000"));
    const CadBlock* def = m_drawing.Block(QStringLiteral("dblline0010000"));
    ASSERT_EQ(def->entities.size(), 2u);
    // The width of 50 is split evenly about the given axis, giving y -25 and y 25.
    EXPECT_DOUBLE_EQ(def->entities[0]->Points()[0].y(), -25.0);
    EXPECT_DOUBLE_EQ(def->entities[1]->Points()[0].y(), 25.0);
    // The two lines now belong to the block definition, so the drawing itself holds just the
    // reference to it.
    EXPECT_EQ(m_drawing.Count(), 1);
    EXPECT_EQ(m_builder.AddDoubleLine(0, 0, 1000, 300, 50, QStringLiteral("int")), nullptr);   // slanting
}

TEST_F(ProductionDrawingBuilderTest, ARectangleSpansItsWidthFromItsCornerOffsetByTheSection)
{
    m_context.yShift = 300;
    // The last two numbers are width and height: x runs from 1000 + 100 to 1150, y from the shift
    // of 300 to 300 + 200 = 500.
    const CadEntity* rect = m_builder.DrawEntity(Entity(2, 100, 0, 50, 200), 1000, 0);
    const CadExtents box = m_drawing.Extents(*rect);
    EXPECT_EQ(box.Min(), QPointF(1100, 300));
    EXPECT_EQ(box.Max(), QPointF(1150, 500));
}

// A plate pack of side 1000 mm turned by 45°: left corner (100, 800) and top corner
// (807.1, 1507.1) give its right corner 1414.2 mm from its left and its bottom 707.1 mm below
// its centre; the section shift and the view's base move it whole.
TEST_F(ProductionDrawingBuilderTest, ATurnedSquareClosesItsFourCornersAboutItsCentre)
{
    m_context.yShift = 300;
    // The coordinates mix two corners: x 100 and y 800 belong to the left one, x 807.1 and y
    // 1507.1 to the top one. The centre is thus (807.1, 800).
    infoOggettiCad e = Entity(17, 100, 1507.1, 807.1, 800);
    // Half the diagonal of this side is 707.10678, not 707.1. The tolerance of 1e-9 below
    // therefore holds only if the corners are mirrored from the given coordinates, not computed
    // from the side.
    e.Valore5 = 1000;
    const CadEntity* pack = m_builder.DrawEntity(e, 1000, 0);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Kind(), CadEntityKind::Polyline);
    EXPECT_TRUE(pack->Closed());
    // Order is left, top, right, bottom. The right corner is 807.1 + 707.1 + 1000 = 2514.2, the
    // bottom one 800 - 707.1 + 300 = 392.9.
    const std::vector<QPointF> corners{{1100, 1100}, {1807.1, 1807.1}, {2514.2, 1100}, {1807.1, 392.9}};
    ASSERT_EQ(pack->Points().size(), corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(pack->Points()[i].x(), corners[i].x(), 1e-9) << i;
        EXPECT_NEAR(pack->Points()[i].y(), corners[i].y(), 1e-9) << i;
    }
    EXPECT_EQ(pack->Properties().Value(QStringLiteral("IDSECTION")).toInt(), 7);
}

TEST_F(ProductionDrawingBuilderTest, UnknownKindsAndMissingLayersDrawNothing)
{
    EXPECT_EQ(m_builder.DrawEntity(Entity(0, 0, 0, 1, 1), 0, 0), nullptr);
    EXPECT_EQ(m_builder.DrawEntity(Entity(18, 0, 0, 1, 1), 0, 0), nullptr);
    infoOggettiCad e = Entity(1, 0, 0, 1, 1);
    // Testo names the entity's layer, while Testo1 carries the words of a text.
    e.Testo = QStringLiteral("ASSI");
    EXPECT_EQ(m_builder.DrawEntity(e, 0, 0), nullptr);
    EXPECT_EQ(m_drawing.Count(), 0);
    // One message for three calls: unknown kinds are passed over without a report.
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Layer ASSI non trovato")});
}

TEST_F(ProductionDrawingBuilderTest, ATextTheFontCannotShowIsLeftOutAndReported)
{
    infoOggettiCad text = Entity(14, 100, 0, 50, 200);
    text.Testo1 = QStringLiteral("Sezione 3");
    // Null although the text is drawn, so the count has to tell this case from the refused text
    // further down.
    EXPECT_EQ(m_builder.DrawEntity(text, 0, 0), nullptr);
    ASSERT_EQ(m_drawing.Count(), 1);
    EXPECT_EQ(m_drawing.Item(0)->TextValue(), QStringLiteral("Sezione 3"));
    EXPECT_EQ(m_drawing.Item(0)->Points()[0], QPointF(100, 200));
    // on the layer "quote" in Arial, whatever layer the entity names
    EXPECT_EQ(m_drawing.Item(0)->Layer(), QStringLiteral("quote"));
    EXPECT_EQ(m_drawing.Item(0)->Properties().Text(QStringLiteral("TextFont")), QStringLiteral("Arial"));
    text.Testo1 = QStringLiteral("Sezione \U0001F600");
    EXPECT_EQ(m_builder.DrawEntity(text, 0, 0), nullptr);
    EXPECT_EQ(m_drawing.Count(), 1);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.front().contains(QLatin1String("caratteri che il font non ha")));
}

TEST_F(ProductionDrawingBuilderTest, DimensionEntitiesAreTaggedWithTheirSectionAndReturnNothing)
{
    EXPECT_EQ(m_builder.DrawEntity(Entity(12, 0, 0, 1000, 0), 0, 0), nullptr);
    ASSERT_EQ(m_drawing.Count(), 1);
    EXPECT_EQ(m_drawing.Item(0)->Properties().Value(QStringLiteral("IDSECTION")).toInt(), 7);
    EXPECT_EQ(m_drawing.Item(0)->Kind(), CadEntityKind::Dimension);
}

// A section writes its dimensions through its entity writer; the sheet draws them the same way:
// one along its wall (kind 7) measures along x, one across (kind 6) measures along y.
TEST_F(ProductionDrawingBuilderTest, ASectionsDimensionsAreDrawnInTheDirectionTheSectionWroteThem)
{
    infoPannelliSezione module;
    // What the writer produces arrives in module.cadObjects through this adapter, and the loop
    // below hands those entities to the builder unchanged.
    PanelModuleAdapter adapter(module);
    CadEntityWriter writer(adapter, 3);
    writer.SetLayer(QStringLiteral("quote"));
    writer.DimensionAlong(1, 100.0, 700.0, -200.0, -1.0, 3.0);
    writer.Dimension(1, 900.0, 0.0, 450.0, -1.0, 1.0);
    ASSERT_EQ(module.cadObjects.size(), 2u);
    for (const infoOggettiCad& e : module.cadObjects)
        m_builder.DrawEntity(e, 1000.0, 0.0);
    ASSERT_EQ(m_drawing.Count(), 2);
    const CadEntity* along = m_drawing.Item(0);
    const CadEntity* across = m_drawing.Item(1);
    EXPECT_DOUBLE_EQ(along->Rotation(), 0.0);
    EXPECT_DOUBLE_EQ(along->Points()[0].x(), 1100.0);
    EXPECT_DOUBLE_EQ(along->Points()[1].x(), 1700.0);
    EXPECT_DOUBLE_EQ(along->Points()[0].y(), along->Points()[1].y());
    EXPECT_DOUBLE_EQ(across->Rotation(), 90.0);
    EXPECT_DOUBLE_EQ(across->Points()[0].x(), across->Points()[1].x());
    // The absolute value leaves open which end of the dimension comes first; only the distance
    // from 0 to 450 counts.
    EXPECT_DOUBLE_EQ(std::abs(across->Points()[1].y() - across->Points()[0].y()), 450.0);
}

} // namespace
