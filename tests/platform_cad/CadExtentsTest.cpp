// Extents of texts, block references, dimensions and leaders against values worked by hand
// from the font's own tables: Liberation Sans Regular (fonts-liberation2), 2048 units to the
// em, capital height 1409 (OS/2 table), advance widths (hmtx) H 1479, A 1366, digits 1139,
// F 1251, i 455, l 455, t 569, r 682, o 1139 (the same as Arial's, which it matches).
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadTextMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

constexpr double kTol = 1e-6;

struct ExtentsCase
{
    const char* name;
    std::function<CadEntity*(CadDrawing&)> add;
    QPointF min;
    QPointF max;
};

void PrintTo(const ExtentsCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

CadEntity* Text(CadDrawing& d, const char* text, QPointF at, double h, CadEntity::HAlign ha, CadEntity::VAlign va,
                double rotation = 0.0)
{
    auto e = CadEntity::Text(QString::fromLatin1(text), at, h, rotation);
    e->SetAlign(ha, va);
    return d.Add(std::move(e));
}

// A block of a 100 x 50 rectangle and a circle of radius 30 on its middle, base point (0, 0).
void AddPanelBlock(CadDrawing& d)
{
    std::vector<std::unique_ptr<CadEntity>> parts;
    parts.push_back(CadEntity::Rectangle({0, 0}, {100, 50}));
    parts.push_back(CadEntity::Circle({50, 25}, 30));
    d.AddBlock(QStringLiteral("B"), QPointF(0, 0), std::move(parts));
}

const double kWidth1000At50 = 4 * 1139.0 / 1409.0 * 50.0;   // "1000" at 50: 161.6750
const double kWidthHHAt100 = 2 * 1479.0 / 1409.0 * 100.0;    // "HH" at 100: 209.9361
const double kWidthFiltroAt50 = (1251.0 + 455 + 455 + 569 + 682 + 1139) / 1409.0 * 50.0;   // 161.4975

const ExtentsCase kCases[] = {
    {"TextLeftOnBaseline", [](CadDrawing& d) { return Text(d, "HH", {10, 20}, 100, CadEntity::HAlign::Left, CadEntity::VAlign::Baseline); },
     {10, 20}, {10 + kWidthHHAt100, 120}},
    {"TextCentredMiddle", [](CadDrawing& d) { return Text(d, "HH", {0, 0}, 100, CadEntity::HAlign::Centre, CadEntity::VAlign::Middle); },
     {-kWidthHHAt100 / 2, -50}, {kWidthHHAt100 / 2, 50}},
    {"TextRightTop", [](CadDrawing& d) { return Text(d, "HH", {0, 0}, 100, CadEntity::HAlign::Right, CadEntity::VAlign::Top); },
     {-kWidthHHAt100, -100}, {0, 0}},
    {"TextTurnedAQuarter", [](CadDrawing& d) { return Text(d, "HH", {0, 0}, 100, CadEntity::HAlign::Left, CadEntity::VAlign::Baseline, 90); },
     {-100, 0}, {0, kWidthHHAt100}},
    // scaled by 2 from (1000, 500): rectangle 1000..1200 x 500..600, circle of radius 60
    // about (1100, 550) reaching y 490..610
    {"BlockReferenceScaled",
     [](CadDrawing& d) {
         AddPanelBlock(d);
         return d.InsertBlock(QStringLiteral("B"), {1000, 500}, {2, 2}, 0);
     },
     {1000, 490}, {1200, 610}},
    // turned a quarter: x = 1000 - y, y = 500 + x
    {"BlockReferenceTurned",
     [](CadDrawing& d) {
         AddPanelBlock(d);
         return d.InsertBlock(QStringLiteral("B"), {1000, 500}, {1, 1}, M_PI / 2);
     },
     {945, 500}, {1005, 600}},
    // extension lines from y 0 to the line at 150, text "1000" centred above it from
    // 150 + gap 12.5 to 212.5
    {"HorizontalDimension",
     [](CadDrawing& d) {
         auto e = CadEntity::Dimension({0, 0}, {1000, 0}, {500, 150}, 0);
         e->SetHeight(50);
         e->Properties().Set(QStringLiteral("$DIMGAP"), 12.5);
         e->Properties().Set(QStringLiteral("$DIMASZ"), 10.0);
         return d.Add(std::move(e));
     },
     {0, 0}, {1000, 212.5}},
    // a text wider than the span: "1000" centred on x 50 overhangs both ends
    {"ShortDimensionTextOverhangs",
     [](CadDrawing& d) {
         auto e = CadEntity::Dimension({0, 0}, {100, 0}, {50, 150}, 0);
         e->SetHeight(50);
         e->Properties().Set(QStringLiteral("$DIMGAP"), 12.5);
         e->Properties().Set(QStringLiteral("$DIMVALUE"), 1000.0);
         return d.Add(std::move(e));
     },
     {50 - kWidth1000At50 / 2, 0}, {50 + kWidth1000At50 / 2, 212.5}},
    // line at x 1150, its arrows (10 long, a sixth of that to either side) reach 1151.667;
    // the text, turned, lies left of it: x 1150 - 12.5 - 50 .. 1137.5
    {"VerticalDimension",
     [](CadDrawing& d) {
         auto e = CadEntity::Dimension({1000, 0}, {1000, 1000}, {1150, 500}, 90);
         e->SetHeight(50);
         e->Properties().Set(QStringLiteral("$DIMGAP"), 12.5);
         e->Properties().Set(QStringLiteral("$DIMASZ"), 10.0);
         return d.Add(std::move(e));
     },
     {1000, 0}, {1150 + 10.0 / 6.0, 1000}},
    // arrow at (0, 0); text left-aligned 10 after the path's end at (200, 100), centred on y
    {"Leader",
     [](CadDrawing& d) {
         auto e = CadEntity::Leader({{0, 0}, {100, 100}, {200, 100}}, QStringLiteral("Filtro"));
         e->SetHeight(50);
         e->Properties().Set(QStringLiteral("$DIMGAP"), 10.0);
         e->Properties().Set(QStringLiteral("$DIMASZ"), 10.0);
         return d.Add(std::move(e));
     },
     {0, 0}, {210 + kWidthFiltroAt50, 125}},
    // an arc from 30° to 120° passes the top of the circle: y max = r
    {"ArcOverTheTop", [](CadDrawing& d) { return d.Add(CadEntity::Arc({0, 0}, 100, 30, 120)); },
     {-50, 50}, {100 * std::cos(M_PI / 6), 100}},
};

class CadExtentsTest : public ::testing::TestWithParam<ExtentsCase> {};

TEST_P(CadExtentsTest, MatchesTheHandWorkedBox)
{
    CadDrawing drawing;
    const CadEntity* e = GetParam().add(drawing);
    ASSERT_NE(e, nullptr);
    const CadExtents box = drawing.Extents(*e);
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.Min().x(), GetParam().min.x(), kTol);
    EXPECT_NEAR(box.Min().y(), GetParam().min.y(), kTol);
    EXPECT_NEAR(box.Max().x(), GetParam().max.x(), kTol);
    EXPECT_NEAR(box.Max().y(), GetParam().max.y(), kTol);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, CadExtentsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CadTextMetricsTest, NamesTheCharactersTheFontCannotShow)
{
    EXPECT_TRUE(CadTextMetrics::MissingCharacters(QStringLiteral("Portata 12.000 m³/h, ΔP 250 Pa")).isEmpty());
    EXPECT_EQ(CadTextMetrics::MissingCharacters(QStringLiteral("Filtro \U0001F600")), QStringLiteral("\U0001F600"));
}

TEST(CadExtentsTest, AReferenceToAMissingBlockHasNoExtentsAndABlockInsideItselfStops)
{
    CadDrawing drawing;
    const CadEntity* orphan = drawing.Add(CadEntity::Insert(QStringLiteral("NONE"), {0, 0}, {1, 1}, 0));
    EXPECT_TRUE(drawing.Extents(*orphan).IsEmpty());
    std::vector<std::unique_ptr<CadEntity>> self;
    self.push_back(CadEntity::Insert(QStringLiteral("LOOP"), {10, 0}, {1, 1}, 0));
    self.push_back(CadEntity::Line({0, 0}, {1, 1}));
    drawing.AddBlock(QStringLiteral("LOOP"), QPointF(), std::move(self));
    const CadEntity* loop = drawing.InsertBlock(QStringLiteral("LOOP"), {0, 0}, {1, 1}, 0);
    EXPECT_FALSE(drawing.Extents(*loop).IsEmpty());
}

} // namespace
