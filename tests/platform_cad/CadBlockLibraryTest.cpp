// Block definitions imported from a block library file: copied, not taken from the library;
// nested references broken up; graphics on layers the drawing lacks left out and named; a
// definition the drawing already has kept without reading the library.
#include "platform/cad/CadBlockLibrary.h"
#include "platform/cad/DxfWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CadBlockLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CadDrawing library;
        library.AddLayer(CadLayer{QStringLiteral("OMEGA")});
        library.AddLayer(CadLayer{QStringLiteral("ONLYHERE")});
        std::vector<std::unique_ptr<CadEntity>> inner;
        inner.push_back(CadEntity::Line({0, 0}, {10, 0}));
        library.AddBlock(QStringLiteral("INNER"), QPointF(), std::move(inner));
        std::vector<std::unique_ptr<CadEntity>> outer;
        auto rect = CadEntity::Rectangle({0, 0}, {40, 50});
        rect->SetLayer(QStringLiteral("OMEGA"));
        outer.push_back(std::move(rect));
        outer.push_back(CadEntity::Insert(QStringLiteral("INNER"), {100, 0}, {2, 2}, 0));
        auto stray = CadEntity::Circle({0, 0}, 5);
        stray->SetLayer(QStringLiteral("ONLYHERE"));
        outer.push_back(std::move(stray));
        library.AddBlock(QStringLiteral("OM4050"), QPointF(), std::move(outer));
        m_path = m_dir.filePath(QStringLiteral("lib.dxf"));
        QString error;
        ASSERT_TRUE(DxfWriter::Write(library, m_path, error)) << error.toStdString();
        m_target.AddLayer(CadLayer{QStringLiteral("OMEGA")});
    }

    QTemporaryDir m_dir;
    QString m_path;
    CadDrawing m_target;
    CadBlockLibrary m_libraries;
    QStringList m_problems;
};

TEST_F(CadBlockLibraryTest, CopiesTheBlockFlatAndLeavesOutGraphicsOnMissingLayers)
{
    const CadBlock* block = m_libraries.ImportBlock(m_target, m_path, QStringLiteral("OM4050"), m_problems);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->entities.size(), 2u);
    EXPECT_EQ(block->entities[0]->Kind(), CadEntityKind::Polyline);
    EXPECT_EQ(block->entities[1]->Kind(), CadEntityKind::Line);   // the nested reference, broken up
    EXPECT_EQ(block->entities[1]->Points()[1], QPointF(120, 0));
    EXPECT_EQ(m_target.Block(QStringLiteral("INNER")), nullptr);
    ASSERT_EQ(m_problems.size(), 1);
    EXPECT_TRUE(m_problems.front().contains(QLatin1String("ONLYHERE")));
    // the library itself is unchanged for the next import
    QString error;
    EXPECT_EQ(m_libraries.Library(m_path, error)->Block(QStringLiteral("OM4050"))->entities.size(), 3u);
}

TEST_F(CadBlockLibraryTest, ADefinitionTheDrawingHasIsKeptWithoutReadingTheLibrary)
{
    std::vector<std::unique_ptr<CadEntity>> own;
    own.push_back(CadEntity::Line({0, 0}, {1, 1}));
    m_target.AddBlock(QStringLiteral("OM4050"), QPointF(), std::move(own));
    const CadBlock* block = m_libraries.ImportBlock(m_target, m_dir.filePath(QStringLiteral("missing.dxf")),
                                                    QStringLiteral("OM4050"), m_problems);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->entities.size(), 1u);
    EXPECT_TRUE(m_problems.isEmpty());
}

TEST_F(CadBlockLibraryTest, AMissingLibraryOrBlockGivesNoneAndSaysWhy)
{
    EXPECT_EQ(m_libraries.ImportBlock(m_target, m_dir.filePath(QStringLiteral("missing.dxf")), QStringLiteral("OM4050"),
                                      m_problems),
              nullptr);
    EXPECT_EQ(m_libraries.ImportBlock(m_target, m_path, QStringLiteral("OM9999"), m_problems), nullptr);
    ASSERT_EQ(m_problems.size(), 2);
    EXPECT_TRUE(m_problems[0].contains(QLatin1String("missing.dxf")));
    EXPECT_EQ(m_problems[1], QStringLiteral("Blocco OM9999 non trovato nel file %1").arg(m_path));
    EXPECT_EQ(m_target.BlockCount(), 0);
}

} // namespace
