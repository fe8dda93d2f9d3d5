// Catalogue and omega blocks placed from the demo block libraries through FILEDWG: lower-left
// alignment, the omega modes, and every way a block cannot be placed.
#include "support/DemoBlockFiles.h"

#include "production/CatalogueBlockPlacer.h"

#include <gtest/gtest.h>

namespace {

class CatalogueBlockPlacerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"TABELLA", "OMEGA", "0"})
            m_drawing.AddLayer(CadLayer{QString::fromLatin1(name)});
    }

    CatalogueBlockPlacer Placer(int yShift = 0)
    {
        return CatalogueBlockPlacer(
            m_drawing, m_libraries, [this](const QString& name) { return Find(name); }, DemoBlockFiles::Folder(), yShift,
            [this](const QString& m) { m_messages << m; });
    }

    const DrawingFileRow* Find(const QString& name) const
    {
        for (const DrawingFileRow& row : m_extraRows) {
            if (row.NOMEBLOCCO == name)
                return &row;
        }
        return m_files.Find(name);
    }

    DemoBlockFiles m_files;
    std::vector<DrawingFileRow> m_extraRows;
    CadDrawing m_drawing;
    CadBlockLibrary m_libraries;
    QStringList m_messages;
};

TEST_F(CatalogueBlockPlacerTest, ACatalogueBlockLandsWithItsLowerLeftCornerOnThePoint)
{
    CatalogueBlockPlacer placer = Placer(250);
    const CadEntity* ref = placer.InsertCatalogueBlock({QStringLiteral("CarattCostruttive"), 5000, 3000});
    ASSERT_NE(ref, nullptr) << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ref->Layer(), QStringLiteral("TABELLA"));
    const CadExtents box = m_drawing.Extents(*ref);
    EXPECT_NEAR(box.Min().x(), 5000.0, 1e-9);
    EXPECT_NEAR(box.Min().y(), 3250.0, 1e-9);
    EXPECT_TRUE(m_messages.isEmpty());
    // the library is read once; a second reference reuses the drawing's definition
    EXPECT_NE(placer.InsertCatalogueBlock({QStringLiteral("CarattCostruttive"), 0, 0}), nullptr);
    EXPECT_EQ(m_drawing.BlockCount(), 1);
}

TEST_F(CatalogueBlockPlacerTest, ABlockThatCannotBePlacedIsReportedAndNothingIsPlaced)
{
    m_extraRows = {{QStringLiteral("X1"), QStringLiteral("../../etc/passwd"), QStringLiteral("ESCAPE"), QString()},
                   {QStringLiteral("X2"), QStringLiteral("missing.dxf"), QStringLiteral("NOFILE"), QString()},
                   {QStringLiteral("X3"), QStringLiteral("BlocchiOmega.dxf"), QStringLiteral("NOBLOCK"), QString()}};
    CatalogueBlockPlacer placer = Placer();
    EXPECT_EQ(placer.InsertCatalogueBlock({QString(), 0, 0}), nullptr);
    EXPECT_TRUE(m_messages.isEmpty());   // an empty name says nothing
    for (const char* name : {"UNKNOWN", "ESCAPE", "NOFILE", "NOBLOCK"})
        EXPECT_EQ(placer.InsertCatalogueBlock({QString::fromLatin1(name), 0, 0}), nullptr) << name;
    EXPECT_EQ(m_drawing.Count(), 0);
    ASSERT_GE(m_messages.size(), 4);
    EXPECT_EQ(m_messages.front(), QStringLiteral("Blocco UNKNOWN non trovato nell'elenco dei blocchi nella tabella FILEDWG"));
    EXPECT_TRUE(m_messages.join(QLatin1Char('\n')).contains(QLatin1String("Errore nell'inserimento del blocco NOBLOCK")));
}

TEST_F(CatalogueBlockPlacerTest, AnOmegaOnAQuarterTurnInModesZeroAndTwoIsSkipped)
{
    CatalogueBlockPlacer placer = Placer();
    EXPECT_EQ(placer.InsertOmegaBlock({QStringLiteral("OM4050"), 0, 0, {1, 1}, 1.5708}, 0, nullptr), nullptr);
    EXPECT_EQ(placer.InsertOmegaBlock({QStringLiteral("OM4050"), 0, 0, {1, 1}, -1.5708}, 2, nullptr), nullptr);
    EXPECT_NE(placer.InsertOmegaBlock({QStringLiteral("OM4050"), 0, 0, {1, 1}, 1.5}, 0, nullptr), nullptr);
    EXPECT_NE(placer.InsertOmegaBlock({QStringLiteral("OM4050"), 0, 0, {1, 1}, 1.5708}, 1, nullptr), nullptr);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(CatalogueBlockPlacerTest, OmegaModesAlignTheLowerOrUpperEdge)
{
    CatalogueBlockPlacer placer = Placer();
    // OM4050: 40 wide, 50 deep plus the sheet (51.5 high), base point on its lower left
    const CadEntity* lower = placer.InsertOmegaBlock({QStringLiteral("OM4050"), 100, 200}, 1, nullptr);
    const CadEntity* upper = placer.InsertOmegaBlock({QStringLiteral("OM4050"), 100, 200}, 4, nullptr);
    EXPECT_NEAR(m_drawing.Extents(*lower).Min().y(), 200.0, 1e-9);
    EXPECT_NEAR(m_drawing.Extents(*upper).Max().y(), 200.0, 1e-9);
    EXPECT_NEAR(m_drawing.Extents(*upper).Min().x(), 100.0, 1e-9);
    EXPECT_EQ(upper->Layer(), QStringLiteral("OMEGA"));
}

TEST_F(CatalogueBlockPlacerTest, OnlyAnOrdinaryPanelIsDrawnBesideItsOmega)
{
    CatalogueBlockPlacer placer = Placer();
    int drawn = 0;
    QPointF at;
    OmegaPanel panel;
    panel.width = 800;
    panel.halfThickness = 25;
    panel.clearance = 15;
    panel.drawPanel = [&](double x, double y, double, double length, int) {
        ++drawn;
        at = QPointF(x, y);
        EXPECT_DOUBLE_EQ(length, 800.0);
    };
    placer.InsertOmegaBlock({QStringLiteral("OM4050"), 1000, 0}, 1, &panel);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(at, QPointF(1000 - 800 + 15, 25));
    panel.door = 1;
    placer.InsertOmegaBlock({QStringLiteral("OM4050"), 1000, 0}, 1, &panel);
    panel.door = 0;
    panel.empty = true;
    placer.InsertOmegaBlock({QStringLiteral("OM4050"), 1000, 0}, 1, &panel);
    EXPECT_EQ(drawn, 1);
}

} // namespace
