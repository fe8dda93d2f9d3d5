// Each kind of graphic the drawings use is written as DXF, read back by our reader with the
// same geometry, layer and properties, and audited by ezdxf (an independent reader) with no
// error.
#include "support/EzdxfAudit.h"

#include "platform/cad/CadDimensionStyle.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfReader.h"
#include "platform/cad/DxfWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct EntityCase
{
    const char* name;
    const char* dxfType;   // what ezdxf must find in the model space
    std::function<std::unique_ptr<CadEntity>()> make;
};

void PrintTo(const EntityCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.dxfType ? c.dxfType : "null"); }

void ExpectNear(QPointF a, QPointF b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
}

void ExpectSameGraphic(const CadEntity& read, const CadEntity& written)
{
    EXPECT_EQ(read.Kind(), written.Kind());
    EXPECT_EQ(read.Layer(), written.Layer());
    EXPECT_EQ(read.ClassName(), written.ClassName());
    ASSERT_EQ(read.Points().size(), written.Points().size());
    for (size_t i = 0; i < read.Points().size(); ++i)
        ExpectNear(read.Points()[i], written.Points()[i]);
    EXPECT_DOUBLE_EQ(read.Radius(), written.Radius());
    EXPECT_DOUBLE_EQ(read.StartAngle(), written.StartAngle());
    EXPECT_DOUBLE_EQ(read.EndAngle(), written.EndAngle());
    EXPECT_EQ(read.Closed(), written.Closed());
    EXPECT_EQ(read.TextValue(), written.TextValue());
    EXPECT_DOUBLE_EQ(read.Height(), written.Height());
    EXPECT_DOUBLE_EQ(read.Rotation(), written.Rotation());
    EXPECT_EQ(read.HorizontalAlign(), written.HorizontalAlign());
    EXPECT_EQ(read.VerticalAlign(), written.VerticalAlign());
    EXPECT_EQ(read.BlockName(), written.BlockName());
    ExpectNear(read.Scale(), written.Scale());
    EXPECT_EQ(read.Properties(), written.Properties());
}

std::unique_ptr<CadEntity> Tagged(std::unique_ptr<CadEntity> e, const char* layer, int section)
{
    e->SetLayer(QString::fromLatin1(layer));
    e->Properties().Set(QStringLiteral("PenColor"), -3);
    e->Properties().Set(QStringLiteral("IDSECTION"), section);
    return e;
}

std::vector<QPointF> Square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

const EntityCase kCases[] = {
    {"DashedLine", "LINE",
     [] {
         auto e = Tagged(CadEntity::Line({0, 0}, {1000.5, 250.25}), "int", 3);
         e->Properties().Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
         e->Properties().Set(QStringLiteral("PENSCALE"), 0.5);
         return e;
     }},
    {"ClosedRectangle", "LWPOLYLINE", [] { return Tagged(CadEntity::Rectangle({100, 0}, {150, 200}), "Struttura", 1); }},
    {"OpenPolyline", "LWPOLYLINE",
     [] { return Tagged(CadEntity::Polyline({{0, 0}, {10, 5}, {20, -5}}, false), "profili", 2); }},
    {"Circle", "CIRCLE", [] { return Tagged(CadEntity::Circle({500, 300}, 22.5), "BASAMENTO", 4); }},
    {"Arc", "ARC", [] { return Tagged(CadEntity::Arc({0, 0}, 75, 30, 120), "int", 5); }},
    {"CentredTurnedText", "TEXT",
     [] {
         auto e = Tagged(CadEntity::Text(QStringLiteral("Sezione filtro à tasche"), {250, 40}, 50, 90), "TESTOOVU", 6);
         e->SetAlign(CadEntity::HAlign::Centre, CadEntity::VAlign::Middle);
         return e;
     }},
    {"MirroredTurnedInsert", "INSERT",
     [] { return Tagged(CadEntity::Insert(QStringLiteral("OM4035"), {1200, 60}, {1, -1}, 90), "OMEGA", 7); }},
    {"HatchAnsi31", "HATCH",
     [] { return Tagged(CadEntity::Hatch(Square(0, 0, 400), QStringLiteral("ANSI31"), 2.0), "PANNELLIP", 8); }},
    {"HatchHbone", "HATCH",
     [] { return Tagged(CadEntity::Hatch(Square(10, 10, 300), QStringLiteral("HBONE"), 5.0), "PANNELLIP", 8); }},
    {"HatchSolid", "HATCH",
     [] { return Tagged(CadEntity::Hatch(Square(0, 500, 50), QStringLiteral("SOLID"), 1.0), "int", 9); }},
    {"HorizontalDimensionWithValueAndPrefix", "DIMENSION",
     [] {
         auto e = Tagged(CadEntity::Dimension({0, 0}, {1234.4, 0}, {617, 150}, 0), "quote", 10);
         e->SetHeight(84);
         e->Properties().Set(QStringLiteral("$DIMVALUE"), 1234.0);
         e->Properties().Set(QStringLiteral("$DIMPREFIX"), QStringLiteral("L="));
         e->Properties().Set(QStringLiteral("Info"), QStringLiteral("1234"));
         return e;
     }},
    {"VerticalDimension", "DIMENSION",
     [] {
         auto e = Tagged(CadEntity::Dimension({1000, 0}, {1000, 800}, {1150, 400}, 90), "QUOTEPANNELLI", 11);
         e->SetHeight(48);
         return e;
     }},
    {"Leader", "LEADER",
     [] {
         auto e = Tagged(CadEntity::Leader({{0, 150}, {0, 400}, {300, 400}}, QStringLiteral("Filtro G4")), "quote", 12);
         e->SetHeight(50);
         e->Properties().Set(QStringLiteral("$DIMASZ"), 20.0);
         return e;
     }},
};

class DxfRoundTripTest : public ::testing::TestWithParam<EntityCase>
{
protected:
    // A drawing with the template's layers, one library block and the case's graphic.
    CadDrawing Sample(const CadEntity& entity) const
    {
        CadDrawing drawing;
        for (const char* name : {"int", "Struttura", "profili", "BASAMENTO", "TESTOOVU", "OMEGA", "PANNELLIP", "quote",
                                 "QUOTEPANNELLI"})
            drawing.AddLayer(CadLayer{QString::fromLatin1(name), 3});
        drawing.Layer(QStringLiteral("QUOTEPANNELLI"))->hidden = true;
        std::vector<std::unique_ptr<CadEntity>> omega;
        omega.push_back(CadEntity::Polyline({{0, 0}, {40, 0}, {40, 35}, {0, 35}}, true));
        omega.push_back(CadEntity::Line({5, 0}, {5, 35}));
        drawing.AddBlock(QStringLiteral("OM4035"), QPointF(0, 0), std::move(omega));
        CadDimensionStyle::ApplyToDrawing(drawing.Variables(), 70.0, 70.0);
        drawing.Add(entity.Clone());
        return drawing;
    }

    QTemporaryDir m_dir;
};

TEST_P(DxfRoundTripTest, ReadsBackWhatItWroteAndEzdxfFindsNoError)
{
    const EntityCase& c = GetParam();
    const auto entity = c.make();
    const CadDrawing drawing = Sample(*entity);
    const QString path = m_dir.filePath(QStringLiteral("%1.dxf").arg(QString::fromLatin1(c.name)));
    QString error;
    ASSERT_TRUE(DxfWriter::Write(drawing, path, error)) << error.toStdString();

    QStringList warnings;
    const auto read = DxfReader::Read(path, error, &warnings);
    ASSERT_NE(read, nullptr) << error.toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(read->Count(), 1);
    ExpectSameGraphic(*read->Item(0), *drawing.Item(0));
    ASSERT_NE(read->Layer(QStringLiteral("QUOTEPANNELLI")), nullptr);
    EXPECT_TRUE(read->Layer(QStringLiteral("QUOTEPANNELLI"))->hidden);
    EXPECT_FALSE(read->Layer(QStringLiteral("quote"))->hidden);
    ASSERT_NE(read->Block(QStringLiteral("OM4035")), nullptr);
    EXPECT_EQ(read->Block(QStringLiteral("OM4035"))->entities.size(), 2u);
    EXPECT_DOUBLE_EQ(read->Variables().Value(QStringLiteral("$DIMTXT")).toDouble(), 84.0);
    EXPECT_EQ(read->Variables().Value(QStringLiteral("$DIMTAD")).toInt(), 1);
    EXPECT_EQ(read->Variables().Text(QStringLiteral("$DIMPOST")), QStringLiteral(" "));

    const EzdxfReport audit = RunEzdxfAudit(path);
    if (!audit.ran)
        GTEST_SKIP() << "ezdxf audit skipped: " << audit.problem.toStdString();
    EXPECT_TRUE(audit.errors.isEmpty()) << audit.output.toStdString();
    EXPECT_TRUE(audit.fixes.isEmpty()) << audit.output.toStdString();
    EXPECT_EQ(audit.types.value(0), QString::fromLatin1(c.dxfType)) << audit.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DxfRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFileCase
{
    const char* name;
    const char* content;   // null: no file at all
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.content ? c.content : "null"); }

class DxfReaderBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(DxfReaderBadFileTest, GivesAClearErrorAndNoDrawing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library.dxf"));
    if (const char* content = GetParam().content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString error;
    EXPECT_EQ(DxfReader::Read(path, error), nullptr);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, DxfReaderBadFileTest,
                         ::testing::Values(BadFileCase{"Missing", nullptr}, BadFileCase{"Empty", ""},
                                           BadFileCase{"NotDxf", "PK\x03\x04 a zip file, not a drawing"},
                                           BadFileCase{"CodesWithoutSection", "0\nLINE\n8\n0\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A block that inserts itself, directly or through another block, is read without the inserts
// that close the circle: two self-inserts nested as deep as blocks go would make 2^16 copies of
// the block on every extents, drawing and copy. What the blocks draw themselves stays.
TEST(DxfReaderCircularBlockTest, DropsTheInsertsThroughWhichABlockReachesItself)
{
    const std::string text = "0\nSECTION\n2\nBLOCKS\n"
                             "0\nBLOCK\n2\nA\n10\n0\n20\n0\n"
                             "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
                             "0\nINSERT\n2\nA\n10\n5\n20\n0\n"
                             "0\nINSERT\n2\nA\n10\n7\n20\n0\n"
                             "0\nINSERT\n2\nB\n10\n0\n20\n0\n"
                             "0\nENDBLK\n"
                             "0\nBLOCK\n2\nB\n10\n0\n20\n0\n"
                             "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n0\n21\n50\n"
                             "0\nINSERT\n2\nA\n10\n0\n20\n0\n"
                             "0\nENDBLK\n0\nENDSEC\n"
                             "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nA\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    QString error;
    QStringList warnings;
    const auto drawing = DxfReader::FromText(text, error, &warnings);
    ASSERT_NE(drawing, nullptr) << error.toStdString();
    const CadBlock* a = drawing->Block(QStringLiteral("A"));
    const CadBlock* b = drawing->Block(QStringLiteral("B"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // A keeps its line; its two self-inserts and its insert of B (which inserts A) go; B, no
    // longer reached from A, keeps its line and its insert of A.
    ASSERT_EQ(a->entities.size(), 1u);
    EXPECT_EQ(a->entities.front()->Kind(), CadEntityKind::Line);
    ASSERT_EQ(b->entities.size(), 2u);
    EXPECT_EQ(warnings, QStringList{QStringLiteral("3 oggetti INSERT non letti")});
    const CadExtents box = drawing->Extents();
    EXPECT_DOUBLE_EQ(box.Width(), 100.0);
}
