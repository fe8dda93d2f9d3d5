// The graphic groups of a module's drawing: the graphics of one group number become one block
// "Gruppo<n>" referenced where they stood, named by the next name the drawing has free, each
// graphic in one group only; the reference keeps the first graphic's layer and the section the
// graphics share.
#include "production/GraphicGroups.h"

#include "platform/cad/CadDrawing.h"

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("IDSECTION");

class GraphicGroupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_drawing.AddLayer(CadLayer{QStringLiteral("int")});
        m_drawing.AddLayer(CadLayer{QStringLiteral("PROFILI")});
    }
    CadEntity* Line(double x, const QString& layer, int section)
    {
        CadEntity* line = m_drawing.AddOnLayer(layer, CadEntity::Line({x, 0.0}, {x + 10.0, 20.0}));
        line->Properties().Set(kSection, section);
        return line;
    }
    static QStringList Names(const std::vector<CadEntity*>& references)
    {
        QStringList names;
        for (const CadEntity* r : references)
            names << r->BlockName();
        return names;
    }

    CadDrawing m_drawing;
};

TEST_F(GraphicGroupsTest, EachGroupBecomesOneBlockInTheOrderOfItsNumber)
{
    CadEntity* a = Line(0.0, QStringLiteral("PROFILI"), 2);
    CadEntity* b = Line(100.0, QStringLiteral("int"), 2);
    CadEntity* c = Line(200.0, QStringLiteral("int"), 2);
    CadEntity* loose = Line(300.0, QStringLiteral("int"), 3);
    GraphicGroups groups(m_drawing);
    groups.Add(1, b);
    groups.Add(0, a);
    groups.Add(0, c);
    groups.Add(1, c);         // already in group 0: stays there
    groups.Add(-1, loose);    // no group
    groups.Add(0, nullptr);   // a graphic that was not drawn
    const std::vector<CadEntity*> refs = groups.MakeBlocks();
    ASSERT_EQ(Names(refs), (QStringList{QStringLiteral("Gruppo1"), QStringLiteral("Gruppo2")}));
    // group 0 = a, c on the layer of a; group 1 = b
    EXPECT_EQ(m_drawing.Block(QStringLiteral("Gruppo1"))->entities.size(), 2u);
    EXPECT_EQ(m_drawing.Block(QStringLiteral("Gruppo2"))->entities.size(), 1u);
    EXPECT_EQ(refs[0]->Layer(), QStringLiteral("PROFILI"));
    EXPECT_EQ(refs[0]->Properties().Value(QStringLiteral("Info")).toString(), QStringLiteral("Gruppo1"));
    EXPECT_EQ(refs[0]->Properties().Value(kSection).toInt(), 2);
    // the referenced graphics stand where they stood; the loose one stays in the drawing
    const CadExtents box = m_drawing.Extents(*refs[0]);
    EXPECT_DOUBLE_EQ(box.Min().x(), 0.0);
    EXPECT_DOUBLE_EQ(box.Max().x(), 210.0);
    EXPECT_EQ(m_drawing.Count(), 3);
    EXPECT_NE(m_drawing.Find(loose->Id()), nullptr);
}

TEST_F(GraphicGroupsTest, TheNextModulesGroupsTakeTheNextFreeNamesAndMixedSectionsNoSection)
{
    GraphicGroups first(m_drawing);
    first.Add(0, Line(0.0, QStringLiteral("int"), 1));
    ASSERT_EQ(Names(first.MakeBlocks()), QStringList{QStringLiteral("Gruppo1")});
    EXPECT_TRUE(first.MakeBlocks().empty());   // made once

    GraphicGroups second(m_drawing);
    second.Add(0, Line(500.0, QStringLiteral("int"), 1));
    second.Add(0, Line(600.0, QStringLiteral("int"), 2));
    const std::vector<CadEntity*> refs = second.MakeBlocks();
    ASSERT_EQ(Names(refs), QStringList{QStringLiteral("Gruppo2")});
    EXPECT_FALSE(refs[0]->Properties().Value(kSection).isValid());
    EXPECT_EQ(m_drawing.Block(QStringLiteral("Gruppo1"))->entities.size(), 1u);   // the first module's block stays
}

} // namespace
