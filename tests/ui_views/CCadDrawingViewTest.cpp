// The drawing view over a sample production sheet made from the demo block libraries: title
// block and construction table with their value codes filled, section blocks, omega and panel
// blocks, hatches, dimensions and a leader. The sheet is shown, zoomed, picked and printed; its
// DXF passes ezdxf's audit. Written to OVU_SCREENSHOT_DIR as cad-sheet.png when it is set.
#include "support/DemoBlockFiles.h"
#include "support/EzdxfAudit.h"

#include "platform/cad/CadBlockTexts.h"
#include "platform/cad/DxfReader.h"
#include "platform/cad/DxfWriter.h"
#include "production/CatalogueBlockPlacer.h"
#include "production/ProductionDrawingBuilder.h"
#include "production/TitleAreaLayout.h"
#include "ui/views/CCadDrawingView.h"

#include <QDir>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds one sample production sheet in memory and uses it to test the drawing view. SampleSheet
// reads the template, draws the unit through the drawing builder and the block placer, then fills
// the title area; what these report goes into one message list, which the fixture expects to be
// empty. Each test starts with a new sheet and hands its drawing to the view with Take, so
// whatever needs the sheet's own pointer must come before that. Positions are given in drawing
// units and converted by the view, so the points that are clicked or searched for ink follow from
// the coordinates in Unit.
constexpr double kSheetWidth = 420 * 20.0;    // A3 landscape at 1:20
constexpr double kSheetHeight = 297 * 20.0;

// Demo values of the unit's value codes.
QString UnitValue(int at, const QString& text)
{
    static const QHash<int, QString> values = {
        {1, QStringLiteral("OF-2026-042")}, {2, QStringLiteral("27-12-2026")}, {3, QStringLiteral("Ufficio tecnico demo")},
        {5, QStringLiteral("UTA 1")}, {7, QStringLiteral("Cliente dimostrativo")}, {8, QStringLiteral("1 OVU 12 (demo)")},
        {9, QStringLiteral("12000")}, {13, QStringLiteral("4000")}, {14, QStringLiteral("1400")},
        {15, QStringLiteral("1600 + 100")}, {16, QStringLiteral("980")}, {17, QStringLiteral("Alluminio anodizzato")},
        {18, QStringLiteral("Lana minerale")}, {19, QStringLiteral("Interna")}, {20, QStringLiteral("50 mm")},
        {21, QStringLiteral("Zincato")}, {22, QStringLiteral("Preverniciato")}, {23, QStringLiteral("//")},
        {30, QStringLiteral("Destro")}, {31, QStringLiteral("Sinistro")}};
    // A code without a demo value becomes "-", so its cell still gets ink.
    return values.value(ValueCodes::NumberAfter(text, at), QStringLiteral("-"));
}

// Number 0 stands for the section's own position, so position 2 gives "2". Other numbers are
// looked up, and one that is not in the table still gives a visible text: 10500 becomes "Testo
// 10500".
QString CodeText(int at, const QString& text, int position)
{
    const int n = ValueCodes::NumberAfter(text, at);
    static const QHash<int, QString> texts = {{10290, QStringLiteral("Filtro a celle")}, {10400, QStringLiteral("Ventilatore")},
                                              {10230, QStringLiteral("Batteria ad acqua calda")},
                                              {860021, QStringLiteral("Serranda aria esterna")}};
    return n == 0 ? QString::number(position) : texts.value(n, QStringLiteral("Testo %1").arg(n));
}

// The callbacks set in the constructor capture this, so a sheet has to stay where it was
// constructed and must not be moved.
class SampleSheet
{
public:
    SampleSheet()
    {
        QString error;
        m_drawing = DxfReader::Read(QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("template.dxf")), error);
        // Without the template the drawing stays null and nothing is built; the fixture's SetUp
        // stops the test on that null.
        if (!m_drawing)
            return;
        // Set before Unit runs, which passes the context to its builder. Lengths are in drawing
        // units: a text height of 70 is 3.5 mm on paper at 1:20.
        m_context.viewTextHeight = 70.0;
        m_context.profileLengthA = 20.0;
        m_context.profileLengthB = 40.0;
        m_context.hatchWidth = 1400.0;
        m_context.report = [this](const QString& m) { m_messages << m; };
        // Created after the null check, because it is given the drawing by reference, and before
        // Unit, which places panels and omegas with it.
        m_placer = std::make_unique<CatalogueBlockPlacer>(
            *m_drawing, m_libraries, [this](const QString& n) { return m_files.Find(n); }, DemoBlockFiles::Folder(), 0,
            [this](const QString& m) { m_messages << m; });
        Unit();
        TitleArea();
    }

    CadDrawing* Drawing() const { return m_drawing.get(); }
    // Ownership goes to the caller, and Drawing() returns null from then on.
    std::unique_ptr<CadDrawing> Take() { return std::move(m_drawing); }
    const QStringList& Messages() const { return m_messages; }

private:
    // Coord1 and Coord2 take the two x values, Coord3 and Coord4 the two y values, so Coord2 is
    // not the y of the first point.
    infoOggettiCad Entity(int kind, double x1, double y1, double x2, double y2, const char* layer, double v1 = 0.0,
                          double v2 = -1.0) const
    {
        infoOggettiCad e;
        e.Tipo = kind;
        e.Coord1 = x1;
        e.Coord3 = y1;
        e.Coord2 = x2;
        e.Coord4 = y2;
        e.Valore1 = v1;
        e.Valore2 = v2;
        e.Testo = QString::fromLatin1(layer);
        e.Num4 = 1;
        return e;
    }

    // A side view of a four-module unit: frame, base frame, panels, omegas, dimensions.
    void Unit()
    {
        ProductionDrawingBuilder builder(*m_drawing, m_context);
        const double x0 = 600, y0 = 2000, length = 4000, height = 1600;
        // Kinds 2 and 9 are given a width in place of the second x, but a coordinate for the
        // second y: the frame runs from x 600 to 4600 and from y 2000 to 3600.
        builder.DrawEntity(Entity(2, x0, y0, length, y0 + height, "Struttura"), 0, 0);
        builder.DrawEntity(Entity(9, x0, y0 - 120, length, y0, "BASAMENTO", 31), 0, 0);
        // Covers the same rectangle as the kind 1 entity that follows, x 2700 to 3400: here as the
        // width 700, there as the end x0 + 2800.
        builder.DrawEntity(Entity(9, x0 + 2100, y0 + 300, 700, y0 + 1300, "int", 9002), 0, 0);
        builder.DrawEntity(Entity(1, x0 + 2100, y0 + 300, x0 + 2800, y0 + 1300, "int", 2.0, 0.0), 0, 0);
        // Four modules of 1000: panels start at x 600, 1600, 2600 and 3600 on the top edge. Omegas
        // stand only at the three inner joints, 20 to the left of each, at x 1580, 2580 and 3580.
        for (int m = 0; m < 4; ++m) {
            m_placer->InsertCatalogueBlock({QStringLiteral("PAN1000"), x0 + 1000 * m, y0 + height});
            if (m > 0)
                m_placer->InsertOmegaBlock({QStringLiteral("OM4050"), x0 + 1000 * m - 20, y0, {1, 1}, 0.0}, 1, nullptr);
            builder.DrawEntity(Entity(7, x0 + 1000 * m, y0 + height + 60, x0 + 1000 * (m + 1), y0 + height + 60, "quote", 3), 0, 0);
        }
        // The second point lies on the rim, 450 to the right of the centre. The picking test
        // depends on this circle's place and size.
        auto fan = Entity(3, x0 + 3500, y0 + 800, x0 + 3500 + 450, y0 + 800, "int");
        builder.DrawEntity(fan, 0, 0);
        builder.DrawEntity(Entity(12, x0, y0 - 400, x0 + length, y0 - 400, "quote"), 0, 0);
        builder.DrawEntity(Entity(6, x0 + length, y0, x0 + length, y0 + height, "quote", 2), 0, 0);
        auto leader = Entity(11, x0 + 3500, y0 + 2300, x0 + 2000, y0 + 800, "quote", 25, 0);
        leader.Testo1 = QStringLiteral("Ventilatore plug fan (demo)");
        builder.DrawEntity(leader, 0, 0);
    }

    // The title block, the blocks of three sections and an accessory, and the construction
    // table, filled and laid out in the title area.
    void TitleArea()
    {
        // The group is added first, as Fill needs its id together with that of the frame. If the
        // frame block cannot be placed there is no such id, and the title area stays unfilled.
        const int groupId = m_drawing->Add(CadEntity::Group())->Id();
        const CadEntity* frame = m_placer->InsertCatalogueBlock({QStringLiteral("CartiglioOA3"), 0, 0});
        if (!frame)
            return;
        // The position is captured by value, because the returned callback is called after this
        // lambda has ended.
        const auto sectionValues = [](int position) {
            return CadBlockTextValues{UnitValue, [position](int p, const QString& t) { return CodeText(p, t, position); }, true};
        };
        const CadBlockTextValues unit{UnitValue, [](int at, const QString& t) { return CodeText(at, t, 0); }, false};
        // The accessory ACC21 has the same position, 3, as section 21, to which it belongs. The
        // construction table describes the whole unit and takes the unit's values.
        const std::vector<TitleAreaBlock> blocks = {{QStringLiteral("10"), sectionValues(1)},
                                                    {QStringLiteral("bRiscaldamento"), sectionValues(2)},
                                                    {QStringLiteral("21"), sectionValues(3)},
                                                    {QStringLiteral("ACC21"), sectionValues(3)},
                                                    {QStringLiteral("CarattCostruttive"), unit}};
        TitleAreaLayout layout(*m_drawing, *m_placer, 0.0);
        layout.Fill(groupId, frame->Id(), unit, blocks);
    }

    DemoBlockFiles m_files;
    CadBlockLibrary m_libraries;
    std::unique_ptr<CadDrawing> m_drawing;
    ProductionDrawingContext m_context;
    std::unique_ptr<CatalogueBlockPlacer> m_placer;
    QStringList m_messages;
};

// Counts the pixels darker than grey 200. The area is clipped to the image, so one that lies
// wholly outside gives 0 and never reads beyond the edge. QRect's right and bottom are inclusive,
// hence the <= in both loops.
int CountInk(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                ++count;
        }
    }
    return count;
}

class CCadDrawingViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // drawing without checking it again.
        ASSERT_NE(m_sheet.Drawing(), nullptr);
        EXPECT_TRUE(m_sheet.Messages().isEmpty()) << m_sheet.Messages().join(QLatin1Char('\n')).toStdString();
        // The window has the proportions of the sheet: 8400 / 1400 and 5940 / 990 both give 6
        // drawing units per pixel, before any margin. The ink limits below are meant for this
        // size.
        m_view.resize(1400, 990);
    }

    SampleSheet m_sheet;
    CCadDrawingView m_view;
};

TEST_F(CCadDrawingViewTest, ShowsTheSheetWithItsTitleBlockAndWritesAnAuditedDxf)
{
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("sheet.dxf"));
    QString error;
    // Written and counted while the sheet still owns the drawing, before Take.
    ASSERT_TRUE(DxfWriter::Write(*m_sheet.Drawing(), dxf, error)) << error.toStdString();
    // a group has no DXF form: its components are written in its place
    int written = 0;
    for (const auto& e : m_sheet.Drawing()->Entities())
        written += e->Kind() == CadEntityKind::Group ? static_cast<int>(e->Children().size()) : 1;
    m_view.SetDrawing(m_sheet.Take());
    const CadExtents box = m_view.Drawing()->Extents();
    EXPECT_NEAR(box.Width(), kSheetWidth, 1e-6);    // the title block's frame holds everything
    EXPECT_NEAR(box.Height(), kSheetHeight, 1e-6);
    const QImage image = m_view.Render(m_view.size());
    // the filled title cells in the lower right corner and the hatched base frame are drawn
    const QPoint title = m_view.WorldToWindow({kSheetWidth - 2000, 700}).toPoint();
    EXPECT_GT(CountInk(image, QRect(title - QPoint(100, 60), title + QPoint(100, 60))), 200);
    // the lower edge of the base frame, at y 1880
    const QPoint base = m_view.WorldToWindow({1500, 1880}).toPoint();
    // The strip is only 5 pixels high. The base frame is 120 units, at most 20 pixels, so its
    // upper edge cannot supply the ink.
    EXPECT_GT(CountInk(image, QRect(base - QPoint(20, 2), base + QPoint(20, 2))), 10);
    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("cad-sheet.png"))));
    }

    const auto read = DxfReader::Read(dxf, error);
    ASSERT_NE(read, nullptr) << error.toStdString();
    EXPECT_EQ(read->Count(), written);
    const EzdxfReport audit = RunEzdxfAudit(dxf);
    // The skip comes last, so the view and the read-back are already checked on a machine where
    // the audit cannot run.
    if (!audit.ran)
        GTEST_SKIP() << "ezdxf audit skipped: " << audit.problem.toStdString();
    EXPECT_TRUE(audit.errors.isEmpty()) << audit.output.toStdString();
    EXPECT_TRUE(audit.types.contains(QStringLiteral("DIMENSION")));
    EXPECT_TRUE(audit.types.contains(QStringLiteral("HATCH")));
    EXPECT_TRUE(audit.types.contains(QStringLiteral("LEADER")));
    EXPECT_TRUE(audit.types.contains(QStringLiteral("INSERT")));
}

TEST_F(CCadDrawingViewTest, TheWheelZoomsBySteps95AboutTheCursorAndPastItsLimitsFitsTheDrawingAgain)
{
    m_view.SetDrawing(m_sheet.Take());
    const QPointF cursor(300, 200);
    const QPointF under = m_view.WindowToWorld(cursor);
    m_view.ZoomIn(cursor);
    EXPECT_DOUBLE_EQ(m_view.Zoom(), 1 / 0.95);
    // The point under the cursor must stay in place while the scale changes around it.
    EXPECT_NEAR(m_view.WindowToWorld(cursor).x(), under.x(), 1e-6);
    EXPECT_NEAR(m_view.WindowToWorld(cursor).y(), under.y(), 1e-6);
    // hand calculation: 0.95^10 = 0.5987 is still above 0.57, 0.95^11 = 0.5688 is below it: the
    // 11th step in fits the drawing again (zoom 1, centred)
    for (int i = 1; i < 10; ++i)
        m_view.ZoomIn(cursor);
    // The step above and the nine of the loop make ten: 1 / 0.5987 = 1.670.
    EXPECT_NEAR(m_view.Zoom(), 1 / std::pow(0.95, 10), 1e-9);
    m_view.ZoomIn(cursor);
    EXPECT_DOUBLE_EQ(m_view.Zoom(), 1.0);
    EXPECT_NEAR(m_view.WindowToWorld(QRectF(m_view.rect()).center()).x(), m_view.Drawing()->Extents().Centre().x(), 1e-6);
    // going out from a zoom in snaps to 1 first: 0.95 in, then out gives 1 / 0.95
    m_view.ZoomIn(cursor);
    m_view.ZoomOut(cursor);
    EXPECT_DOUBLE_EQ(m_view.Zoom(), 0.95);
    // 1 / 0.95^22 = 3.092 stays, 1 / 0.95^23 = 3.255 is above 3.2: the 23rd step out fits again
    for (int i = 1; i < 22; ++i)
        m_view.ZoomOut(cursor);
    // One step out was already taken, so the 21 of the loop make 22 and the zoom is about 0.3235.
    EXPECT_NEAR(m_view.Zoom(), std::pow(0.95, 22), 1e-9);
    m_view.ZoomOut(cursor);
    EXPECT_DOUBLE_EQ(m_view.Zoom(), 1.0);
    m_view.ZoomIn(cursor);
    QTest::keyClick(&m_view, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(m_view.Zoom(), 1.0);
}

TEST_F(CCadDrawingViewTest, AClickPicksTheGraphicUnderTheCursorAndADragSelectsByWindow)
{
    m_view.SetDrawing(m_sheet.Take());
    m_view.show();
    QSignalSpy picked(&m_view, &CCadDrawingView::Picked);
    // the fan's circle: centre (4100, 2800), radius 450; its rim at x 4550
    const QPoint rim = m_view.WorldToWindow({4550, 2800}).toPoint();
    // The click goes to the rim, where the circle's line is drawn. The unit's right edge at x 4600
    // is 50 units away, about 8 pixels.
    QTest::mouseClick(&m_view, Qt::LeftButton, {}, rim);
    // An ASSERT, because the next line reads the first signal's argument, the id of the picked
    // entity.
    ASSERT_EQ(picked.count(), 1);
    const CadEntity* hit = m_view.Drawing()->Find(picked.at(0).at(0).toInt());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Kind(), CadEntityKind::Circle);

    // The window leaves 100 units around the circle, which spans x 3650 to 4550 and y 2350 to
    // 3250. The unit's right edge runs through the window but reaches beyond it, so it must not be
    // selected.
    const QPoint a = m_view.WorldToWindow({3550, 2250}).toPoint();
    const QPoint b = m_view.WorldToWindow({4650, 3350}).toPoint();
    QTest::mousePress(&m_view, Qt::LeftButton, {}, a);
    // A move changes no button, hence NoButton, but it must report the left one as held to count
    // as a drag.
    QMouseEvent move(QEvent::MouseMove, b, m_view.mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_view, &move);
    QTest::mouseRelease(&m_view, Qt::LeftButton, {}, b);
    const auto selection = m_view.Drawing()->Selection();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection.front()->Kind(), CadEntityKind::Circle);
}

TEST_F(CCadDrawingViewTest, PrintsTheSheetOnOnePage)
{
    m_view.SetDrawing(m_sheet.Take());
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    m_view.Print(printer);
    QFile pdf(dir.filePath(QStringLiteral("sheet.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Both spellings end right after "Page", so the page tree's "/Type /Pages" is not counted as a
    // page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << bytes.count("/Type /Page");
}

} // namespace
