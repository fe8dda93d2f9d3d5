// A section's library block placed by its placement: anchored on the module or on a block
// placed before it, aligned by its edges or its middle, mirrored, scaled to a target size,
// repeated upwards, on its layer. Hand values from the module (origin 1000, 500; 2000 mm long,
// 1000 mm high), the reference block (3000..3400 along, 600..900 across) and the block's own
// size W x H as the library draws it.
#include "support/DemoBlockFiles.h"

#include "production/LibraryBlockPlacer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Placement = SectionBlockPlacement;

constexpr double kX0 = 1000.0;
constexpr double kY0 = 500.0;
const QSizeF kModule(2000.0, 1000.0);
const QRectF kReference(QPointF(3000.0, 600.0), QPointF(3400.0, 900.0));

struct PlacementCase
{
    const char* name;
    std::function<void(SectionBlockRecord&)> set;
    // the expected lower-left corner from the block's own width and height
    std::function<QPointF(double w, double h)> corner;
};

class LibraryBlockPlacerTest : public ::testing::TestWithParam<PlacementCase>
{
protected:
    void SetUp() override
    {
        for (const char* name : {"OMEGA", "0"})
            m_drawing.AddLayer(CadLayer{QString::fromLatin1(name)});
    }

    CatalogueBlockPlacer& Catalogue()
    {
        if (!m_catalogue)
            m_catalogue = std::make_unique<CatalogueBlockPlacer>(
                m_drawing, m_libraries, [this](const QString& n) { return m_files.Find(n); }, DemoBlockFiles::Folder(), 0,
                [this](const QString& m) { m_messages << m; });
        return *m_catalogue;
    }
    LibraryBlockPlacer Placer() { return LibraryBlockPlacer(m_drawing, Catalogue(), [this](const QString& m) { m_messages << m; }); }

    // The block's own size, as the library draws it.
    QSizeF OwnSize()
    {
        CadEntity* probe = Catalogue().InsertCatalogueBlock({QStringLiteral("OM4050"), 0.0, 0.0});
        const QSizeF size(m_drawing.Extents(*probe).Width(), m_drawing.Extents(*probe).Height());
        m_drawing.Delete(probe->Id());
        return size;
    }

    static SectionBlockRecord Block(double x, double y)
    {
        SectionBlockRecord block;
        block.name = QStringLiteral("OM4050");
        block.x = x;
        block.y = y;
        block.sectionNo = 3;
        return block;
    }

    DemoBlockFiles m_files;
    CadDrawing m_drawing;
    CadBlockLibrary m_libraries;
    std::unique_ptr<CatalogueBlockPlacer> m_catalogue;
    QStringList m_messages;
};

TEST_P(LibraryBlockPlacerTest, TheBlockStandsWhereItsPlacementPutsIt)
{
    const PlacementCase& c = GetParam();
    const QSizeF own = OwnSize();
    ASSERT_GT(own.width(), 0.0);
    SectionBlockRecord block = Block(100.0, 50.0);
    c.set(block);
    const bool referenced = block.placement.referenceX > 0 || block.placement.referenceY > 0;
    QRectF placed;
    CadEntity* drawn = Placer().Insert(block, {kX0, kY0}, kModule, referenced ? &kReference : nullptr, placed);
    ASSERT_NE(drawn, nullptr) << m_messages.join(QLatin1Char('\n')).toStdString();
    const QPointF expected = c.corner(own.width(), own.height());
    const CadExtents box = m_drawing.Extents(*drawn);
    EXPECT_NEAR(box.Min().x(), expected.x(), 1e-6);
    EXPECT_NEAR(box.Min().y(), expected.y(), 1e-6);
    // the place it reports is the one it takes
    EXPECT_NEAR(placed.left(), box.Min().x(), 1e-9);
    EXPECT_NEAR(placed.top(), box.Min().y(), 1e-9);
    EXPECT_NEAR(placed.width(), box.Width(), 1e-9);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Placements, LibraryBlockPlacerTest,
    ::testing::Values(
        // the point: the left edge 100 past the module's start, the lower edge 50 above its foot
        PlacementCase{"AtThePoint", [](SectionBlockRecord&) {}, [](double, double) { return QPointF(1100.0, 550.0); }},
        // centred on the middle of the module's length plus its offset: 2000 x 0.5 + 1000 + 100
        PlacementCase{"CentredOnTheModulesMiddle",
                      [](SectionBlockRecord& b) {
                          b.placement.anchorX = 0.5;
                          b.placement.alignX = Placement::kCentred;
                      },
                      [](double w, double) { return QPointF(2100.0 - w / 2.0, 550.0); }},
        // its right edge on the module's end less 10: 2000 + 1000 - 10
        PlacementCase{"RightEdgeOnTheModulesEnd",
                      [](SectionBlockRecord& b) {
                          b.x = -10.0;
                          b.placement.anchorX = 1.0;
                          b.placement.alignX = Placement::kRightEdge;
                      },
                      [](double w, double) { return QPointF(2990.0 - w, 550.0); }},
        // its top half the module's height above the foot and its own 50: 500 + 500 + 50, once
        PlacementCase{"TopOnTheModulesHalfHeight",
                      [](SectionBlockRecord& b) {
                          b.placement.anchorY = 0.5;
                          b.placement.alignY = Placement::kTopEdge;
                      },
                      [](double, double h) { return QPointF(1100.0, 1050.0 - h); }},
        PlacementCase{"CentredOnItsOwnHeight", [](SectionBlockRecord& b) { b.placement.alignY = Placement::kMiddle; },
                      [](double, double h) { return QPointF(1100.0, 550.0 - h / 2.0); }},
        // no anchor along the unit: the drawing's origin
        PlacementCase{"WithoutAnchorAtTheOrigin", [](SectionBlockRecord& b) { b.placement.anchorX = -1.0; },
                      [](double, double) { return QPointF(0.0, 550.0); }},
        // beside the reference: its left edge on the reference's right edge plus 100
        PlacementCase{"BesideTheReference",
                      [](SectionBlockRecord& b) {
                          b.placement.referenceX = 1;
                          b.placement.anchorX = 1.0;
                      },
                      [](double, double) { return QPointF(3500.0, 550.0); }},
        // bottom level with the reference's, whatever the anchor
        PlacementCase{"LevelWithTheReferencesBottom",
                      [](SectionBlockRecord& b) {
                          b.placement.referenceY = 1;
                          b.placement.anchorY = 0.8;
                          b.placement.alignY = Placement::kLevelWithReferenceBottom;
                      },
                      [](double, double) { return QPointF(1100.0, 600.0); }},
        PlacementCase{"LevelWithTheReferencesTop",
                      [](SectionBlockRecord& b) {
                          b.placement.referenceY = 1;
                          b.placement.alignY = Placement::kLevelWithReferenceTop;
                      },
                      [](double, double h) { return QPointF(1100.0, 900.0 - h); }},
        // standing half the reference's height up its side and its own 50: 600 + 150 + 50
        PlacementCase{"OnTheReferencesHalfHeight",
                      [](SectionBlockRecord& b) {
                          b.placement.referenceY = 1;
                          b.placement.anchorY = 0.5;
                      },
                      [](double, double) { return QPointF(1100.0, 800.0); }},
        // twice its own height up
        PlacementCase{"RepeatedTwiceUp", [](SectionBlockRecord& b) { b.placement.repeatStep = 2; },
                      [](double, double h) { return QPointF(1100.0, 550.0 + 2.0 * h); }}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(LibraryBlockPlacerTest, AMirroredBlockKeepsItsPlaceAndATargetSizeScalesItAboutItsCorner)
{
    const QSizeF own = OwnSize();
    SectionBlockRecord mirrored = Block(100.0, 50.0);
    mirrored.placement.mirror = true;
    QRectF placed;
    CadEntity* m = Placer().Insert(mirrored, {kX0, kY0}, kModule, nullptr, placed);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(placed.left(), 1100.0, 1e-6);
    EXPECT_NEAR(placed.width(), own.width(), 1e-6);
    SectionBlockRecord sized = Block(100.0, 50.0);
    sized.placement.targetWidth = 400.0;
    sized.placement.targetHeight = 200.0;
    CadEntity* s = Placer().Insert(sized, {kX0, kY0}, kModule, nullptr, placed);
    ASSERT_NE(s, nullptr);
    const CadExtents box = m_drawing.Extents(*s);
    EXPECT_NEAR(box.Min().x(), 1100.0, 1e-6);
    EXPECT_NEAR(box.Min().y(), 550.0, 1e-6);
    EXPECT_NEAR(box.Width(), 400.0, 1e-6);
    EXPECT_NEAR(box.Height(), 200.0, 1e-6);
    EXPECT_NEAR(placed.width(), 400.0, 1e-6);   // a later block reads the scaled place
}

TEST_F(LibraryBlockPlacerTest, ItsLayerIsTakenAndAMissingLayerOrReferenceIsReported)
{
    QRectF placed;
    SectionBlockRecord onOmega = Block(0.0, 0.0);
    onOmega.placement.layer = QStringLiteral("OMEGA");
    CadEntity* drawn = Placer().Insert(onOmega, {kX0, kY0}, kModule, nullptr, placed);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Layer(), QStringLiteral("OMEGA"));
    SectionBlockRecord elsewhere = Block(0.0, 0.0);
    elsewhere.placement.layer = QStringLiteral("NESSUNO");
    EXPECT_NE(Placer().Insert(elsewhere, {kX0, kY0}, kModule, nullptr, placed), nullptr);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages.front(), QStringLiteral("Adding block OM4050: Layer NESSUNO does not exist in ESECUTIVO.DWG ?"));
    // a block placed against a reference that is not there is left out
    const int count = m_drawing.Count();
    SectionBlockRecord referenced = Block(0.0, 0.0);
    referenced.placement.referenceX = 2;
    placed = QRectF(1, 2, 3, 4);
    EXPECT_EQ(Placer().Insert(referenced, {kX0, kY0}, kModule, nullptr, placed), nullptr);
    EXPECT_EQ(m_drawing.Count(), count);
    EXPECT_EQ(placed, QRectF(1, 2, 3, 4));
    EXPECT_EQ(m_messages.size(), 2);
}

} // namespace
