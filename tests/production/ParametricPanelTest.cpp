// The parametric panel symbol: its name by the double panel thickness, the length written into
// its parameter table, and the symbol of the demo library drawn to that length, turned with
// its face and standing on the corner asked.
#include "support/DemoBlockFiles.h"

#include "platform/cad/CadProperties.h"
#include "production/ParametricPanel.h"

#include <QVariantList>
#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(ParametricPanelNameTest, FiftyMillimetrePanelsTakeTheirOwnSymbol)
{
    EXPECT_EQ(ParametricPanel::SymbolName(70.0), QStringLiteral("PAN"));
    EXPECT_EQ(ParametricPanel::SymbolName(100.0), QStringLiteral("PAN50"));
    EXPECT_EQ(ParametricPanel::SymbolName(120.0), QStringLiteral("PAN50"));
}

TEST(ParametricPanelLengthTest, OnlyTheRowsNamedLenOfParameterTablesChange)
{
    CadProperties p;
    p.Set(QStringLiteral("$SYMBOLPARAMETER"),
          QVariantList{QVariantList{QStringLiteral("ALT"), QStringLiteral("35.0 mm")}, QVariantList{QStringLiteral("LEN"), QStringLiteral("1000.0 mm")}});
    p.Set(QStringLiteral("OTHER$SYMBOLPARAMETER"), QVariantList{QVariantList{QStringLiteral("W"), QStringLiteral("5")}});
    p.Set(QStringLiteral("Info"), QStringLiteral("LEN"));
    ParametricPanel::SetSymbolLength(p, 1234.56);
    const QVariantList rows = p.Value(QStringLiteral("$SYMBOLPARAMETER")).toList();
    EXPECT_EQ(rows[0].toList()[1].toString(), QStringLiteral("35.0 mm"));
    EXPECT_EQ(rows[1].toList()[1].toString(), QStringLiteral("1234.6 mm"));
    EXPECT_EQ(p.Value(QStringLiteral("OTHER$SYMBOLPARAMETER")).toList()[0].toList()[1].toString(), QStringLiteral("5"));
    EXPECT_EQ(p.Text(QStringLiteral("Info")), QStringLiteral("LEN"));
    EXPECT_DOUBLE_EQ(ParametricPanel::SymbolLength(p), 1234.6);
}

class ParametricPanelTest : public ::testing::Test
{
protected:
    void SetUp() override { m_drawing.AddLayer(CadLayer{QStringLiteral("PANNELLIP")}); }

    DemoBlockFiles m_files;
    CadDrawing m_drawing;
    CadBlockLibrary m_libraries;
    QStringList m_messages;
    CatalogueBlockPlacer m_placer{m_drawing, m_libraries, [this](const QString& n) { return m_files.Find(n); },
                                  DemoBlockFiles::Folder(), 0, [this](const QString& m) { m_messages << m; }};
};

TEST_F(ParametricPanelTest, TheSymbolIsDrawnToItsLengthAndTurnedWithItsFace)
{
    ParametricPanel panels(m_drawing, m_placer, 70.0);
    const CadEntity* along = panels.Insert({100.0, 200.0}, 1234.0, 0.0);
    ASSERT_TRUE(along) << m_messages.join("; ").toStdString();
    EXPECT_EQ(along->BlockName(), QStringLiteral("PAN"));
    EXPECT_EQ(along->Layer(), QStringLiteral("PANNELLIP"));
    const CadExtents a = m_drawing.Extents(*along);
    EXPECT_NEAR(a.Min().x(), 100.0, 1e-6);
    EXPECT_NEAR(a.Min().y(), 200.0, 1e-6);
    EXPECT_NEAR(a.Width(), 1234.0, 1e-6);
    EXPECT_DOUBLE_EQ(ParametricPanel::SymbolLength(along->Properties()), 1234.0);
    const double thickness = a.Height();
    // a quarter turn: the length runs up the sheet, the thickness across; a negative length
    // counts by its size
    const CadEntity* up = panels.Insert({0.0, 0.0}, -800.0, std::numbers::pi / 2.0);
    ASSERT_TRUE(up);
    const CadExtents b = m_drawing.Extents(*up);
    EXPECT_NEAR(b.Height(), 800.0, 1e-6);
    EXPECT_NEAR(b.Width(), thickness, 1e-6);
    EXPECT_NEAR(b.Min().x(), 0.0, 1e-6);
    EXPECT_FALSE(panels.Insert({0.0, 0.0}, 0.0, 0.0));
    EXPECT_TRUE(m_messages.isEmpty());
}

} // namespace
