// Editing operations of the drawing model: look-ups that fail on a missing name, selection by
// window, mirror about the selection's box, explode, block from the selection, duplicate.
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadTextMetrics.h"

#include <gtest/gtest.h>

namespace {

class CadEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_drawing.AddLayer(CadLayer{QStringLiteral("int")});
        std::vector<std::unique_ptr<CadEntity>> parts;
        parts.push_back(CadEntity::Line({0, 0}, {100, 0}));
        parts.push_back(CadEntity::Circle({50, 50}, 10));
        auto text = CadEntity::Text(QStringLiteral("/v12"), {0, 80}, 20);
        parts.push_back(std::move(text));
        m_drawing.AddBlock(QStringLiteral("TITLE"), QPointF(0, 0), std::move(parts));
    }

    CadDrawing m_drawing;
};

TEST_F(CadEditTest, LookUpsOfMissingNamesFail)
{
    EXPECT_EQ(m_drawing.Layer(QStringLiteral("missing")), nullptr);
    EXPECT_NE(m_drawing.Layer(QStringLiteral("INT")), nullptr);   // names without regard to case
    EXPECT_EQ(m_drawing.Block(QStringLiteral("missing")), nullptr);
    EXPECT_EQ(m_drawing.InsertBlock(QStringLiteral("missing"), {0, 0}, {1, 1}, 0), nullptr);
    EXPECT_EQ(m_drawing.AddOnLayer(QStringLiteral("missing"), CadEntity::Line({0, 0}, {1, 1})), nullptr);
    EXPECT_EQ(m_drawing.Count(), 0);
    EXPECT_EQ(m_drawing.Item(0), nullptr);
    EXPECT_EQ(m_drawing.Item(-1), nullptr);
    EXPECT_EQ(m_drawing.Remove(12345), nullptr);
}

TEST_F(CadEditTest, ExplodeGivesEachComponentOncePlacedByTheReference)
{
    CadEntity* ref = m_drawing.InsertBlock(QStringLiteral("TITLE"), {1000, 0}, {2, 2}, 0);
    const int refId = ref->Id();
    const auto parts = m_drawing.Explode(refId);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(m_drawing.Count(), 3);   // the reference itself is gone
    EXPECT_EQ(m_drawing.Find(refId), nullptr);
    std::set<int> ids;
    for (const CadEntity* p : parts)
        ids.insert(p->Id());
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(parts[0]->Points()[1], QPointF(1200, 0));
    EXPECT_DOUBLE_EQ(parts[1]->Radius(), 20.0);
    EXPECT_EQ(parts[2]->Kind(), CadEntityKind::Text);
    EXPECT_DOUBLE_EQ(parts[2]->Height(), 40.0);
    EXPECT_EQ(m_drawing.Block(QStringLiteral("TITLE"))->entities.size(), 3u);   // the definition stays whole
    EXPECT_TRUE(m_drawing.Explode(refId).empty());
}

TEST_F(CadEditTest, MirrorAboutTheSelectionsBoxKeepsTheBoxAndTheTextReadable)
{
    CadEntity* line = m_drawing.Add(CadEntity::Line({0, 0}, {100, 0}));
    CadEntity* text = m_drawing.Add(CadEntity::Text(QStringLiteral("AB"), {100, 0}, 10));
    CadEntity* outside = m_drawing.Add(CadEntity::Line({500, 500}, {600, 500}));
    // hand calculation: "AB" at 10 is 2 x 1366 / 1409 x 10 = 19.3896 wide, so the box is
    // x 0 .. 119.3896 and x' = 119.3896 - x
    const double w = 2 * 1366.0 / 1409.0 * 10.0;
    m_drawing.Select(line->Id());
    m_drawing.Select(text->Id());
    const CadExtents before = m_drawing.SelectionExtents();
    m_drawing.MirrorSelection(true);
    const CadExtents after = m_drawing.SelectionExtents();
    EXPECT_NEAR(after.Min().x(), before.Min().x(), 1e-9);
    EXPECT_NEAR(after.Max().x(), before.Max().x(), 1e-9);
    EXPECT_NEAR(line->Points()[0].x(), 100 + w, 1e-9);
    EXPECT_NEAR(line->Points()[1].x(), w, 1e-9);
    EXPECT_DOUBLE_EQ(text->Rotation(), 0.0);   // not turned upside down
    EXPECT_EQ(text->HorizontalAlign(), CadEntity::HAlign::Right);
    const CadExtents textBox = m_drawing.Extents(*text);
    EXPECT_NEAR(textBox.Min().x(), 0.0, 1e-9);
    EXPECT_NEAR(textBox.Max().x(), w, 1e-9);
    EXPECT_EQ(outside->Points()[0], QPointF(500, 500));
}

TEST_F(CadEditTest, MirrorOfAReferenceAboutAHorizontalAxisFlipsItsBlock)
{
    CadEntity* ref = m_drawing.InsertBlock(QStringLiteral("TITLE"), {0, 0}, {1, 1}, 0);
    const CadExtents before = m_drawing.Extents(*ref);
    m_drawing.Select(ref->Id());
    m_drawing.MirrorSelection(false);
    const CadExtents after = m_drawing.Extents(*ref);
    EXPECT_NEAR(after.Min().y(), before.Min().y(), 1e-9);
    EXPECT_NEAR(after.Max().y(), before.Max().y(), 1e-9);
    EXPECT_DOUBLE_EQ(ref->Scale().y(), -1.0);
}

TEST_F(CadEditTest, WindowSelectsOnlyWhatLiesWhollyInside)
{
    const CadEntity* inside = m_drawing.Add(CadEntity::Line({10, 10}, {20, 20}));
    m_drawing.Add(CadEntity::Line({10, 10}, {200, 20}));   // crosses the window's edge
    EXPECT_EQ(m_drawing.SelectWindow(CadExtents({0, 0}, {100, 100})), 1);
    ASSERT_EQ(m_drawing.Selection().size(), 1u);
    EXPECT_EQ(m_drawing.Selection().front(), inside);
}

TEST_F(CadEditTest, BlockFromTheSelectionTakesTheGraphicsPlace)
{
    CadEntity* a = m_drawing.Add(CadEntity::Line({0, -25}, {1000, -25}));
    CadEntity* b = m_drawing.Add(CadEntity::Line({0, 25}, {1000, 25}));
    m_drawing.Select(a->Id());
    m_drawing.Select(b->Id());
    const CadEntity* ref = m_drawing.CreateBlockFromSelection(QStringLiteral("dblline0010000"));
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(m_drawing.Count(), 1);
    EXPECT_TRUE(m_drawing.Selection().empty());
    const CadExtents box = m_drawing.Extents(*ref);
    EXPECT_EQ(box.Min(), QPointF(0, -25));
    EXPECT_EQ(box.Max(), QPointF(1000, 25));
    EXPECT_EQ(m_drawing.CreateBlockFromSelection(QStringLiteral("empty")), nullptr);
}

TEST_F(CadEditTest, DuplicateIsADeepCopyWithItsOwnId)
{
    CadEntity* text = m_drawing.Add(CadEntity::Text(QStringLiteral("A"), {0, 0}, 10));
    text->Properties().Set(QStringLiteral("IDSECTION"), 4);
    CadEntity* copy = m_drawing.Duplicate(text->Id());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Id(), text->Id());
    copy->Move(50, 0);
    EXPECT_EQ(text->Points()[0], QPointF(0, 0));
    EXPECT_EQ(copy->Properties().Value(QStringLiteral("IDSECTION")).toInt(), 4);
    EXPECT_EQ(m_drawing.Duplicate(9999), nullptr);
}

} // namespace
