// The parametric panel symbol: its name by the double panel thickness, the length written into
// its parameter table, the point its rules give (a stacked unit's three-damper box and upper
// part, mode 2 of the plan views) and the demo library's symbol (1,000 mm long, 25 thick)
// drawn to its length and turned onto its place.
#include "support/DemoBlockFiles.h"

#include "platform/cad/CadProperties.h"
#include "production/ParametricPanel.h"

#include <QVariantList>
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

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

    // Series 1 with 35 mm panels (double panel 70: "PAN"): profile 40, clearance 15, corner 30;
    // inner height 1,000, inner width 1,200, 3,000 mm long.
    static ParametricPanelUnit Unit(bool stacked, int serie = 1)
    {
        return {serie, 1, 70.0, stacked, 1000.0, 1200.0, serie == 1 ? 15.0 : 20.0, 30.0, 3000.0};
    }

    DemoBlockFiles m_files;
    CadDrawing m_drawing;
    CadBlockLibrary m_libraries;
    QStringList m_messages;
    CatalogueBlockPlacer m_placer{m_drawing, m_libraries, [this](const QString& n) { return m_files.Find(n); },
                                  DemoBlockFiles::Folder(), 0, [this](const QString& m) { m_messages << m; }};
};

// Series 1, 35 mm panels, the unit's own 40 mm profile: below mode 4 both offsets are the
// profile's width (a type outside the walls); from mode 4 the side face's inner offset is half
// the double panel less the clearance, 70 / 2 − 15 = 20, its outer one the width, 40.
TEST_F(ParametricPanelTest, TheOffsetsTakeTheSideFaceFromModeFourOn)
{
    ParametricPanel panels(m_drawing, m_placer, Unit(false));
    const ParametricPanelModule joint{36.0, true, true, false};
    EXPECT_DOUBLE_EQ(panels.Offsets(nullptr, 1).low, 40.0);
    EXPECT_DOUBLE_EQ(panels.Offsets(nullptr, 1).high, 40.0);
    EXPECT_DOUBLE_EQ(panels.Offsets(nullptr, 4).low, 20.0);
    EXPECT_DOUBLE_EQ(panels.Offsets(nullptr, 4).high, 40.0);
    EXPECT_DOUBLE_EQ(panels.Offsets(&joint, 4).low, 36.0);   // a joint profile gives its own width
}

struct StartCase
{
    const char* what;
    bool stacked;
    int module;   // 0 none, 1 an ordinary piece starting with a section, 2 one starting with a three-damper box
    int view, mode;
    QPointF at;
    double length, along;
    QPointF expected;
};

// Hand values (series 1, 35 mm panels; offsets 40 / 40 below mode 4, 20 / 40 from it):
// - the box: x = 0 in mode 0, else the high offset 40, plus how far the piece starts beyond the
//   box's first panel;
// - the side views' upper part from y = 1,000 + 2 × 40 + 2 × 15 = 1,110 (1,070 in mode 4);
//   back by 40 + 600 (by 15 + 600 in mode 4); without a module on by 30 + 600;
// - the plan views' upper part above 1,200 + 2 × 40 = 1,280, or below the base down to
//   1,280 + 1,150 = 2,430;
// - mode 2 in a plan view: on by the length while the unit (3,000) is longer than x, back by
//   15 + 40, down by 15 + the length.
TEST_F(ParametricPanelTest, ThePointMovesByTheBoxTheUpperPartAndModeTwo)
{
    const ParametricPanelModule sections{-1.0, true, true, false};
    const ParametricPanelModule box{-1.0, true, true, true};
    const std::vector<StartCase> cases = {
        {"box, mode 0", true, 2, 1, 0, {500, 300}, 600, 0, {0, 300}},
        {"box, mode 1, second piece", true, 2, 1, 1, {500, 300}, 600, 250, {290, 300}},
        {"box of a unit not stacked", false, 2, 1, 1, {500, 300}, 600, 250, {500, 300}},
        {"upper part, mode 1", true, 1, 1, 1, {2000, 1200}, 600, 0, {1360, 1200}},
        {"upper part, mode 4", true, 1, 3, 4, {2000, 1200}, 600, 0, {1385, 1200}},
        {"below the upper part", true, 1, 1, 1, {2000, 1100}, 600, 0, {2000, 1100}},
        {"mode 4 from 1,070", true, 1, 1, 4, {2000, 1070}, 600, 0, {1385, 1070}},
        {"upper part of a unit not stacked", false, 1, 1, 1, {2000, 1200}, 600, 0, {2000, 1200}},
        {"upper part of the box", true, 2, 1, 1, {2000, 1200}, 600, 0, {40, 1200}},
        {"upper part, no module", true, 0, 1, 1, {2000, 1200}, 600, 0, {2630, 1200}},
        {"upper part of a plan, no module", true, 0, 4, 1, {2000, 1300}, 600, 0, {2630, 1300}},
        {"plan at 1,280", true, 0, 4, 1, {2000, 1280}, 600, 0, {2000, 1280}},
        {"plan below its base", true, 0, 5, 1, {2000, -2000}, 600, 0, {2630, -2000}},
        {"plan too far below", true, 0, 5, 1, {2000, -2500}, 600, 0, {2000, -2500}},
        {"upper part of a plan, a module", true, 1, 4, 1, {2000, 1300}, 600, 0, {2000, 1300}},
        {"mode 2 in a plan", false, 0, 4, 2, {1000, 500}, 600, 0, {1545, -115}},
        {"mode 2 beyond the unit", false, 0, 5, 2, {3500, 500}, 600, 0, {3445, -115}},
        {"mode 2 as long as the inner width", false, 0, 4, 2, {1000, 500}, 1200, 0, {1000, 500}},
        {"mode 2 in a side view", false, 0, 1, 2, {1000, 500}, 600, 0, {1000, 500}},
    };
    for (const StartCase& c : cases) {
        ParametricPanel panels(m_drawing, m_placer, Unit(c.stacked));
        ParametricPanelRequest r;
        r.module = c.module == 0 ? nullptr : c.module == 1 ? &sections : &box;
        r.at = c.at;
        r.length = c.length;
        r.mode = c.mode;
        r.view = c.view;
        r.along = c.along;
        const QPointF p = panels.StartPoint(r);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9) << c.what;
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9) << c.what;
    }
}

struct TurnCase
{
    const char* what;
    int serie;
    double rotation;
    QPointF at;
    QRectF expected;   // on the sheet, the view's origin at (0, 1,000)
};

// The symbol 1,000 long and 25 thick, asked 800 long in the right side view: along the wall
// and half turned it fills x 100…900 from its point; a quarter turn stands it one thickness
// (25) above its point, on the point's x turned left, its right edge one high offset (40 on
// series 1, 50 on series 2) on turned right (x 140 − 25 = 115, 150 − 25 = 125); on series 2
// below the inner height (1,000) 5 mm higher still, not above it.
TEST_F(ParametricPanelTest, TheSymbolIsDrawnToItsLengthAndTurnedOntoItsPlace)
{
    const double quarter = std::numbers::pi / 2.0;
    const std::vector<TurnCase> cases = {
        {"along the wall", 1, 0.0, {100, 200}, QRectF(100, 1200, 800, 25)},
        {"half a turn", 1, std::numbers::pi, {100, 200}, QRectF(100, 1200, 800, 25)},
        {"a quarter turn left", 1, quarter, {100, 200}, QRectF(100, 1225, 25, 800)},
        {"a quarter turn right", 1, -quarter, {100, 200}, QRectF(115, 1225, 25, 800)},
        {"series 2, left, below the inner height", 2, quarter, {100, 200}, QRectF(100, 1230, 25, 800)},
        {"series 2, right, below the inner height", 2, -quarter, {100, 200}, QRectF(125, 1230, 25, 800)},
        {"series 2, left, above the inner height", 2, quarter, {100, 1100}, QRectF(100, 2125, 25, 800)},
    };
    for (const TurnCase& c : cases) {
        ParametricPanel panels(m_drawing, m_placer, Unit(false, c.serie));
        ParametricPanelRequest r;
        r.at = c.at;
        r.rotation = c.rotation;
        r.length = -800.0;   // counted by its size
        r.mode = 1;
        r.view = 1;
        const CadEntity* symbol = panels.Insert(r, {0.0, 1000.0});
        ASSERT_TRUE(symbol) << m_messages.join("; ").toStdString();
        EXPECT_EQ(symbol->BlockName(), QStringLiteral("PAN"));
        EXPECT_EQ(symbol->Layer(), QStringLiteral("PANNELLIP"));
        EXPECT_DOUBLE_EQ(ParametricPanel::SymbolLength(symbol->Properties()), 800.0);
        const CadExtents e = m_drawing.Extents(*symbol);
        EXPECT_NEAR(e.Min().x(), c.expected.left(), 1e-6) << c.what;
        EXPECT_NEAR(e.Min().y(), c.expected.top(), 1e-6) << c.what;
        EXPECT_NEAR(e.Width(), c.expected.width(), 1e-6) << c.what;
        EXPECT_NEAR(e.Height(), c.expected.height(), 1e-6) << c.what;
    }
    ParametricPanel panels(m_drawing, m_placer, Unit(false));
    EXPECT_FALSE(panels.Insert({}, {}));
    EXPECT_TRUE(m_messages.isEmpty());
}

// A drawer asks for the place a panel is to fill, a strip half the double panel thick (35 of
// the 70 of 35 mm panels): the symbol's corner stands on the place's in every turn, in a
// stacked unit's upper part too, and the symbol (25 thick) stays inside the strip; a stacked
// unit's three-damper box keeps its own start (its high offset, 40, plus the piece's 250).
TEST_F(ParametricPanelTest, AFilledPlaceHoldsTheSymbolWhateverItsRules)
{
    const ParametricPanelModule sections{-1.0, true, true, false};
    const ParametricPanelModule box{-1.0, true, true, true};
    const QPointF origin(0.0, 1000.0);
    for (const double rotation : {0.0, std::numbers::pi / 2.0, -std::numbers::pi / 2.0}) {
        for (const double y : {200.0, 1300.0}) {
            ParametricPanel panels(m_drawing, m_placer, Unit(true, 2));
            ParametricPanelRequest r;
            r.module = &sections;
            r.rotation = rotation;
            r.length = 700.0;
            r.mode = 4;
            r.view = 1;
            const QRectF place = rotation == 0.0 ? QRectF(1500, 1000 + y, 700, 35) : QRectF(1500, 1000 + y, 35, 700);
            const CadEntity* symbol = panels.Fill(r, place, origin);
            ASSERT_TRUE(symbol);
            const CadExtents e = m_drawing.Extents(*symbol);
            EXPECT_NEAR(e.Min().x(), place.left(), 1e-6) << rotation << " at " << y;
            EXPECT_NEAR(e.Min().y(), place.top(), 1e-6) << rotation << " at " << y;
            EXPECT_LE(e.Max().x(), place.right() + 1e-6) << rotation << " at " << y;
            EXPECT_LE(e.Max().y(), place.bottom() + 1e-6) << rotation << " at " << y;
        }
    }
    ParametricPanel panels(m_drawing, m_placer, Unit(true));
    ParametricPanelRequest r;
    r.module = &box;
    r.length = 300.0;
    r.mode = 1;
    r.view = 1;
    r.along = 250.0;
    const CadEntity* piece = panels.Fill(r, QRectF(700, 1400, 300, 35), origin);
    ASSERT_TRUE(piece);
    EXPECT_NEAR(m_drawing.Extents(*piece).Min().x(), 290.0, 1e-6);
    EXPECT_NEAR(m_drawing.Extents(*piece).Min().y(), 1400.0, 1e-6);
}

} // namespace
