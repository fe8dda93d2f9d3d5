// The title area's column layout over the demo title and table blocks.
#include "support/DemoBlockFiles.h"

#include "production/TitleAreaLayout.h"

#include <gtest/gtest.h>

namespace {

class TitleAreaLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_drawing.AddLayer(CadLayer{QStringLiteral("TABELLA")});
        m_values.value = [](int, const QString&) { return QStringLiteral("x"); };
        m_values.codeText = [](int, const QString&) { return QStringLiteral("t"); };
        m_groupId = m_drawing.Add(CadEntity::Group())->Id();
    }

    // The blocks laid in a frame from y 0 to `top`, right edge 10000; their boxes in order.
    std::vector<CadExtents> Lay(double top, const std::vector<const char*>& names)
    {
        std::vector<TitleAreaBlock> blocks;
        for (const char* name : names)
            blocks.push_back({QString::fromLatin1(name), m_values});
        TitleAreaLayout layout(m_drawing, m_placer, 0.0);
        double x = 10000 - TitleAreaLayout::kFirstColumn;
        double y = top - TitleAreaLayout::kTopMargin;
        std::vector<CadExtents> boxes;
        for (const TitleAreaBlock& block : blocks) {
            const size_t before = m_drawing.Find(m_groupId)->Children().size();
            layout.AddTableBlock(m_groupId, block, x, y, top, 0.0);
            CadExtents box;
            const auto& children = m_drawing.Find(m_groupId)->Children();
            for (size_t i = before; i < children.size(); ++i)
                box.Add(m_drawing.Extents(*children[i]));
            boxes.push_back(box);
        }
        return boxes;
    }

    DemoBlockFiles m_files;
    CadDrawing m_drawing;
    CadBlockLibrary m_libraries;
    QStringList m_messages;
    CatalogueBlockPlacer m_placer{m_drawing, m_libraries, [this](const QString& n) { return m_files.Find(n); },
                                  DemoBlockFiles::Folder(), 0, [this](const QString& m) { m_messages << m; }};
    CadBlockTextValues m_values;
    int m_groupId = 0;
};

TEST_F(TitleAreaLayoutTest, BlocksHangOneBelowTheOtherFromTheTopLine)
{
    // section blocks are 250 high: the first hangs from 4900, the next from 4650
    const auto boxes = Lay(5000, {"SEZ10", "SEZ21"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].Max().y(), 4900.0, 1e-9);
    EXPECT_NEAR(boxes[0].Min().y(), 4650.0, 1e-9);
    EXPECT_NEAR(boxes[1].Max().y(), 4650.0, 1e-9);
    EXPECT_NEAR(boxes[0].Min().x(), 6500.0, 1e-9);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(TitleAreaLayoutTest, ABlockThatWouldReachTheLowerEdgeOpensANewColumn)
{
    // a frame 700 high: top line 600; two blocks of 250 end at 100, the third would end at
    // -150, so it moves to x 6500 + 3400 + 50 and hangs from the top line
    const auto boxes = Lay(700, {"SEZ10", "SEZ04", "SEZ21", "UNKNOWN", "SEZ01"});
    EXPECT_NEAR(boxes[1].Min().y(), 100.0, 1e-9);
    EXPECT_NEAR(boxes[2].Min().x(), 6500.0 + 3400.0 + 50.0, 1e-9);
    EXPECT_NEAR(boxes[2].Max().y(), 600.0, 1e-9);
    EXPECT_TRUE(boxes[3].IsEmpty());   // not placed, reported, the cursor stays
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_NEAR(boxes[4].Max().y(), 350.0, 1e-9);
    EXPECT_NEAR(boxes[4].Min().x(), 9950.0, 1e-9);
}

} // namespace
