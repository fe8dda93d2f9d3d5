// The unit drawing as a user meets it in the program window: a click selects a section and has
// the frame show its view, dragging a section onto another moves it there, the Delete key
// removes the selected one, the deck commands move it up and back; every change marks the
// document modified. Also the section moves and removals of the frame (a fan keeps its plenum).
#include "DrawingFixture.h"

#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"
#include "ui/UnitSectionEdits.h"
#include "sections/core/views/CSelSectionView.h"
#include "app/views/CMainFrame.h"
#include "ui/views/COvuView.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QPaintEvent>
#include <QTest>

namespace {

class ViewFixture : public DrawingFixture
{
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        Build(Sections());
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(&m_doc);
        m_view = new COvuView(&m_doc, PictureFolder());
        m_frame->SetUnitView(m_view);
        m_frame->resize(1200, 700);
        m_frame->show();
        m_view->resize(900, 300);
        m_doc.SetModifiedFlag(false);
    }
    void TearDown() override
    {
        m_frame.reset();
        DrawingFixture::TearDown();
    }

    // The unit's sections when the frame and its views are made.
    virtual std::vector<int> Sections() const { return {kMixingBox1, kCellFilter, kHeatingCoil, kSilencer}; }

    QPoint Centre(int index) { return m_view->Drawing().sections[static_cast<size_t>(index)].picture.center().toPoint(); }

    std::unique_ptr<CMainFrame> m_frame;
    COvuView* m_view = nullptr;
};

TEST_F(ViewFixture, ClickSelectsTheSectionAndAClickBesideClearsIt)
{
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, Centre(2));
    EXPECT_EQ(m_view->SelectedSection(), 2);
    EXPECT_TRUE(m_view->IsCommandEnabled(COvuView::ID_DELETE_SECTION));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_view->SelectedSection(), -1);
    EXPECT_FALSE(m_frame->Commands().IsEnabled(COvuView::ID_DELETE_SECTION));
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ViewFixture, DragMovesTheSectionOntoTheTargetsPlace)
{
    const QPoint from = Centre(0);
    const QPoint to = Centre(2);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(m_view->viewport(), to);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Kinds(), (std::vector<int>{kCellFilter, kHeatingCoil, kMixingBox1, kSilencer}));
    EXPECT_EQ(m_view->SelectedSection(), 2);
    EXPECT_EQ(Unit().GetSectionAt(2)->GetPosition(), 3) << "renumbered";
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ViewFixture, ReleasingADragWhereItStartedOnlySelects)
{
    const QPoint at = Centre(1);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kHeatingCoil, kSilencer}));
    EXPECT_EQ(m_view->SelectedSection(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

// An inspection the unit put in by itself stays where it is: pressing on it starts no drag, and
// the release on another section only selects that one. One the user added can be dragged.
TEST_F(ViewFixture, AnAutomaticInspectionCannotBeDragged)
{
    ASSERT_NE(Unit().InsertAutomaticSection(kInspection, 2), nullptr);
    ASSERT_NE(Unit().AddSection(kInspection, 0), nullptr);
    // user inspection, box, filter, automatic inspection, coil, silencer
    const std::vector<int> before{kInspection, kMixingBox1, kCellFilter, kInspection, kHeatingCoil, kSilencer};
    ASSERT_EQ(Kinds(), before);
    m_doc.SetModifiedFlag(false);   // the unit as opened
    const auto drag = [this](int from, int to) {
        const QPoint start = Centre(from);
        const QPoint end = Centre(to);
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(m_view->viewport(), end);
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, end);
    };
    drag(3, 5);
    EXPECT_EQ(Kinds(), before);
    EXPECT_EQ(m_view->SelectedSection(), 5) << "the release still selects";
    EXPECT_FALSE(m_doc.IsModified());
    drag(0, 2);
    EXPECT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kInspection, kInspection, kHeatingCoil, kSilencer}));
}

TEST_F(ViewFixture, DeleteKeyRemovesTheSelectedSection)
{
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, Centre(1));
    QTest::keyClick(m_view, Qt::Key_Delete);
    EXPECT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kHeatingCoil, kSilencer}));
    EXPECT_EQ(m_view->SelectedSection(), -1);
    EXPECT_TRUE(m_doc.IsModified());
    QTest::keyClick(m_view, Qt::Key_Delete);
    EXPECT_EQ(Unit().GetSectionCount(), 3) << "nothing selected, nothing removed";
}

TEST_F(ViewFixture, FramesDeleteCommandReachesTheView)
{
    m_view->SetSelectedSection(3);
    EXPECT_TRUE(m_frame->Commands().Execute(COvuView::ID_DELETE_SECTION));
    EXPECT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kHeatingCoil}));
}

TEST_F(ViewFixture, MoveOnTopAndBackToTheLowerDeck)
{
    m_view->SetSelectedSection(1);
    ASSERT_TRUE(m_view->IsCommandEnabled(COvuView::ID_MOVE_ON_TOP));
    m_view->ExecuteCommand(COvuView::ID_MOVE_ON_TOP);
    EXPECT_TRUE(Unit().GetSectionAt(1)->IsOnTop());
    EXPECT_EQ(m_view->SelectedSection(), -1);
    const QRectF upper = m_view->Drawing().sections[1].picture;   // a copy: Drawing() lays out anew
    EXPECT_LT(upper.bottom(), m_view->Drawing().sections[0].picture.bottom()) << "drawn a row higher";
    m_view->SetSelectedSection(1);
    EXPECT_FALSE(m_view->IsCommandEnabled(COvuView::ID_MOVE_ON_TOP));
    m_view->ExecuteCommand(COvuView::ID_MOVE_BOTTOM);
    EXPECT_FALSE(Unit().GetSectionAt(1)->IsOnTop());
}

// A filter moved to the upper deck leaves its coupled inspection, in front of it or behind it
// as the filter needs it; the filter itself goes up.
struct DeckCase
{
    const char* name;
    std::vector<int> kinds;
    int moved;                  // index of the filter moved on top
    std::vector<int> after;     // the kinds afterwards
    int movedAfter;             // the filter's index afterwards
};

void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }

class DeckChangeFixture : public ViewFixture, public ::testing::WithParamInterface<DeckCase>
{
protected:
    std::vector<int> Sections() const override { return GetParam().kinds; }
};

TEST_P(DeckChangeFixture, TheCoupledInspectionIsRemoved)
{
    const DeckCase& c = GetParam();
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        Unit().GetSectionAt(i)->UpdateInspectionNeed();   // as the last recalculation left them
    m_view->SetSelectedSection(c.moved);
    ASSERT_TRUE(m_view->IsCommandEnabled(COvuView::ID_MOVE_ON_TOP));
    m_view->ExecuteCommand(COvuView::ID_MOVE_ON_TOP);
    EXPECT_EQ(Kinds(), c.after);
    EXPECT_TRUE(Unit().GetSectionAt(c.movedAfter)->IsOnTop());
}

INSTANTIATE_TEST_SUITE_P(
    Filters, DeckChangeFixture,
    ::testing::Values(DeckCase{"InspectionInFrontOfABagFilter", {kMixingBox1, kInspection, kBagFilter, kSilencer}, 2,
                               {kMixingBox1, kBagFilter, kSilencer}, 1},
                      DeckCase{"InspectionBehindACarbonFilter", {kMixingBox1, kCarbonFilter, kInspection, kSilencer},
                               1, {kMixingBox1, kCarbonFilter, kSilencer}, 1},
                      DeckCase{"AnInspectionNotBesideItStays", {kMixingBox1, kAbsoluteFilter, kSilencer, kInspection},
                               1, {kMixingBox1, kAbsoluteFilter, kSilencer, kInspection}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewFixture, HeatRecoveryAndUnitsItJoinsStayOnTheLowerDeck)
{
    ASSERT_NE(Unit().AddSection(kPlateRecovery, -1), nullptr);
    Unit().ScanSections();
    m_view->SetSelectedSection(4);
    EXPECT_FALSE(m_view->IsCommandEnabled(COvuView::ID_MOVE_ON_TOP));
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    m_view->SetSelectedSection(1);
    EXPECT_FALSE(m_view->IsCommandEnabled(COvuView::ID_MOVE_ON_TOP)) << "stacked unit";
    EXPECT_FALSE(m_view->IsCommandEnabled(COvuView::ID_MOVE_BOTTOM)) << "not on the upper deck";
}

TEST_F(ViewFixture, NarrowWindowScrollsWideOneDoesNot)
{
    m_view->resize(1800, 400);
    m_view->Drawing();
    EXPECT_EQ(m_view->horizontalScrollBar()->maximum(), 0);
    m_view->resize(150, 400);
    m_view->Drawing();
    EXPECT_GT(m_view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ViewFixture, DroppedPaletteKindIsAddedInFrontOfTheSectionUnderIt)
{
    QMimeData data;
    data.setData(COvuView::kSectionKindMime, QByteArray::number(kBagFilter));
    EXPECT_TRUE(m_view->DropSectionKind(data, Centre(2)));
    EXPECT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kBagFilter, kHeatingCoil, kSilencer}));
    EXPECT_TRUE(m_view->DropSectionKind(data, Centre(0)));
    EXPECT_EQ(Kinds().front(), kBagFilter) << "dropped on the first section";
    data.setData(COvuView::kSectionKindMime, "not a kind");
    EXPECT_FALSE(m_view->DropSectionKind(data, Centre(0)));
    EXPECT_EQ(Unit().GetSectionCount(), 6);
}

TEST_F(ViewFixture, TooltipIsTheSectionsLabelCut)
{
    const QString text = m_view->ToolTipText(Centre(0));
    EXPECT_TRUE(text.startsWith(QStringLiteral("1 "))) << text.toStdString();
    EXPECT_LE(text.size(), COvuView::kTooltipLength);
    EXPECT_TRUE(m_view->ToolTipText(QPoint(2, 2)).isEmpty());
}

// A section added from the palette (appended) goes behind the selected section on its deck;
// without a selection, or with the last section selected, it stays at the end.
struct PaletteCase
{
    const char* name;
    int selected;
    int kind;
    std::vector<int> expected;
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class PaletteAddFixture : public ViewFixture, public testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteAddFixture, LandsBesideTheSelection)
{
    const PaletteCase& c = GetParam();
    m_view->SetSelectedSection(c.selected);
    EXPECT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, c.kind, CSelSectionView::kPalettePosition), 1);
    EXPECT_EQ(Kinds(), c.expected);
    EXPECT_EQ(m_frame->SectionViews().size(), c.expected.size()) << "a view per section";
}

INSTANTIATE_TEST_SUITE_P(
    Palette, PaletteAddFixture,
    testing::Values(
        PaletteCase{"NoSelection", -1, kBagFilter, {kMixingBox1, kCellFilter, kHeatingCoil, kSilencer, kBagFilter}},
        PaletteCase{"BehindTheFilter", 1, kBagFilter, {kMixingBox1, kCellFilter, kBagFilter, kHeatingCoil, kSilencer}},
        PaletteCase{"LastSelectedStaysLast", 3, kBagFilter, {kMixingBox1, kCellFilter, kHeatingCoil, kSilencer, kBagFilter}},
        PaletteCase{"FanBringsItsPlenum", 0, kFan, {kMixingBox1, kFan, kFanPlenum, kCellFilter, kHeatingCoil, kSilencer}}),
    [](const testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

TEST_F(ViewFixture, SavingAsTemplateWritesTheTemplatePictureIntoTheTemplateFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Profile::App().WriteProfileString(QStringLiteral("Path"), QStringLiteral("TemplatePath"), folder.path() + QLatin1Char('/'));
    Unit().SetRowKey(42);
    EXPECT_EQ(m_frame->SendMessage(WM_OVU_SAVE_TEMPLATE_PICTURE, 0, 0), 1);
    const QFileInfo picture(QDir(folder.path()).filePath(QStringLiteral("Template42.svg")));
    ASSERT_TRUE(picture.exists());
    EXPECT_GT(picture.size(), 0);
}

// The rectangles of the paint events a widget receives.
class PaintLog : public QObject
{
public:
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// A dialog over the window (the start sheet) changes the unit without telling the view: the
// corner it uncovers is painted, and the whole drawing after it, never the new drawing beside
// the old; an uncovered corner of an unchanged drawing is all that is painted.
TEST_F(ViewFixture, AnUncoveredPartOfAChangedDrawingHasTheDrawingPaintedWhole)
{
    m_view->viewport()->repaint();
    QTest::qWait(50);
    PaintLog log;
    m_view->viewport()->installEventFilter(&log);
    const QRect corner(0, 0, 40, 40);

    m_view->viewport()->repaint(corner);
    QTest::qWait(50);
    EXPECT_EQ(log.rects, (std::vector<QRect>{corner})) << "the unchanged drawing";

    log.rects.clear();
    CBaseSect& filter = *Unit().GetSectionAt(1);
    filter.SetMark(!filter.GetMark());   // its mark changes, not the layout
    m_view->viewport()->repaint(corner);
    // The whole repaint is queued: on a loaded machine it may take longer than a few milliseconds.
    ASSERT_TRUE(QTest::qWaitFor([&log] { return log.rects.size() >= 2; }, 5000));
    ASSERT_EQ(log.rects.size(), 2u);
    EXPECT_EQ(log.rects.front(), corner);
    EXPECT_EQ(log.rects.back(), m_view->viewport()->rect());
}

class EditsFixture : public DrawingFixture {};

TEST_F(EditsFixture, FanTakesItsPlenumAlongBothWays)
{
    Build({kCellFilter, kFan, kFanPlenum, kSilencer, kHeatingCoil});
    auto moves = UnitSectionEdits::MoveSection(Unit(), 1, 4);
    EXPECT_EQ(Kinds(), (std::vector<int>{kCellFilter, kSilencer, kHeatingCoil, kFan, kFanPlenum}));
    EXPECT_EQ(moves.size(), 2u);
    UnitSectionEdits::MoveSection(Unit(), 3, 0);
    EXPECT_EQ(Kinds(), (std::vector<int>{kFan, kFanPlenum, kCellFilter, kSilencer, kHeatingCoil}));
}

TEST_F(EditsFixture, SectionDroppedOnAPlenumGoesBehindIt)
{
    Build({kCellFilter, kFan, kFanPlenum, kSilencer});
    UnitSectionEdits::MoveSection(Unit(), 0, 2);
    EXPECT_EQ(Kinds(), (std::vector<int>{kFan, kFanPlenum, kCellFilter, kSilencer}));
    UnitSectionEdits::MoveSection(Unit(), 3, 1);
    EXPECT_EQ(Kinds(), (std::vector<int>{kFan, kFanPlenum, kSilencer, kCellFilter}));
}

TEST_F(EditsFixture, RemovingAFanRemovesItsPlenumAndOutsideIndicesNothing)
{
    Build({kCellFilter, kFan, kFanPlenum, kSilencer});
    EXPECT_TRUE(UnitSectionEdits::RemoveSection(Unit(), 7).empty());
    EXPECT_TRUE(UnitSectionEdits::MoveSection(Unit(), 0, 9).empty());
    EXPECT_EQ(UnitSectionEdits::RemoveSection(Unit(), 1), (std::vector<int>{1, 1}));
    EXPECT_EQ(Kinds(), (std::vector<int>{kCellFilter, kSilencer}));
}

} // namespace
