// The production drawings of three demo units (a single-deck unit, a stacked unit and a unit
// with a technical compartment), every face and the sheet of all faces, against their golden
// entity lists (tests/production/golden/): each graphic with its kind, layer, block and box.
// A change of the drawing shows as a difference of the list; after a wanted change the lists
// are written again with OVU_UPDATE_GOLDEN=1. Every drawing saved as DXF passes ezdxf's audit.
// With OVU_SCREENSHOT_DIR set, each face is rendered there as production-<unit>-<face>.png.
#include "support/DemoBlockFiles.h"
#include "support/EzdxfAudit.h"

#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/DxfWriter.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>

namespace {

struct GoldenUnit
{
    const char* name;
    std::function<void(COffer&)> make;
};

// Series 2, double panel 70, modules 1040 mm high: the side and front frames span 1040 -
// 2 x (35 - 20) - 2 x 20 = 970 mm between their clearances, profile lines from 15 to 1025 and the
// top line at 2 x (20 + 15) + 970 = 1040; the roof's panels edge-on from 1040 to 1075 and its chain
// 350 above, at 1390.
void SingleDeck(COffer& unit)
{
    FillPanelUnit(unit, 2, {{kCellFilter, 600.0}, {kHeatingCoil, 500.0}, {kJunction, 0.0}, {kFan, 1200.0}});
}

void Stacked(COffer& unit)
{
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    FillPanelUnit(unit, 1, {{kFan, 1000.0}, {kMixingBox3, 800.0}, {kCellFilter, 600.0}, {kFan, 1200.0}});
}

void WithTechCompartment(COffer& unit)
{
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 2; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoattacchi = 1; });
    FillPanelUnit(unit, 1, {{kCellFilter, 600.0}, {kCoolingCoil, 900.0}, {kFan, 1200.0}});
}

const GoldenUnit kUnits[] = {
    {"single-deck", SingleDeck},
    {"stacked", Stacked},
    {"tech-compartment", WithTechCompartment},
};

struct GoldenCase
{
    const GoldenUnit* unit;
    int face;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.unit->name << " face " << c.face; }

std::vector<GoldenCase> AllCases()
{
    std::vector<GoldenCase> cases;
    for (const GoldenUnit& unit : kUnits)
        for (int face = ProductionSheet::kAllFaces; face < 6; ++face)
            cases.push_back({&unit, face});
    return cases;
}

QString FaceName(int face) { return face == ProductionSheet::kAllFaces ? QStringLiteral("all") : QString::number(face); }

QString Number(double v) { return QString::number(std::round(v * 10.0) / 10.0, 'f', 1); }

const char* KindName(CadEntityKind kind)
{
    switch (kind) {
    case CadEntityKind::Group: return "GROUP";
    case CadEntityKind::Line: return "LINE";
    case CadEntityKind::Polyline: return "POLYLINE";
    case CadEntityKind::Circle: return "CIRCLE";
    case CadEntityKind::Arc: return "ARC";
    case CadEntityKind::Insert: return "INSERT";
    case CadEntityKind::Text: return "TEXT";
    case CadEntityKind::Hatch: return "HATCH";
    case CadEntityKind::Dimension: return "DIMENSION";
    case CadEntityKind::Leader: return "LEADER";
    }
    return "?";
}

// One line per graphic: kind, layer, block or text, and the box of its defining points (block
// references and groups by their extents).
QStringList EntityList(const CadDrawing& drawing)
{
    QStringList lines;
    for (const auto& e : drawing.Entities()) {
        QString line = QStringLiteral("%1 %2").arg(QLatin1String(KindName(e->Kind())), e->Layer());
        if (e->Kind() == CadEntityKind::Insert)
            line += QLatin1Char(' ') + e->BlockName();
        if (e->Kind() == CadEntityKind::Text || e->Kind() == CadEntityKind::Leader)
            line += QStringLiteral(" \"%1\"").arg(e->TextValue());
        CadExtents box;
        if (e->Kind() == CadEntityKind::Insert || e->Kind() == CadEntityKind::Group) {
            box = drawing.Extents(*e);
        } else {
            for (const QPointF p : e->Points())
                box.Add(p);
        }
        if (!box.IsEmpty())
            line += QStringLiteral(" (%1 %2)-(%3 %4)")
                        .arg(Number(box.Min().x()), Number(box.Min().y()), Number(box.Max().x()), Number(box.Max().y()));
        lines << line;
    }
    return lines;
}

class ProductionDrawingGoldenTest : public ::testing::TestWithParam<GoldenCase>
{
protected:
    std::unique_ptr<CadDrawing> Build(const GoldenCase& c, QString& error)
    {
        c.unit->make(m_unit);
        if (!ProductionSheet::EnsurePanelised(m_unit, error))
            return nullptr;
        ProductionSheetSources sources;
        sources.cadFolder = DemoBlockFiles::Folder();
        sources.findBlockFile = [this](const QString& n) { return m_files.Find(n); };
        sources.moduleText = QStringLiteral("Modulo");
        sources.viewFace = c.face;
        ProductionSheet sheet(m_unit, sources);
        auto drawing = sheet.Build(error);
        m_problems = sheet.Problems();
        return drawing;
    }

    DemoBlockFiles m_files;
    COffer m_unit;
    QStringList m_problems;
};

void Render(const CadDrawing& drawing, const QString& path)
{
    QImage image(1800, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    CadRenderer::Paint(painter, drawing, CadRenderer::FitTransform(drawing.Extents(), QRectF(image.rect()), 20.0));
    painter.end();
    image.save(path);
}

} // namespace

TEST_P(ProductionDrawingGoldenTest, MatchesItsGoldenEntityListAndPassesTheAudit)
{
    const GoldenCase& c = GetParam();
    QString error;
    auto drawing = Build(c, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    EXPECT_TRUE(m_problems.isEmpty()) << m_problems.join(QLatin1Char('\n')).toStdString();

    const QString name = QStringLiteral("%1-%2").arg(QLatin1String(c.unit->name), FaceName(c.face));
    const QString golden = QStringLiteral(OVU_SOURCE_DIR "/tests/production/golden/%1.txt").arg(name);
    const QStringList list = EntityList(*drawing);
    if (qEnvironmentVariableIsSet("OVU_UPDATE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text)) << golden.toStdString();
        out.write((list.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile in(golden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << "no golden list " << golden.toStdString();
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::max(expected.size(), list.size()); ++i) {
        ASSERT_EQ(list.value(i).toStdString(), expected.value(i).toStdString()) << "graphic " << i << " of " << name.toStdString();
    }

    if (const QString shots = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        Render(*drawing, QDir(shots).filePath(QStringLiteral("production-%1.png").arg(name)));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(name + QStringLiteral(".dxf"));
    ASSERT_TRUE(DxfWriter::Write(*drawing, path, error)) << error.toStdString();
    const EzdxfReport audit = RunEzdxfAudit(path);
    if (!audit.ran)
        GTEST_SKIP() << "ezdxf audit skipped: " << audit.problem.toStdString();
    EXPECT_TRUE(audit.errors.isEmpty()) << audit.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoUnits, ProductionDrawingGoldenTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             std::string n = std::string(info.param.unit->name) + "_" +
                                             FaceName(info.param.face).toStdString();
                             for (char& ch : n)
                                 if (ch == '-')
                                     ch = '_';
                             return n;
                         });

// "Mostra solo vano tecnico": the top face of the unit with a technical compartment shows the
// compartment's module alone, where the plan puts it (beside the supply row, below y 0), without
// the unit's modules and dimensions; a unit without a compartment ignores the switch.
TEST(ProductionDrawingSwitches, TheTechnicalCompartmentAlone)
{
    DemoBlockFiles files;
    const auto build = [&files](COffer& unit, bool techOnly) {
        QString error;
        EXPECT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
        ProductionSheetSources sources;
        sources.cadFolder = DemoBlockFiles::Folder();
        sources.findBlockFile = [&files](const QString& n) { return files.Find(n); };
        sources.moduleText = QStringLiteral("Modulo");
        sources.viewFace = 4;
        sources.titleBlock = false;
        sources.techCompartmentOnly = techOnly;
        auto drawing = ProductionSheet(unit, sources).Build(error);
        EXPECT_TRUE(drawing) << error.toStdString();
        return drawing;
    };
    COffer unit;
    WithTechCompartment(unit);
    const auto whole = build(unit, false);
    const auto alone = build(unit, true);
    ASSERT_TRUE(whole && alone);
    ASSERT_EQ(UnitProductionData::Of(unit).modules.back().name, infoPannelliSezione::kTechCompartmentName);
    ASSERT_GT(alone->Entities().size(), 4u);   // its frame at least
    EXPECT_LT(alone->Entities().size(), whole->Entities().size());
    EXPECT_LT(alone->Extents().Max().y(), 1.0);
    EXPECT_GT(whole->Extents().Max().y(), 500.0);   // the unit's roofs stand above y 0

    COffer plain;
    SingleDeck(plain);
    EXPECT_EQ(EntityList(*build(plain, true)), EntityList(*build(plain, false)));
}
